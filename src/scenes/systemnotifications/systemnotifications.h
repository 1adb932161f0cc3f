#pragma once

#include "utils/ui/overlay.h"

namespace varnholt {

class ScrollView;
struct CityContext;

/// The server's news, links and rewards, under a row that offers help.
class SystemNotifications : public Overlay {
public:
    explicit SystemNotifications(CityContext& game);

private:
    using Rows = std::optional<std::vector<NotificationRow>>;

    void showAnswer(const Rows& rows);
    void addRow(const NotificationRow& row, double leastHeight);
    /// False when the reward is not paid here and now.
    bool collect(const NotificationRow& row);
    void follow(const std::string& url);

    CityContext& context;
    Handle<ScrollView> list;
    double listHeight = 0;
};

}  // namespace varnholt
