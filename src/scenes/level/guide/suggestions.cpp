/*
 * Keeps a scrolling strip of building icons in step with the tutorial rows in GameStats, and
 * explains a row when its icon is tapped. The regular update either ticks one finished row or
 * rebuilds the strip; a tick sets tutorialHasChanged, so that a later update drops the row. The
 * icons map links row keys to the groups in the present strip, and is emptied and filled again
 * with it. The strip lies in a holder in the bottom bar, while the speech goes into a separate
 * display group.
 */
#include "scenes/level/guide/suggestions.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "platform/display/display.h"
#include "platform/display/scrollview.h"
#include "platform/services/services.h"
#include "scenes/level/camera.h"
#include "scenes/level/guide/speech.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "scenes/shared/handover.h"
#include "utils/ui/button.h"
#include "utils/ui/panels.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr int firstLevelWithoutSuggestions = 15;

constexpr double stripWidth = 88;
/// The room that the strip leaves for the top bar's ring, and for the build button.
constexpr double topMargin = 92;
constexpr double bottomMargin = 42;
/// The middle of the column, and of its first icon.
constexpr Vec2 firstIcon{50, 35};
constexpr double iconSide = 72;
constexpr double platePadding = 4;

/// As wide as the column allows, unless that makes it too tall.
double iconScale(const BuildingDimensions& picture) {
    // A picture 144 by 100 is scaled by 0.5. One 100 by 200 would be 144 tall at 0.72, so its
    // height decides instead and gives 0.36.
    const double scale = iconSide / picture.width;
    return picture.height * scale > iconSide ? iconSide / picture.height : scale;
}

}  // namespace

Suggestions::Suggestions(LevelContext& level)
    : level(level), holder(level.hud.uiBottomButtons->addGroup()), scope(level.services.scheduler) {
    holder->toBack();
    scope.listen(level.hud.hidden, [this](bool isHidden) {
        isHudHidden = isHidden;
        showHolder();
    });
    // The open tools column would cover the strip's edge.
    scope.listen(level.hud.uiBottomButtons->toolsColumnOpened, [this](bool isOpen) {
        isUnderToolsColumn = isOpen;
        showHolder();
    });
    scope.listen(level.city.events.tutorialPaid, [this](std::int64_t money) { showReward(money); });
    // The strip's frame is worked out from the screen only when it is built, so a new size needs a
    // new strip.
    scope.listen(level.display.resized, [this] {
        if (strip)
            rebuild();
    });
}

void Suggestions::updateSuggestions() {
    GameStats& gameStats = level.gameStats;
    if (gameStats.firstLoad || gameStats.level >= firstLevelWithoutSuggestions)
        return strip.remove();
    // A tick ends the update, which leaves it in sight until a later call rebuilds the strip.
    if (!gameStats.hasTutorialsLoaded || (strip && tickCompletedRow()))
        return;

    const bool isFirst = !strip;
    // The exchange stands first so that the flag is cleared on the first build too; otherwise the
    // next call would build the same strip again.
    if (std::exchange(gameStats.tutorialHasChanged, false) || isFirst)
        rebuild();
    if (isFirst)
        slideIn();
}

bool Suggestions::tickCompletedRow() {
    for (auto& [row, record] : level.gameStats.tutorials) {
        // Reads and clears the flag, so a row is ticked once. Only one row is handled in a call:
        // if two are flagged, the first two calls tick them and the third rebuilds.
        if (!std::exchange(record.active, false))
            continue;
        level.camera.resetTouch();
        // A row without an icon gives an empty handle here. It gets no tick, but the strip is
        // still marked for a rebuild.
        if (const Handle<Group>& icon = icons[row]) {
            const auto tick = level.kit.getImage(*icon, "yes1", {}, Vec2{35, 35});
            tick->fill = Colour{0.55, 1, 0.45};
            tick->setScale(0.01);
            tick->to({.time = 300ms, .scale = 1.3, .easing = easing::outBack});
            // A row is done when the city is next recalculated, which may be while it is explained.
            if (speech && icon.get() == explainedIcon.get())
                closeSpeech(150ms);
        }
        level.gameStats.tutorialHasChanged = true;
        return true;
    }
    return false;
}

void Suggestions::rebuild() {
    const Screen screen = level.kit.screen();
    // A screen 640 high leaves 640 - 92 - 42 - 35 = 471 for the strip.
    const double height = screen._h - topMargin - bottomMargin - 35;
    // Read before the old strip goes, and put back once the new one has its content size, so a
    // rebuild does not throw the player back to the top.
    const Vec2 scrolled = strip ? strip->offset() : Vec2{};
    strip.remove();
    icons.clear();

    strip = holder->add<ScrollView>(
        ScrollOptions{.frame = {screen._originX - 2, -bottomMargin - height, stripWidth, height}});
    strip->setMask(level.display.library().picture("images/assets/tutorialmask.png"),
                   {0, 0, stripWidth, height});

    double y = firstIcon.y;
    for (const auto& [row, record] : level.gameStats.tutorials) {
        if (record.complete || record.building.empty())
            continue;
        const auto icon = addIcon(*strip->content(), record.building);
        icon->setPosition({firstIcon.x, y});
        // Only the key is kept, so explain looks up the record as it stands at the time of the
        // tap.
        ui::whenTapped(*icon, [this, row = row] { explain(row); });
        icons[row] = icon;
        const BuildingDimensions picture = level.catalogue.getPngInfo(record.building);
        // A picture drawn 50 tall moves the next icon down by 55. One drawn 30 tall would give 35,
        // which is raised to 50.
        y += mclamp(picture.height * iconScale(picture) + 5, 50, 200);
    }
    // A strip without icons is hidden rather than removed, because a missing strip means a first
    // build to updateSuggestions and would bring the slide-in again.
    strip->isVisible = !icons.empty();
    strip->setContentSize({stripWidth, y});
    strip->scrollTo(scrolled);
}

void Suggestions::showHolder() {
    // The two reasons to hide are kept apart, so that the end of one does not uncover the strip
    // while the other still holds.
    holder->isVisible = !isHudHidden && !isUnderToolsColumn;
}

void Suggestions::slideIn() {
    // The holder outlives the strip, so an earlier slide may still be running on it.
    holder->cancelTransitions();
    holder->x = -150;
    holder->alpha = 0;
    holder->to({.time = 500ms, .delay = 2s, .x = 0, .alpha = 1, .easing = easing::inOutBack});
}

/// On a plate, so that it is not taken for a building of the map behind it.
Handle<Group> Suggestions::addIcon(Group& parent, const std::string& building) const {
    const auto icon = parent.addGroup();
    const BuildingDimensions info = level.catalogue.getPngInfo(building);
    const auto picture = icon->addGroup();
    picture->xScale = iconScale(info);
    picture->yScale = picture->xScale * _yScaleOffset;
    // The height uses yScale, which already has the vertical correction in it, so the plate fits
    // the picture as drawn.
    const auto plate =
        icon->addRect({}, {platePadding + iconSide, platePadding + info.height * picture->yScale},
                      _uiColour3.withAlpha(0.92), 12);
    plate->setStroke(1.5, _uiColour5);
    plate->toBack();

    BuildingImages& images = level.cityView.images;
    // Only a building with a tile gets ground. The offset brings the lower edge of the ground to
    // that of the picture: with a picture 200 high and ground 64 high it is 68.
    if (const BuildingSpec* spec = level.catalogue.getBuilding(building); spec && spec->tile)
        images.drawGroundPolygon(*picture, *spec->tile, info.size)->y =
            (info.height - _tileH * info.size) / 2;
    const std::string name = getBuildingPNGName(building);
    // The border is 16 larger each way, so it shows 8 on every side of the texture that is laid
    // over it.
    picture
        ->addImage(images.textureBuffer.getBorder(name), {},
                   Vec2{info.width + 16, info.height + 16})
        ->fill = Colour::grey(0.1, 0.3);
    picture->addImage(images.textureBuffer.getTexture(name), {}, Vec2{info.width, info.height});
    return icon;
}

void Suggestions::explain(int row) {
    const TutorialRecord& suggestion = level.gameStats.tutorials[row];
    // A row that has just been done keeps its icon, with a tick, until the strip is built again.
    if (speech || suggestion.complete || !level.hud.canUseHud())
        return;
    // Comes after the tests, so that a refused tap leaves the rest of the display as it was.
    level.hud.prepareHudAction();
    explainedIcon = icons[row];
    explainedIcon->setScale(1.2);

    const auto shown = level.layers.uiDisplayGroup->add<Speech>(
        level.kit, SpeechOptions{.text = suggestion.message,
                                 .hasButton = true,
                                 .onTouched = [this] { closeSpeech(50ms); }});
    // The building's name is copied into both callbacks, since the second runs after the speech
    // has begun to go.
    shown->addButton(level.kit.translate("SHOW ME"), [this, building = suggestion.building] {
        closeSpeech(150ms);
        // Waits until the 150 ms fade is over. The player may have started something else by then,
        // so it asks again whether they are free.
        scope.after(250ms, [this, building] {
            if (level.isPlayerFree())
                showInBuildMenu(level, building);
        });
    });
    shown->alpha = 0;
    shown->to({.time = 150ms, .alpha = 1});
    speech = shown;
}

void Suggestions::closeSpeech(Millis fade) {
    explainedIcon->setScale(1);
    // A fresh lock on top takes the touches during the fade, so that neither the button nor
    // onTouched can act a second time.
    ui::createScreenLock(*speech, 0);
    // The fade-in may still be running and would work on the same alpha.
    speech->cancelTransitions();
    speech->to({.time = fade, .alpha = 0, .removeAtEnd = true});
}

void Suggestions::showReward(std::int64_t money) {
    // The text belongs to a tile, so the one under the middle of the screen is looked up.
    const auto [x, y] = level.cityView.screenXYToGrid(level.kit.screen().centre());
    level.cityView.animateText(x, y, fmt::format("${}", money), 500ms);
}

}  // namespace varnholt
