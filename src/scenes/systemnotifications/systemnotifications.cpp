#include "scenes/systemnotifications/systemnotifications.h"

#include "core/gamestats.h"
#include "core/record/idlist.h"
#include "core/record/recordstore.h"
#include "core/server/dataserver.h"
#include "platform/services/services.h"
#include "platform/services/utf8.h"
#include "scenes/citycontext.h"
#include "scenes/systemnotifications/notificationcard.h"
#include "utils/ui/overlayframe.h"
#include "utils/ui/rowlist.h"
#include "utils/ui/support.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double gap = 10;
constexpr double helpRowHeight = 130;
constexpr double leastRowHeight = 140;
/// Rows are measured this many a frame, so that a long list does not hold the screen up.
constexpr std::size_t rowsPerFrame = 10;

/// A row is as high as its text would be, set a little larger across most of the list.
double rowHeightOf(const ui::Kit& kit, Group& scratch, const std::string& text) {
    constexpr double measuredSize = 17;
    constexpr double measuredWidth = 750;
    constexpr double padding = 50;
    const auto measured = kit.addText(scratch, {}, utf8::left(text, NotificationCard::longestText),
                                      measuredSize, _uiColour1, {.width = measuredWidth});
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
    list =
        view->add<ui::RowList>(ScrollOptions{.frame = {body.x + gap, body.y + gap,
                                                       body.width - 2 * gap, body.height - 2 * gap},
                                             .bounces = false},
                               leastRowHeight);
    scratch = view->addGroup();
    scratch->isVisible = false;
    // clang-format off
    rows.push_back({.header = kit.translate("need help?"),
                    .text = kit.translate(
                        "If you need help with your game then please tap here to contact our support team."),
                    .imageurl = "help"});
    // clang-format on
    heights.push_back(helpRowHeight);
    list->setRows(std::vector{helpRowHeight + gap},
                  [this](Group& slot, std::size_t index) { drawRow(slot, index); });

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
void SystemNotifications::showAnswer(const Rows& answer) {
    if (answer) {
        const std::size_t first = rows.size();
        rows.insert(rows.end(), answer->begin(), answer->end());
        measureRows(first);
    }
    // Already at the top, a scroll would only hold up the player's next tap.
    if (list->offset() != Vec2{})
        list->scrollTo({}, 600ms);
}

/// Each row is as high as the larger of what its text is given and what its card needs.
void SystemNotifications::measureRows(std::size_t first) {
    const double width = list->viewSize().x;
    const std::size_t end = std::min(first + rowsPerFrame, rows.size());
    std::vector<double> slots;
    for (std::size_t index = first; index < end; ++index) {
        const NotificationRow& row = rows[index];
        heights.push_back(std::max(rowHeightOf(kit, *scratch, row.text),
                                   NotificationCard::heightFor(context, *scratch, row, width)));
        slots.push_back(heights.back() + gap);
    }
    list->addRows(slots);
    if (end < rows.size())
        scope.after(0ms, [this, end] { measureRows(end); });
}

void SystemNotifications::drawRow(Group& slot, std::size_t index) {
    const NotificationRow& row = rows.at(index);
    const auto card = slot.add<NotificationCard>(
        context, row, Vec2{list->viewSize().x, heights.at(index)},
        NotificationCard::Actions{.collect = [this, row] { return collect(row); },
                                  .follow = [this, url = row.url] { follow(url); }});
    // The slot holds the card and the gap below it.
    card->y = -gap / 2;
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
