/*
 * Puts a mode over the city that paints one data map at a time. A press on the button locks the
 * screen, and a moment later a GridView is built, which computes its DataGrid, hides the rest of
 * the interface and shows Ecology. Tabs lead to showMap(), which stores the shades in the tile
 * views, where the minimap finds them too. close() brings back what was hidden, removes the
 * colours and takes the view away.
 */
#include "scenes/level/gridview/gridview.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "scenes/level/gridview/datagrid.h"
#include "scenes/level/gridview/minimap.h"
#include "scenes/level/hud/eyebutton.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/hud/messagebar.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "utils/ui/button.h"
#include "utils/ui/followscreen.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

namespace {

constexpr std::size_t tabsInRow = 7;

/// In the order of DataMap.
std::vector<std::string> tabLabels(const ui::Kit& kit) {
    // A tab's index is cast to DataMap, so a label moved here opens another map, and one too few
    // makes tabOf() throw.
    return {kit.translate("ecology"),   kit.translate("pollution"),  kit.translate("happiness"),
            kit.translate("residents"), kit.translate("employment"), kit.translate("value"),
            kit.translate("income"),    kit.translate("police"),     kit.translate("fire"),
            kit.translate("health"),    kit.translate("education"),  kit.translate("religion"),
            kit.translate("military"),  kit.translate("upgrades")};
}

class GridView : public Group {
public:
    GridView(Display& display, LevelContext& level)
        : Group(display), level(level), kit(level.kit), data(level.city) {
        clearScreen();
        miniMap = add<MiniMap>(level.cityView);
        miniMap->setScale(0.8);
        tabStrip = addGroup();
        corner = addGroup();
        addCornerButton("close", 25, 50, 300ms, [this] { close(); });
        addCornerButton("eyetool", 75, 35, 500ms, [this] { toggleBuildings(); });

        // showMap() needs the tabs, and layOut() is what makes them, so the screen is followed
        // first.
        ui::followScreen(kit, *this, [this](const Screen& screen) { layOut(screen); });
        showMap(DataMap::Ecology);
    }

private:
    void clearScreen() {
        level.hud.uiBottomButtons->eyeButton->switchOff();
        level.ambientLife.disableAllAnimations();
        level.hud.fadeBars(0, 0ms);

        const MapLayers& layers = level.cityView.layers;
        layers.graphDisplayGroup->alpha = 1;
        hidden = level.layers.uiDisplayGroup->children();
        hidden.insert(hidden.end(), {layers.cloudDisplayGroup, layers.waterNormalMap,
                                     level.layers.weatherDisplayGroup});
        // The message that it is coming stays for its time.
        const Handle<Group>& message = level.messageBar.shown();
        // What was invisible before is left out of the list, so that close() does not bring it up.
        std::erase_if(hidden, [&message](const Handle<Node>& object) {
            return !object->isVisible || object.get() == message.get();
        });
        for (const Handle<Node>& object : hidden)
            object->isVisible = false;
    }

    void addCornerButton(const char* picture, double centreY, double side, Millis delay,
                         Action action) {
        const auto button = corner->addGroup({0, centreY});
        kit.getImage(*button, picture, {}, Vec2{side, side});
        ui::whenTouchEnds(*button, std::move(action));
        button->alpha = 0;
        // Pops in and settles: with a delay of 300 ms it grows until 450, rests, and shrinks back
        // from 500 to 650.
        button->to({.time = 150ms, .delay = delay, .scale = 1.5, .alpha = 1});
        button->to({.time = 150ms, .delay = delay + 200ms, .scale = 1, .easing = easing::outQuad});
    }

    void layOut(const Screen& screen) {
        miniMap->setPosition({screen._originX + 170, screen._originY + 90});
        corner->setPosition({screen._closeButtonX, screen._originY});

        // Strip and list are emptied together, because a tab's index is the length of the list
        // when it is made.
        tabStrip->clear();
        tabs.clear();
        tabStrip->setPosition({screen._originX, screen._originY + screen._h});
        // Touches that fall between the tabs stop here instead of going on to what lies behind.
        tabStrip->addRect({screen._centreX, -38}, {screen._w, 100}, Colour::grey(0, 0.2))
            ->swallowTouches();
        // On a screen 700 wide the step is 100: index 7 starts the lower row with its middle at 50
        // and is 90 wide.
        const double step = screen._w / tabsInRow;
        for (const std::string& label : tabLabels(kit)) {
            const std::size_t index = tabs.size();
            tabs.push_back(ui::newTabButton(
                kit, *tabStrip,
                {.position = {(static_cast<double>(index % tabsInRow) + 0.5) * step,
                              index < tabsInRow ? -64.0 : -22.0},
                 .size = {step - 10, 36},
                 .text = label,
                 .onRelease = [this, index] { showMap(static_cast<DataMap>(index)); }}));
        }
        // New tabs know nothing of the choice made before the screen changed.
        tabOf(shown).setActive();
    }

    ui::TabButton& tabOf(DataMap map) const { return *tabs.at(static_cast<std::size_t>(map)); }

    void showMap(DataMap map) {
        // The old tab goes off before the new one comes on, so pressing the shown tab again leaves
        // it active.
        tabOf(std::exchange(shown, map)).setInactive();
        tabOf(map).setActive();
        level.gameStats.gridViewDoNotColourLand = map == DataMap::Upgrades;

        // The tile views come first, as the minimap reads its colours from them.
        for (const auto [x, y] : wholeMap)
            setShade(level.cityView.tile(x, y), data.shadeOf(map, x, y));
        level.cityView.setColours();
        miniMap->showColours();
    }

    static void setShade(TileView& tile, const std::optional<Shade>& shade) {
        // No shade clears the colour, or that of the previous map would stay on the tile.
        tile.gridView_Colour = shade ? std::optional(shade->colour) : std::nullopt;
        tile.gridView_Value = shade ? shade->strength : 0;
    }

    void toggleBuildings() {
        hidesBuildings = !hidesBuildings;
        level.cityView.setBuildingTransparency(hidesBuildings ? 0 : 1);
    }

    void close() {
        for (const Handle<Node>& object : hidden)
            object->isVisible = true;
        // Without myMap the bars stay as clearScreen() faded them.
        if (level.gameStats.myMap)
            level.hud.fadeBars(1, 0ms);
        if (hidesBuildings)
            toggleBuildings();

        level.gameStats.gridView = false;
        level.interaction.uiMode = UiMode::None;
        level.cityView.removeColours();
        level.cityView.layers.graphDisplayGroup->alpha = 0;
        level.ambientLife.enableAllAnimations();
        // Last, since the lines above still use the members.
        remove();
    }

    LevelContext& level;
    const ui::Kit& kit;
    // Computed once in the constructor, so tabs switch without going through the city again.
    const DataGrid data;
    DataMap shown = DataMap::Ecology;
    bool hidesBuildings = false;
    /// All that it has taken off the screen.
    std::vector<Handle<Node>> hidden;

    Handle<MiniMap> miniMap;
    Handle<Group> tabStrip;
    Handle<Group> corner;
    std::vector<Handle<ui::TabButton>> tabs;
};

}  // namespace

void onGridViewButtonPress(LevelContext& level) {
    if (level.gameStats.firstLoad || level.interaction.uiMode == UiMode::Heatmap)
        return;
    level.hud.prepareHudAction();
    // Set before the wait, so that a second press meanwhile is turned away; close() sets it back
    // to None.
    level.interaction.uiMode = UiMode::Heatmap;

    // The message gets onto the screen before the work that takes a while.
    level.messageBar.addMessage(level.kit.translate("calculating, please wait..."), 500ms);
    const auto wait = ui::createScreenLock(*level.layers.popupDisplayGroup, 0);
    wait->scope().after(100ms, [&level, wait = wait.get()] {
        wait->remove();
        level.gameStats.gridView = true;
        level.layers.uiDisplayGroup->add<GridView>(level);
    });
}

}  // namespace varnholt
