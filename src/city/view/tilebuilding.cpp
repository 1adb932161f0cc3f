// A tile's building, with its warning, its fire and its bursts.

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "city/view/fireworks.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "utils/assetsmanager.h"
#include "utils/ui/kit.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr Colour plain = Colour::grey(1);
constexpr Colour warnedGrey = Colour::grey(0.35);
constexpr Colour lockedGrey = Colour::grey(0.8);
constexpr Colour scorchedGrey = Colour::grey(0.5);
constexpr Vec2 bubbleSize{75, 75};

// `image` is the asset name of the bubble's picture, and `need` ends the console sentence "...
// needs ...".
struct WarningLook {
    const char* image;
    const char* need;
};

/// In the order of Warning, from `Road` on.
constexpr std::array<WarningLook, 6> warningLooks{{{"popupnoroad", "a road"},
                                                   {"popupnopower", "power"},
                                                   {"popupnofreshwater", "water"},
                                                   {"popupnowater", "water"},
                                                   {"popupnofood", "food"},
                                                   {"popupnotrash", "trash"}}};

/// A one-off effect among the buildings, which removes itself.
Handle<Emitter> addBurst(const CityView& view, const char* file, GridPoint cell, double depth,
                         int lifeMs) {
    // The cell is turned into a screen position here, so a caller passes grid cells. The burst is
    // handed to `killEmitter` before it is returned, so the handle is good only for adjusting
    // settings and must not be kept beyond `lifeMs`.
    Handle<Emitter> burst =
        view.layers.display_buildingDisplayGroup->addEmitter(file, gridToScreenXY(cell.x, cell.y));
    burst->scalesWithParents = true;
    burst->z = depth;
    view.insertIntoBuildingsGroup(burst);
    killEmitter(burst, lifeMs);
    return burst;
}

}  // namespace

const char* bubbleImageName(Warning warning) {
    // The table has no entry for `None`, hence the minus one: the value 1 reads entry 0,
    // "popupnoroad". A value of 0 would wrap round to the largest `size_t`, and `at` would throw.
    return warningLooks.at(static_cast<std::size_t>(warning) - 1).image;
}

Handle<Image> TileView::drawGraphic() {
    // The tile is tested again before the new picture is made, so the choice below between showing
    // it and leaving it to the culling rests on the tile's present state.
    view->culling.retest(at);
    makeGraphic();
    if (!shown) {
        // A tall building may reach into view from a tile that is not.
        view->culling.invalidate();
    } else {
        // `makeGraphic` leaves the group in the undrawn layer, so a visible tile must move it
        // across here. The grid view's colour comes last, because the new parts start without any
        // effect.
        showBuilding(true);
        if (view->city.gameStats.gridView)
            setColour();
    }
    return buildingImage;
}

void TileView::makeGraphic() {
    // Clearing comes before the check for an empty tile, so that a demolished building leaves no
    // handles behind.
    removeGraphic();
    // Set for an empty tile too. Otherwise `show` would try to make its building each time the
    // tile came into view.
    isBuildingDrawn = true;
    const Building& tile = building();
    if (tile.building.empty())
        return;

    buildingGraphic = view->layers.buildingDisplayGroup->addGroup(tile.position());
    if (tile.building.isPadlock()) {
        // As a kind without dimensions is drawn, 72 by 36 with its foot on the tile's bottom
        // corner, and in its own colours: its picture was made for that size.
        constexpr Vec2 padlockSize{72, 36};
        // The origin is the tile's centre and a picture is placed by its own centre, so this
        // offset puts the lower edge at half a tile height whatever the picture's height. With a
        // `_tileH` of 36, a height of 100 gives -32, and -32 + 50 = 18.
        buildingImage =
            buildingGraphic->addImage(view->images.textureBuffer.getTexture(tile.building.name()),
                                      {0, (_tileH - padlockSize.y) / 2}, padlockSize);
        // A padlock therefore has no touch area, animations, smoke or warning bubble.
        return;
    }

    KindLook& look = view->images.lookOf(tile.building);
    const BuildingDimensions& info = look.info;
    // Mirroring the whole group flips the picture and its animations together. `addBubble` has to
    // undo it for the bubble.
    buildingGraphic->xScale = tile.mirrorBuilding ? -1 : 1;
    const GameStats& stats = view->city.gameStats;
    // Trees take `buildingAlpha` in either case. Other buildings take it only while nothing is
    // hidden; under the eye tool their strength is set part by part in `dressParts`.
    if (tile.building.isTree() || !stats.buildingsHidden)
        buildingGraphic->alpha = stats.buildingAlpha;
    buildingImage = buildingGraphic->addImage(look.texture, {0, (_tileH - info.height) / 2},
                                              Vec2{info.width, info.height});
    if (isDarkened())
        buildingImage->fill = lockedGrey;
    else if (!look.isStandIn)
        addTouchRect(look, tile.building);

    buildingAnimations = BuildingImages::addAnimations(look, *buildingGraphic);
    for (const Handle<Sprite>& sprite : buildingAnimations)
        sprite->play();
    emitter = BuildingImages::addSmoke(look, *buildingGraphic, tile.mirrorBuilding);
    if (emitter)
        emitter->y += _tileH / 2;
    // This must come last: the greying paints what `paintedParts` returns, and the bubble is
    // placed by the height of `buildingImage`.
    updateGraphic();
}

void TileView::addTouchRect(KindLook& look, const BuildingId& id) {
    touchRect = buildingGraphic->addRect(buildingImage->position(),
                                         {buildingImage->width, buildingImage->height});
    // Invisible but still hit-tested: the rectangle only catches touches, and the mask narrows
    // them to the building's outline.
    touchRect->isVisible = false;
    touchRect->isHitTestable = true;
    // The mask is fetched for the first tile of a kind and kept in the shared look, so later tiles
    // of that kind reuse it.
    if (!look.mask)
        look.mask = view->images.textureBuffer.getMask(id.name());
    touchRect->setMask(*look.mask, touchRect->box());
    touchRect->onTouch([this](const TouchEvent& event) {
        // Without a handler this gives false, so the touch counts as not handled.
        return view->buildingOnTouch && view->buildingOnTouch(at, event);
    });
}

void TileView::removeGraphic(int delayMs) {
    touchRect.remove();
    // With a delay the old parts outlive this tile's handles, and a greying transition calls back
    // into the tile when it ends. It must not do so once a new building stands here.
    for (const Handle<Shape>& part : paintedParts())
        part->cancelTransitions();
    // The exchange empties the handle first, so the `remove` below finds nothing and the old group
    // stays until its delay is over. A new building can take the handle meanwhile.
    if (delayMs > 0)
        killEmitter(std::exchange(buildingGraphic, nullptr), delayMs);
    buildingGraphic.remove();
    removeFootprint();

    buildingImage = nullptr;
    overlayGraphic = nullptr;
    emitter = nullptr;
    buildingAnimations.clear();
    emitterGroup.clear();
    // The cancelled transitions can't be relied on to clear this mark, so it is cleared here.
    // `isGrayed` is kept on purpose: the next picture of a warned building starts grey instead of
    // fading again.
    view->culling.setAnimating(at, false);
}

// These are the parts that are tinted, faded and given effects together. The bubble, the emitters
// and the touch area are left out.
std::vector<Handle<Shape>> TileView::paintedParts() const {
    std::vector<Handle<Shape>> parts(buildingAnimations.begin(), buildingAnimations.end());
    if (buildingImage)
        parts.emplace_back(buildingImage);
    return parts;
}

void TileView::updateGraphic() {
    if (!buildingGraphic)
        return;
    const Warning warning = view->city.refreshWarning(at.x, at.y);
    // The bubble is rebuilt on each call, so a change from one warning to another needs no special
    // case.
    overlayGraphic.remove();
    if (warning != Warning::None) {
        const auto index = static_cast<std::size_t>(warning) - 1;
        const WarningLook& look = warningLooks[index];
        // The look of each warning's bubble is found once and then shared by all tiles of the
        // view.
        std::optional<BubbleLook>& bubble = view->bubbles.at(index);
        if (const AssetsManager& assets = view->kit.assetsManager; !bubble)
            bubble = {assets.getPicture(look.image),
                      assets.has(look.image) ? std::optional(bubbleSize) : std::nullopt};
        addBubble(*bubble);
        // Every warned building of a loaded city says so; a player's console is silent.
        if (const Console& console = view->city.console; !console.isSilent())
            console.print(fmt::format("{} needs {}", building().spec().displayName, look.need));
    }
    // Must follow `addBubble`, which reads the old `isGrayed` to learn whether the warning is new.
    updateGreying(warning != Warning::None);
}

void TileView::addBubble(const BubbleLook& bubble) {
    overlayGraphic = buildingGraphic->addGroup({0, -buildingImage->height});
    // Flipped back, so that it never shows mirrored.
    overlayGraphic->xScale = buildingGraphic->xScale;
    overlayGraphic->addImage(bubble.picture, {}, bubble.size);
    // Only a new warning fades in. On a building that is grey already the bubble appears at once,
    // so a redraw doesn't make it blink.
    if (!isGrayed) {
        overlayGraphic->alpha = 0;
        overlayGraphic->to({.time = 500ms, .delay = 500ms, .alpha = 1, .easing = easing::inSine});
    }
}

void TileView::updateGreying(bool isWarned) {
    // The state is unchanged, but the parts may be freshly made and still in plain colour, so they
    // are painted without a fade. While a fade is running they are left alone, or it would jump to
    // its end.
    if (isWarned == isGrayed) {
        if (isWarned && !view->culling.isAnimating(at))
            for (const Handle<Shape>& part : paintedParts())
                part->fill = warnedGrey;
        return;
    }
    isGrayed = isWarned;
    // The mark holds until a transition ends. All parts share one time and delay, so it doesn't
    // matter which of them clears it.
    view->culling.setAnimating(at, true);
    for (const Handle<Shape>& part : paintedParts()) {
        part->cancelTransitions();
        // Turning grey waits 500 ms and takes 500 ms, in step with the bubble's fade. The colour
        // is back sooner, 750 ms after the warning has gone.
        part->to({.time = 500ms,
                  .delay = isWarned ? 500ms : 250ms,
                  .fill = isWarned ? warnedGrey : plain,
                  .onComplete = [this] { view->culling.setAnimating(at, false); }});
    }
}

void TileView::startFire() {
    // `showBuilding` calls this whenever a burning tile is shown, so flames that already exist
    // must not be doubled.
    if (!buildingGraphic || !emitterGroup.empty())
        return;
    Building& tile = building();
    tile.isOnFire = true;
    // Each cell gets one smoke and one fire emitter: a footprint of 2 by 2 has eight. Subtracting
    // the tile's position turns screen positions into positions within the group.
    for (const auto [x, y] : footprint(at.x, at.y, tile.size())) {
        for (const char* file : {"effects/firesmoke.json", "effects/fire.json"}) {
            emitterGroup.push_back(
                buildingGraphic->addEmitter(file, gridToScreenXY(x, y) - tile.position()));
            emitterGroup.back()->scalesWithParents = true;
        }
    }
    for (const Handle<Shape>& part : paintedParts())
        part->fill = scorchedGrey;
}

void TileView::putOutFire() {
    for (const Handle<Shape>& part : paintedParts())
        part->to({.time = 3s, .fill = plain});
    // Emptying `emitterGroup` at once lets a new fire start while the old flames die down. They
    // are removed after 3.5 seconds, when the 3-second return of the colour is over.
    for (const Handle<Emitter>& flames : std::exchange(emitterGroup, {})) {
        flames->stop();
        killEmitter(flames, 3500);
    }
}

void TileView::animate(Burst kind) {
    const char* file =
        kind == Burst::Build ? "effects/addbuilding.json" : "effects/removebuilding.json";
    // Height and depth are read now and copied into the callback, because the building may be gone
    // by the time a delayed burst runs.
    const double height = building().spec().height;
    const double depth = getTileDepth(at.x, at.y);
    Millis delay{0};
    for (const GridPoint cell : footprint(at.x, at.y, building().size())) {
        const auto burst = [&owner = *view, file, cell, depth, height] {
            const Handle<Emitter> dust = addBurst(owner, file, cell, depth, 10'000);
            // The dust of a tall building rises as high as it does.
            if (height > 60)
                dust->settings.gravity.y = -100 - height / 2;
        };
        view->city.mapScope.after(delay, view->scope.guard(burst));
        // The cells burst one after another: on a footprint of 3 by 3 the last one follows 128 ms
        // after the first.
        delay += 16ms;
    }
}

void TileView::unlock() {
    const Handle<Emitter> sparkle =
        addBurst(*view, "effects/tile.json", at, getTileDepth(at.x, at.y), 2000);
    sparkle->settings.startColour = sparkle->settings.finishColour = {1, 1, 0.25};
    // The ground is only marked as out of date, while the building is made anew at once. Both ask
    // `isDarkened` again, so the tile must be unlocked in the model before this call.
    drawBackground();
    if (!building().building.empty())
        drawGraphic();
}

}  // namespace varnholt
