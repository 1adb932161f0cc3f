/*
 * Pays the money and gold for the level just reached and, except on a first load, opens a pop-up
 * with the reward and a card for each building that the level unlocks. The payment is made in
 * showLevelUpReward before the pop-up exists, so the pop-up only shows the amounts and, once it
 * has faded out, starts the coin animations and saves. The base class keeps play still in the
 * meantime and leads from close to onClosed. A row too long for the usual view is moved into a
 * scroll view, which is replaced when the screen changes.
 */
#include "scenes/level/rewards/levelup.h"

#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/scrollview.h"
#include "platform/services/services.h"
#include "platform/services/utf8.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/rewards/prizes.h"
#include "scenes/level/rewards/rewardpopup.h"
#include "scenes/level/screenlayers.h"
#include "scenes/shared/wording.h"
#include "utils/helpers.h"
#include "utils/ui/followscreen.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt {

namespace {

using Buildings = std::vector<const BuildingSpec*>;

constexpr Vec2 cardSize{108, 168};
// Six more than the width of a card, which is the gap between neighbours.
constexpr double cardStep = 114;
// Eight cards take 8 * 114 = 912 units. From the ninth on the row is made to scroll.
constexpr std::size_t mostCardsInView = 8;
constexpr double rowY = 76;
constexpr Millis raysFadeIn = 600ms;

class LevelUp : public RewardPopup {
public:
    // The level is read from the stats, not passed in, so it must still be the one that the reward
    // was worked out for.
    LevelUp(Display& display, LevelContext& level, LevelReward reward)
        : RewardPopup(display, level, 150ms, 0.6), reward(reward) {
        closeOnTap();
        lock->isHitTestable = true;
        // The darkness of 0.6 sits in the fill of the lock, so a fade of its alpha from 0 to 1
        // ends at that darkness and not at black.
        lock->alpha = 0;
        lock->to({.time = raysFadeIn, .alpha = 1});
        addRays();
        const int reached = level.gameStats.level;
        const Buildings unlocked = getBuildingsUnlockedAt(level.catalogue, reached);
        const std::string levelText = kit.translate("level <>", reached);
        const std::string rewardText =
            fmt::format("{}, {} {}",
                        kit.translate("as a reward you've gained $<>",
                                      comma_value(static_cast<double>(reward.money))),
                        reward.gold, kit.translate("gold"));
        level.gameStats.logMessage(levelText + fullStop(kit.language, 1) + rewardText,
                                   level.services.clock);

        // Without a row of buildings the rest moves down into the middle.
        const double titleY = unlocked.empty() ? -40 : -160;
        // With buildings the heading, title and reward lie at -226, -160 and -80; without them at
        // -106, -40 and 40.
        kit.addLabel(*this, {0, titleY - 66}, kit.translate("CONGRATULATIONS"), 26, _uiColour1);
        addTitle({0, titleY}, utf8::upper(levelText), 66, 800, 1.4);
        addReward(titleY + 80, rewardText);
        if (!unlocked.empty())
            addBuildings(unlocked);
        addCloseButton({0, 232});
        // The wait belongs to the pop-up's scope, which close cancels, so a pop-up closed within
        // 1.5 seconds sets off no fireworks.
        scope().after(1500ms, [this] { celebrate(); });
    }

private:
    /// Not on the end of a drag over the map that was under way when the pop-up came.
    void closeOnTap() {
        // The flag lives in the handler itself and stays set after the first touch that begins on
        // the lock. An end without such a beginning is swallowed but closes nothing.
        lock->onTouch([this, beganHere = false](const TouchEvent& event) mutable {
            beganHere |= event.phase == TouchPhase::Began;
            if (beganHere && event.phase == TouchPhase::Ended)
                close();
            return true;
        });
    }

    /// Square, so that its rays stay straight, and as wide as the screen, so that it covers it.
    void addRays() {
        const auto rays = kit.getImage(*backdrop, "sunburst", {}, Vec2{contentWidth, contentWidth});
        ui::followScreen(kit, *rays, [rays = rays.get()](const Screen& screen) {
            // The longer side counts: a screen of 1200 by 700 gets rays of 1200 by 1200.
            rays->width = rays->height = std::max(screen._w, screen._h);
        });
        rays->effect = effects::grayscale();
        rays->alpha = 0;
        rays->to({.time = raysFadeIn, .alpha = 0.5});
    }

    // The label comes first because the plate and the icons are placed by its measured width. Text
    // 300 wide gives a half of 184: the icons sit at -184 and 184 on a plate 432 wide.
    void addReward(double centreY, const std::string& text) {
        const auto ribbon = addGroup({0, centreY});
        const auto label = kit.addLabel(*ribbon, {}, text, 20, golden, {.width = 700});
        const double half = label->linesBox().width / 2 + 34;
        const auto plate = ribbon->addRect({}, {2 * half + 64, 46}, Colour::grey(0.08, 0.8), 23);
        plate->setStroke(1.5, _uiColour5);
        // Added after the label, the plate would otherwise cover it.
        plate->toBack();
        kit.getImage(*ribbon, "money", {-half, 0}, Vec2{42, 42});
        kit.getImage(*ribbon, "gold", {half, 0}, Vec2{42, 42});
    }

    void addBuildings(const Buildings& unlocked) {
        kit.addLabel(*this, {0, -32},
                     kit.translate("the following new buildings are now unlocked..."), 16,
                     _uiColour1, {.width = 800});
        kit.addLabel(*this, {0, 182},
                     unlocked.size() == 1
                         ? kit.translate("1 new building is available")
                         : kit.translate("<> new buildings are available", unlocked.size()),
                     15, _uiColour2, {.width = 800});

        const Vec2 size{cardStep * static_cast<double>(unlocked.size()), cardSize.y + 24};
        // The row starts at its top left corner, so that cards can be placed from 0 upwards. Three
        // cards make it 342 wide and put it at -171, with card centres at 57, 171 and 285.
        const auto row = addGroup({-size.x / 2, rowY - size.y / 2});
        if (unlocked.size() > mostCardsInView)
            ui::followScreen(kit, *row, [this, row = row.get(), size](const Screen& screen) {
                scrollRow(*row, size, screen);
            });

        int place = 0;
        for (const BuildingSpec* spec : unlocked) {
            const auto card = addCard(*row, *spec);
            card->setPosition({(place + 0.5) * cardStep, size.y / 2});
            card->alpha = 0;
            card->setScale(0.01);
            // The count goes up inside the delay, after the position has used it: the first card
            // sits at half a step and starts after 300ms, the second after 400ms.
            card->to({.time = 400ms,
                      .delay = 200ms + ++place * 100ms,
                      .scale = 1,
                      .alpha = 1,
                      .easing = easing::outBack});
        }
    }

    /// Out to the window's edges, so that on a wide window the last card is not cut off in the
    /// middle of the screen. A view keeps the width it is made with: a new window takes a new one,
    /// which goes on from where the old one was scrolled to.
    void scrollRow(Group& row, Vec2 size, const Screen& screen) {
        // Twelve cards are 1368 wide: a screen of 1000 shows 1000 of them and scrolls, one of 1600
        // shows them all.
        const double shown = std::min(size.x, screen._w);
        const auto view =
            add<ScrollView>(ScrollOptions{.frame = {-shown / 2, rowY - size.y / 2, shown, size.y},
                                          .scrollsX = true,
                                          .scrollsY = false});
        view->setContentSize(size);
        // Inside the view the row is placed by the content's origin, so the offset that centred it
        // on the pop-up has to go.
        row.setPosition({});
        // The row moves to the new view before the old one is removed below, or it would go with
        // it.
        view->content()->insert(Handle<Node>(&row));
        if (rowView) {
            view->scrollTo(rowView->offset());
            rowView->remove();
        }
        rowView = view;
    }

    Handle<Group> addCard(Group& row, const BuildingSpec& spec) {
        const auto card = row.addGroup();
        card->addRect({}, cardSize, _uiFill, 10)->setStroke(2, golden);

        // Shrinks to fit 94 by 112 but never enlarges: a building of 188 by 112 gets min(0.5, 1,
        // 1) = 0.5.
        const double scale = std::min({94 / spec.width, 112 / spec.height, 1.0});
        const auto stand = card->addGroup({0, -20 + spec.height * scale * _yScaleOffset / 2});
        stand->setScale(scale);
        level.cityView.images.getBuildingImage(spec.name, *stand, {.noEmitter = true});

        kit.addText(*card, {0, 60}, getShownName(level.language, spec), 13, _uiColour3,
                    {.width = cardSize.x - 8, .maxHeight = 42});
        return card;
    }

    // Runs when the fade-out has ended. The amounts are already in the stats.
    void onClosed() override {
        level.hud.animateResourcesIcon(Currency::Money, static_cast<double>(reward.money));
        level.hud.animateResourcesIcon(Currency::Gold, static_cast<double>(reward.gold));
        level.mapSaver.saveMap(true);
    }

    const LevelReward reward;
    /// Where the row of new buildings scrolls, when it is too long for the screen.
    Handle<ScrollView> rowView;
};

}  // namespace

// Each call pays, so it must be made once per level, after the level in the stats has gone up.
void showLevelUpReward(LevelContext& level) {
    GameStats& gameStats = level.gameStats;
    const LevelReward reward = getLevelReward(gameStats.level);
    gameStats.addMoney(static_cast<double>(reward.money));
    gameStats.addGold(static_cast<double>(reward.gold));
    // The reward is paid by now; only the pop-up, the save and the new statistics are left out.
    if (gameStats.firstLoad)
        return;

    level.layers.popupDisplayGroup->add<LevelUp>(level, reward);
    level.mapSaver.saveMap(true);
    level.city.reCalculateStats();
}

}  // namespace varnholt
