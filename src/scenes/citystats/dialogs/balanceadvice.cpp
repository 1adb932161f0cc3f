/*
 * Compares the city's residents and jobs with a balanced city of the same population, in a dialog
 * with two halves. Both halves come from addBlock(), which puts a gauge of three bars over a table
 * of three rows. They are given the same zones array, and bars and rows both follow its order. The
 * target depends on the residents alone; the present jobs do not enter into it.
 */
#include "core/gamestats.h"
#include "core/numbers.h"
#include "scenes/citystats/dialogs/dialogs.h"
#include "scenes/citystats/zones.h"
#include "utils/ui/dialog.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

constexpr double blockWidth = 230;

/// The three demand bars, lighter than the rows' colours and a little transparent.
void addGauge(const ui::Kit& kit, Group& block, const std::array<Zone, 3>& zones,
              const PerZone& fills) {
    constexpr Vec2 barSize{163, 8};
    // Matched to the zones by position, so the order must be that of zonesOf().
    constexpr std::array<Colour, 3> colours{{{0, 1, 0}, {0.3, 0.6, 0.9}, {1, 1, 0}}};
    const auto gauge = block.addGroup({0, -64});
    ui::addPanel(*gauge, {165, 28}, {}, 1, 0)->strokeColour = _uiColour4;
    // The bars' lines lie at -9, 0 and 9, which leaves a gap of 1 between bars 8 high.
    double y = -(barSize.y + 1);
    for (std::size_t row = 0; row < zones.size(); ++row) {
        const auto bar = kit.getImage(*gauge, "rci_bar", {-barSize.x / 2, y}, barSize);
        // Anchored at its left end, so that scaling makes the bar grow to the right instead of
        // from its middle.
        bar->anchorX = 0;
        bar->fill = colours.at(row);
        bar->xScale = bar->alpha = 0;
        // A fill is a share of the full bar: 1 gives all 163, and 0.5 gives 81.5.
        bar->to({.time = 500ms, .xScale = fills.*zones.at(row).field, .alpha = 0.75});
        y += barSize.y + 1;
    }
}

void addBlock(const ui::Kit& kit, Group& dialog, double x, std::string caption,
              const std::array<Zone, 3>& zones, const PerZone& fills, const PerZone& figures) {
    const auto block = dialog.addGroup({x, 0});
    addGauge(kit, *block, zones, fills);
    kit.addLabel(*block, {0, -24}, std::move(caption), 18, _uiColour2, {.width = blockWidth});
    const auto table =
        ui::newTable(kit, *block,
                     {.topLeft = {-blockWidth / 2, 0},
                      .width = blockWidth,
                      .columns = {{.weight = 4, .align = Align::Left}, {.weight = 3}},
                      .rowHeight = 34});
    for (const Zone& zone : zones)
        table->addRow(
            {{zone.label, ui::lightened(zone.colour, 0.15)}, fullFigure(kit, figures.*zone.field)});
}

}  // namespace

void showBalanceAdvice(const StatsPage& page) {
    const ui::Kit& kit = page.kit;
    const GameStats& stats = page.game.gameStats;
    const auto dialog = ui::openDialog(kit, page.scope,
                                       {.size = {600, 300},
                                        .title = kit.translate("HOW TO BALANCE YOUR CITY"),
                                        .titleSize = 20,
                                        .titleColour = _uiColour1,
                                        .isDark = true,
                                        .cornerRadius = 15,
                                        .lockAlpha = 0.4,
                                        .fadeIn = 150ms,
                                        .closesOutside = true});
    const std::array<Zone, 3> zones = zonesOf(kit, stats);
    // Both lists are in the order residential, commercial, industrial, as PerZone is filled by
    // position.
    addBlock(kit, *dialog, -160, kit.translate("you have"), zones,
             {stats.residentialPercent, stats.commercialPercent, stats.industrialPercent},
             {stats.residential, stats.commercial, stats.industrial});
    ui::getChevron(kit, *dialog, {0, 20}, {200, 30}, ui::Pointing::Right, true);

    // Every resident wants a job: two thirds of them commercial, and the rest industrial.
    const double commercial = roundHalfUp(2 * stats.residential / 3);
    // Industry gets the remainder instead of a rounded third, so that the jobs add up to the
    // residents: 100 residents give 66.67, rounded to 67 commercial jobs, and 33 industrial ones.
    addBlock(kit, *dialog, 160, kit.translate("you need"), zones, {1, 1, 1},
             {stats.residential, commercial, stats.residential - commercial});
    dialog->addButton(kit.translate("CLOSE"), 0, [dialog] { dialog->close(); });
}

}  // namespace varnholt
