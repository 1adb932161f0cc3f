#pragma once

#include "core/server/rows.h"
#include "platform/display/group.h"

namespace varnholt {

struct CityContext;
struct Record;

enum class Reward : unsigned char { None, Money, Gold, Building };
/// The one reward of a notification that is still to be collected.
Reward getReward(const NotificationRow& row, const Record& record);

/// One notification: a reward with its button, a link, or plain text. Its origin is the middle of
/// its left edge.
class NotificationCard : public Group {
public:
    struct Actions {
        /// True when the reward has been paid.
        std::function<bool()> collect;
        Action follow;
    };

    /// Beyond this many characters a text is cut.
    static constexpr std::size_t longestText = 4000;

    /// `size` is the row's width and its least height.
    NotificationCard(Display& display, CityContext& game, NotificationRow row, Vec2 size,
                     Actions actions);

    /// What a card as wide as `width` needs for the row's texts, as it would show it now.
    static double heightFor(CityContext& game, Group& scratch, const NotificationRow& row,
                            double width);

    double height() const { return panel->height; }

private:
    void addTexts(double left, double right);
    void addReward(Reward reward);
    void addLink();
    void showCollection(const Handle<Node>& picture);
    void dispose() override;

    CityContext& game;
    NotificationRow row;
    Actions actions;
    Handle<Rect> panel;
    Handle<Group> texts;
};

}  // namespace varnholt
