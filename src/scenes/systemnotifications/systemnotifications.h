#pragma once

#include "core/server/rows.h"
#include "utils/ui/overlay.h"

#include <vector>

namespace varnholt {

struct CityContext;

namespace ui {
class RowList;
}

/// The server's news, links and rewards, under a row that offers help.
class SystemNotifications : public Overlay {
public:
    explicit SystemNotifications(CityContext& game);

private:
    using Rows = std::optional<std::vector<NotificationRow>>;

    void showAnswer(const Rows& answer);
    /// From `first` on, a few a frame.
    void measureRows(std::size_t first);
    void drawRow(Group& slot, std::size_t index);
    /// False when the reward is not paid here and now.
    bool collect(const NotificationRow& row);
    void follow(const std::string& url);

    CityContext& context;
    /// The help row first, then the server's.
    std::vector<NotificationRow> rows;
    /// Of each row's card.
    std::vector<double> heights;
    Handle<ui::RowList> list;
    /// Where texts are measured, unseen.
    Handle<Group> scratch;
};

}  // namespace varnholt
