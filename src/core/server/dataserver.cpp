/*
 * Describes each script request as a Call, which send checks against the online flag, requestFor
 * turns into an address with headers, and the HTTP service carries out. Answers come back through
 * send, which prints errors before the caller's handler decodes the text into rows. The online
 * flag in gameStats is shared by all of this and changes here only in testConnection, so it can
 * lag behind the device. networkID holds the latest cancellable request, and scope owns the
 * pending requests and delayed calls, whose handlers often use this object. Picture downloads go
 * to the HTTP service directly.
 */
#include "core/server/dataserver.h"

#include "core/console.h"
#include "core/deviceinfo.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "core/server/answers.h"
#include "core/server/form.h"
#include "core/server/upload.h"
#include "core/text.h"
#include "platform/services/services.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace varnholt {
namespace {

constexpr const char* scriptFolder = "/veverirudede2/php/";
/// For the requests that the start of the game waits for.
constexpr Millis shortTimeout = 15s;

/// Null after a network error, like an answer that does not decode.
Json decode(const HttpAnswer& answer) {
    return answer.isError ? Json() : parseJson(answer.text);
}

std::string_view pathOf(WebPage page) {
    // The order must match WebPage, whose value is the index: Faq is 1 and gives FAQ.htm. A new
    // page needs an entry in both.
    constexpr std::array<std::string_view, 4> paths{
        "/games/veverirudede2/help.htm", "/games/veverirudede2/FAQ.htm",
        "/games/veverirudede2/whatsnew.htm", "/privacy.htm"};
    return paths[static_cast<std::size_t>(page)];
}

}  // namespace

// One request before it is turned into HTTP. Callers fill it with designated initializers, so they
// must name the fields in the order declared here.
struct DataServer::Call {
    /// A script of the data server, or a path on the web site when it begins with "/".
    std::string endpoint;
    std::string query;
    std::optional<std::string> body;
    /// The city that the headers name, when it is not the own one.
    std::optional<std::string> gameId;
    /// Null for a request that names no city. Three scripts have always been sent "Device".
    const char* idHeader = "device";
    // Without a value the request keeps the default of HttpRequest.
    std::optional<Millis> timeout;
    // When true, an offline call is never sent and its handler gets an error instead.
    bool needsConnection = true;
    // When false, networkID is left alone, so cancelRequest still refers to an earlier request and
    // cannot break this one off.
    bool isCancellable = true;
};

// The device model is read once here and then reused in the body of every logged event.
DataServer::DataServer(Services& services, GameStats& gameStats, const Catalogue& catalogue,
                       const Console& console)
    : services(services), gameStats(gameStats), catalogue(catalogue), console(console),
      deviceModel(getDeviceModel(services.device)), scope(services.scheduler) {}

bool DataServer::testConnection() {
    gameStats._gameOnline = services.device.isOnline;
    return gameStats._gameOnline;
}

void DataServer::cancelRequest() {
    // The exchange empties networkID before fail gets the task, so a second cancel does not name
    // the same request again.
    services.http.fail(std::exchange(networkID, {}));
}

void DataServer::getTime() {
    // The device's clock comes first so that gameTime has a value when the game is offline, the
    // request fails or the answer is no number.
    gameStats.gameTime = static_cast<double>(services.clock.epochSeconds());
    console.print(fmt::format("internet status = {}", gameStats._gameOnline));
    if (!gameStats._gameOnline)
        return;
    // The null idHeader leaves out both the city id and its hash.
    send({.endpoint = "gettime.php", .idHeader = nullptr, .timeout = shortTimeout},
         [this](const HttpAnswer& answer) {
             if (answer.isError) {
                 console.print("Cannot get server time");
             } else if (const auto time = parseNumber(answer.text)) {
                 gameStats.gameTime = *time;
                 console.print("Server time = " + numberText(*time));
             }
         });
}

void DataServer::fetchRecord(Http::Handler onAnswer) {
    Call call = cityDownload("get.php", gameStats.deviceID);
    call.timeout = shortTimeout;
    // The answer is passed on undecoded, so the caller can see isError itself.
    send(call, std::move(onAnswer));
}

void DataServer::fetchMap(const std::string& gameId, Http::Handler onAnswer) {
    send(cityDownload("getmap.php", gameId), std::move(onAnswer));
}

bool DataServer::canUpload() const {
    return gameStats._gameOnline && !gameStats._customerDebug;
}

void DataServer::uploadCity(std::string_view mapJson, Action onDone) {
    if (!canUpload()) {
        // Put off by one scheduler step, so that onDone does not run before uploadCity has
        // returned, just as with a real answer.
        if (onDone)
            scope.after(0ms, std::move(onDone));
        return;
    }
    // The body is built during this call. mapJson need not outlive it, and later changes to
    // gameStats do not reach the upload.
    send({.endpoint = "set.php", .body = uploadBody(gameStats, services.device, mapJson)},
         [this, onDone = std::move(onDone)](const HttpAnswer& answer) {
             console.print(answer.isError ? "save internet error" : "saved online");
             // The level is the one at the time of the answer, not the one that was uploaded. An
             // error leaves an earlier hasInternetSave untouched.
             if (!answer.isError && gameStats.level >= onlineSaveLevel)
                 gameStats.hasInternetSave = true;
             if (onDone)
                 onDone();
         });
}

// Polls in a chain: each answer plans the next call, and the chain ends at the first call that
// finds the game offline. Every call from outside starts a chain of its own, so one is enough.
void DataServer::getMyStats(std::function<void(int)> onNewVisits) {
    if (!gameStats._gameOnline)
        return;
    send({.endpoint = "getmyrank.php"}, [this, onNewVisits](const HttpAnswer& answer) {
        // Planned before the answer is read, so an answer of no use does not stop the polling. An
        // error, which includes a cancelled request, is retried sooner.
        scope.after(answer.isError ? 5s : 60s, [this, onNewVisits] { getMyStats(onNewVisits); });

        const Json rows = decode(answer);
        const Json& counts = element(rows, 0);
        const double before = gameStats.myViews + gameStats.myLikes;
        // A missing count keeps its old value, so a failed answer yields a growth of 0 and no
        // report.
        gameStats.myViews = asNumber(member(counts, "views")).value_or(gameStats.myViews);
        gameStats.myLikes = asNumber(member(counts, "likes")).value_or(gameStats.myLikes);
        // Views and likes are added up: going from 10 and 2 to 13 and 3 reports 4. A fall in one
        // count offsets a rise in the other, and a sum that falls is not reported.
        if (const int growth = floorTo(gameStats.myViews + gameStats.myLikes - before); growth > 0)
            onNewVisits(growth);
    });
}

void DataServer::syncAccount(Provider provider) {
    const bool isGoogle = provider == Provider::Google;
    const std::string& account = gameStats.accountId(provider);
    send({.endpoint = isGoogle ? "setgp.php" : "setapple.php",
          .body =
              Form::body().add(accountKey(provider), account).add("id", gameStats.deviceID).text(),
          .idHeader = "Device"});
    const char* service = isGoogle ? "google play" : "apple";
    // An account of "0" means that the city is no longer linked, which is why it gets another
    // message.
    logEvent(account == "0" ? fmt::format("city was disconnected from {}", service)
                            : fmt::format("city was connected to {} - {}", service, account));
}

void DataServer::checkForExistingGame(Provider provider, Callback<AccountCityRow> onDone) {
    send({.endpoint = provider == Provider::Google ? "getgp.php" : "getapple.php",
          .query = Form::query().add(accountKey(provider), gameStats.accountId(provider)).text()},
         [provider, onDone = std::move(onDone)](const HttpAnswer& answer) {
             // The provider is captured because the account id in the answer has a different key
             // for each one.
             onDone(readAccountCity(decode(answer), provider));
         });
}

// Sends the link request and the record request side by side, and asks for the map only once the
// record has proved usable. onDone gets both texts or nothing; the answer to the link request is
// not read.
void DataServer::fetchLinkedCity(const std::string& gameId, Provider provider,
                                 Callback<LinkedCity> onDone) {
    send({.endpoint = "linkgames.php",
          .query = Form::query().add("linkdid", gameId).text(),
          .needsConnection = false,
          .isCancellable = false});

    Call recordCall = cityDownload("get.php", gameId);
    recordCall.timeout = shortTimeout;
    recordCall.needsConnection = recordCall.isCancellable = false;
    send(recordCall, [this, gameId, onDone = std::move(onDone)](const HttpAnswer& answer) {
        // Any object would load, as a blank city; only one with experience is a saved record.
        if (!member(decode(answer), "xp").is_number())
            return onDone(std::nullopt);
        // Unlike the record request, this one stays cancellable, so cancelRequest can still end
        // the switch here, and onDone then gets nothing.
        Call mapCall = cityDownload("getmap.php", gameId);
        mapCall.needsConnection = false;
        // The record's text is copied into the handler, because the first answer is only a
        // reference passed to the outer handler. The map is handed over without being parsed.
        send(mapCall, [onDone, record = answer.text](const HttpAnswer& map) {
            onDone(map.isError ? std::nullopt : std::optional(LinkedCity{record, map.text}));
        });
    });
    // Logged under the id of the city being switched to, and before any answer, so the event marks
    // an attempt and not a success. Unlike the requests above, it is skipped offline.
    logEventOf(gameId, fmt::format("syncing with {} to {}", toText(provider), gameId));
}

void DataServer::visitMap(const std::string& gameId) {
    // The headers name the visited city, while "did" names the visitor's own.
    send({.endpoint = "logvisitlike.php",
          .query = Form::query().add("action", "view").add("did", gameStats.deviceID).text(),
          .gameId = gameId});
}

void DataServer::likeMap(const std::string& gameId) {
    // Counted before sending, whatever becomes of the request.
    ++gameStats.citiesLiked;
    send({.endpoint = "logvisitlike.php",
          .query = Form::query().add("action", "like").add("did", gameStats.deviceID).text(),
          .gameId = gameId});
}

void DataServer::rateMap(const std::string& gameId, int rating) {
    // Here "did" is the rated city, not the player's own as in visitMap and likeMap.
    send({.endpoint = "lograting.php",
          .query = Form::query().add("rating", rating).add("did", gameId).text(),
          .gameId = gameId});
}

void DataServer::getRatings(const std::string& gameId, Callback<Ratings> onDone) {
    // The rated city is named only in the query; the headers carry the own city.
    send({.endpoint = "getrating.php", .query = Form::query().add("did", gameId).text()},
         [onDone = std::move(onDone)](const HttpAnswer& answer) {
             onDone(readRatings(decode(answer)));
         });
}

void DataServer::getVisitsAndLikes(Visitors action, RowsCallback<CityRow> onDone) {
    // There is no return after the signal: send then notices the missing connection too and calls
    // onDone with nothing, so the caller gets both.
    if (!gameStats._gameOnline)
        noConnection.emit();
    getCityRows({.endpoint = "getvisitlike.php",
                 .query = action == Visitors::Views ? "action=view" : "action=likes"},
                std::move(onDone));
}

void DataServer::getLeaderboard(std::string_view sortKey, RowsCallback<CityRow> onDone) {
    getCityRows(
        {.endpoint = "getleaderboard.php", .query = Form::query().add("sort", sortKey).text()},
        std::move(onDone));
}

void DataServer::searchLeaderboard(std::string_view name, RowsCallback<CityRow> onDone) {
    // The name does not go through Form, whose query escaping would leave characters such as "="
    // and "/" as they are.
    getCityRows({.endpoint = "searchleaderboard.php", .query = "name=" + urlEncode(name)},
                std::move(onDone));
}

void DataServer::getFriends(RowsCallback<CityRow> onDone) {
    Form form = Form::body().add("t", static_cast<double>(services.clock.epochSeconds()));
    // This is a reference, so the trailing comma is removed from gameStats itself: "a,b," stays
    // "a,b" afterwards. An empty list sends no "ids" at all.
    if (std::string& friends = gameStats.friends; !friends.empty()) {
        if (friends.back() == ',')
            friends.pop_back();
        form.add("ids", friends);
    }
    getCityRows({.endpoint = "getfriends.php", .body = "&" + form.text()},
                [onDone = std::move(onDone)](std::optional<std::vector<CityRow>> rows) {
                    if (rows)
                        for (CityRow& row : *rows)
                            row.value = row.residential;
                    onDone(rows);
                });
}

void DataServer::getSystemNotifications(RowsCallback<NotificationRow> onDone) {
    send({.endpoint = "getsystemnotifications.php",
          .query = Form::query().add("lan", gameStats.language).text()},
         [this, onDone = std::move(onDone)](const HttpAnswer& answer) {
             onDone(readNotifications(decode(answer), catalogue));
         });
}

void DataServer::getGames(RowsCallback<GameRow> onDone) {
    // The leading "/" makes requestFor take this from the web site instead of the script folder.
    // The headers of the own city are still sent.
    send({.endpoint = "/games/games.json"}, [onDone = std::move(onDone)](const HttpAnswer& answer) {
        onDone(readGames(decode(answer)));
    });
}

void DataServer::getGamePicture(const GameRow& game, Callback<std::filesystem::path> onDone) {
    // 4 shifted by 20 bits is 4,194,304 bytes, or 4 MiB.
    constexpr std::size_t maxPictureBytes = std::size_t{4} << 20;
    const std::string name = game.graphic + ".jpg";
    // The name becomes part of both the address and a local file name, so it is checked again
    // here: "../x" is no token and gets no path.
    const auto file = isToken(game.graphic) ? services.files.temporaryPath(name) : std::nullopt;
    // This bypasses send, so it needs its own online check and its own delayed callback. For the
    // same reason networkID does not change and cancelRequest does not reach the download.
    if (!file || !gameStats._gameOnline) {
        scope.after(0ms, [onDone = std::move(onDone)] { onDone(std::nullopt); });
        return;
    }
    const HttpRequest request{.url = site() + "/games/" + name, .maxAnswerBytes = maxPictureBytes};
    scope.own(services.http.download(request, *file,
                                     [file, onDone = std::move(onDone)](const HttpAnswer& answer) {
                                         onDone(answer.isError ? std::nullopt : file);
                                     }));
}

std::string DataServer::address(WebPage page) const {
    return site() + std::string(pathOf(page));
}

void DataServer::logEvent(std::string_view event) {
    logEventOf(gameStats.deviceID, event);
}

void DataServer::updateScore() {
    send({.endpoint = "setscore.php",
          .query = Form::query().add("score", gameStats.score).text(),
          .idHeader = "Device"});
}

void DataServer::logBuilding(std::string_view building, double money, double gold) {
    Form query = Form::query();
    query.add("did", gameStats.deviceID)
        .add("building", building)
        .add("money", money)
        .add("gold", gold);
    send({.endpoint = "logbuilding.php", .query = query.text()});
}

void DataServer::logError(std::string_view errorText) {
    // Skips the check of the online flag, which only testConnection refreshes.
    send({.endpoint = "logerror.php",
          .body = Form::body().add("errortext", errorText).add("ver", _buildNumber).text(),
          .needsConnection = false});
}

void DataServer::deleteMap(const std::string& gameId) {
    // There is no query or body, so the headers alone tell the server which city to delete.
    send({.endpoint = "delete.php", .gameId = gameId, .needsConnection = false});
}

// The single way out for script requests. The call is used only until send returns, so a temporary
// is fine.
void DataServer::send(const Call& call, Http::Handler onAnswer) {
    if (call.needsConnection && !gameStats._gameOnline) {
        // An offline call ends as an error through the scheduler, so handlers need no case of
        // their own for it and never run inside send.
        if (onAnswer)
            scope.after(0ms, [onAnswer = std::move(onAnswer)] { onAnswer({true, "offline"}); });
        return;
    }
    const Task request = scope.own(services.http.request(
        requestFor(call), [this, onAnswer = std::move(onAnswer)](const HttpAnswer& answer) {
            // Printed before the handler runs, and also for requests without one.
            if (answer.isError)
                console.print("Network error: " + answer.text);
            if (onAnswer)
                onAnswer(answer);
        }));
    if (call.isCancellable)
        networkID = request;
}

HttpRequest DataServer::requestFor(const Call& call) const {
    HttpRequest request{.body = call.body};
    // "gettime.php" becomes the server's address, "/veverirudede2/php/" and the name;
    // "/games/games.json" is appended to the site as it stands.
    request.url =
        (call.endpoint.starts_with('/') ? site() : services.options.server + scriptFolder) +
        call.endpoint + (call.query.empty() ? "" : "?" + call.query);
    if (call.idHeader) {
        const std::string gameId = call.gameId.value_or(gameStats.deviceID);
        // The hash is taken from the same id that the first header carries, so both must come from
        // one value. This assignment replaces the whole header list, so anything appended has to
        // follow it.
        request.headers = {{call.idHeader, gameId}, {"hash", md5Hex(gameId)}};
    }
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.timeout = call.timeout.value_or(request.timeout);
    return request;
}

DataServer::Call DataServer::cityDownload(const char* endpoint, const std::string& gameId) const {
    // The time makes each address new, so that no cache on the way answers it.
    return {.endpoint = endpoint,
            .query = percentEncode(gameId) + std::to_string(services.clock.epochSeconds()),
            .gameId = gameId};
}

void DataServer::getCityRows(const Call& call, RowsCallback<CityRow> onDone) {
    send(call, [onDone = std::move(onDone)](const HttpAnswer& answer) {
        onDone(readCityRows(decode(answer)));
    });
}

// The headers say which city the event belongs to, which need not be the own one; the body adds
// the device model.
void DataServer::logEventOf(const std::string& gameId, std::string_view event) {
    send({.endpoint = "logevent.php",
          .body = Form::body().add("device", deviceModel).add("event", event).text(),
          .gameId = gameId});
}

void DataServer::openPage(WebPage page) {
    bool isOpen = false;
    // site falls back to the server's address, so this is empty only when neither option is set.
    if (site().empty()) {
        const std::string_view path = pathOf(page);
        // Only the file name is kept: "/games/veverirudede2/FAQ.htm" is looked up as
        // "site/FAQ.htm".
        const auto copy =
            services.files.resourcePath(fmt::format("site/{}", path.substr(path.rfind('/') + 1)));
        // A missing copy counts as not opened and leads to the signal below.
        isOpen = copy && services.device.openFile(*copy);
    } else {
        isOpen = services.device.openURL(address(page));
    }
    if (!isOpen)
        noConnection.emit();
}

std::string DataServer::site() const {
    return services.options.site.empty() ? services.options.server : services.options.site;
}

}  // namespace varnholt
