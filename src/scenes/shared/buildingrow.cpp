/*
 * Shows a row of building cards that scrolls sideways along the foot of the screen. setSlots fixes
 * the place of each card, and updateVisibleItems, run on every scroll, creates cards near the
 * screen through `options.draw` and removes the distant ones. Touches on a card become a tap, a
 * drag upwards out of the row, or a scroll. The row hangs in `lift`, which swap() sinks and
 * raises, while the backdrop and the chevrons stay outside it.
 */
#include "scenes/shared/buildingrow.h"

#include "core/catalogue.h"
#include "core/numbers.h"
#include "platform/display/display.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/pieces.h"
#include "utils/ui/panels.h"

#include <algorithm>
#include <cmath>

namespace varnholt {
namespace {

constexpr double rowHeight = 500;
constexpr double slotGap = 20;
/// Cards exist this far beyond both edges of the screen.
constexpr double reach = 1000;
/// A finger that moves further than this drags the picture out, or the row along.
constexpr double dragDistance = 20;
/// The chevrons hide this near to the ends.
constexpr double nearEnd = 100;
constexpr double sinkDepth = 100;
constexpr Millis sinkTime = 100ms;

/// Where a card's origin lies in the row.
constexpr double cardY = 410;
// A card, measured from its origin.
constexpr double cardTop = BuildingRow::cardTop;
constexpr double cardBottom = 84;
constexpr double cardMargin = 6;
constexpr double nameY = 52;
constexpr double subtitleY = 73;
constexpr Paint cardFill = Paint::gradient({0.36, 0.45, 0.5, 0.85}, {0.12, 0.12, 0.11, 0.94});
constexpr Colour cardRim = _uiColour2.withAlpha(0.3);

struct Layout {
    std::vector<double> centres;
    double length = 0;
};

// With a head of 100 and widths of 80 and 120, the slots cover 100 to 180 and 200 to 320, with
// centres at 140 and 260. Half a gap is taken off at the start and left over at the end, so the
// length is 330 plus the tail.
Layout layOut(const std::vector<double>& widths, double head, double tail) {
    Layout layout{.length = head - slotGap / 2};
    for (const double width : widths) {
        layout.centres.push_back(layout.length + (width + slotGap) / 2);
        layout.length += width + slotGap;
    }
    layout.length += tail;
    return layout;
}

// Must be the card's first child, because listenTo finds it again as child 0. It is 12 wider than
// the slot, which leaves 8 of the gap between neighbours.
Handle<Rect> addCardBack(Group& card, double slotWidth) {
    const auto back =
        card.addRect({0, (cardTop + cardBottom) / 2},
                     {slotWidth + 2 * cardMargin, cardBottom - cardTop}, cardFill, 10);
    back->setStroke(1.5, cardRim);
    return back;
}

}  // namespace

// The foot is the lower corner of the ground diamond: for a size of 2 it lies one scaled tile
// height below the baseline.
Vec2 BuildingRow::footOf(const BuildingSpec& spec) {
    // Every ground diamond is centred on one line, whatever the footprint.
    return {0, baseline + spec.size * _tileH / 2 * pictureFit.scaleOf(spec)};
}

double BuildingRow::slotWidthOf(const BuildingSpec& spec) {
    return std::max(spec.width * pictureFit.scaleOf(spec), 80.0);
}

// Works without a row, from the default `head`, so it matches only rows that keep that value. The
// offset is first held within the scrollable range.
std::vector<std::size_t> BuildingRow::cardsInSight(const std::vector<double>& widths, double offset,
                                                   double screenWidth, double tail) {
    const Layout layout = layOut(widths, Options{}.head, tail);
    const double left = std::clamp(offset, 0.0, std::max(layout.length - screenWidth, 0.0));
    std::vector<std::size_t> seen;
    // A slot counts when it overlaps the screen, not when it merely touches the edge. With the
    // left edge at 200 and a screen of 1000, a slot of 80 centred at 140 is out: 560 is not below
    // 540.
    for (std::size_t index = 0; index < widths.size(); ++index)
        if (std::abs(layout.centres[index] - (left + screenWidth / 2)) <
            (widths[index] + screenWidth) / 2)
            seen.push_back(index);
    return seen;
}

BuildingRow::BuildingRow(Display& display, const ui::Kit& kit, Options given)
    : Group(display), kit(kit), options(std::move(given)), screen(kit.screen()) {
    const double bottom = screen._originY + screen._h;
    addImage("images/assets/greyfade.png", {screen.centre().x, bottom - 60}, Vec2{screen._w, 120});

    lift = addGroup();
    scroller = lift->add<ScrollView>(
        ScrollOptions{.frame = {screen._originX, bottom - rowHeight, screen._w, rowHeight},
                      .scrollsX = true,
                      .scrollsY = false});
    // The listener uses both chevrons, so nothing may scroll the row before they are added below.
    scope().listen(scroller->scrolled, [this] { updateVisibleItems(); });

    chevrons = addGroup();
    addChevron(screen._originX + 20, false);
    addChevron(screen._originX + screen._w - 20, true);
}

void BuildingRow::setSlots(const std::vector<double>& widths) {
    // The slots go first, so that an update set off by scrollTo finds none and cannot build cards
    // from the old ones.
    slots.clear();
    chevronStop.reset();
    singledOut.reset();
    scroller->content()->clear();
    scroller->scrollTo({});

    const Layout layout = layOut(widths, options.head, options.tail);
    for (std::size_t index = 0; index < widths.size(); ++index)
        slots.push_back({layout.centres[index], widths[index]});
    scroller->setContentSize({layout.length, rowHeight});
    updateVisibleItems();
}

// `refill` runs at the lowest point, when the row is fully clear, so the exchange of cards is not
// seen. As long as `lift` is off its place, cards refuse new touches.
void BuildingRow::swap(Action refill) {
    lift->cancelTransitions();
    const auto rise = [this, refill = std::move(refill)] {
        refill();
        lift->to({.time = sinkTime, .y = 0, .alpha = 1, .easing = easing::outQuad});
    };
    lift->to({.time = sinkTime, .y = sinkDepth, .alpha = 0, .onComplete = rise});
}

void BuildingRow::scrollTo(double offset, Millis time) {
    scroller->scrollTo({offset, 0}, time);
}

// Makes the right chevron stop after the first `count` slots. If the last of them ends at 320 on a
// screen of 300, the stop is 320 + 10 - 300 = 30. setSlots clears the stop, so call this after it;
// a count beyond the slots throws.
void BuildingRow::setChevronStop(std::size_t count) {
    const double end = count == 0 ? 0 : slots.at(count - 1).x + slots[count - 1].width / 2;
    chevronStop = end + slotGap / 2 - screen._w;
    updateVisibleItems();
}

Vec2 BuildingRow::singleOut(std::size_t index, double fromLeft) {
    singledOut = index;
    scrollTo(offset());
    // Moves the content directly, past the limits of scrolling if need be: a slot at 140 wanted at
    // 500 shifts it by 360. letGo() brings the row back into range.
    scroller->content()->x = fromLeft - slots.at(index).x;
    // All cards are dropped and drawn again, so that each takes its new alpha from alphaOf.
    for (Slot& slot : slots)
        slot.card.remove();
    updateVisibleItems();
    return {screen._originX + fromLeft, screen._originY + screen._h - rowHeight + cardY};
}

void BuildingRow::letGo() {
    // Comes first, so that cards created from now on are opaque too; the loop fades in just those
    // that exist.
    singledOut.reset();
    for (const Slot& slot : slots)
        if (slot.card)
            slot.card->to({.time = 150ms, .alpha = 1});
    if (offset() < 0 || offset() > scroller->maxOffset().x)
        scrollTo(offset(), 250ms);
}

void BuildingRow::addName(Group& card, std::size_t index, std::string name) const {
    const double size = kit.language.getLanguage() == "en" ? 12 : 11;
    kit.addText(card, {0, nameY}, std::move(name), size, _uiColour1,
                {.width = slots[index].width + 6, .maxHeight = 30});
}

void BuildingRow::addSubtitle(Group& card, std::size_t index, std::string text,
                              Colour colour) const {
    kit.addLabel(card, {0, subtitleY}, std::move(text), 11, colour, {.width = slots[index].width});
}

void BuildingRow::addProductIcon(Group& card, std::size_t index, const BuildingSpec& spec) const {
    const auto product = getProduct(spec);
    // Gold goes before a product. Past this line a building without gold surely has a product, so
    // it can be dereferenced below.
    if (spec.yieldGold <= 0 && !product)
        return;
    const bool isGold = spec.yieldGold > 0;
    const double side = isGold ? 25 : 30;
    kit.getImage(card, isGold ? "gold" : resourceIcon(*product),
                 {side / 2 - 2 - slots[index].width / 2, cardTop + 18}, Vec2{side, side});
}

void BuildingRow::addBadge(Group& card, std::size_t index, int count) const {
    addCountBadge(kit, card, {slots[index].width / 2 - 12, cardTop + 18}, count);
}

void BuildingRow::addPadlock(Group& card) const {
    kit.getImage(card, "padlock", {0, -21}, Vec2{35, 50})->alpha = 0.75;
}

void BuildingRow::updateVisibleItems() {
    // A row pulled beyond its start counts as being at 0.
    const double scrolled = std::max(offset(), 0.0);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Slot& slot = slots[index];
        // On a screen of 1200 at offset 0, cards exist for centres between -1000 and 2200.
        if (slot.x <= scrolled - reach || slot.x >= scrolled + screen._w + reach)
            slot.card.remove();
        else if (!slot.card)
            createListItem(index);
    }
    // Each chevron hides within 100 of its end, but with a stop set the right one shows until 1
    // before it: for an end at 900, up to 899 instead of 800.
    leftChevron->isVisible = options.hasChevrons && scrolled > nearEnd;
    rightChevron->isVisible =
        options.hasChevrons && scrolled < rightEnd() - (chevronStop ? 1 : nearEnd);
}

void BuildingRow::createListItem(std::size_t index) {
    Slot& slot = slots[index];
    const auto card = scroller->content()->addGroup({slot.x, cardY});
    slot.card = card;
    card->alpha = alphaOf(index);
    addCardBack(*card, slot.width);
    // The slot already holds the card and the back is in place, so `draw` can use the add
    // functions with this index.
    const Card made = options.draw(*card, index);
    if (made.takesTouches)
        listenTo(card, index, made.draggable);
}

void BuildingRow::listenTo(const Handle<Group>& card, std::size_t index,
                           const Handle<Node>& draggable) {
    const Handle<Rect> back = card->child(0).as<Rect>();
    const auto showHeld = [back, draggable](bool isHeld, double rise) {
        back->strokeColour = isHeld ? _uiColour6 : cardRim;
        if (draggable)
            draggable->y = -rise;
    };
    card->onTouch([this, index, draggable, showHeld](const TouchEvent& event) {
        Input& input = display().input();
        if (event.phase == TouchPhase::Began) {
            // A touch on a moving row only stops it.
            if (scroller->isMoving() || lift->y != 0)
                return false;
            input.setFocus(event.target, event.id);
        } else if (input.focusOf(event.id) != event.target) {
            // Another node has the focus, such as the scroller after a sideways drag.
            return false;
        }

        // y grows downwards, so a finger moving up gives a positive rise and one moving down gives
        // 0.
        const double rise = std::max(event.yStart - event.y, 0.0);
        const double sideways = std::abs(event.x - event.xStart);
        if (event.isOver()) {
            showHeld(false, 0);
            // A touch that is cancelled puts the picture back but does not count as a tap.
            if (event.phase == TouchPhase::Ended)
                options.onTap(index);
        } else if (draggable && rise > dragDistance) {
            showHeld(false, 0);
            // Tested before the sideways move, so a diagonal drag pulls the picture out. The focus
            // is released first, which leaves the touch free for whoever handles the drag.
            input.releaseFocus(event.id);
            options.onDragOut(index, event.position());
        } else if (sideways > dragDistance) {
            // From here on the touch belongs to the scroller, and the focus check above turns this
            // card's events away.
            scroller->takeFocus(event);
        } else {
            showHeld(true, rise);
        }
        return true;
    });
}

void BuildingRow::addChevron(double x, bool pointsRight) {
    const auto chevron = ui::getChevron(kit, *chevrons, {x, screen.centre().y - 20}, {200, 30},
                                        pointsRight ? ui::Pointing::Right : ui::Pointing::Left);
    chevron->isVisible = false;
    ui::whenTouchEnds(*chevron, [this, pointsRight] {
        const double distance = pointsRight ? rightEnd() + screen._w - offset() : offset();
        // A tenth of a millisecond per unit, held between 400 and 4500: 6000 units take 600 ms,
        // and 1000 units still take 400.
        scrollTo(pointsRight ? rightEnd() : 0, Millis(mclamp(distance / 10, 400, 4500)));
    });
    (pointsRight ? rightChevron : leftChevron) = chevron;
}

// An offset, not a length: the place of the screen's left edge when the end is reached.
double BuildingRow::rightEnd() const {
    return chevronStop.value_or(scroller->maxOffset().x);
}

double BuildingRow::alphaOf(std::size_t index) const {
    return singledOut && singledOut != index ? 0.15 : 1;
}

void BuildingRow::dispose() {
    // Drops the callbacks, and with them whatever they captured, before the base class takes the
    // group down.
    options = {};
    slots.clear();
    Group::dispose();
}

}  // namespace varnholt
