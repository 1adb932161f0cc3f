/*
 * Builds the statistics overlay as a frame with a strip of tabs. Each tab is a label, a heading
 * and a closure that calls a drawing function with the shared page. The bonuses are tallied before
 * the strip exists, because makeTabs() copies them into the coverage tab. The trading tab is
 * handed a callback to redrawAfterTrade(), which makes the strip drop what a trade has outdated.
 */
#include "scenes/citystats/citystats.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "scenes/citystats/tabs/tabs.h"

namespace varnholt {

namespace {

/// Places in the strip.
enum TabIndex : std::size_t {
    // The order must match that of the add() calls in makeTabs(). The two tabs added last need no
    // name here, since nothing refers to them by index.
    OverviewTab,
    AnalyticsTab,
    FinanceTab,
    CoverageTab,
    EcologyTab,
    TradingTab
};

}  // namespace

CityStats::CityStats(CityContext& context, const request::CityStats& request)
    : Overlay(context, "citystats"),
      frame(ui::newOverlayFrame(kit, *view, {.onClose = [this] { close(); }})), page{context, kit,
                                                                                     scope,
                                                                                     frame->body()},
      bonuses(tallyBonuses(context.city)) {
    using ShowWhat = request::CityStats::ShowWhat;
    strip =
        frame->addTabs({.tabs = makeTabs(request.showWhat == ShowWhat::Happiness),
                        .first = request.showWhat == ShowWhat::Trading ? TradingTab : OverviewTab});
    if (request.showWhat == ShowWhat::Overview)
        strip->prepare(AnalyticsTab);
}

std::vector<ui::Tab> CityStats::makeTabs(bool opensOnHappiness) {
    std::vector<ui::Tab> tabs;
    // The extra arguments are copied into the closure, because a tab may be drawn long after
    // makeTabs() has returned, and again after a trade.
    const auto add = [&](std::string label, std::string heading, auto draw, auto... arguments) {
        tabs.push_back({.label = std::move(label),
                        .heading = std::move(heading),
                        .draw = [this, draw, arguments...](Group& group) {
                            draw(page, group, arguments...);
                        }});
    };
    add(kit.translate("OVERVIEW"), kit.translate("overview"), drawOverviewTab, opensOnHappiness);
    add(kit.translate("ANALYTICS"), kit.translate("analytics"), drawAnalyticsTab);
    add(kit.translate("FINANCE"), kit.translate("finance"), drawFinanceTab);
    add(kit.translate("COVERAGE"), kit.translate("coverage"), drawCoverageTab, bonuses);
    add(kit.translate("ECOLOGY"), kit.translate("ecology"), drawEcologyTab);
    add(kit.translate("TRADING"), kit.translate("trading"), drawTradingTab,
        Action([this] { redrawAfterTrade(); }));
    add(kit.translate("USAGE"), kit.translate("usage"), drawUsageTab);
    // Added last, so that leaving it out shifts no index in TabIndex.
    if (game.gameStats.daysPlayed >= 1)
        add(kit.translate("<> DAYS", historyDays), kit.translate("<> days", historyDays),
            draw60DaysTab);
    return tabs;
}

void CityStats::redrawAfterTrade() {
    for (const TabIndex tab : {OverviewTab, AnalyticsTab, FinanceTab, CoverageTab, TradingTab})
        strip->invalidate(tab);
    // The trade was made from this tab, so it is prepared again at once.
    strip->prepare(TradingTab);
}

}  // namespace varnholt
