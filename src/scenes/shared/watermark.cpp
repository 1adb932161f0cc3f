/*
 * Saves a screenshot as a PNG with the level, the city's name and the title laid over it. The
 * marks are put on the live stage just for the capture and taken off right after, so the order of
 * add, capture and remove matters. In debug mode the picture is taken without them.
 */
#include "scenes/shared/watermark.h"

#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/services/services.h"
#include "utils/gamecontext.h"
#include "utils/ui/kit.h"

namespace varnholt {

namespace {

Handle<Group> addWatermark(const GameContext& game) {
    const ui::Kit& kit = game.kit;
    const Screen screen = kit.screen();
    const auto mark = game.display.stage().addGroup({screen._originX, screen._originY});
    // Gives back a group at the plate's centre, so that labels are placed relative to the middle
    // of their plate.
    const auto addPlate = [&](Vec2 centre, Vec2 size) {
        const auto plate = mark->addGroup(centre);
        plate->addRect({}, size, _uiColour3.withAlpha(0.75), 18);
        return plate;
    };

    kit.addLabel(*addPlate({50, 30}, {60, 36}), {}, std::to_string(game.gameStats.level), 18,
                 _uiColour1, {.width = 50});
    kit.addLabel(*addPlate({screen._centreX, 30}, {500, 36}), {}, game.gameStats.cityName, 18,
                 _uiColour1, {.width = 400});

    const Device& device = game.services.device;
    // The plate ends 20 before the right edge (140 - 120) and 11 above the bottom (53 - 42).
    const auto title = addPlate({screen._w - 140, screen._h - 53}, {240, 84});
    // The label widths apply before the stretching: 116 * 1.85 is about 215 and 140 * 1.6 is 224,
    // both within the plate's 240.
    const auto upper = kit.addLabel(*title, {0, -17}, "VARNHOLT", 30, _uiColour1,
                                    {.width = 116, .font = _monserratLight});
    upper->xScale = 1.85;
    upper->yScale = 0.6;
    kit.addLabel(*title, {0, 15}, device._isAndroid || device._isSim ? " V E V E RE " : "V E Z O",
                 34, _uiColour1, {.width = 140, .font = _monserratBlack})
        ->xScale = 1.6;
    return mark;
}

}  // namespace

bool saveScreenWithWatermark(const GameContext& game) {
    Handle<Group> watermark = game._debug ? nullptr : addWatermark(game);
    const PicturePtr picture = game.display.captureScreen();
    watermark.remove();

    const Clock& clock = game.services.clock;
    // The time in the name goes down to the second, and the result of writing the file is passed
    // on to the caller.
    return picture->pixels().savePng(game.services.files.newPicturePath(
        clock.format("varnholt-%Y%m%d-%H%M%S", clock.epochSeconds())));
}

}  // namespace varnholt
