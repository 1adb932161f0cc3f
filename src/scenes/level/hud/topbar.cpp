/*
 * Builds the bar as two groups: the left one holds the demand bars, population, happiness and the
 * level ring, the right one gold, money and the save icons. The constructor only fills the groups;
 * layOut places them once a Screen is given. The show methods copy values out of level.gameStats
 * when called, so a change in the record is not seen until one of them runs. A press on a panel or
 * on the ring first asks hud.beginAction, and a refusal ends it with nothing saved or opened.
 */
#include "scenes/level/hud/topbar.h"

#include "city/model/mapsaver.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "platform/display/image.h"
#include "platform/display/shape.h"
#include "platform/display/transition.h"
#include "scenes/level/hud/badge.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/hud/hudbutton.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/openoverlay.h"
#include "utils/ui/numberlabel.h"
#include "utils/ui/panels.h"
#include "utils/ui/progressring.h"

#include <limits>

namespace varnholt {

namespace {

constexpr double panelY = 27;
// Places on the right panel's picture.
constexpr double goldIconX = -156;
constexpr double moneyIconX = 0;
// In the right group's own coordinates. The gold icon at -156 lies left of this border and the
// money icon at 0 right of it, so moving either icon means checking the border too.
constexpr double goldSideEnd = -20;

// The ring's rim matches those of the round buttons.
constexpr Colour brassLight{0.95, 0.76, 0.36};
constexpr Colour brassDark{0.66, 0.44, 0.16};
constexpr Colour inkBrown{0.2, 0.13, 0.08};

constexpr double saveIconAlpha = 0.75;
// In the order of the fills in showDemand: residential, commercial, industrial. Both are matched
// by index alone.
constexpr std::array<Colour, 3> demandColours{{{0.35, 0.8, 0.3}, {0.3, 0.6, 1}, {1, 0.85, 0.25}}};

/// Counts up or down to the value over ten frames.
void rollCounter(const Handle<ui::NumberLabel>& counter, double value) {
    constexpr int frames = 10;
    // Taken from the label and not from the last target, so a call in the middle of a roll carries
    // on from the number on the screen.
    const double shown = counter->getNumber();
    // Must come before the early return as well, or an older roll would go on and overwrite the
    // new value.
    counter->cancelTransitions();
    // A difference below ten would move by less than one a frame, so it is set at once. From 100
    // to 150 the label does roll, and shows 125 at half the time.
    if (std::abs(value - shown) < frames)
        return counter->setText(value);
    counter->to({.time = frames * frameTime, .onStep = [counter, shown, value](double share) {
                     counter->setText(roundHalfUp(std::lerp(shown, value, share)));
                 }});
}

}  // namespace

// Both groups must exist before the panels are added, and the ring before showLevel, which puts
// its label into it.
TopBar::TopBar(Display& display, LevelContext& level) : HudBar(display), level(level) {
    left = addGroup();
    right = addGroup();
    addLeftPanel();
    addRing();
    addRightPanel();
    showLevel();
}

// Only x changes on the left, because its panel and ring already carry their own heights inside
// the group.
void TopBar::layOut(const Screen& screen) {
    left->x = screen._originX;
    right->setPosition({screen._originX + screen._w - 186, panelY});
}

void TopBar::addRing() {
    ring = left->addGroup({46, 46});
    rim = ring->addCircle({}, 41, Paint::gradient(brassLight, brassDark));
    rim->setStroke(1.5, inkBrown);
    ring->addCircle({}, 36, _uiColour1);
    ring->addCircle({}, 25, inkBrown);
    xpRing = ring->add<ui::ProgressRing>(level.kit);
    visitsBadge = ring->add<Badge>(level.kit, Vec2{30, -28});
    whenPressedAt(*ui::addTouchArea(*ring, {}, {80, 80}), level, [this](Vec2) {
        if (!level.hud.beginAction())
            return;
        show_NewVisits(0);
        level.mapSaver.saveMap();
        openOverlay(level, request::CityInfo{});
    });
}

void TopBar::addLeftPanel() {
    const ui::Kit& kit = level.kit;
    const auto panel = left->addGroup({291, panelY});
    leftBacking = kit.getImage(*panel, "topbarleft");
    leftBacking->alpha = 0.9;
    whenPressedAt(*leftBacking, level, [this](Vec2) {
        if (level.hud.beginAction())
            openOverlay(level, request::CityStats{});
    });

    // The rows stand at y -9, 0 and 9. Anchored at their left end, the bars grow to the right, and
    // they stay invisible until the first showDemand.
    for (std::size_t row = 0; row < demandBars.size(); ++row) {
        const auto bar = kit.getImage(*panel, "rci_bar", {-191, 9.0 * static_cast<int>(row) - 9});
        bar->anchorX = 0;
        bar->xScale = 0.01;
        bar->alpha = 0;
        bar->fill = demandColours[row];
        demandBars[row] = bar;
    }
    population = ui::newText(kit, *panel, {.position = {55, 0}, .width = 74, .max = 1e6});
    happiness = ui::newText(kit, *panel, {.position = {163, 0}, .width = 48, .suffix = "%"});
}

void TopBar::addRightPanel() {
    const ui::Kit& kit = level.kit;
    rightBacking = kit.getImage(*right, "topbarright");
    rightBacking->alpha = 0.9;
    whenPressedAt(*rightBacking, level, [this](Vec2 point) {
        if (!level.hud.beginAction())
            return;
        level.mapSaver.saveMap();
        using BuyWhat = request::BuyIap::BuyWhat;
        // The press arrives in screen coordinates, while the border is given in those of the group
        // that layOut moves.
        const bool isGoldSide = right->contentToLocal(point).x <= goldSideEnd;
        openOverlay(level, request::BuyIap{isGoldSide ? BuyWhat::ExchangeGold : BuyWhat::Exchange});
    });

    const GameStats& gameStats = level.gameStats;
    // Gold and money start with the record's values, so the first showCounters does not roll them
    // up from zero.
    gold = ui::newText(
        kit, *right, {.position = {-81, 0}, .width = 94, .max = 1e9, .value = gameStats.getGold()});
    money = ui::newText(
        kit, *right,
        {.position = {95, 0}, .width = 132, .max = 1e12, .value = gameStats.getMoney()});

    saveIcon = kit.getImage(*right, "save", {160, 44}, Vec2{32, 32});
    uploadIcon = kit.getImage(*right, "saveinternet", {160, 44}, Vec2{32, 32});
    show_saveIcon(false);
}

// Takes the lowest limit set by the two panels and the ring. If x is clear of all three, the
// result is minus infinity, which the caller must be ready for.
double TopBar::clearTopFor(double x, double radius, double gap) const {
    const Transform toBar = contentTransform().inverse();
    const auto within = [&toBar](const Node& part) {
        return (toBar * part.contentTransform()).around(part.localBounds().value_or(Box{}));
    };
    double top = -std::numeric_limits<double>::infinity();
    for (const Handle<Image>& panel : {leftBacking, rightBacking}) {
        const Box box = within(*panel);
        if (x + radius + gap > box.x && x - radius - gap < box.right())
            top = std::max(top, box.bottom() + gap);
    }
    // Both are round, so a column beside the ring may come higher than the ring's foot.
    const Box ringBox = within(*rim);
    // The distance between the ring's centre and the centre of the column's round top when they
    // are exactly gap apart. With a reach of 65 and the column 25 to the side, that centre lies
    // sqrt(4225 - 625) = 60 below the ring's; a radius of 20 then puts the top 40 below it.
    const double reach = ringBox.width / 2 + rim->strokeWidth / 2 + radius + gap;
    const double across = x - ringBox.centre().x;
    if (std::abs(across) < reach)
        top =
            std::max(top, ringBox.centre().y + std::sqrt(reach * reach - across * across) - radius);
    return top;
}

Vec2 TopBar::counterIcon(Currency kind) const {
    return right->localToContent({kind == Currency::Money ? moneyIconX : goldIconX, 0});
}

void TopBar::showCounters() {
    const GameStats& gameStats = level.gameStats;
    rollCounter(money, static_cast<double>(gameStats.getMoney()));
    rollCounter(gold, static_cast<double>(gameStats.getGold()));
    population->setText(gameStats.residential);
    // Happiness is held between 0.5 and 1.5, so the label runs from 50% to 150%, and a record of
    // 0.3 still reads 50%.
    happiness->setText(roundHalfUp(mclamp(gameStats.rt_Happiness, 0.5, 1.5) * 100));
}

// Replaces the label as a whole, since it is a number below maxLevel and a star picture from there
// on. Three digits get a smaller font to fit the ring.
void TopBar::showLevel() {
    const int number = level.gameStats.level;
    levelLabel.remove();
    if (number >= maxLevel)
        levelLabel = level.kit.getImage(*ring, "whitestar");
    else
        levelLabel =
            ui::newText(level.kit, *ring,
                        {.fontSize = number < 100 ? 22.0 : 18.0, .shadow = true, .value = number});
}

void TopBar::showDemand() {
    const GameStats& gameStats = level.gameStats;
    // The values are used directly as horizontal scales: 1 is the picture's full width, 0.25 a
    // quarter of it.
    const std::array fills{gameStats.residentialPercent, gameStats.commercialPercent,
                           gameStats.industrialPercent};
    for (std::size_t row = 0; row < fills.size(); ++row)
        demandBars[row]->to(
            {.time = 500ms, .xScale = fills[row], .alpha = 1, .easing = easing::inSine});
}

void TopBar::show_NewVisits(int count) {
    // The old count is added only while the badge is shown, so it has to be read before setShown.
    // After 3, a call with 2 shows 5; after a 0 has hidden the badge, a call with 2 shows 2.
    visitsBadge->setCount(count + (visitsBadge->isShown() ? visitsBadge->count() : 0));
    visitsBadge->setShown(count > 0);
}

void TopBar::show_saveIcon(bool isOn) {
    // Reads the save icon's alpha before the next line changes it. In the other order the upload
    // icon would already appear on the first call.
    uploadIcon->alpha = isOn && saveIcon->alpha > 0 ? saveIconAlpha : 0;
    saveIcon->alpha = isOn ? saveIconAlpha : 0;
}

}  // namespace varnholt
