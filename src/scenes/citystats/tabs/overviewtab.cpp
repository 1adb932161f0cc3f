/*
 * Draws the city's summary as four sub-tabs: demand and happiness, utilities, employment and the
 * happiness graph. The first two panels are stacked rows of label, bar and boxed figures with
 * advice text beneath, built from shared helpers so that they line up. Positions are given in
 * design coordinates and converted through `page.at` and `page.area`. Figures and advice are
 * derived from the game's stats when a panel is drawn. An arrow marks what is out of balance, both
 * in the demand rows and under the employment pies.
 */
#include "core/gamestats.h"
#include "scenes/citystats/dialogs/dialogs.h"
#include "scenes/citystats/tabs/tabs.h"
#include "scenes/citystats/tallies/overview.h"
#include "scenes/citystats/zones.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/wording.h"
#include "utils/ui/bars.h"
#include "utils/ui/charts/piechart.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

// A row of the two panels, in the design: a label, a bar and boxes with figures.
constexpr double barLeft = 170;
// Used unconverted as a size, unlike `barLeft` and `firstRowY`, which pass through `page.at`.
constexpr double barHeight = 24;
constexpr double firstRowY = 108;
constexpr double rowPitch = 40;
constexpr double figureWidth = 120;
constexpr double adviceWidth = 730;

void addRowLabel(const StatsPage& page, Group& group, double y, std::string text) {
    page.kit.addLabel(group, page.at(barLeft - 14, y), std::move(text), 16, _uiColour1,
                      {.width = barLeft - 28, .align = Align::Right});
}

ui::BarOptions barOf(const StatsPage& page, double y, double right, double fill) {
    const Vec2 left = page.at(barLeft, y);
    // The width is the distance between two converted points, so the bar ends at the design's
    // `right` however the page maps its coordinates.
    return {.position = left,
            .size = {page.at(right, y).x - left.x, barHeight},
            .scale = fill,
            .time = 1s};
}

void addStatsBar(const StatsPage& page, Group& group, ui::BarOptions options, Colour colour) {
    options.color = colour;
    ui::newStatsBar(page.kit, group, options);
}

void addFigure(const StatsPage& page, Group& group, Vec2 centre, std::string text,
               Colour colour = ui::white) {
    ui::addPanel(group, {figureWidth, barHeight + 6}, centre)->strokeColour = _uiColour4;
    page.kit.addLabel(group, centre, std::move(text), 16, colour, {.width = figureWidth - 12});
}

void addCaption(const StatsPage& page, Group& group, double x, std::string text) {
    page.kit.addLabel(group, page.at(x, firstRowY) - Vec2{0, 32}, std::move(text), 14,
                      Colour::grey(0.75), {.width = figureWidth});
}

void addAdvice(const StatsPage& page, Group& group, double top, double height, std::string text) {
    const Box box = page.area({barLeft, top, adviceWidth, height});
    page.kit.addText(group, {box.x, box.y}, std::move(text),
                     page.kit.language.getLanguage() == "en" ? 15 : 14, Colour::grey(0.6),
                     {.width = box.width,
                      .align = Align::Left,
                      .anchor = ui::VerticalAnchor::Top,
                      .maxHeight = box.height});
}

/// Tells the player to build more of something, or that there is too much of it.
void addArrow(const StatsPage& page, Group& group, Vec2 centre, double side, bool isTooLow,
              bool isTooHigh) {
    // Balanced means no arrow. If both flags were set, too low would win, since the lines below
    // test it first.
    if (!isTooLow && !isTooHigh)
        return;
    const auto arrow = page.kit.getImage(group, "uparrow", centre, Vec2{side, side});
    arrow->fill = isTooLow ? Colour{0, 0.6, 0} : Colour{0.6, 0, 0};
    arrow->alpha = isTooLow ? 1 : 0.6;
    // The image points up, so half a turn makes it the "too much" arrow.
    arrow->rotation = isTooLow ? 0 : 180;
}

void drawDemandPanel(const StatsPage& page, Group& group) {
    constexpr double barRight = 720;
    constexpr double figureX = 800;
    const ui::Kit& kit = page.kit;
    const GameStats& stats = page.game.gameStats;
    const Vec2 markOffset{figureWidth / 2 + 24, 0};
    page.addHeading(group, kit.translate("demand in your city"));
    addCaption(page, group, figureX, kit.translate("you have"));
    const auto info = kit.getImage(
        group, "info", page.at(figureX, firstRowY) + markOffset - Vec2{0, 34}, Vec2{34, 34});
    ui::whenTouchEnds(*info, [&page] { showBalanceAdvice(page); });

    const PerZone fills = demandFills(stats);
    const PerZone gaps = balanceGaps(stats);
    // Rows start at 108 and go down by 40. The advice at 214 leaves room for three of them, at
    // 108, 148 and 188; a fourth at 228 would run into the text.
    double y = firstRowY;
    for (const Zone& zone : zonesOf(kit, stats)) {
        const double gap = gaps.*zone.field;
        addRowLabel(page, group, y, zone.label);
        addStatsBar(page, group, barOf(page, y, barRight, fills.*zone.field), zone.colour);
        addFigure(page, group, page.at(figureX, y), fullFigure(kit, zone.total));
        // A positive gap means too little of the zone. Gaps from -1 to 1 count as balanced: 1
        // draws nothing, 1.5 draws the green arrow and -1.5 the red one.
        addArrow(page, group, page.at(figureX, y) + markOffset, 20, gap > 1, gap < -1);
        y += rowPitch;
    }
    addAdvice(page, group, 214, 66, populationAdvice(kit.language, stats));

    y = 306;
    addRowLabel(page, group, y, kit.translate("happiness"));
    ui::BarOptions happiness = barOf(page, y, barRight, stats.rt_Happiness);
    happiness.fillColor = Colour::grey(0.15);
    ui::newHappinessBar(kit, group, happiness);
    // Happiness is kept as a fraction and shown as a whole percentage: 0.746 becomes 74.6 and then
    // 75. The bar above takes the fraction itself.
    addFigure(page, group, page.at(figureX, y), percentText(roundHalfUp(stats.rt_Happiness * 100)));
    addAdvice(page, group, 332, 96, happinessAdvice(kit.language, stats));
}

void drawUsagePanel(const StatsPage& page, Group& group) {
    constexpr double usedX = 700;
    constexpr double totalX = 836;
    const ui::Kit& kit = page.kit;
    const GameStats& stats = page.game.gameStats;
    page.addHeading(group, kit.translate("usage in your city"));
    addCaption(page, group, usedX, kit.translate("using"));
    addCaption(page, group, totalX, kit.translate("total"));

    const auto addRow = [&](double y, std::string label, const Usage& usage) {
        // A shortage colours both the used and the total figure; the bar keeps its green.
        const Colour colour = usage.isShort() ? lackingColour : ui::white;
        addRowLabel(page, group, y, std::move(label));
        // The bar shows what is spare and not what is used, so it shrinks as usage grows.
        addStatsBar(page, group, barOf(page, y, 620, usage.spare), {0, 0.6, 0});
        addFigure(page, group, page.at(usedX, y), shortFigure(kit, usage.used), colour);
        addFigure(page, group, page.at(totalX, y), shortFigure(kit, usage.total), colour);
    };
    double y = firstRowY;
    for (const Resource resource : allResources) {
        addRow(y, kit.translate(toText(resource)), resourceUsage(stats, resource));
        y += rowPitch;
    }
    // Placed at a fixed height below the resources. Five rows end at 268; a sixth at 308 would
    // land on this one.
    addRow(306, kit.translate("ecology"), ecologyUsage(stats));
    addAdvice(page, group, 332, 96, ecologyAdvice(kit.language, stats));
}

// What one half of the employment page shows. The slices split up the jobs of one side, while the
// share compares that side with the other and is judged against its own balanced range.
struct JobsPie {
    std::string heading;
    Colour colour;
    std::vector<ui::piechart::PieItem> jobs;
    /// Of all jobs, in percent, and the range in which that is balanced.
    double share;
    double leastShare;
    double mostShare;
};

void addJobsPie(const StatsPage& page, Group& group, double centreX, const JobsPie& pie,
                bool withShare) {
    constexpr double width = StatsPage::designSize.x / 2 - 12;
    page.kit.addLabel(group, page.at(centreX, 72), pie.heading, 18, _uiColour2, {.width = width});
    ui::piechart::newPieChart(page.kit, group,
                              {.room = page.area({centreX - width / 2, 86, width, 300}),
                               .slices = {.positiveColour = pie.colour}},
                              pie.jobs);
    // Skipped when the city has no jobs, as the share would then be a meaningless 0 or 100 and
    // would bring up an arrow.
    if (!withShare)
        return;
    const Vec2 centre = page.at(centreX, 406);
    page.kit.addLabel(group, centre, percentText(pie.share), 32, Colour::grey(0.75),
                      {.font = systemFontBold});
    // Both ends of the range count as balanced. A commercial share of 60 is below 63 and gets the
    // green arrow; 75 is above 70 and gets the red one.
    addArrow(page, group, centre + Vec2{64, 0}, 30,
             pie.share<pie.leastShare, pie.share> pie.mostShare);
}

void drawEmploymentPies(const StatsPage& page, Group& group) {
    const ui::Kit& kit = page.kit;
    const GameStats& stats = page.game.gameStats;
    const double jobs = stats.commercial + stats.industrial;
    // Rounded down here, with the industrial share taken as the rest, so that the two add up to
    // 100. Commercial 2 and industrial 1 give 66 and 34. The test for jobs keeps the division away
    // from zero.
    const double share = jobs > 0 ? std::floor(stats.commercial / jobs * 100) : 0;
    addJobsPie(page, group, StatsPage::designSize.x * 0.25,
               {.heading = kit.translate("commercial"),
                .colour = commercialColour,
                .jobs = {{stats.communityJobs, kit.translate("community")},
                         {stats.commercialJobs, kit.translate("commercial")}},
                .share = share,
                .leastShare = 63,
                .mostShare = 70},
               jobs > 0);
    addJobsPie(page, group, StatsPage::designSize.x * 0.75,
               {.heading = kit.translate("industrial"),
                .colour = industrialColour,
                .jobs = {{stats.utilityJobs, kit.translate("utilities")},
                         {stats.farmingJobs, kit.translate("farming")},
                         {stats.militaryJobs, kit.translate("military")},
                         {stats.industrialJobs, kit.translate("industrial")}},
                .share = 100 - share,
                .leastShare = 30,
                .mostShare = 36},
               jobs > 0);
}

}  // namespace

void drawOverviewTab(const StatsPage& page, Group& group, bool opensOnHappiness) {
    const ui::Kit& kit = page.kit;
    // `std::cref` makes the bound functions refer to the page instead of copying it, so the page
    // has to outlive the tabs.
    std::vector<ui::Tab> tabs{{.label = kit.translate("OVERVIEW"),
                               .draw = std::bind_front(drawDemandPanel, std::cref(page))},
                              {.label = kit.translate("UTILITIES"),
                               .draw = std::bind_front(drawUsagePanel, std::cref(page))},
                              {.label = kit.translate("EMPLOYMENT"),
                               .draw = std::bind_front(drawEmploymentPies, std::cref(page))},
                              {.label = kit.translate("HAPPINESS"),
                               .draw = std::bind_front(drawHappinessGraph, std::cref(page))}};
    // HAPPINESS has to stay last in the list for this index to find it. The size is read before
    // the tabs are moved away on the next line.
    const std::size_t first = opensOnHappiness ? tabs.size() - 1 : 0;
    page.addSubTabs(group, std::move(tabs), first);
}

}  // namespace varnholt
