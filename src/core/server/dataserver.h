#pragma once

#include "core/server/rows.h"
#include "platform/services/http.h"
#include "platform/time/scope.h"

#include <string_view>

namespace varnholt {

class Catalogue;
class Console;
struct GameStats;
struct Services;

/// Pages of the studio's web site.
enum class WebPage : unsigned char { Help, Faq, WhatsNew, Privacy };

/// The JSON texts of a city on the server. The record is known to be one; the map is not checked.
struct LinkedCity {
    std::string record;
    std::string map;
};

/// Every request of the game to the data server and the studio's web site.
///
/// Requests are sent only while `gameStats._gameOnline`, unless said otherwise. A callback is
/// called exactly once, in a later frame: with nothing when the device is offline, the request
/// fails or the answer is of no use. Wrap it in `Scope::guard` when its owner may be gone by then.
class DataServer {
public:
    template <class T>
    using Callback = std::function<void(const std::optional<T>&)>;
    template <class Row>
    using RowsCallback = Callback<std::vector<Row>>;

    enum class Visitors : unsigned char { Views, Likes };

    DataServer(Services& services, GameStats& gameStats, const Catalogue& catalogue,
               const Console& console);

    /// Refreshes `gameStats._gameOnline` and returns it.
    bool testConnection();
    /// Breaks off the latest request, which then ends as a network error.
    void cancelRequest();

    // The own city.

    /// Sets `gameTime` from the device's clock at once, and from the server's when it answers.
    void getTime();
    /// These two tell a network error (offline is one) from an answer of no use.
    void fetchRecord(Http::Handler onAnswer);
    void fetchMap(const std::string& gameId, Http::Handler onAnswer);
    /// Online, and saving is not disabled.
    bool canUpload() const;
    /// Sends the city's summary; from level 10 or after a reset also `savedRecord` and the map.
    /// Call `saveData` first. `onDone` may be empty, and is called whatever the outcome.
    void uploadCity(std::string_view mapJson, Action onDone);
    /// Keeps `myViews` and `myLikes` fresh until the device is found offline, and reports growth.
    void getMyStats(std::function<void(int newVisits)> onNewVisits);

    // Sign-in.

    /// Tells the server the account that the city is now linked to, or that it has none.
    void syncAccount(Provider provider);
    void checkForExistingGame(Provider provider, Callback<AccountCityRow> onDone);
    /// The requests of a switch to the city `gameId`, sent even offline. It changes nothing here:
    /// once the map has decoded, go on with `RecordStore::takeOver`.
    void fetchLinkedCity(const std::string& gameId, Provider provider, Callback<LinkedCity> onDone);

    // Other cities.

    void visitMap(const std::string& gameId);
    /// Counts in `citiesLiked` even offline.
    void likeMap(const std::string& gameId);
    void rateMap(const std::string& gameId, int rating);
    void getRatings(const std::string& gameId, Callback<Ratings> onDone);
    /// Offline it raises `noConnection`.
    void getVisitsAndLikes(Visitors action, RowsCallback<CityRow> onDone);
    void getLeaderboard(std::string_view sortKey, RowsCallback<CityRow> onDone);
    void searchLeaderboard(std::string_view name, RowsCallback<CityRow> onDone);
    void getFriends(RowsCallback<CityRow> onDone);

    // News.

    void getSystemNotifications(RowsCallback<NotificationRow> onDone);
    void getGames(RowsCallback<GameRow> onDone);
    /// Downloads the picture, if it is not too large, into the game's temporary folder.
    void getGamePicture(const GameRow& game, Callback<std::filesystem::path> onDone);
    std::string address(WebPage page) const;
    /// Opens it in the browser: the web site's page, or without a site the copy in the game's
    /// resources. Raises `noConnection` when neither can be opened.
    void openPage(WebPage page);

    // Reports, whose answers are not read.

    void logEvent(std::string_view event);
    void updateScore();
    void logBuilding(std::string_view building, double money, double gold);
    /// These two are sent even offline.
    void logError(std::string_view errorText);
    void deleteMap(const std::string& gameId);

    /// The player asked for something that needs the connection, and must be told.
    Signal<> noConnection;

private:
    struct Call;

    void send(const Call& call, Http::Handler onAnswer = {});
    HttpRequest requestFor(const Call& call) const;
    Call cityDownload(const char* endpoint, const std::string& gameId) const;
    void getCityRows(const Call& call, RowsCallback<CityRow> onDone);
    void logEventOf(const std::string& gameId, std::string_view event);
    std::string site() const;

    Services& services;
    GameStats& gameStats;
    const Catalogue& catalogue;
    const Console& console;
    std::string deviceModel;
    Task networkID;
    Scope scope;
};

}  // namespace varnholt
