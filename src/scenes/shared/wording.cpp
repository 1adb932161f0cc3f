/*
 * Builds the translated texts for names, prices, amounts and facts about buildings. The small
 * functions each return one piece of text, and the fact functions combine them into label and
 * value pairs. `addIncomeFacts` and `addServiceFacts` append to the caller's list, so the order of
 * calls is the order of the lines.
 */
#include "scenes/shared/wording.h"

#include "city/model/building.h"
#include "city/model/income.h"
#include "core/text.h"
#include "platform/services/utf8.h"
#include "utils/helpers.h"
#include "utils/language.h"

#include <fmt/core.h>

namespace varnholt {

// Lowered twice: first to form the key for the translation, then because the translated text may
// have capitals of its own.
std::string getShownName(const Language& language, const BuildingSpec& spec) {
    return utf8::lower(language.translate(utf8::lower(spec.displayName)));
}

std::string moneyText(double amount) {
    return "$" + comma_value(amount);
}

std::string goldText(const Language& language, double amount) {
    return comma_value(amount) + " " + language.translate("gold");
}

std::string priceText(const Language& language, BuildPrice price) {
    return price.isGold ? fmt::format("{} {}", price.amount, language.translate("gold"))
                        : moneyText(static_cast<double>(price.amount));
}

std::string amountText(const Language& language, double amount, Resource resource) {
    return comma_value(amount) + " " + language.translate(toText(resource));
}

// Expects 45 for "45%", not 0.45; callers with a share multiply and round first.
std::string percentText(double wholePercent) {
    return numberText(wholePercent) + "%";
}

std::string sizeText(int side) {
    return fmt::format("{0} x {0}", side);
}

std::string fullStop(const Language& language, std::size_t blanks) {
    // `blanks` has no effect in Japanese; elsewhere 0 gives a bare ".".
    return language.getLanguage() == "ja" ? "。" : "." + std::string(blanks, ' ');
}

void addIncomeFacts(Facts& facts, const Language& language, double full, double period) {
    facts.push_back({language.translate("income"),
                     fmt::format("{} {} {}", moneyText(full), language.translate("every"),
                                 convert_minutes(language, period))});
    // The stored sum is a fixed number of full yields, so it does not depend on how long a period
    // is.
    facts.push_back({language.translate("stores (when offline)"), moneyText(periodsStored * full)});
}

void addServiceFacts(Facts& facts, const Language& language, CityService service, int radius) {
    // A kind without a service adds no lines at all, rather than empty ones.
    if (service == CityService::None)
        return;
    // Emergency stands for three services at once, so they are listed by name.
    facts.push_back({language.translate("service"),
                     service == CityService::Emergency
                         ? fmt::format("{}, {}, {}", language.translate("police"),
                                       language.translate("fire"), language.translate("health"))
                         : language.translate(toText(service))});
    // The player sees the number of tiles covered, not the radius.
    facts.push_back({language.translate("area of effect"),
                     language.translate("<> tiles", comma_value(getAreaOfEffectByRadius(radius)))});
}

// A level at or above `maxUpgrade` reads "maximum", so no fraction above the top is shown.
Fact upgradeFact(const Language& language, int level) {
    return {language.translate("upgrade"), level >= maxUpgrade
                                               ? language.translate("maximum")
                                               : fmt::format("{} / {}", level, maxUpgrade)};
}

}  // namespace varnholt
