/*
 * Turns the server's decoded JSON into typed rows and filters values on the way. The list readers
 * hand a per-row function to readList, which keeps an answer that is no list (nothing) apart from
 * a list without usable rows (an empty vector). A bad identifier drops its whole row, while a bad
 * link, picture name or building only blanks that field. The ratings and the linked city bypass
 * readList, because they fill a fixed table and read a single row.
 */
#include "core/server/answers.h"

#include "core/catalogue.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "core/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace varnholt {
namespace {

std::string text(const Json& row, const char* key) {
    return asText(member(row, key)).value_or("");
}

double number(const Json& row, const char* key) {
    return asNumber(member(row, key)).value_or(0);
}

// Blanks a value that fails the check instead of dropping the row, so the other fields stay
// usable.
std::string textIf(bool (*isFit)(std::string_view), const Json& row, const char* key) {
    std::string value = text(row, key);
    return isFit(value) ? value : "";
}

/// `read` gives nothing for a row that is to be dropped.
template <class Row, class Read>
std::optional<std::vector<Row>> readList(const Json& answer, Read read) {
    if (!answer.is_array())
        return std::nullopt;
    std::vector<Row> rows;
    // Entries that are not objects are skipped, and the kept rows stay in the server's order.
    for (const Json& entry : answer)
        if (std::optional<Row> row = entry.is_object() ? read(entry) : std::nullopt)
            rows.push_back(std::move(*row));
    return rows;
}

}  // namespace

bool isToken(std::string_view text) {
    constexpr std::size_t maxLength = 64;
    // The ranges are spelled out, so the result does not depend on the locale: 64 characters pass,
    // 65 fail, and so does any accented letter.
    return !text.empty() && text.size() <= maxLength && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-' || c == '_';
    });
}

bool isWebAddress(std::string_view text) {
    const std::string address = toLower(text);
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

std::optional<std::vector<CityRow>> readCityRows(const Json& answer) {
    return readList<CityRow>(answer, [](const Json& row) -> std::optional<CityRow> {
        // A missing deviceid reads as empty text, which isToken refuses, so this covers absent and
        // malformed ids alike.
        if (!isToken(text(row, "deviceid")))
            return std::nullopt;
        return CityRow{.deviceID = text(row, "deviceid"),
                       .name = text(row, "name"),
                       .value = number(row, "value"),
                       .level = number(row, "level"),
                       .residential = number(row, "residential"),
                       .likes = number(row, "likes"),
                       .views = number(row, "views"),
                       .version = number(row, "version"),
                       .action = text(row, "action"),
                       .cityRating = number(row, "cityrating")};
    });
}

std::optional<std::vector<NotificationRow>> readNotifications(const Json& answer,
                                                              const Catalogue& catalogue) {
    return readList<NotificationRow>(
        answer, [&](const Json& row) -> std::optional<NotificationRow> {
            // Up to 2^53 a double holds every whole number exactly; beyond it neighbouring ids
            // would merge into one.
            constexpr double largestExactID = 0x1p53;
            const auto id = asNumber(member(row, "id"));
            // An id of 12 passes; 12.5 drops the row, as does one that is missing or too large.
            if (!id || *id != std::floor(*id) || std::abs(*id) > largestExactID)
                return std::nullopt;
            const std::string url = text(row, "url");
            const bool isLinkSafe = url.empty() || isWebAddress(url);
            const std::string building = text(row, "building");
            // A url that fails the check takes imageurl with it, whereas an empty url leaves
            // imageurl as it is. Only the string "1" sets fbOnly, not the number 1. A missing
            // money or gold stays empty rather than becoming 0.
            return NotificationRow{.id = floorTo<std::int64_t>(*id),
                                   .header = text(row, "header"),
                                   .text = text(row, "text"),
                                   .url = isLinkSafe ? url : "",
                                   .imageurl = isLinkSafe ? text(row, "imageurl") : "",
                                   .fbOnly = member(row, "fbonly") == "1",
                                   .notificationdate = text(row, "notificationdate"),
                                   .expirydate = text(row, "expirydate"),
                                   .money = asNumber(member(row, "money")),
                                   .gold = asNumber(member(row, "gold")),
                                   .building = catalogue.getBuilding(building) ? building : ""};
        });
}

std::optional<std::vector<GameRow>> readGames(const Json& answer) {
    return readList<GameRow>(answer, [](const Json& row) -> std::optional<GameRow> {
        // Leaves the running game out of the list of games.
        if (text(row, "name") == gameTitle)
            return std::nullopt;
        return GameRow{.name = text(row, "name"),
                       .graphic = textIf(isToken, row, "graphic"),
                       .google = textIf(isWebAddress, row, "google"),
                       .ios = textIf(isWebAddress, row, "ios"),
                       .amazon = textIf(isWebAddress, row, "amazon")};
    });
}

std::optional<AccountCityRow> readAccountCity(const Json& answer, Provider provider) {
    const Json& row = element(answer, 0);
    if (!isToken(text(row, "deviceid")))
        return std::nullopt;
    return AccountCityRow{.deviceID = text(row, "deviceid"),
                          .accountID = text(row, accountKey(provider)),
                          .name = text(row, "name"),
                          .level = number(row, "level"),
                          .residential = number(row, "residential"),
                          .likes = number(row, "likes")};
}

std::optional<Ratings> readRatings(const Json& answer) {
    if (!answer.is_array())
        return std::nullopt;
    // Each entry sets only its stars, so number starts at 0 and a rating without a row keeps that.
    Ratings ratings{{{5}, {4}, {3}, {2}, {1}}};
    for (const Json& row : answer)
        for (RatingRow& rating : ratings)
            if (number(row, "rating") == rating.rating)
                rating.number = std::max(number(row, "number"), 0.0);
    return ratings;
}

// The same key names the account in the requests and in the answer that readAccountCity reads, so
// these must change together.
const char* accountKey(Provider provider) {
    return provider == Provider::Google ? "gpid" : "appleid";
}

}  // namespace varnholt
