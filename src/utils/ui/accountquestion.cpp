/*
 * Asks a yes-or-no question that names the linked city and its level, and runs the caller's action
 * only on yes.
 */
#include "utils/ui/accountquestion.h"

#include "core/server/rows.h"
#include "utils/ui/dialog.h"

namespace varnholt::ui {

void askToSwitchCity(const Kit& kit, Scope& owner, const AccountCityRow& city, Action onYes) {
    // clang-format off
    const std::string question = kit.translate(
        "you already have a level <> city called \"<>\". would you like to play with this city?",
        city.level, city.name);
    // clang-format on
    yesNoBox(kit, owner,
             {.title = kit.translate("existing city found"),
              .message = question,
              .onAnswer =
                  [onYes = std::move(onYes)](YesNoAnswer answer) {
                      // Any other answer ends here, so the caller hears nothing of a refusal.
                      if (answer.isYes)
                          onYes();
                  },
              .withWarning = true});
}

}  // namespace varnholt::ui
