#pragma once

#include "utils/ui/overlay.h"

namespace varnholt {

struct CityContext;

namespace ui {
class TabStrip;
}

/// The lists of achievements and challenges. It only shows them: the map scene pays their rewards.
class CityAchievements : public Overlay {
public:
    explicit CityAchievements(CityContext& game);

private:
    void drawAchievements(Group& page);
    void drawChallenges(Group& page);
    void showSummary(std::size_t tab);
    void turnSortOrder();

    CityContext& game;
    Box body;
    Handle<ui::TabStrip> tabs;
    Handle<Text> summary;
    Handle<Image> sortArrow;
};

}  // namespace varnholt
