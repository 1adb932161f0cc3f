/*
 * Adds the commands that set up what the game meets outside itself: a server, its database, a home
 * folder and a store. All but sql change the service options, and so must come before the game
 * starts.
 */
#include "server/database.h"
#include "server/server.h"
#include "support/driver/driver.h"
#include "support/folders.h"

namespace varnholt::test {

namespace {

/// What lies outside the game, and lasts as long as the driver.
struct Network {
    // Declared first, as the database path is built from it, and so destroyed last, after the
    // server.
    TempFolder folder;
    std::filesystem::path database = folder.path() / "cities.db";
    std::optional<server::Server> server;
};

ServiceOptions& optionsOf(Driver& driver) {
    if (driver.isRunning())
        throw std::runtime_error("this is set before the game starts");
    return driver.options.services;
}

void store(Driver& driver, Arguments& arguments, Json&) {
    const std::map<std::string, Store> stores{
        {"google", Store::Google}, {"ios", Store::Ios}, {"amazon", Store::Amazon}};
    ServiceOptions& options = optionsOf(driver);
    options.store = stores.at(arguments.word());
    options.account = arguments.isEmpty() ? std::nullopt : std::optional(arguments.word());
}

}  // namespace

void addOnlineCommands(Driver::Commands& commands) {
    // Each command that captures this shares it, so folder and server live until the last of those
    // commands is gone.
    const auto network = std::make_shared<Network>();
    commands["server"] = [network](Driver& driver, Arguments&, Json&) {
        ServiceOptions& options = optionsOf(driver);
        options.server = network->server.emplace(server::Options{network->database}).url();
    };
    commands["sql"] = [network](Driver&, Arguments& arguments, Json& answer) {
        // Opens the server's own file, without going through the server.
        answer["rows"] = server::Database(network->database).query(arguments.rest());
    };
    commands["home"] = [network](Driver& driver, Arguments& arguments, Json&) {
        optionsOf(driver).home = network->folder.path() / arguments.word();
    };
    commands["store"] = store;
}

}  // namespace varnholt::test
