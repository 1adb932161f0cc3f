#pragma once

#include "app/options.h"
#include "core/json.h"

namespace varnholt {
class Game;
struct LevelContext;
enum class UiMode : unsigned char;
}  // namespace varnholt

namespace varnholt::test {

/// The words after a command. Reading one that is not there, or not a number, fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view line) : left(line) {}

    bool isEmpty() const;
    std::string word();
    double number();
    int whole() { return static_cast<int>(number()); }
    Vec2 point() { return {number(), number()}; }
    /// All that is left, with \n as a line break.
    std::string rest();

private:
    std::string_view left;
};

/// The real game off screen, on a virtual clock, moved by commands; docs/driver.md lists them.
class Driver {
public:
    /// Adds what it has to say to `answer`, and throws to fail.
    using Command = std::function<void(Driver& driver, Arguments& arguments, Json& answer)>;
    using Commands = std::map<std::string, Command, std::less<>>;

    /// The game starts at the first command that needs it, so `options` can still be changed.
    explicit Driver(RunOptions options);
    ~Driver();

    /// Runs one line and gives its answer, with "ok" and perhaps "error".
    Json execute(std::string_view line);
    /// Throws when the line fails.
    void run(std::string_view line);
    /// Runs a file of tests/play, up to the first line that fails.
    void runScript(const std::string& name);

    Platform& platform();
    Display& display() { return platform().display; }
    Game& game();
    /// Throws before the map scene is entered.
    LevelContext& level();
    bool isRunning() const { return running != nullptr; }
    /// Ends the game without saving; the next command starts it again, at the time that it was.
    void stop();

    void step(const Action& feedInput = {});
    void wait(Millis span);
    /// Fails with `what` when that takes more than two minutes of game time.
    void waitUntil(const std::function<bool()>& isSo, const std::string& what);
    void touch(int id, TouchPhase phase, Vec2 position);
    void tap(Vec2 position);

    /// Of all games so far.
    const std::vector<std::string>& failures() const { return caught; }
    std::set<std::string> missing();
    Json state();
    /// Of a tile as it stands, or as the saved file holds it (null without a file).
    Json tileState(int x, int y, bool asSaved);

    RunOptions options;
    /// Runs after each frame that the driver plays, as long as it is set.
    Action afterEachFrame;
    /// What `remember` has kept; "$name" in a line stands for it.
    std::map<std::string, std::string> memory;
    /// Where `stop` puts its pictures; it takes none while this is empty.
    std::filesystem::path album;
    /// Drawing waits for the pictures that are being decoded ahead, so that the same run draws
    /// the same pixels; from the next start of the game. A benchmark of the game's own frames
    /// turns it off.
    bool waitsForDecoding = true;
    bool isClosed = false;

private:
    struct Run;

    Json mapState();
    std::string withMemory(std::string_view line) const;
    /// "press @KEY" and "press @KEY|VALUE" stand for the text in the game's language.
    std::string withTranslation(const std::string& line);

    Commands commands;
    std::vector<std::string> caught;
    std::set<std::string> missedEarlier;
    std::unique_ptr<Run> running;
};

/// As the driver runs the game: headless, in English, with a fixed seed and date.
RunOptions headlessOptions(const std::filesystem::path& home);

/// The name that `state` gives a mode.
const char* modeName(UiMode mode);
/// The name that `see` gives the picture of a round button, such as "build".
std::string iconPicture(std::string_view icon);

// Each file of commands has one of these.
void addInputCommands(Driver::Commands& commands);
void addMapCommands(Driver::Commands& commands);
void addMiniGameCommands(Driver::Commands& commands);
void addMonkeyCommands(Driver::Commands& commands);
void addOnlineCommands(Driver::Commands& commands);
void addRunCommands(Driver::Commands& commands);
void addSightCommands(Driver::Commands& commands);
void addStateCommands(Driver::Commands& commands);

}  // namespace varnholt::test
