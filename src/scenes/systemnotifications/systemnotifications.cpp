#include "scenes/systemnotifications/systemnotifications.h"

#include "core/gamestats.h"
#include "core/record/idlist.h"
#include "core/record/recordstore.h"
#include "core/server/dataserver.h"
#include "platform/display/scrollview.h"
#include "platform/services/services.h"
#include "scenes/citycontext.h"
#include "scenes/systemnotifications/notificationcard.h"
#include "utils/ui/overlayframe.h"
#include "utils/ui/support.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double gap = 10;
/// Each row is laid out at once, to learn its height.
constexpr std::size_t mostRows = 100;
constexpr double helpRowHeight = 130;
constexpr double leastRowHeight = 140;

/// A row is as high as its text would be, set a little larger across most of the list.
double rowHeightOf(const ui::Kit& kit, Group& scratch, const std::string& text) {
    constexpr double measuredSize = 17;
    constexpr double measuredWidth = 750;
    constexpr double padding = 50;
    const auto measured =
        kit.addText(scratch, {}, text, measuredSize, _uiColour1, {.width = measuredWidth});
    const double height = measured->height;
    measured->remove();
    return std::max(height + padding, leastRowHeight);
}

}  // namespace

SystemNotifications::SystemNotifications(CityContext& game)
    : Overlay(game, "systemnotifications"), context(game) {
    const auto frame = ui::newOverlayFrame(kit, *view,
                                           {.heading = kit.translate("notifications"),
                                            .onClose = [this] { close(); },
                                            .isFolder = false});
    const Box body = frame->body();
    list = view->add<ScrollView>(ScrollOptions{
        .frame = {body.x + gap, body.y + gap, body.width - 2 * gap, body.height - 2 * gap},
        .bounces = false});
    // clang-format off
    addRow({.header = kit.translate("need help?"),
            .text = kit.translate(
                "If you need help with your game then please tap here to contact our support team."),
            .imageurl = "help"},
           helpRowHeight);
    // clang-format on

    // What arrives after the screen has closed still counts as seen.
    const auto show = scope.guard([this](const Rows& rows) { showAnswer(rows); });
    game.dataServer.getSystemNotifications([&stats = game.gameStats, show](const Rows& rows) {
        if (rows)
            for (const NotificationRow& row : *rows)
                stats.lastNotificationID = std::max(stats.lastNotificationID, row.id);
        show(rows);
    });
}

/// Without an answer the help row stands alone: a note that nothing was found would read as if it
/// were about the help row.
void SystemNotifications::showAnswer(const Rows& rows) {
    if (rows)
        for (std::size_t index = 0; index < std::min(rows->size(), mostRows); ++index)
            addRow((*rows)[index], rowHeightOf(kit, *list->content(), (*rows)[index].text));
    // Already at the top, a scroll would only hold up the player's next tap.
    if (list->offset() != Vec2{})
        list->scrollTo({}, 600ms);
}

void SystemNotifications::addRow(const NotificationRow& row, double leastHeight) {
    const double width = list->viewSize().x;
    const auto card = list->content()->add<NotificationCard>(
        context, row, Vec2{width, leastHeight},
        NotificationCard::Actions{.collect = [this, row] { return collect(row); },
                                  .follow = [this, url = row.url] { follow(url); }});
    card->y = listHeight + card->height() / 2;
    listHeight += card->height() + gap;
    list->setContentSize({width, listHeight - gap});
}

bool SystemNotifications::collect(const NotificationRow& row) {
    GameStats& stats = game.gameStats;
    switch (getReward(row, stats)) {
    case Reward::None:
        return false;
    case Reward::Building:
        // It counts as collected only once it is placed.
        close(result::BuildingFromNotification{row.building, row.id});
        return false;
    case Reward::Money:
        stats.addMoney(row.money.value_or(0));
        break;
    case Reward::Gold:
        stats.addGold(row.gold.value_or(0));
        break;
    }
    addId(stats.notificationsCollected, std::to_string(row.id));
    game.recordStore.saveData();
    return true;
}

void SystemNotifications::follow(const std::string& url) {
    if (url.empty())
        contactSupport(game, scope, false);
    else
        game.services.device.openURL(url);
}

}  // namespace varnholt
