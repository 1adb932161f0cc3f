#pragma once

#include "scenes/cityleaderboard/boards.h"
#include "utils/ui/overlay.h"

namespace varnholt {

class CityList;
struct CityContext;
namespace ui {
class OverlayFrame;
class TabButton;
}  // namespace ui

/// Other players' cities by rank, by name, at random or among the friends, to be visited.
class CityLeaderboard : public Overlay {
public:
    explicit CityLeaderboard(CityContext& game);

private:
    using Cities = std::optional<std::vector<CityRow>>;

    void addTabs(Group& parent, Box box);
    void addScrollingTabs(Box room);

    void handleTab(std::size_t index);
    void selectTab(std::size_t index);
    void load(const std::string& searchText = {});
    void showAnswer(const Cities& cities);
    void addRemoveCross(Group& slot, const std::string& friendID);

    const std::vector<Board> boards;
    std::size_t current = 0;
    bool isLoading = false;

    Handle<ui::OverlayFrame> frame;
    std::vector<Handle<ui::TabButton>> tabs;
    Handle<CityList> list;
    /// Its parent is the whole line, with its panel.
    Handle<Text> rankLine;
};

}  // namespace varnholt
