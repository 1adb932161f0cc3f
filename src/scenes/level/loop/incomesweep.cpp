/*
 * Spreads the collection of income over many steps, so that no single step has to visit the whole
 * map. step walks the map by half columns and hands buildings other than trees to collect, which
 * adds to the running sums and shows the text over visible tiles. After the last half column,
 * finish logs and books the sums and starts the next round from zero.
 */
#include "scenes/level/loop/incomesweep.h"

#include "city/model/city.h"
#include "city/model/goals.h"
#include "city/model/income.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/services/services.h"
#include "scenes/level/levelcontext.h"
#include "utils/helpers.h"
#include "utils/language.h"
#include "utils/sfx.h"

namespace varnholt {

namespace {

constexpr int halfColumn = _maxTilesY / 2;
/// For every ten levels: less money than this is not worth a line in the log.
constexpr double notableIncome = 5000;

}  // namespace

void IncomeSweep::step() {
    // Steps 0 and 1 both give column 1, first the rows from halfColumn + 1, then those from 1.
    // Step 5 gives column 3 from row 1.
    const int x = halvesDone / 2 + 1;
    const int firstRow = halvesDone % 2 == 0 ? halfColumn + 1 : 1;
    if (!level.interaction.hasTool())
        for (int y = firstRow; y < firstRow + halfColumn; ++y)
            if (const BuildingId& id = level.city.buildings(x, y).building;
                !id.empty() && !id.isTree())
                level.services.scheduler.protect([&] { collect(x, y); });
    if (++halvesDone == 2 * _maxTilesX)
        finish();
}

void IncomeSweep::collect(int x, int y) {
    Collection income = collectIncome(level.city, x, y);
    sweepMoney += income.money;
    sweepGold += income.gold;
    if (!income.text.empty() && level.cityView.tile(x, y).isVisible()) {
        level.cityView.animateText(x - 1, y - 1, std::move(income.text));
        level.sfx.play(level.sfx.collect);
    }
}

void IncomeSweep::finish() {
    GameStats& stats = level.gameStats;
    const Language& language = level.language;
    const auto money = static_cast<double>(std::exchange(sweepMoney, 0));
    const auto gold = static_cast<double>(std::exchange(sweepGold, 0));
    halvesDone = 0;

    // exchange returns the old flag, so a later round finds it set and skips the recalculation.
    if (!std::exchange(stats.hasDoneFullCollection, true))
        recalculateAchievements(level.city);
    // Rounded up by tens: levels 1 to 10 need more than 5000, level 11 more than 10000.
    if (money > std::ceil(stats.level / 10.0) * notableIncome)
        stats.logMessage(language.translate("collected") + ": $" + comma_value(money),
                         level.services.clock);
    if (gold > 0)
        stats.logMessage(language.translate("collected") + ": " +
                             language.translate("<> gold", comma_value(gold)),
                         level.services.clock);
    stats.lastThirtyDays.income.today() += money;
}

}  // namespace varnholt
