#pragma once

#include "platform/display/group.h"
#include "scenes/addbuilding/selection.h"
#include "utils/ui/toggle.h"

#include <functional>

namespace varnholt {

struct CityContext;

/// The ten pictures under the build menu's header, and the list of sub-categories that drops from
/// three of them.
class CategoryBar : public Group {
public:
    struct Options {
        /// The band's upper edge.
        double top = 0;
        std::function<void(Category)> onCategory;
        std::function<void(std::size_t)> onSubCategory;
    };

    CategoryBar(Display& display, CityContext& game, Options options);
    /// Has the ten pictures decoded ahead.
    static void expectIcons(CityContext& game);

    /// Marks the selection's category, if it lists one, and shows its sub-categories for a while
    /// unless `withSubCategories` is false.
    void show(const MenuSelection& selection, bool withSubCategories = true);
    /// Takes the sub-categories away before their time.
    void hideSubCategories() { subCategoryPanel.remove(); }
    /// Hides the bar behind a detail panel.
    void cover();
    /// Shows it again. It ignores the player for a moment, in case the closing tap is repeated.
    void uncover();

private:
    void addIcon(Category category, int newCount);
    void drawSubCategoryPanel(const MenuSelection& selection);
    double xOf(Category category) const;
    void dispose() override;

    CityContext& game;
    Options options;
    /// The screen's width against the one that the bar is designed for.
    double stretch;
    Handle<Group> marker;
    Handle<Group> subCategoryPanel;
    Handle<ui::ChoiceList> subCategoryList;
    Task pause;
};

}  // namespace varnholt
