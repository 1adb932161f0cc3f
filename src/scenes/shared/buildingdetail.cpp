/*
 * Shows a modal card with a building's picture and facts over the screen. The constructor lays a
 * screen lock beneath the panel, so a touch that nothing else takes ends in close(), which fades
 * the card out and lets it remove itself. showBuildingDetail gathers the facts for a kind and adds
 * the button that leads to the build menu.
 */
#include "scenes/shared/buildingdetail.h"

#include "core/gamestats.h"
#include "scenes/citycontext.h"
#include "scenes/shared/handover.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/thumbnail.h"
#include "utils/helpers.h"
#include "utils/ui/button.h"
#include "utils/ui/panels.h"

#include <algorithm>

namespace varnholt {
namespace {

constexpr Vec2 cardSize{680, 340};
// High enough for a picture of 280, squashed as on the map, above its margin.
constexpr Box pictureWell{-325, -128, 290, 263};
constexpr Box factsBox{-20, -128, 345, 263};
constexpr ThumbnailFit pictureFit{.width = 260, .height = 280, .oneTile = 1.5, .twoTiles = 1.25};

// Price and unlock level exclude each other, and residents and jobs appear only above zero.
Facts describeKind(const CityContext& game, const BuildingSpec& spec) {
    const Language& language = game.language;
    Facts facts;
    if (isBuildingUnlocked(game.gameStats, spec))
        facts.push_back({language.translate("price"),
                         priceText(language, getBuildPrice(game.city, spec.name))});
    else
        facts.push_back(
            {language.translate("unlock"), language.translate("level <>", spec.unlock)});
    facts.push_back({language.translate("type"), language.translate(toText(spec.type))});
    if (spec.residential > 0)
        facts.push_back({language.translate("residents"), comma_value(spec.residential)});
    if (spec.jobs > 0) {
        facts.push_back({language.translate("employs"), comma_value(spec.jobs)});
        // The empty label makes this row a continuation of the number of jobs above it.
        if (spec.type == BuildingType::Arcology)
            facts.push_back({"", language.translate(spec.employment)});
    }
    facts.push_back({language.translate("size"), sizeText(spec.size)});
    return facts;
}

}  // namespace

BuildingCard::BuildingCard(Display& display, CityContext& game, const BuildingSpec& spec,
                           const Facts& facts, Millis fadeIn)
    : Group(display), game(game) {
    const ui::Kit& kit = game.kit;
    setPosition(kit.screen().centre());
    ui::whenTouchEnds(*ui::createScreenLock(*this, 0.4), [this] { close(); });
    addMenuPanel(*this, cardSize);

    // Measured from the card's centre: 26 - 170 = -144, which is 26 below the top edge.
    const double titleY = 26 - cardSize.y / 2;
    kit.addLabel(*this, {0, titleY}, getShownName(game.language, spec), 22, _uiColour1,
                 {.width = cardSize.x - 140});
    kit.getImage(*this, "close", {cardSize.x / 2 - 30, titleY}, Vec2{40, 40});
    addStagedThumbnail(game, *this, spec, pictureWell, pictureFit);
    addFacts(kit, *this, factsBox, facts);

    // It is modal from its first frame, in which it is still clear.
    isHitTestable = true;
    alpha = 0;
    to({.time = fadeIn, .alpha = 1});
}

void BuildingCard::addButton(std::string text, double x, Action onRelease) {
    ui::newButton(game.kit, *this,
                  {.position = {x, cardSize.y / 2},
                   .text = std::move(text),
                   .onRelease = std::move(onRelease)});
}

void BuildingCard::keepBelow(double top) {
    // The rim of the panel reaches a little beyond its size.
    y = std::max(y, top + cardSize.y / 2 + 4);
}

void BuildingCard::close() {
    // Touches may come again during the fade; without this `closing` would be emitted twice.
    if (std::exchange(isClosing, true))
        return;
    // A second, clear lock goes over the buttons, so that they take no touches while the card
    // fades.
    ui::createScreenLock(*this, 0);
    // Otherwise a fade-in still running would work against the fade-out.
    cancelTransitions();
    to({.time = 100ms, .alpha = 0, .removeAtEnd = true});
    // Emitted as the fade starts, so listeners run while the card still exists.
    closing.emit();
}

void showBuildingDetail(CityContext& game, Group& screen, std::string_view id) {
    const BuildingSpec* spec = game.catalogue.getBuilding(id);
    if (!spec)
        return;
    // The button keeps a pointer to the spec, so the catalogue's entry must stay in place as long
    // as the card.
    screen.add<BuildingCard>(game, *spec, describeKind(game, *spec), 150ms)
        ->addButton(game.kit.translate("SHOW ME"), 0,
                    [&game, spec] { showInBuildMenu(game, spec->name); });
}

}  // namespace varnholt
