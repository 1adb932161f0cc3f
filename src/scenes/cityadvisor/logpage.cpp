/*
 * Lists the advisor's messages, newest first, as numbered rows with a time and a text. The log is
 * copied and filtered, so the one kept in the game stats stays as it is.
 */
#include "core/gamestats.h"
#include "scenes/cityadvisor/pages.h"
#include "scenes/citycontext.h"
#include "utils/ui/kit.h"
#include "utils/ui/rowlist.h"

#include <algorithm>

namespace varnholt {

void drawLogPage(CityContext& game, Group& page, Box body) {
    constexpr double rowHeight = 36;
    constexpr double messageX = 185;
    const std::vector<LogEntry>& log = game.gameStats.messageLog;
    std::vector<LogEntry> entries(log.rbegin(), log.rend());
    // Filtering comes before numbering, so the row numbers have no gaps.
    std::erase_if(entries, [](const LogEntry& entry) {
        return entry.message.empty() || entry.message.find("...") != std::string::npos;
    });
    // Only the entries of this run have a time.
    const std::size_t firstOfEarlierRuns =
        std::ranges::find(entries, "", &LogEntry::time) - entries.begin();

    const ui::Kit& kit = game.kit;
    // The row function holds its own copies of the entries and the box, so it may run after this
    // function has returned. Only the kit is held by reference.
    page.add<ui::RowList>(body, rowHeight)
        ->setRows(entries.size(), [=, &kit](Group& row, std::size_t index) {
            if (index % 2 == 1)
                row.addRect({body.width / 2, 0}, {body.width, rowHeight}, Colour::grey(0, 0.14));
            // With three timed entries before the first without a time, the line is drawn along
            // the top of row 4. When no entry lacks a time, the index equals the row count and no
            // row matches.
            if (index == firstOfEarlierRuns)
                row.addRect({body.width / 2, 1 - rowHeight / 2}, {body.width, 1},
                            _uiColour2.withAlpha(0.5));
            kit.addLabel(row, {52, 0}, std::to_string(index + 1) + ".", 14, _uiColour2,
                         {.width = 46, .align = Align::Right});
            kit.addLabel(row, {68, 0}, entries[index].time, 14, _uiColour2,
                         {.width = 105, .align = Align::Left});
            kit.addText(row, {messageX, 0}, entries[index].message, 14, _uiColour1,
                        {.width = body.width - messageX - 16,
                         .align = Align::Left,
                         .maxHeight = rowHeight - 2});
        });
}

}  // namespace varnholt
