/*
 * Draws one goal into a list row: a card with title and task on the left, and stars or a tick on
 * the right. Goals that are still open also get their reward and a progress bar. An open challenge
 * that names buildings has a button that hides the row's content and lays a strip of the required
 * buildings in its place, until the strip's own button removes it and shows the content again. The
 * strip compares the required copies with those placed in the city at the moment it opens.
 */
#include "scenes/cityachievements/goalrows.h"

#include "city/model/city.h"
#include "core/catalogue.h"
#include "core/goals.h"
#include "platform/services/utf8.h"
#include "scenes/cityachievements/goalorder.h"
#include "scenes/citycontext.h"
#include "scenes/shared/buildingdetail.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/thumbnail.h"
#include "scenes/shared/wording.h"
#include "utils/ui/bars.h"
#include "utils/ui/button.h"
#include "utils/ui/kit.h"
#include "utils/ui/panels.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double margin = 12;
constexpr double textX = 2.5 * margin;
/// At the right of a row, for its stars or its tick.
constexpr double emblemWidth = 290;
constexpr double labelWidth = 110;

// One star of the arc: its offset from the arc's centre, its rotation, and its size as a share of
// 120. The smallest is 18 wide and the largest 102, before the arc as a whole is scaled by 0.85.
struct Star {
    Vec2 offset;
    double rotation;
    double scale;
};
constexpr std::array<Star, mostStars> starArc{{{{-130, 11}, -40, 0.15},
                                               {{-105, -12}, -30, 0.25},
                                               {{-60, -25}, -20, 0.4},
                                               {{15, -23}, -10, 0.6},
                                               {{100, 21}, 0, 0.85}}};

// The card is 142 high around y = 4, so it reaches from -67 to 75 in a row that reaches from -75
// to 75. The 8 left at the top separate it from the row above.
void addCard(Group& row, double width, Colour colour) {
    row.addRect({width / 2, 4}, {width - 2 * margin, goalRowHeight - 8}, colour, 8)
        ->setStroke(1, _uiColour4);
}

void addTitle(const ui::Kit& kit, Group& row, double room, const std::string& name) {
    kit.addLabel(row, {textX, -45}, kit.translate(name), 22, _uiColour6,
                 {.width = room, .align = Align::Left});
}

/// Gives the width that is left of the emblem.
double addGoal(const ui::Kit& kit, Group& row, double width, const std::string& name,
               std::string task) {
    // In a row 900 wide this is 900 - 290 - 30 = 580, so the text ends at 610, where the emblem's
    // part begins.
    const double room = width - emblemWidth - textX;
    addCard(row, width, Colour::grey(0.2));
    addTitle(kit, row, room, name);
    kit.addText(row, {textX, -9}, std::move(task), 15, _uiColour1,
                {.width = room, .align = Align::Left, .maxHeight = 42});
    return room;
}

// Works for both kinds of record, which share the names of their reward and progress fields.
template <class Record>
void addRewardAndProgress(const ui::Kit& kit, Group& row, double room, const Record& record) {
    const auto addLabel = [&](double x, double y, std::string text, Colour colour) {
        kit.addLabel(row, {x, y}, std::move(text), 15, colour,
                     {.width = labelWidth - 8, .align = Align::Left});
    };
    // Money goes before gold: a record with both shows only the money. With neither, the caption
    // stands alone.
    const bool isMoney = record.rewardMoney > 0;
    addLabel(textX, 25, kit.translate("reward"), _uiColour2);
    if (isMoney || record.rewardGold > 0) {
        kit.getImage(row, isMoney ? "money" : "gold", {textX + labelWidth + 12, 25}, Vec2{24, 24});
        addLabel(textX + labelWidth + 30, 25,
                 isMoney ? moneyText(static_cast<double>(record.rewardMoney))
                         : goldText(kit.language, static_cast<double>(record.rewardGold)),
                 isMoney ? gainColour : goldColour);
    }
    addLabel(textX, 54, kit.translate("progress"), _uiColour2);
    // The division is by 100.0 to keep fractions, and the result is capped, so 250 percent fills
    // the bar just as 100 does. The text beside it still gives the record's own progress.
    ui::newCoverageBar(kit, row,
                       {.position = {textX + labelWidth, 54},
                        .size = {room - labelWidth - margin, 20},
                        .scale = std::min(record.percent / 100.0, 1.0),
                        .text = " " + record.progress,
                        .fillColor = Colour::grey(0.12),
                        .gradient = Paint::gradient({0.15, 0.4, 0.12}, {0.35, 0.65, 0.2},
                                                    Paint::Direction::Right)});
}

void addStars(const ui::Kit& kit, Group& row, Vec2 centre, int lit) {
    const auto arc = row.addGroup(centre);
    arc->setScale(0.85);
    // Stars are counted from 1 along the arc, from the smallest to the largest. With `lit` at 3
    // the first three take the bright colour, and with 0 none does.
    for (int number = 1; const Star& star : starArc) {
        const auto image =
            kit.getImage(*arc, "blackstar", star.offset, Vec2{120, 120} * star.scale);
        image->rotation = star.rotation;
        image->fill = number++ <= lit ? _uiColour6 : Colour::grey(0.3);
    }
}

/// One required copy. Gives the width that it takes.
double addRequired(CityContext& game, Group& screen, Group& entry, const BuildingSpec& spec,
                   bool isBuilt) {
    const ThumbnailFit fit{.width = 85, .height = 100};
    const auto picture = addThumbnail(game, entry, spec, {.foot = {0, 45}, .fit = fit});
    if (isBuilt) {
        greyOut(*picture);
        game.kit.getImage(entry, "yes1", {0, 10}, Vec2{44, 44})->fill = _uiColour6;
    } else {
        // Only a missing copy reacts to a tap. The callback refers to `spec` itself, so the spec
        // must outlive the entry.
        ui::whenTapped(*ui::addTouchArea(entry, {}, {fit.width, fit.height}),
                       [&game, &screen, &spec] { showBuildingDetail(game, screen, spec.name); });
    }
    // At least 72 + 14 = 86, so the touch areas of neighbours, each 85 wide, do not overlap even
    // when the pictures are narrow.
    return std::max(spec.width * fit.scaleOf(spec), 72.0) + 14;
}

void showRequiredBuildings(CityContext& game, Group& screen, Group& row, double width,
                           const std::string& name, std::vector<std::string> ids) {
    const ui::Kit& kit = game.kit;
    // What it covers must not be seen, or touched, through it.
    const std::vector<Handle<Node>> covered = row.children();
    const auto showCovered = [covered](bool isShown) {
        for (const Handle<Node>& node : covered)
            node->isVisible = isShown;
    };
    showCovered(false);

    const auto strip = row.addGroup();
    addCard(*strip, width, Colour::grey(0.14));
    addTitle(kit, *strip, width - emblemWidth, name);
    ui::newButton(kit, *strip,
                  {.position = {width - 95, -43},
                   .size = {140, 36},
                   .text = kit.translate("CLOSE"),
                   .onRelease = [strip, showCovered] {
                       strip->remove();
                       showCovered(true);
                   }});

    // Puts copies of the same building next to each other, with the built ones before the missing
    // ones.
    std::ranges::sort(ids);
    const auto line = strip->addGroup({textX, 22});
    std::map<std::string, int> copies;
    double x = 0;
    for (int place = 1; const std::string& id : ids) {
        const BuildingSpec* spec = game.catalogue.getBuilding(id);
        // An id that the catalogue lacks takes no room in the line and no turn in the animation.
        if (!spec)
            continue;
        const auto entry = line->addGroup();
        // Numbers the copies of each building and compares with how many are placed. If three are
        // required and two stand in the city, copies 1 and 2 are ticked and copy 3 is shown as
        // missing.
        const double taken =
            addRequired(game, screen, *entry, *spec, ++copies[id] <= game.city.buildingsPlaced[id]);
        // An entry is centred on its origin. Widths of 86 and 99 put the first two at 43 and
        // 135.5.
        entry->x = x + taken / 2;
        x += taken;
        entry->alpha = 0;
        entry->setScale(0.01);
        // Each entry starts 60 ms after the one before it, so they pop up from left to right.
        entry->to({.time = 400ms,
                   .delay = 60ms * place++,
                   .scale = 1,
                   .alpha = 1,
                   .easing = easing::outBack});
    }
}

}  // namespace

void drawAchievement(const ui::Kit& kit, Group& row, double width, const std::string& name,
                     const AchievementRecord& record) {
    const double room = addGoal(kit, row, width, name, record.message);
    addStars(kit, row, {width - emblemWidth / 2 - margin, 4}, record.star);
    // With all stars earned there is nothing left to reward, so the row is only dimmed.
    if (record.star < mostStars)
        addRewardAndProgress(kit, row, room, record);
    else
        row.alpha = 0.5;
}

void drawChallenge(CityContext& game, Group& screen, Group& row, double width,
                   const std::string& name, const ChallengeRecord& record) {
    const ui::Kit& kit = game.kit;
    const bool isEnglish = game.language.getLanguage() == "en";
    const double room = addGoal(kit, row, width, name,
                                utf8::lower(isEnglish ? record.message : record.translation));
    const double emblemX = width - emblemWidth / 2;
    // A complete challenge ends here, without reward, progress or button.
    if (record.complete) {
        kit.getImage(row, "yes1", {emblemX, 4}, Vec2{110, 110})->fill = gainColour;
        return;
    }
    addRewardAndProgress(kit, row, room, record);
    kit.getImage(row, "yes0", {emblemX, -20}, Vec2{76, 76})->alpha = 0.5;
    // The name and the ids are copied into the callback, which runs long after this function's
    // arguments may be gone. The row is held by reference and has to exist as long as its button.
    if (!record.buildings.empty())
        ui::newButton(kit, row,
                      {.position = {emblemX, 45},
                       .text = kit.translate("SHOW ME"),
                       .onRelease = [&game, &screen, &row, width, name, ids = record.buildings] {
                           showRequiredBuildings(game, screen, row, width, name, ids);
                       }});
}

}  // namespace varnholt
