#pragma once

#include "core/json.h"
#include "core/server/rows.h"

#include <vector>

namespace varnholt {

class Catalogue;

// The server's answers as rows. Nothing in them is trusted: what could do harm further on is
// dropped here.

/// 1 to 64 letters, digits, "-" and "_": safe in a header, a query, a quoted list or a file name.
bool isToken(std::string_view text);
bool isWebAddress(std::string_view text);

// These give nothing for an answer that is not a list.
std::optional<std::vector<CityRow>> readCityRows(const Json& answer);
std::optional<std::vector<NotificationRow>> readNotifications(const Json& answer,
                                                              const Catalogue& catalogue);
std::optional<std::vector<GameRow>> readGames(const Json& answer);
std::optional<AccountCityRow> readAccountCity(const Json& answer, Provider provider);
/// 0 for a rating that the list lacks.
std::optional<Ratings> readRatings(const Json& answer);

/// "gpid" or "appleid".
const char* accountKey(Provider provider);

}  // namespace varnholt
