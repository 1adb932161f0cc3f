/*
 * Runs the game's own client code against a real server in the same process, with a new database
 * in a temporary folder for each test. ServerTest owns the folder, the server and two players; a
 * Player's calls go through DataServer or straight through HTTP, then settle before their answer
 * is read. Some tests replace the server on the same file to restart it or to change its options,
 * and some look into the database with a second connection. They cover what is stored and listed,
 * what has to be refused without a trace, TLS, and starts that must fail.
 */
#include "city/model/savedmap.h"
#include "core/server/form.h"
#include "server/database.h"
#include "server/server.h"
#include "support/corerig.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace varnholt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<CityRow>;

/// The smallest map that the game loads: one land area of each side.
const std::string smallMap = Json(10, Json(10, "47,1")).dump();

/// The game's own client, with a home of its own.
struct Player : test::CoreRig {
    Player(const std::string& url, const std::string& id, int level = 10)
        : CoreRig({.server = url}) {
        gameStats.deviceID = id;
        gameStats.cityName = id + "ton";
        gameStats.firstLoad = false;
        gameStats.level = level;
        gameStats.xp = gameStats.residential = level * 100;
    }

    void upload(std::string_view map = smallMap) {
        records.saveData();
        dataServer.uploadCity(map, {});
        settle();
    }

    // Calls a DataServer method whose last parameter is a callback and returns what the callback
    // was given. T cannot be deduced and is named by the caller; the two packs are separate so
    // that a literal such as "ann" can go to a parameter of another type. The result is empty if
    // no callback came.
    template <class T, class... Parameters, class... Arguments>
    std::optional<T> ask(void (DataServer::*request)(Parameters...), Arguments... arguments) {
        std::optional<T> answer;
        (dataServer.*request)(arguments..., [&](const auto& given) { answer = given; });
        // The callback writes to the local answer, so it has to run in here, before the return.
        settle();
        return answer;
    }

    HttpAnswer send(const HttpRequest& request) {
        HttpAnswer answer;
        services.http.request(request, [&](const HttpAnswer& given) { answer = given; });
        settle();
        return answer;
    }
};

/// A key and a certificate for 127.0.0.1 that signs itself, in one PEM file.
void writeOwnCertificate(const std::filesystem::path& file) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    // Version numbers count from 0, so 2 is X.509 v3, the first with extensions.
    X509_set_version(made, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    X509_gmtime_adj(X509_getm_notBefore(made), -60);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, key.get());
    // Belongs to the certificate, so it is filled in place and not freed. The same name as issuer
    // makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(made, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
    // A client that connects to an address looks for it in the alternative names, and CA:TRUE lets
    // the certificate stand as its own authority when a client trusts this file.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                     {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(made, extension, -1);
        X509_EXTENSION_free(extension);
    }
    X509_sign(made, key.get(), EVP_sha256());
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    // With no cipher the key is written unencrypted. The file is sure to be complete only once the
    // BIO is freed at the return.
    ASSERT_TRUE(
        out && PEM_write_bio_X509(out.get(), made) &&
        PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr));
}

// value() throws if no answer came, so a lost answer cannot pass for an empty list.
std::vector<std::string> idsOf(const std::optional<Rows>& rows) {
    std::vector<std::string> ids;
    for (const CityRow& row : rows.value())
        ids.push_back(row.deviceID);
    return ids;
}

// Members are destroyed in reverse order: the players go before the server, and the server before
// the folder with its file.
struct ServerTest : testing::Test {
    Json sql(const std::string& statement) { return server::Database(file).query(statement); }

    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "cities.db";
    // Optional so that a test can put another server in its place; a new one may have another
    // url(), which ann and bob do not learn of.
    std::optional<server::Server> host{server::Options{.database = file}};
    Player ann{host->url(), "ann"};
    Player bob{host->url(), "bob", 300};
};

TEST_F(ServerTest, GivesBackAWholeCityAfterARestart) {
    // These characters have a meaning in a form body, in SQL or in JSON, so each layer has to
    // escape them.
    ann.gameStats.cityName = "a+b 100% 'é\"";
    // Below 2^53, so a double holds it exactly and the comparison after the restart can be exact.
    ann.gameStats.setMoney(1e15);
    ann.gameStats.ranking = {1, 2, 3, 4, 5, 6};
    const std::string map =
        Json(200, Json(200, "47,1,c107,1,10,1700000000,4,,,15,1700000000,8")).dump();
    // The second save takes the place of the first.
    ann.upload();
    ann.upload(map);
    EXPECT_EQ(ann.gameStats.hasInternetSave, true);
    // The residential figure changes but the map text is not even JSON; the map fetched below must
    // still be the large one.
    ann.gameStats.residential = 0;
    ann.upload("a summary alone does not send this");

    // emplace destroys the old server before it builds the next on the same file, so what is found
    // afterwards came from the disk.
    host.emplace(server::Options{.database = file});
    // Same id but level 0 and none of ann's values, so a match below can only come from the
    // server.
    Player newDevice(host->url(), "ann", 0);
    newDevice.records.getData();
    newDevice.settle();
    EXPECT_EQ(newDevice.gameStats.cityName, ann.gameStats.cityName);
    EXPECT_EQ(newDevice.gameStats.getMoney(), 1'000'000'000'000'000);
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of nearly 2 MB.
    EXPECT_TRUE(newDevice.ask<HttpAnswer>(&DataServer::fetchMap, "ann")->text == map);

    newDevice.dataServer.deleteMap("ann");
    newDevice.settle();
    EXPECT_EQ(newDevice.ask<HttpAnswer>(&DataServer::fetchMap, "ann")->text, "null");
    EXPECT_THAT(idsOf(newDevice.ask<Rows>(&DataServer::getLeaderboard, "kq")), IsEmpty());
}

TEST_F(ServerTest, ListsCities) {
    // The score is sent before ann has a city: the board stays empty, yet after the upload the 900
    // counts and puts ann before bob.
    ann.gameStats.score = 900;
    ann.dataServer.updateScore();
    ann.settle();
    const auto board = [&](const char* sort) {
        return idsOf(ann.ask<Rows>(&DataServer::getLeaderboard, sort));
    };
    EXPECT_THAT(board("score"), IsEmpty());

    ann.upload();
    bob.upload();
    for (const char* sort :
         {"kq", "rating", "residential", "happiness", "views", "likes", "net", "ecology"})
        EXPECT_THAT(board(sort), ElementsAre("bob", "ann")) << sort;
    EXPECT_THAT(board("score"), ElementsAre("ann", "bob"));
    // With levels of 10 and 300, kq250 holds only bob and kq750 nobody.
    EXPECT_THAT(board("kq250"), ElementsAre("bob"));
    EXPECT_THAT(board("kq750"), IsEmpty());
    EXPECT_THAT(board("random"), testing::UnorderedElementsAre("ann", "bob"));

    EXPECT_EQ(ann.ask<Rows>(&DataServer::searchLeaderboard, "OBT"),
              (Rows{{"bob", "bobton", 30'000, 300, 30'000, 0, 0, 1.11}}));
    // As a raw LIKE pattern % would match every name, and the quote would end an SQL text; both
    // have to be taken as plain characters.
    for (const char* text : {"%", "' OR 1=1 --"})
        EXPECT_THAT(idsOf(ann.ask<Rows>(&DataServer::searchLeaderboard, text)), IsEmpty());

    EXPECT_THAT(idsOf(ann.ask<Rows>(&DataServer::getFriends)), IsEmpty());
    ann.gameStats.friends = ",'gone','bob'";
    EXPECT_THAT(idsOf(ann.ask<Rows>(&DataServer::getFriends)), ElementsAre("bob"));
}

TEST_F(ServerTest, CountsVisitsLikesAndRatings) {
    ann.upload();
    bob.upload();
    // One device does everything three times: visits add up to 3, likes stay at 1, and ratings all
    // count, two fives and a four, with a mean of 14 / 3 = 4.67.
    for (const int rating : {5, 5, 4}) {
        ann.dataServer.visitMap("bob");
        ann.dataServer.likeMap("bob");
        ann.dataServer.rateMap("bob", rating);
    }
    ann.settle();
    bob.dataServer.visitMap("ann");
    // A like of one's own city must leave the count at 1.
    bob.dataServer.likeMap("bob");
    bob.settle();

    bob.dataServer.getMyStats([](int) {});
    EXPECT_EQ(bob.ask<Ratings>(&DataServer::getRatings, "bob"),
              (Ratings{{{5, 2}, {4, 1}, {3}, {2}, {1}}}));
    EXPECT_EQ(bob.gameStats.myViews, 3);
    EXPECT_EQ(bob.gameStats.myLikes, 1);
    EXPECT_EQ(bob.ask<Rows>(&DataServer::getLeaderboard, "rating")->at(0).value, 4.67);
    EXPECT_EQ(
        bob.ask<Rows>(&DataServer::getVisitsAndLikes, DataServer::Visitors::Views)->at(0).action,
        "1");
    EXPECT_EQ(
        bob.ask<Rows>(&DataServer::getVisitsAndLikes, DataServer::Visitors::Likes)->at(0).action,
        "0");
}

TEST_F(ServerTest, HandsAnAccountsBestCityToAnotherDevice) {
    for (const Provider provider : {Provider::Google, Provider::Apple}) {
        ann.upload();
        bob.upload();
        // Holds in the second round too, when both are already linked with Google: each provider's
        // accounts are separate.
        EXPECT_FALSE(ann.ask<AccountCityRow>(&DataServer::checkForExistingGame, provider))
            << "no account";

        // ann links last, so bob's city is offered because it is the better one, not the latest.
        for (Player* device : {&bob, &ann}) {
            device->gameStats.accountId(provider) = "one account";
            device->dataServer.syncAccount(provider);
            device->settle();
        }
        EXPECT_EQ(
            ann.ask<AccountCityRow>(&DataServer::checkForExistingGame, provider).value().deviceID,
            "bob");
        EXPECT_EQ(ann.ask<LinkedCity>(&DataServer::fetchLinkedCity, "bob", provider).value().record,
                  bob.gameStats.savedRecord);
        EXPECT_EQ(ann.ask<HttpAnswer>(&DataServer::fetchRecord)->text, ann.gameStats.savedRecord);
    }
}

TEST_F(ServerTest, ServesWhatTheOperatorAddsAndKeepsLogs) {
    // Only two reach ann: german is for another language and over has expired.
    sql("INSERT INTO notifications (header, gold, language, expirydate) VALUES ('all', 5, '', ''), "
        "('english', 0, 'en', '2999-01-01'), ('german', 0, 'de', ''), ('over', 0, '', "
        "'2001-01-01')");
    // The zero in the middle would cut the picture short wherever it was treated as a C string.
    sql("INSERT INTO games (name, graphic, picture) VALUES ('Other', 'other', x'ff00d8')");

    const auto news =
        ann.ask<std::vector<NotificationRow>>(&DataServer::getSystemNotifications).value();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].header, "english");
    EXPECT_EQ(news[1].gold, 5);
    const GameRow game = ann.ask<std::vector<GameRow>>(&DataServer::getGames).value().at(0);
    EXPECT_EQ(readFile(ann.ask<std::filesystem::path>(&DataServer::getGamePicture, game).value()),
              std::string("\xff\0\xd8", 3));
    for (const WebPage page : {WebPage::Help, WebPage::Faq, WebPage::WhatsNew, WebPage::Privacy})
        EXPECT_THAT(ann.send({.url = ann.dataServer.address(page)}).text,
                    testing::HasSubstr("<h1>"));

    // Two overlapping ranges must still get the plain page from its start, not a multipart answer.
    EXPECT_THAT(
        ann.send({.url = host->url() + "/privacy.htm", .headers = {{"Range", "bytes=0-,0-"}}}).text,
        testing::StartsWith("<!DOCTYPE"));

    ann.dataServer.getTime();
    ann.dataServer.logEvent("it's 100%");
    ann.dataServer.logError(std::string(9000, 'e'));
    ann.dataServer.logBuilding("r1", 1500, 0);
    ann.settle();
    EXPECT_GT(ann.gameStats.gameTime, test::CoreRig::epoch);
    const Json logs = sql("SELECT text FROM logs ORDER BY kind");
    EXPECT_EQ(logs.at(0)["text"], "r1 for 1500 money and 0 gold");
    EXPECT_THAT(logs.at(2)["text"].get<std::string>(), testing::EndsWith("] it's 100%"));
}

TEST_F(ServerTest, RefusesBadRequestsAndChangesNothing) {
    ann.upload();
    const auto content = [&] {
        Json tables;
        for (const std::string table : {"cities", "saves", "visits", "ratings", "logs"})
            tables.push_back(sql("SELECT * FROM " + table));
        return tables;
    };
    const Json before = content();

    struct Case {
        int status;
        std::string target;
        // No body and an empty body are different: delete.php without one gets as far as the hash
        // check, with an empty one it is a 405.
        std::optional<std::string> body;
        std::string device = "ann";
        // Made from the device declared above it, so a row that names only a device has the right
        // hash and is refused for some other reason.
        std::string hash = md5Hex(device);
    };
    const std::string summary = "&name=x&res=1&com=1&xp=1&lev=1&hap=1&net=1&mon=1&gol=1&eco=1&ind=1"
                                "&ver=1&gpid=0&appleid=0&rating=0&pla=Win";
    const Case cases[] = {
        {403, "delete.php", {}, "ann", md5Hex("bob")},
        {403, "getleaderboard.php?sort=kq", {}, "ann", "x"},
        {400, "delete.php", {}, "ann' OR '1"},
        {403, "set.php", "did=ann" + summary, "bob"},
        {400, "set.php", "did=bob&name=x", "bob"},
        {400, "set.php", "did=ann&lev=nan" + summary},
        {400, "set.php", "did=ann" + summary + "&data={}"},
        {400, "set.php", "did=ann" + summary + R"(&data={}&map=[["50")"},
        {400, "set.php",
         "did=ann" + summary + "&data={}&map=" + std::string(100'000, '[') +
             std::string(100'000, ']')},
        {413, "logevent.php", "device=d&event=" + std::string(66'000, 'e')},
        {400, "getfriends.php", "&t=1&ids='a') OR 1=1 --"},
        {400, "getfriends.php", "&t=1&ids='"},
        {400, "getleaderboard.php?sort=xp;DROP"},
        {400, "lograting.php?rating=6&did=ann"},
        {400, "logvisitlike.php?action=burn&did=bob"},
        {404, "logvisitlike.php?action=like&did=ann", {}, "nobody"},
        {404, "logvisitlike.php?action=like&did=ghost"},
        {404, "logvisitlike.php?action=view&did=ghost"},
        {405, "set.php?did=ann" + summary},
        {405, "delete.php", ""},
        {404, "other.php"},
    };
    for (const Case& row : cases) {
        const HttpAnswer answer = ann.send({.url = host->url() + "/veverirudede2/php/" + row.target,
                                            .headers = {{"device", row.device}, {"hash", row.hash}},
                                            .body = row.body});
        EXPECT_EQ(answer.text, "status " + std::to_string(row.status))
            << row.target << " " << left(row.body.value_or(""), 200);
    }
    EXPECT_EQ(content(), before);
}

TEST_F(ServerTest, KeepsOnlyCitiesThatTheGameLoads) {
    const auto nested = [](int depth) {
        std::string record;
        for (int i = 0; i < depth; ++i)
            record += R"({"a":)";
        return record + "1" + std::string(static_cast<std::size_t>(depth), '}');
    };
    const auto map = [](std::size_t columns, std::size_t side) {
        return Json(columns, Json(side, "47,1")).dump();
    };
    const std::string tenByTen = map(10, 10);
    Json ragged = Json::parse(tenByTen);
    ragged[3].erase(0);
    Json numbers = Json::parse(tenByTen);
    numbers[1][1] = 47;

    struct Case {
        std::string record;
        std::string map;
        const char* what;
    };
    // The first two are to be saved and the rest refused. The largest map has to be the last one
    // that loads, because the check after the loop expects it in the database.
    const Case cases[] = {
        {nested(32), tenByTen, "the deepest record"},
        {"{}", map(400, 400), "the largest map"},
        {nested(33), tenByTen, "a record too deep"},
        {nested(400'000), tenByTen, "a record far too deep"},
        {"[]", tenByTen, "a record that is not an object"},
        {"{\"name\":\"\xff\"}", tenByTen, "a record that is not UTF-8"},
        {"{}", map(15, 15), "a side that is not whole land areas"},
        {"{}", map(410, 410), "a map too large"},
        {"{}", map(10, 20), "a map that is not square"},
        {"{}", ragged.dump(), "a column too short"},
        {"{}", "[[" + tenByTen + "]]", "a map too deep"},
    };
    const auto saves = [&] { return sql("SELECT * FROM saves"); };
    for (const Case& row : cases) {
        const Json before = saves();
        // The game's own loading code decides what is expected, so the server's limits cannot
        // drift from the game's unnoticed in these cases.
        const bool loads =
            parseJson(row.record).is_object() && SavedMap::fromJson(parseJson(row.map));
        const std::string body = Form::body()
                                     .add("did", "ann")
                                     .add("name", "x")
                                     .add("res", 1)
                                     .add("com", 1)
                                     .add("xp", 1)
                                     .add("lev", 10)
                                     .add("hap", 1)
                                     .add("net", 1)
                                     .add("mon", 1)
                                     .add("gol", 1)
                                     .add("eco", 1)
                                     .add("ind", 1)
                                     .add("ver", 1)
                                     .add("gpid", "0")
                                     .add("appleid", "0")
                                     .add("rating", 0)
                                     .add("pla", "Win")
                                     .add("data", row.record)
                                     .add("map", row.map)
                                     .text();
        const HttpAnswer answer = ann.send({.url = host->url() + "/veverirudede2/php/set.php",
                                            .headers = {{"device", "ann"}, {"hash", md5Hex("ann")}},
                                            .body = body});
        EXPECT_EQ(answer.isError, !loads) << row.what;
        if (!loads) {
            EXPECT_EQ(saves(), before) << row.what;
        }
    }
    EXPECT_EQ(ann.ask<HttpAnswer>(&DataServer::fetchMap, "ann")->text, map(400, 400));
}

TEST_F(ServerTest, SpeaksOnlyTlsWithACertificate) {
    ann.upload();
    const auto pem = folder.path() / "own.pem";
    writeOwnCertificate(pem);
    host.emplace(server::Options{.database = file, .certificate = pem});
    ASSERT_THAT(host->url(), testing::StartsWith("https://127.0.0.1:"));
    const int port = std::stoi(split(host->url(), ":").back());
    const httplib::Headers headers{{"device", "ann"}, {"hash", md5Hex("ann")}};
    const std::string board = "/veverirudede2/php/getleaderboard.php?sort=kq";

    httplib::SSLClient trusting("127.0.0.1", port);
    // The certificate is its own authority, so naming its file as the CA is enough for a full
    // check.
    trusting.set_ca_cert_path(pem.c_str());
    trusting.enable_server_certificate_verification(true);
    const auto answer = trusting.Get(board, headers);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_THAT(answer->body, testing::HasSubstr(R"("deviceid":"ann")"));

    // Plain HTTP on the TLS port gets no answer at all, which httplib reports as an empty result.
    EXPECT_FALSE(httplib::Client("127.0.0.1", port).Get(board, headers));
    // The game trusts only what the system does.
    EXPECT_TRUE(ann.send({.url = host->url() + board}).isError);
}

TEST_F(ServerTest, DoesNotStartWithWhatItCannotUse) {
    // host keeps this port for the whole test, so a second server cannot have it.
    const int takenPort = std::stoi(split(host->url(), ":").back());
    // Neither a database nor a certificate, so it serves for both cases.
    ASSERT_TRUE(replaceFile(folder.path() / "junk", std::string(500, 'x')));
    const server::Options cases[] = {{.database = file, .port = takenPort},
                                     {.database = folder.path() / "junk"},
                                     {.database = folder.path() / "no" / "folder"},
                                     {.database = file, .certificate = folder.path() / "junk"}};
    for (const server::Options& options : cases)
        EXPECT_THROW(server::Server{options}, std::runtime_error);
}

}  // namespace
}  // namespace varnholt
