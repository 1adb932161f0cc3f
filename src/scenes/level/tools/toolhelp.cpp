/*
 * Supplies a short hint and a longer help text for the mode in hand, and builds the pop-up that
 * shows the longer one. Both public functions read the same switch, so the two texts of a tool
 * stay side by side. The pop-up is one group in the dialog layer with the panel, the text and the
 * advisor inside it, so moving, fading or removing that group takes them all along. It closes
 * itself on a tap, or earlier through the returned handle.
 */
#include "scenes/level/tools/toolhelp.h"

#include "core/constants.h"
#include "platform/display/display.h"
#include "utils/ui/followscreen.h"
#include "utils/ui/kit.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

// Both strings are translated by the time `textsOf` returns, though each of its callers uses just
// one of them.
struct ToolTexts {
    std::string hint;
    std::string help;
};

// clang-format off
ToolTexts textsOf(const ui::Kit& kit, UiMode mode) {
    switch (mode) {
    case UiMode::Road:
        return {kit.translate("add or remove roads by tapping on the grid"),
                kit.translate("tap on the grid where you want to build your roads.  to remove roads, simply tap on the road.\n\nto build a bridge you need to place a road on a ground/water boundary and a bridge will automatically be built.")};
    case UiMode::Path:
        return {kit.translate("add or remove paths by tapping on the grid"),
                kit.translate("tap on the grid where you want to build your paths.  to remove paths, simply tap on the path.")};
    case UiMode::Water:
        return {kit.translate("add or remove rivers by tapping on the grid"),
                kit.translate("add or remove rivers by tapping on the grid.\n\nyou can enable block mode to change an entire area at once.")};
    case UiMode::Delete:
        return {kit.translate("select the buildings you want to remove"),
                kit.translate("to delete buildings you need to select them.\n\nyou can select multiple buildings to be removed.\n\ndeletion is permanent and cannot be undone.")};
    case UiMode::Warehouse:
        return {kit.translate("select the buildings you want to store in your warehouse"),
                kit.translate("to store buildings in your warehouse you need to select them.\n\nyou can select multiple buildings to be stored as long as you have enough warehouse capacity.")};
    case UiMode::Building:
        return {kit.translate("position your building by dragging it\nor tap where you want it to go"),
                kit.translate("you can 'tap and drag' or simply tap an empty tile to place your building.  most buildings will need to be placed by roads (or paths).\n\nif the building has a green outline you can place it.  if the outline goes red then the building cannot be placed there.\n\npolice, fire, education, military, religion and health services provide an area of effect so space them out evenly (and upgrade them) for the most efficient coverage.")};
    case UiMode::RoadUpgrade:
        return {kit.translate("select the roads you want to upgrade"),
                kit.translate("tap on the roads you want to upgrade.  you can downgrade a previously upgraded road by tapping on it.\n\nyou can tap the up button to automatically upgrade all non-upgraded roads.")};
    case UiMode::PathUpgrade:
        return {kit.translate("select the paths you want to upgrade"),
                kit.translate("tap on the paths you want to upgrade.  you can downgrade a previously upgraded path by tapping on it.\n\nyou can tap the up button to automatically upgrade all non-upgraded paths.")};
    case UiMode::Bulldoze:
        return {kit.translate("select the area you want to remove"),
                kit.translate("select the area you want to bulldoze.\n\nthis will remove everything apart from buildings.\n\ndeletion is permanent and cannot be undone.")};
    // Texture has no case of its own and lands here. So would any other mode without a case, which
    // would then get the words about ground textures.
    default:
        return {kit.translate("add or remove ground textures by tapping on the grid"),
                kit.translate("tap on the land to change the ground texture.\n\ntextures can be added and removed.\n\nyou can enable block mode to change an entire area at once.")};
    }
}
// clang-format on

}  // namespace

std::string toolHint(const ui::Kit& kit, UiMode mode) {
    return textsOf(kit, mode).hint;
}

Handle<Group> showToolHelp(const ui::Kit& kit, UiMode mode) {
    // Among the dialogs, so that the message bar, the fireworks and the flying coins of a reward
    // that came just before the tool do not cover the text.
    const auto box = kit.raiseDialogLayer().addGroup();
    // At the bottom left of the window, as the tool bar is, whatever shape it is given.
    ui::followScreen(kit, *box, [box = box.get()](const Screen& screen) {
        // The group's origin is the bottom left corner and y grows downwards, so what stands on
        // the screen has a negative y. With an origin of 0 and a height of 640 the group lies at
        // 640, and the panel at -230 is centred on 410.
        box->setPosition({screen._originX, screen._originY + screen._h});
    });
    ui::createScreenLock(*box, 0.3, [box](const TouchEvent& event) {
        // The press and any moves leave the help up; it fades when the touch ends, and the group
        // is removed after the 150 ms.
        if (event.phase == TouchPhase::Ended)
            box->to({.time = 150ms, .alpha = 0, .removeAtEnd = true});
        return true;
    });

    const auto scroll = box->addGroup({410, -230});
    scroll->addImage("images/helppopup.png", {}, Vec2{520, 280});
    const auto text = kit.addText(*scroll, {-5, 0}, textsOf(kit, mode).help,
                                  kit.language.getLanguage() == "en" ? 12 : 11, Colour::grey(0.3),
                                  {.width = 380, .maxHeight = 200});
    // The wipe starts at intensity 0 and the next line takes it to 1 within a second. Without that
    // second step the text would stay as the wipe shows it at 0.
    text->effect = effects::linearWipe(0, {0, 1}, 0.5);
    text->to({.time = 1s, .intensity = 1});

    // The cross gets no handler here: a touch that ends anywhere closes the help through the
    // screen lock. It fades in after half a second and is complete at one second, together with
    // the text.
    const auto cross = kit.getImage(*scroll, "close", {205, -98}, Vec2{30, 30});
    cross->fill = Colour::grey(0.4);
    cross->alpha = 0;
    cross->to({.time = 500ms, .delay = 500ms, .alpha = 1});

    constexpr Vec2 advisorSize{240 * 0.55, 330 * 0.55};
    // The size comes to 132 by 181.5. The centre starts at y 90.75, so the picture lies just below
    // the bottom edge, and it slides up to -90.75, where its foot rests on that edge.
    const auto advisor =
        box->addImage("images/tutorial.png", {100, advisorSize.y / 2}, advisorSize);
    advisor->to({.time = 300ms, .y = -advisorSize.y / 2, .easing = easing::outSine});

    box->alpha = 0;
    box->to({.time = 150ms, .alpha = 1, .easing = easing::inSine});
    // The tool bar keeps this handle, to remove the help before it opens another and when the bar
    // itself goes.
    return box;
}

}  // namespace varnholt
