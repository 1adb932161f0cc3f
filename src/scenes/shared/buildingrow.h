#pragma once

#include "platform/display/scrollview.h"
#include "scenes/shared/thumbnail.h"
#include "utils/ui/kit.h"

#include <functional>
#include <vector>

namespace varnholt {

/// The row of cards along the bottom of the build menu and the warehouse. It scrolls sideways, and
/// only the cards near the screen exist. A card is tapped, or its picture is dragged up and out.
class BuildingRow : public Group {
public:
    /// What a card holds. Pictures stand at `footOf`, the name and the subtitle below them.
    struct Card {
        /// Follows the finger upwards; empty when the card cannot be dragged out.
        Handle<Node> draggable;
        bool takesTouches = true;
    };

    struct Options {
        bool hasChevrons = true;
        /// From the row's start to the first card's slot.
        double head = 20;
        /// Free room after the last card, so that it can be scrolled clear of the screen's edge.
        double tail = 10;
        std::function<Card(Group& card, std::size_t index)> draw;
        std::function<void(std::size_t index)> onTap;
        /// Gets the finger's place on the screen. The touch is free for somebody else to take.
        std::function<void(std::size_t index, Vec2 point)> onDragOut;
    };

    static constexpr ThumbnailFit pictureFit{.width = 120, .height = 300, .oneTile = 1};
    /// The line through the middle of every picture's ground, below a card's origin.
    static constexpr double baseline = 10;
    /// The upper edge of a card, above its origin.
    static constexpr double cardTop = -92;
    /// Where a kind's picture stands on its card.
    static Vec2 footOf(const BuildingSpec& spec);
    static constexpr double plainSlotWidth = 90;
    static double slotWidthOf(const BuildingSpec& spec);

    /// The cards of a row of slots this wide, with the default `head` and `tail` of room after the
    /// last, that lie on a screen this wide, scrolled by `offset` within the ends of the row.
    static std::vector<std::size_t> cardsInSight(const std::vector<double>& widths, double offset,
                                                 double screenWidth, double tail);

    BuildingRow(Display& display, const ui::Kit& kit, Options options);

    /// Replaces all cards, and goes back to the left end.
    void setSlots(const std::vector<double>& widths);
    /// Lets the row sink, calls `refill`, and raises it again.
    void swap(Action refill);

    double offset() const { return scroller->offset().x; }
    /// Within the ends of the row.
    void scrollTo(double offset, Millis time = {});
    /// Makes the right chevron stop after this many cards, until the next `setSlots`.
    void setChevronStop(std::size_t count);
    void showChevrons(bool areShown) { chevrons->isVisible = areShown; }

    /// Puts a card's middle this far from the left edge, even past the ends of the row, and dims
    /// the others. All are drawn anew. Gives the card's origin on the screen.
    Vec2 singleOut(std::size_t index, double fromLeft);
    /// Ends that.
    void letGo();

    // For `draw`.
    void addName(Group& card, std::size_t index, std::string name) const;
    void addSubtitle(Group& card, std::size_t index, std::string text, Colour colour) const;
    /// In the corner: the gold or the resource that the kind gives, if any.
    void addProductIcon(Group& card, std::size_t index, const BuildingSpec& spec) const;
    void addBadge(Group& card, std::size_t index, int count) const;
    void addPadlock(Group& card) const;

private:
    struct Slot {
        double x;
        double width;
        Handle<Group> card;
    };

    void updateVisibleItems();
    void createListItem(std::size_t index);
    void listenTo(const Handle<Group>& card, std::size_t index, const Handle<Node>& draggable);
    void addChevron(double x, bool pointsRight);
    double rightEnd() const;
    double alphaOf(std::size_t index) const;
    void dispose() override;

    const ui::Kit& kit;
    Options options;
    Screen screen;
    std::vector<Slot> slots;
    std::optional<double> chevronStop;
    std::optional<std::size_t> singledOut;
    /// Holds the scroller, and is what sinks and rises.
    Handle<Group> lift;
    Handle<ScrollView> scroller;
    Handle<Group> chevrons;
    Handle<Group> leftChevron;
    Handle<Group> rightChevron;
};

}  // namespace varnholt
