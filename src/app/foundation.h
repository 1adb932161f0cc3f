#pragma once

#include "core/catalogue.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "core/goals.h"
#include "core/record/recordstore.h"
#include "core/savedfiles.h"
#include "core/server/dataserver.h"
#include "utils/account.h"
#include "utils/admanager.h"
#include "utils/gamecontext.h"
#include "utils/sfx.h"
#include "utils/ui/kit.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

/// Owns and wires the objects that a GameContext refers to. Each member may use those above it.
class Foundation {
public:
    /// Nothing of the player's is read before `load`.
    Foundation(Platform& platform, Console console, bool debug);

    /// Reads the sounds, the language, the catalogue, the goals and the saved record. False, with
    /// the record untouched, when the catalogue or the goals cannot be read.
    [[nodiscard]] bool load();

    Console console;
    GameStats gameStats;
    Catalogue catalogue;
    GoalTables goals;
    Language language;
    SavedFiles savedFiles;
    DataServer dataServer;
    RecordStore recordStore;
    Sfx sfx;
    AdManager adManager;
    Account gp;
    Account apple;
    AssetsManager assetsManager;
    ui::Kit kit;
    /// It comes before `scenes` so that it outlives the overlay, which holds on to it.
    GameContext context;
    SceneManager scenes;

private:
    bool loadTables();

    Scope scope;
    bool hasToldOfNoBrowser = false;
};

}  // namespace varnholt
