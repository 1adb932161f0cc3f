/*
 * Builds an overlay with two tabs of goals that share one sort arrow and one summary line. The
 * constructor recalculates the goals, then makes the arrow, the summary and the tabs. The lists
 * take their names from goalorder.h, their rows from goalrows.h and their figures from the records
 * in the game's stats. Turning the arrow changes the order stored there and invalidates both
 * lists.
 */
#include "scenes/cityachievements/cityachievements.h"

#include "city/model/goals.h"
#include "core/gamestats.h"
#include "core/goals.h"
#include "scenes/cityachievements/goalorder.h"
#include "scenes/cityachievements/goalrows.h"
#include "scenes/citycontext.h"
#include "utils/ui/overlayframe.h"
#include "utils/ui/panels.h"
#include "utils/ui/rowlist.h"

namespace varnholt {

CityAchievements::CityAchievements(CityContext& game)
    : Overlay(game, "cityachievements"), game(game) {
    // Both run before the lists and the summary read any record, so that those show the city as it
    // is now.
    recalculateAchievements(game.city);
    recalculateChallenges(game.city);

    const auto frame = ui::newOverlayFrame(kit, *view, {.onClose = [this] { close(); }});
    body = frame->body();
    const Box room = frame->headerRoom();
    const Vec2 arrowAt{room.right() - 25, room.centre().y};
    sortArrow = kit.getImage(*frame, "uparrow", arrowAt, Vec2{30, 30});
    sortArrow->fill = _uiColour2;
    sortArrow->yScale = game.gameStats.achievementsSortOrder == true ? 1 : -1;
    ui::whenTouchEnds(*ui::addTouchArea(*frame, arrowAt, {50, room.height}),
                      [this] { turnSortOrder(); });
    // The text ends 60 short of the room's right edge, and the arrow's touch area takes the last
    // 50, so the two stay 10 apart.
    summary = kit.addLabel(*frame, {arrowAt.x - 35, arrowAt.y}, "", 17, _uiColour6,
                           {.width = room.width - 70, .align = Align::Right});

    // The callbacks use `body` and `summary`, so both must be set before the tabs are made.
    tabs = frame->addTabs({.tabs = {{.label = kit.translate("ACHIEVEMENTS"),
                                     .heading = kit.translate("achievements"),
                                     .draw = [this](Group& page) { drawAchievements(page); }},
                                    {.label = kit.translate("CHALLENGES"),
                                     .heading = kit.translate("challenges"),
                                     .draw = [this](Group& page) { drawChallenges(page); }}},
                           .fadeTime = 100ms,
                           .onSelect = [this](std::size_t tab) { showSummary(tab); }});
    showSummary(0);
}

void CityAchievements::drawAchievements(Group& page) {
    const auto names = listAchievements(game.gameStats, game.goals);
    // The row callback keeps its own copy of the names, because `names` ends with this method.
    page.add<ui::RowList>(body, goalRowHeight)
        ->setRows(names.size(), [this, names](Group& row, std::size_t i) {
            drawAchievement(kit, row, body.width, names[i], game.gameStats.achievements[names[i]]);
        });
}

void CityAchievements::drawChallenges(Group& page) {
    const auto names = listChallenges(game.gameStats, game.goals);
    page.add<ui::RowList>(body, goalRowHeight)
        ->setRows(names.size(), [this, names](Group& row, std::size_t i) {
            drawChallenge(game, *view, row, body.width, names[i],
                          game.gameStats.challenges[names[i]]);
        });
}

// For achievements the first figure is the sum of stars, not the number of records: two records
// with 3 and 5 stars count as 8. For challenges each complete record counts as 1.
void CityAchievements::showSummary(std::size_t tab) {
    int stars = 0;
    for (const auto& [key, record] : game.gameStats.achievements)
        stars += record.star;
    int challenges = 0;
    for (const auto& [key, record] : game.gameStats.challenges)
        challenges += record.complete;
    summary->setText(
        kit.translate("<> of <> completed", tab == 0 ? stars : challenges,
                      tab == 0 ? game.goals.achievements.size() : game.goals.challenges.size()));
}

void CityAchievements::turnSortOrder() {
    // A reference, so the new order is written to the game's stats. No order yet counts as
    // descending: the first turn gives ascending, and later turns switch between the two without
    // going back to none.
    std::optional<bool>& isAscending = game.gameStats.achievementsSortOrder;
    isAscending = !isAscending.value_or(false);
    sortArrow->to({.time = 150ms, .yScale = *isAscending ? 1 : -1});
    // The challenges follow the same order as the achievements, so neither list may keep its old
    // rows.
    tabs->invalidate(0);
    tabs->invalidate(1);
    tabs->prepare(tabs->current());
}

}  // namespace varnholt
