/*
 * Builds the parts that the game shares, hands them to one another and gathers them in `context`.
 * The constructor also connects signals to the display's language and to message boxes. `load`
 * comes afterwards: it starts the records and the sound, fills the tables and only then gets the
 * player's data.
 */
#include "app/foundation.h"

#include "platform/platform.h"
#include "utils/ui/dialog.h"

#include <nlohmann/json.hpp>

namespace varnholt {

// Members are initialised in the order of their declaration, whatever the order here, so a part
// that uses another while it is built must be declared after it. `output` has been moved from once
// `console` exists; the others are given the member. `catalogue` and `goals` are still without
// their data and are filled by `loadTables`.
Foundation::Foundation(Platform& platform, Console output, bool debug)
    : console(std::move(output)),
      language(platform.services.options.resources / "data/languages", console),
      savedFiles(platform.services.files, gameStats, console),
      dataServer(platform.services, gameStats, catalogue, console),
      recordStore(platform.services, gameStats, savedFiles, dataServer, catalogue, goals, language,
                  console),
      sfx(platform.services, gameStats), adManager(platform.services, gameStats, console),
      gp(Provider::Google, platform.services, gameStats, dataServer, console),
      apple(Provider::Apple, platform.services, gameStats, dataServer, console),
      assetsManager(platform.display.library(), platform.services.files, console),
      kit(platform.display, assetsManager, language), context{.platform = platform,
                                                              .services = platform.services,
                                                              .display = platform.display,
                                                              .console = console,
                                                              ._debug = debug,
                                                              .gameStats = gameStats,
                                                              .catalogue = catalogue,
                                                              .goals = goals,
                                                              .savedFiles = savedFiles,
                                                              .recordStore = recordStore,
                                                              .dataServer = dataServer,
                                                              .language = language,
                                                              .sfx = sfx,
                                                              .adManager = adManager,
                                                              .gp = gp,
                                                              .apple = apple,
                                                              .kit = kit,
                                                              .scenes = scenes},
      scenes(platform.display, gameStats), scope(platform.services.scheduler) {
    scope.listen(language.changed, [this] { context.display.setLanguage(language.getLanguage()); });
    // The texts are translated when the signal comes, not when the listener is set up, so they
    // follow a change of language.
    scope.listen(dataServer.noConnection, [this] {
        ui::msgbox(kit, scope,
                   {.title = kit.translate("no connection"),
                    .message = kit.translate("could not connect to the internet")});
    });
    // Said once a run: the next page would meet the same desktop.
    scope.listen(context.services.device.cannotOpen, [this] {
        // `exchange` sets the flag and gives its old value: false the first time, which lets the
        // message through, and true from then on.
        if (std::exchange(hasToldOfNoBrowser, true))
            return;
        console.print("no browser or mail program could be started");
        ui::msgbox(kit, scope,
                   {.title = kit.translate("page not opened"),
                    .message = kit.translate(
                        "no web browser or mail program could be started on this computer.")});
    });
    scope.listen(adManager.unavailable, [this] {
        ui::msgbox(kit, scope,
                   {.title = kit.translate("free gold"),
                    .message = kit.translate("sorry an ad is not available at this time")});
    });
}

// False means that a table could not be read. The records and the sound have been started by then,
// but `getData` has not run.
bool Foundation::load() {
    recordStore.init();
    sfx.init();
    // A missing sound device is only reported; loading goes on.
    if (context.services.audio.isWithoutDevice())
        console.print("no sound device: playing without sound");
    gameStats.language = language.setDeviceLanguage(context.services.device.language());
    if (!loadTables())
        return false;
    // Comes after the tables, since the record store was given `catalogue` and `goals` when it was
    // built.
    recordStore.getData();
    return true;
}

bool Foundation::loadTables() {
    auto buildings = Catalogue::fromJson(savedFiles.load("data/buildings.json"));
    auto tables = GoalTables::fromJson(savedFiles.load("data/goals.json"));
    // Both are parsed before either is stored, so a failure in one leaves the old pair in place,
    // never a mixture.
    if (!buildings || !tables)
        return false;
    // Assigned into the existing object, not put in place of it: the data server, the record store
    // and `context` were given this very member in the constructor.
    catalogue = std::move(*buildings);
    goals = std::move(*tables);
    return true;
}

}  // namespace varnholt
