/*
 * Lays out one notification as a card with header, text and, on request, a reward to collect or a
 * link to follow. `getReward` decides which of the two the card starts with, and that choice sets
 * how much width the text gets. Collecting runs through the button into `actions.collect` and then
 * `showCollection`, which turns the card into a link or a plain text. Callers can ask `heightFor`
 * for the size first, as it measures with the same rules as the constructor.
 */
#include "scenes/systemnotifications/notificationcard.h"

#include "core/gamestats.h"
#include "core/record/idlist.h"
#include "platform/services/utf8.h"
#include "scenes/citycontext.h"
#include "scenes/shared/thumbnail.h"
#include "utils/assetsmanager.h"
#include "utils/ui/button.h"
#include "utils/ui/panels.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double margin = 22;
// From the middle of the card's left edge, so 0 is halfway up.
constexpr Vec2 pictureAt{56, 0};
constexpr double pictureRoom = 88;
constexpr Vec2 buttonSize{150, 42};
constexpr std::size_t longestHeader = 200;

/// A keyword that this build does not know gets the placeholder, which shows nothing.
std::string_view linkIcon(const std::string& imageurl) {
    constexpr std::pair<const char*, const char*> icons[]{
        {"facebook", "buttonviewfacebook"},       {"twitter", "buttonviewtwitter"},
        {"instagram", "buttonviewinstagram"},     {"feedback", "buttonviewfeedback"},
        {"question", "buttonviewquestion"},       {"discord", "buttonviewdiscord"},
        {"information", "buttonviewinformation"}, {"help", "buttoncontactsupport"}};
    // The keyword may stand anywhere in the text, and the first match in the table's order wins.
    for (const auto& [keyword, icon] : icons)
        if (imageurl.find(keyword) != std::string::npos)
            return icon;
    return AssetsManager::placeholder;
}

constexpr double headerHeight = 32;
constexpr double textSize = 16;

/// Where the header and the text stand across a card this wide.
struct TextSpan {
    double left;
    double right;
};

// At a width of 600 a reward leaves 110 to 406, with room for picture and button; a link leaves
// 110 to 578 and plain text 22 to 578.
TextSpan textSpanOf(Reward reward, bool isLink, double width) {
    const bool hasReward = reward != Reward::None;
    return {margin + (hasReward || isLink ? pictureRoom : 0),
            width - margin - (hasReward ? buttonSize.x + margin : 0)};
}

}  // namespace

// A row offers one reward at most: with both money and gold set, it is shown as money. One already
// collected offers none, which lets its link come through.
Reward getReward(const NotificationRow& row, const Record& record) {
    if (hasId(record.notificationsCollected, std::to_string(row.id)))
        return Reward::None;
    return row.money > 0           ? Reward::Money
           : row.gold > 0          ? Reward::Gold
           : !row.building.empty() ? Reward::Building
                                   : Reward::None;
}

// The panel comes first because `addTexts` may make it higher. A reward hides the link until it
// has been collected.
NotificationCard::NotificationCard(Display& display, CityContext& game,
                                   NotificationRow notification, Vec2 size, Actions actions)
    : Group(display), game(game), row(std::move(notification)), actions(std::move(actions)) {
    panel = addRect({size.x / 2, 0}, {size.x - 2, size.y}, Colour::grey(0.15), 8);
    panel->setStroke(1, _uiColour4);

    const Reward reward = getReward(row, game.gameStats);
    const bool isLink = !row.imageurl.empty();
    const TextSpan span = textSpanOf(reward, isLink, size.x);
    addTexts(span.left, span.right);
    if (reward != Reward::None)
        addReward(reward);
    else if (isLink)
        addLink();
}

// Lays the text out for real in `scratch`, reads its height and removes it again. Span, text size
// and length limit must stay the same as in `addTexts`, or cards will not fit. A text 40 high
// gives 32 + 40 + 44 = 116.
double NotificationCard::heightFor(CityContext& game, Group& scratch, const NotificationRow& row,
                                   double width) {
    const TextSpan span = textSpanOf(getReward(row, game.gameStats), !row.imageurl.empty(), width);
    const auto text = game.kit.addText(scratch, {}, utf8::left(row.text, longestText), textSize,
                                       _uiColour1, {.width = span.right - span.left});
    const double height = headerHeight + text->height + 2 * margin;
    text->remove();
    return height;
}

/// The panel grows to hold them, for a card that is not as high as `heightFor` says.
void NotificationCard::addTexts(double left, double right) {
    const ui::Kit& kit = game.kit;
    ui::TextOptions box{
        .width = right - left, .align = Align::Left, .anchor = ui::VerticalAnchor::Top};
    texts = addGroup({left, 0});
    const auto text = kit.addText(*texts, {0, headerHeight}, utf8::left(row.text, longestText),
                                  textSize, _uiColour1, box);
    // Set only after the body text was made, so the limit holds for the header alone.
    box.maxHeight = headerHeight;
    kit.addLabel(*texts, {}, utf8::left(row.header, longestHeader), 20, _uiColour2, box);

    const double textHeight = headerHeight + text->height;
    // Centres header and text as one block: with a text 40 high the block is 72 and starts at -36.
    texts->y = -textHeight / 2;
    panel->height = std::max(textHeight + 2 * margin, panel->height);
}

void NotificationCard::addReward(Reward reward) {
    const ui::Kit& kit = game.kit;
    Handle<Node> picture;
    if (reward == Reward::Building) {
        picture = addCentredThumbnail(game, *this, *game.catalogue.getBuilding(row.building),
                                      pictureAt, {.width = 80, .height = height() - 20});
    } else {
        picture = kit.getImage(*this, reward == Reward::Money ? "money" : "gold", pictureAt,
                               Vec2{65, 65});
    }

    const auto button = ui::newButton(kit, *this,
                                      {.position = {panel->width - margin - buttonSize.x / 2, 0},
                                       .size = buttonSize,
                                       .text = kit.translate("COLLECT")});
    // The button is switched off before `collect` is called, so a second tap during the fade
    // cannot collect again. It fades out even if `collect` returns false; the picture then stays
    // as it is.
    button->onRelease = [this, button, picture] {
        button->isActive = false;
        button->to({.time = 500ms, .alpha = 0, .removeAtEnd = true});
        if (actions.collect())
            showCollection(picture);
    };
}

// The whole card reacts to the tap, not just the icon.
void NotificationCard::addLink() {
    game.kit.getImage(*this, linkIcon(row.imageurl), pictureAt, Vec2{60, 60});
    ui::whenTapped(*this, [this] { actions.follow(); });
}

// The tick is fully visible at 250 ms, when the picture starts to fade; the tick itself fades from
// 750 to 1250 ms.
void NotificationCard::showCollection(const Handle<Node>& picture) {
    const auto fadeOut = [](Node& node, Millis delay) {
        node.to({.time = 500ms,
                 .delay = delay,
                 .alpha = 0,
                 .easing = easing::outSine,
                 .removeAtEnd = true});
    };
    const auto tick = game.kit.getImage(*this, "yes1", pictureAt, Vec2{60, 60});
    tick->alpha = 0;
    tick->to({.time = 250ms, .alpha = 1, .easing = easing::inSine});
    fadeOut(*picture, 250ms);
    fadeOut(*tick, 750ms);

    // Without a link the text slides left into the room that the picture leaves. With one, the
    // icon takes the same spot, so it waits until the tick is gone at 1250 ms.
    if (row.imageurl.empty())
        texts->to({.time = 250ms, .delay = 1s, .x = margin});
    else
        scope().after(1250ms, [this] { addLink(); });
}

void NotificationCard::dispose() {
    // Lets go of the callbacks and whatever they captured before the group itself is taken down.
    actions = {};
    Group::dispose();
}

}  // namespace varnholt
