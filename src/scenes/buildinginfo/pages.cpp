/*
 * Draws two or three pages side by side on a strip and slides that strip behind a clipped window.
 * The constructor fills the pages from the building as it is at that moment, so a changed building
 * needs a new object. Swipes and chevrons both lead to turn, which keeps the page in range, starts
 * the slide and updates the chevrons. The page count grows with each added page; it gives the next
 * page its place and later sets the limit for turning.
 */
#include "scenes/buildinginfo/pages.h"

#include "city/model/city.h"
#include "core/numbers.h"
#include "platform/display/display.h"
#include "scenes/buildinginfo/figures.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/surroundings.h"
#include "utils/helpers.h"
#include "utils/ui/bars.h"
#include "utils/ui/panels.h"

#include <cmath>

namespace varnholt {
namespace {

/// A page within the room of the chevrons.
constexpr Box body{30, 0, InfoPages::pageSize.x - 60, InfoPages::pageSize.y};
/// Below the chevrons, so it may be wider than the page: six effects take 420.
constexpr Box effectsBox{6, body.height - 42, InfoPages::pageSize.x - 12, 40};
// The finger must move further than this before a page turns, so a slightly unsteady tap does
// nothing.
constexpr double swipeDistance = 40;

constexpr PerService<Colour> serviceColours{{Colour{0.25, 0.45, 0.95},
                                             {0.9, 0.25, 0.2},
                                             {0.3, 0.75, 0.3},
                                             {0.85, 0.75, 0.15},
                                             {0.95, 0.55, 0.15},
                                             {0.65, 0.35, 0.85}}};

void drawStatistics(const ui::Kit& kit, Group& page, const City& city, const Building& tile) {
    // The facts end 6 above the effects box, at a height of 252, whether or not that box gets
    // drawn.
    addFacts(kit, page, {body.x, body.y, body.width, effectsBox.y - 6}, getStatistics(city, tile));

    const BuildingEffects effects{tile.rt_resources, tile.rt_pollution, tile.rt_happiness};
    // Only when all three kinds of effect are zero is the box left out.
    if (effects.resources == PerResource<double>{} && effects.pollution == 0 &&
        effects.happiness == 0)
        return;
    addWell(page, effectsBox);
    addEffects(kit, page,
               {effectsBox.x + 8, effectsBox.y, effectsBox.width - 16, effectsBox.height}, effects);
}

void drawCoverage(const ui::Kit& kit, Group& page, const City& city, const Building& tile) {
    constexpr double pitch = 58;
    constexpr double gap = 16;
    // Puts the label there, and gives the bar's options.
    const auto labelled = [&](std::string label, double x, int line, double width,
                              const Gauge& gauge) {
        const double y = 12 + line * pitch;
        kit.addLabel(page, {x, y}, std::move(label), 15, _uiColour2,
                     {.width = width, .align = Align::Left});
        return ui::BarOptions{
            .position = {x, y + 25}, .size = {width, 22}, .scale = gauge.share, .text = gauge.text};
    };

    ui::newHappinessBar(
        kit, page,
        labelled(kit.translate("happiness"), body.x, 0, body.width, happinessGauge(tile)));

    ui::BarOptions ecology =
        labelled(kit.translate("ecology"), body.x, 1, body.width, ecologyGauge(tile));
    // The ecology bar borrows two of the service colours just to tell bad from good; a factor of
    // exactly zero counts as good.
    const bool isPolluted = tile.pollutionFactor < 0;
    ecology.color = serviceColours[isPolluted ? CityService::Fire : CityService::Health];
    ui::newCoverageBar(kit, page, ecology);

    const double width = (body.width - gap) / 2;
    int place = 0;
    for (const CityService service : coveringServices) {
        ui::BarOptions bar =
            labelled(kit.translate(toText(service)), body.x + place % 2 * (width + gap),
                     2 + place / 2, width, coverageGauge(city, tile, service));
        bar.color = serviceColours[service];
        ui::newCoverageBar(kit, page, bar);
        ++place;
    }
}

// The rows share the full height evenly, so there must be at least one; the constructor leaves the
// page out when there is none. Seven rows get nearly 43 each.
void drawBonus(const ui::Kit& kit, Group& page, const std::vector<BonusRow>& rows) {
    constexpr double valueX = body.x + 115;
    constexpr double room = body.x + body.width - valueX - 8;
    const double pitch = body.height / static_cast<double>(rows.size());
    double y = pitch / 2;
    for (const BonusRow& row : rows) {
        page.addRect({body.centre().x, y}, {body.width, pitch - 3}, Colour::grey(0, 0.16), 5);
        kit.addLabel(page, {body.x + 8, y}, row.name, 15, _uiColour1,
                     {.width = valueX - body.x - 14, .align = Align::Left});

        // A fraction of a person is not worth a figure.
        const double people = std::trunc(row.value);
        const bool hasMessage = !row.message.empty();
        // Figure and message share a row, one above its middle and one below; a figure without a
        // message moves to the middle. Without a figure the message takes the middle in larger
        // type, and only then can it get the colour for missing coverage. A value of 0.6 or -0.6
        // is cut to 0 and counts as no figure.
        if (people != 0) {
            const Colour colour = people > 0 ? gainColour : lackingColour;
            const double figureY = hasMessage ? y - 8 : y;
            kit.addLabel(page, {valueX, figureY}, comma_value(people, true), 15, colour,
                         {.width = room / 2, .align = Align::Left});
            kit.addLabel(page, {valueX + room, figureY}, percentText(row.percent), 15, colour,
                         {.width = room / 2, .align = Align::Right});
        }
        kit.addLabel(page, {valueX, people != 0 ? y + 9 : y}, row.message, people != 0 ? 11 : 13,
                     people == 0 && row.lacksCoverage ? lackingColour : _uiColour2,
                     {.width = room, .align = Align::Left});
        y += pitch;
    }
}

}  // namespace

InfoPages::InfoPages(Display& display, const ui::Kit& kit, const City& city, const Building& tile,
                     bool hasBanner)
    : Group(display) {
    ui::addTouchArea(*this, pageSize * 0.5, pageSize)->onTouch([this](const TouchEvent& event) {
        return handleSwipe(event);
    });
    // The clip sits on a group that stays still while the strip moves inside it; a clip on the
    // strip itself would travel with the pages.
    const auto window = addGroup();
    window->setClip(Box{body.x - 4, -4, body.width + 8, body.height + 8});
    strip = window->addGroup();

    drawStatistics(kit, addPage(), city, tile);
    drawCoverage(kit, addPage(), city, tile);
    // Without bonus rows the third page is not made at all, and turning ends at the coverage.
    if (const std::vector<BonusRow> rows = getBonusRows(city, tile); !rows.empty())
        drawBonus(kit, addPage(), rows);
    if (!hasBanner)
        addChevrons(kit);
}

// The count is raised after use, so the pages stand at 0, 465 and 930.
Group& InfoPages::addPage() {
    return *strip->addGroup({pageCount++ * pageSize.x, 0});
}

void InfoPages::addChevrons(const ui::Kit& kit) {
    const auto addChevron = [&](double chevronX, ui::Pointing direction, int by) {
        const auto chevron =
            ui::getChevron(kit, *this, {chevronX, pageSize.y / 2 - 10}, {150, 24}, direction, true);
        ui::whenTapped(*chevron, [this, by] { turn(by); });
        return chevron;
    };
    leftChevron = addChevron(14, ui::Pointing::Left, -1);
    rightChevron = addChevron(pageSize.x - 14, ui::Pointing::Right, 1);
    // The first page has nothing to its left. The right chevron needs no such check, because
    // statistics and coverage always make at least two pages.
    leftChevron->isVisible = false;
}

// A page turns while the finger is still down, as soon as it has moved far enough. The start then
// moves to the finger, so one long drag can turn several pages, each after the last slide has
// ended. A finger that comes down at 300 and reaches 255 turns one page, and must get below 215
// for the next.
bool InfoPages::handleSwipe(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        display().input().setFocus(event.target, event.id);
        swipeFrom = event.x;
    } else if (event.isOver()) {
        swipeFrom.reset();
    } else if (swipeFrom && !turning.isRunning() &&
               std::abs(event.x - *swipeFrom) > swipeDistance) {
        // Dragging to the left brings in the page on the right.
        turn(event.x < *swipeFrom ? 1 : -1);
        swipeFrom = event.x;
    }
    return true;
}

void InfoPages::turn(int by) {
    // At either end the page stays the same, and the strip just slides to where it already
    // belongs.
    page = mclamp(page + by, 0, pageCount - 1);
    turning.cancel();
    // The target comes from the page number and not from where the strip is now, so a slide that
    // was cut short still ends exactly on a page: page 2 at -930.
    turning = strip->to({.time = 200ms, .x = -page * pageSize.x, .easing = easing::outQuad});
    // The chevrons are made together or, with a banner, not at all, so testing one of them is
    // enough.
    if (leftChevron) {
        leftChevron->isVisible = page > 0;
        rightChevron->isVisible = page < pageCount - 1;
    }
}

}  // namespace varnholt
