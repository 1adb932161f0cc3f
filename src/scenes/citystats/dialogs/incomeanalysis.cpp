/*
 * Shows two income figures that the caller has already worked out, one for playing and one for
 * being away, each as a picture with a sentence beside it.
 */
#include "scenes/citystats/dialogs/dialogs.h"
#include "scenes/shared/wording.h"
#include "utils/ui/dialog.h"

namespace varnholt {

void showIncomeAnalysis(const StatsPage& page, double incomePerHour, double offlineMaximum) {
    const ui::Kit& kit = page.kit;
    const auto dialog = ui::openDialog(
        kit, page.scope,
        {.title = kit.translate("income analysis"), .isDark = true, .lockAlpha = 0.4});
    // Picture and text share y as their middle line. The picture ends at -240 + 28 = -212 and the
    // text begins at -195, which leaves a gap of 17.
    const auto addLine = [&](double y, const char* picture, std::string text) {
        kit.getImage(*dialog, picture, {-240, y}, Vec2{56, 56});
        kit.addText(*dialog, {-195, y}, std::move(text), 17, _uiColour1,
                    {.width = 465, .align = Align::Left, .maxHeight = 66});
    };
    addLine(-30, "money",
            kit.translate("your city will collect <> per hour while you are playing",
                          moneyText(incomePerHour)));
    addLine(45, "warehouse",
            kit.translate("your city will collect a maximum of <> when you are not playing",
                          moneyText(offlineMaximum)));
    dialog->addButton(kit.translate("CLOSE"), 0, [dialog] { dialog->close({}, 200ms); });
}

}  // namespace varnholt
