/*
 * Fills the popup for a locked land area and carries out the purchase. The constructor settles the
 * price and whether the player can pay, then lights the area up on the map and builds the panel.
 * Paying with money and watching an advert both hide the overlays, enter the area in the game
 * stats through `takeArea`, and end in `openLand`, which changes the tiles and saves the map.
 * After an advert starts, that last step waits half a second.
 */
#include "scenes/level/tools/popups/landoffer.h"

#include "city/model/city.h"
#include "city/model/goals.h"
#include "city/model/land.h"
#include "city/model/mapsaver.h"
#include "core/gamestats.h"
#include "scenes/level/openoverlay.h"
#include "scenes/level/tools/workbench.h"
#include "scenes/shared/wording.h"
#include "utils/admanager.h"
#include "utils/ui/kit.h"

namespace varnholt {

namespace {

constexpr int advertLevel = 5;
/// What the view tints the buildings on locked land with.
constexpr Colour lockedShade = Colour::grey(0.8);

// The save comes last, so that it takes in the unlocked tiles.
void openLand(LevelContext& level, GridPoint area) {
    unlockTiles(level.city, area.x, area.y);
    recalculateAchievements(level.city);
    level.mapSaver.saveMap(true);
}

}  // namespace

// Each step of `citySize` adds a tenth of the base cost: at 5 the price is 1.5 times
// `_expansionCost`. `canPay` reads `price`, so `price` must stay declared before it. Money equal
// to the price is not enough.
LandOffer::LandOffer(Display& display, Workbench& bench, GridPoint area)
    : MapPopup(display, bench), area(area),
      price(_expansionCost + level.gameStats.citySize * _expansionCost * 0.1),
      canPay(static_cast<double>(level.gameStats.getMoney()) > price) {
    moveTo(middleTile());
    constexpr double w = landAreaSide * _tileW / 2;
    constexpr double h = landAreaSide * _tileH / 2;
    level.cityView.layers.landHighlightDisplayGroup
        ->addPolygon(position(), {{-w, 0}, {0, -h}, {w, 0}, {0, h}}, Colour{1, 1, 0.25, 0.05})
        ->setStroke(4, _uiColour2);
    lightUp(true);
    addTexts();
    addButtons();
}

GridPoint LandOffer::middleTile() const {
    const TileArea tiles = landArea(area.x, area.y);
    return {(tiles.xMin + tiles.xMax) / 2, (tiles.yMin + tiles.yMax) / 2};
}

// Each change made with `on` has its reverse here, because `restoreMap` calls this again with
// false. A new highlight needs both branches.
void LandOffer::lightUp(bool on) const {
    for (const GridPoint at : landArea(area.x, area.y)) {
        const TileView& tile = level.cityView.tile(at);
        for (const Handle<Image>& ground : {tile.landGraphic, tile.waterGraphic})
            if (ground)
                ground->effect = on ? effects::brightness(0.2) : Effect{};
        if (!tile.buildingImage)
            continue;
        // A padlock is hidden while the offer is open; other buildings lose their locked shade and
        // show their own colours.
        if (level.city.buildings(at).building.isPadlock())
            tile.buildingGraphic->alpha = on ? 0 : 1;
        else
            tile.buildingImage->fill = on ? Colour{} : lockedShade;
    }
}

void LandOffer::addTexts() {
    const ui::Kit& kit = level.kit;
    Group& panel = mainPanel();
    const ui::TextOptions box{.width = 215};
    panel.addImage("images/buildingpopup.png", {0, -55}, Vec2{250, 76});
    kit.addLabel(panel, {0, -68}, kit.translate("expand into this area?"), 17, _uiColour3, box);
    kit.addLabel(panel, {0, -43}, kit.translate("cost") + ": " + moneyText(price), 15,
                 canPay ? _uiColour3 : Colour{0.8, 0, 0}, box);
}

void LandOffer::addButtons() {
    const bool offersAdvert =
        level.gameStats.level >= advertLevel && level.adManager.isAdAvailable();
    // With an advert there are three buttons: advert and cross move out to 50 and the tick goes
    // below, between them. Otherwise tick and cross share one row at 35.
    const double side = offersAdvert ? 50 : 35;
    if (offersAdvert)
        addButton(Icon::Advert, {-side, 17}, [this] { watchAdvert(); });
    addButton(Icon::Tick, offersAdvert ? Vec2{0, 58} : Vec2{-side, 17}, [this] { buy(); });
    addButton(Icon::Cross, {side, 17}, [this] { bench.hideOverlays(); });
}

// `citySize` feeds the price of the next offer, so it rises together with the unlocked area.
void LandOffer::takeArea() {
    ++level.gameStats.citySize;
    level.gameStats.unlockedAreas.setUnlocked(area.x, area.y);
}

void LandOffer::buy() {
    bench.hideOverlays();
    // Short of money, the way to more is gold for money: the gold side asks for money, and is
    // closed below level 100 in any case.
    if (!canPay)
        return openOverlay(level, request::BuyIap{request::BuyIap::BuyWhat::Exchange});
    level.gameStats.addMoney(-price);
    takeArea();
    bench.animateText(middleTile(), "-" + moneyText(price), 1s);
    openLand(level, area);
}

void LandOffer::watchAdvert() {
    bench.hideOverlays();
    takeArea();
    ++level.gameStats.adsShownToUnlockLand;
    bench.events.playRewardedAdvert.emit();
    // The delayed call holds the level and a copy of the area, not `this`, so it does not need the
    // popup to exist by then.
    level.city.mapScope.after(500ms, [&level = level, area = area] { openLand(level, area); });
}

}  // namespace varnholt
