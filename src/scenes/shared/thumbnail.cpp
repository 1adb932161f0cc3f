/*
 * Works out how large a building's picture is and puts it on the screen, in a list, on a staged
 * field or with its smoke clipped. The centred and staged variants only compute where the foot
 * goes and leave the rest to `addThumbnail`. Sizes come from `ThumbnailFit`, so that measuring,
 * decoding ahead and drawing agree.
 */
#include "scenes/shared/thumbnail.h"

#include "city/view/cityview.h"
#include "core/catalogue.h"
#include "platform/display/image.h"
#include "scenes/citycontext.h"
#include "utils/ui/look.h"

#include <algorithm>

namespace varnholt {

// A fit of 120 by 300 scales a picture of 240 by 400 by min(0.5, 0.75) = 0.5. A scale of its own
// replaces the width rule, but the height still limits it.
double ThumbnailFit::scaleOf(const BuildingSpec& spec) const {
    const std::optional<double> own = spec.size == 1   ? oneTile
                                      : spec.size == 2 ? twoTiles
                                                       : std::nullopt;
    return std::min(own.value_or(width / spec.width), height / spec.height);
}

double ThumbnailFit::heightOf(const BuildingSpec& spec) const {
    return spec.height * scaleOf(spec) * _yScaleOffset;
}

Handle<Group> addThumbnail(CityContext& game, Group& parent, const BuildingSpec& spec,
                           const ThumbnailOptions& options) {
    const auto thumbnail = parent.addGroup(options.foot);
    thumbnail->setScale(options.fit.scaleOf(spec));
    // This must follow `setScale`, as it flips the sign of the scale set there.
    if (options.mirror)
        thumbnail->xScale = -thumbnail->xScale;
    const auto image = game.cityView.images.getBuildingImage(
        spec.name, *thumbnail, {.noEmitter = options.noEmitter, .mirror = options.mirror});
    // The limit is in the parent's coordinates and the clip in the emitter's, so the point goes
    // through content coordinates. `far` leaves the clip practically open to the sides and below.
    if (options.plumeTop && image->emitter) {
        constexpr double far = 1e5;
        const double top =
            image->emitter->contentToLocal(parent.localToContent({0, *options.plumeTop})).y;
        image->emitter->setClip(Box{-far, top, 2 * far, far});
    }
    return thumbnail;
}

void expectThumbnail(CityContext& game, const BuildingSpec& spec, const ThumbnailFit& fit) {
    // Pass the same fit as for the later thumbnail, so that the scale is the same.
    game.cityView.images.expectBuildingImage(spec.name, fit.scaleOf(spec));
}

Handle<Group> addCentredThumbnail(CityContext& game, Group& parent, const BuildingSpec& spec,
                                  Vec2 centre, const ThumbnailFit& fit) {
    // The foot is the lower edge, so it goes half the shown height below the centre.
    return addThumbnail(
        game, parent, spec,
        {.foot = centre + Vec2{0, fit.heightOf(spec) / 2}, .fit = fit, .noEmitter = true});
}

Handle<Group> addStagedThumbnail(CityContext& game, Group& parent, const BuildingSpec& spec,
                                 Box field, const ThumbnailFit& fit, bool mirror) {
    constexpr Paint skyToMeadow = Paint::gradient({0.36, 0.47, 0.55}, {0.36, 0.47, 0.27});
    constexpr double margin = 8;
    parent.addRect(field.centre(), {field.width, field.height}, skyToMeadow, 10)
        ->setStroke(1, Colour::grey(0, 0.35));
    // In a field from 0 to 200, a building 120 high stands at 160; one 260 high would reach 230
    // and is held at 192, sticking out further at the top instead.
    const double footY =
        std::min(field.centre().y + fit.heightOf(spec) / 2, field.bottom() - margin);
    return addThumbnail(game, parent, spec,
                        {.foot = {field.centre().x, footY}, .fit = fit, .mirror = mirror});
}

void greyOut(Node& picture) {
    if (const Group* group = picture.asGroup()) {
        for (const Handle<Node>& part : group->children())
            greyOut(*part);
    } else if (auto* shape = dynamic_cast<Shape*>(&picture)) {
        // Pictures keep their shading in grey, while plain fills turn to one flat grey.
        if (shape->picture || dynamic_cast<Image*>(shape))
            shape->effect = effects::grayscale();
        else
            shape->fill = Colour::grey(0.5);
    }
}

}  // namespace varnholt
