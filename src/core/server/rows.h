#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace varnholt {

// What the data server's lists are turned into. A number that the server leaves out is 0.

enum class Provider : unsigned char { Google, Apple };

constexpr const char* toText(Provider provider) {
    return provider == Provider::Google ? "google" : "apple";
}

/// The characters of a name that the screens have room for.
inline constexpr std::size_t longestCityName = 30;

/// A city in a leaderboard, a search, the friends list or the list of visitors.
struct CityRow {
    std::string deviceID;  ///< Always 1 to 64 letters, digits, "-" and "_".
    std::string name;
    double value = 0;  ///< What the leaderboard is sorted by.
    double level = 0;
    double residential = 0;
    double likes = 0;
    double views = 0;
    double version = 0;
    std::string action;  ///< Visitors only.
    double cityRating = 0;

    friend bool operator==(const CityRow&, const CityRow&) = default;
};

/// The city that is linked to a sign-in.
struct AccountCityRow {
    std::string deviceID;
    std::string accountID;
    std::string name;
    double level = 0;
    double residential = 0;
    double likes = 0;
};

/// How many players gave that many stars.
struct RatingRow {
    int rating = 0;
    double number = 0;

    friend bool operator==(const RatingRow&, const RatingRow&) = default;
};
/// Five stars first, one star last.
using Ratings = std::array<RatingRow, 5>;

struct NotificationRow {
    std::int64_t id = 0;
    std::string header;
    std::string text;
    std::string url;       ///< An http or https address, or empty.
    std::string imageurl;  ///< A keyword that chooses the icon; empty for a row without a link.
    bool fbOnly = false;
    std::string notificationdate;
    std::string expirydate;
    std::optional<double> money;
    std::optional<double> gold;
    std::string building;  ///< An id of the catalogue, or empty.
};

/// Another game of the studio's.
struct GameRow {
    std::string name;
    std::string graphic;  ///< A picture name that is safe as a file name, or empty.
    // Store pages: http or https addresses, or empty.
    std::string google;
    std::string ios;
    std::string amazon;
};

}  // namespace varnholt
