/*
 * Draws a sideways scrolling strip of cards, one per game, with a picture, a name and a tap that
 * opens a store. The cards are laid out at once from the rows, and each picture replaces its
 * spinner when its own request is answered.
 */
#include "core/server/dataserver.h"
#include "platform/display/display.h"
#include "platform/display/scrollview.h"
#include "platform/services/services.h"
#include "platform/services/utf8.h"
#include "scenes/citycontext.h"
#include "scenes/cityinfo/pages.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

constexpr Vec2 pictureSize{600, 323};
constexpr double nameHeight = 44;
constexpr double pitch = 700;
/// Each is a download and a large picture.
constexpr std::size_t mostGames = 20;
constexpr std::size_t longestName = 80;

// iOS is tested first, then Amazon; other devices get the Google link. The result refers into the
// row.
const std::string& storeLink(const GameRow& row, const Device& device) {
    return device._isIOS ? row.ios : device._isAmazon ? row.amazon : row.google;
}

// Picture and name share the panel: the picture is centred 22 above the middle and ends at 139.5,
// where the 44 high name begins. The request is guarded by the card's own scope because its
// callback refers to the card.
void drawGame(CityContext& game, Group& card, const GameRow& row) {
    const ui::Kit& kit = game.kit;
    const Vec2 pictureAt{0, -nameHeight / 2};
    ui::addPanel(card, pictureSize + Vec2{8, nameHeight + 8});
    kit.addLabel(card, {0, pictureSize.y / 2},
                 replaceAll(utf8::left(row.name, longestName), "2", "II"), 20, _uiColour1,
                 {.width = pictureSize.x - 20, .maxHeight = nameHeight});

    const auto spinner = kit.getImage(card, "loading", pictureAt);
    spinner->to({.time = 1500ms, .rotation = 360, .iterations = 0});
    game.dataServer.getGamePicture(
        row, card.scope().guard(
                 [&card, spinner, pictureAt](const std::optional<std::filesystem::path>& file) {
                     if (const auto picture =
                             file ? card.display().library().pictureFromFile(*file) : nullptr) {
                         spinner->remove();
                         card.addImage(picture, pictureAt, pictureSize);
                     }
                 }));

    Device& device = game.services.device;
    // The tap handler copies the link, as the row belongs to the caller's list. A game without a
    // link for this device does not react to taps.
    if (const std::string& link = storeLink(row, device); !link.empty())
        ui::whenTapped(card, [&device, link] { device.openURL(link); });
}

}  // namespace

void drawGamesPage(CityContext& game, Group& page, Box box, const std::vector<GameRow>& games) {
    const std::size_t count = std::min(games.size(), mostGames);
    const double width = pitch * static_cast<double>(count);
    const auto strip =
        page.add<ScrollView>(ScrollOptions{.frame = box, .scrollsX = true, .scrollsY = false});
    strip->setContentSize({width, box.height});

    // A strip that does not fill the page stands in its middle.
    Vec2 centre{(std::max(box.width - width, 0.0) + pitch) / 2, box.height / 2};
    // In a box 1000 wide, one game is centred at (300 + 700) / 2 = 500. Three games need 2100, so
    // the first centre is 350 and the strip starts at the left edge.
    for (std::size_t index = 0; index < count; ++index, centre.x += pitch)
        drawGame(game, *strip->content()->addGroup(centre), games[index]);
}

}  // namespace varnholt
