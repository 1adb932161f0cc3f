#pragma once

namespace varnholt {

class Account;
class AdManager;
class Catalogue;
class Console;
class DataServer;
class Display;
class Language;
class Platform;
class RecordStore;
class SavedFiles;
class SceneManager;
class Sfx;
struct GameStats;
struct GoalTables;
struct Services;

namespace ui {
class Kit;
}

/// What a scene or an overlay is handed: the objects below the city, which last for the whole run.
/// Rules and widgets take only the members that they use.
struct GameContext {
    Platform& platform;
    Services& services;
    Display& display;
    const Console& console;
    /// A debug run, in which failures are not caught.
    bool _debug;

    GameStats& gameStats;
    Catalogue& catalogue;
    const GoalTables& goals;
    SavedFiles& savedFiles;
    RecordStore& recordStore;
    DataServer& dataServer;

    Language& language;
    Sfx& sfx;
    AdManager& adManager;
    Account& gp;
    Account& apple;

    const ui::Kit& kit;
    SceneManager& scenes;
};

}  // namespace varnholt
