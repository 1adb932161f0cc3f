#include "support/driver/driver.h"

#include "app/game.h"
#include "core/record/recordkeys.h"
#include "platform/services/codings.h"
#include "support/folders.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace varnholt::test {

namespace {

constexpr Millis patience = 120s;
/// The real time that a request gets to finish within its frame. After that, as against a server
/// that hangs, the game runs on at about its true speed.
constexpr Millis firstNetworkWait = 2s;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
}

}  // namespace

bool Arguments::isEmpty() const {
    return trimmed(left).empty();
}

std::string Arguments::word() {
    left = trimmed(left);
    const std::string_view first = left.substr(0, left.find(' '));
    if (first.empty())
        throw std::runtime_error("an argument is missing");
    left.remove_prefix(first.size());
    return std::string(first);
}

double Arguments::number() {
    const std::string text = word();
    const auto value = parseNumber(text);
    if (!value)
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return *value;
}

std::string Arguments::rest() {
    std::string text(trimmed(std::exchange(left, {})));
    replaceAll(text, "\\n", "\n");
    return text;
}

struct Driver::Run {
    Run(const RunOptions& options, std::vector<std::string>& failures, bool waitsForDecoding)
        : platform(options.services, options.window) {
        platform.display.setWaitsForDecoding(waitsForDecoding);
        scope.listen(platform.services.scheduler.failed,
                     [&failures](const std::string& text) { failures.push_back(text); });
        game.emplace(platform, options);
    }

    Platform platform;
    Scope scope{platform.services.scheduler};
    std::optional<Game> game;
    bool isServerSlow = false;
};

Driver::Driver(RunOptions options) : options(std::move(options)) {
    for (const auto add : {addInputCommands, addMapCommands, addMiniGameCommands, addMonkeyCommands,
                           addOnlineCommands, addRunCommands, addSightCommands, addStateCommands})
        add(commands);
}

Driver::~Driver() = default;

Json Driver::execute(std::string_view line) try {
    const std::string expanded = withTranslation(withMemory(line));
    Arguments arguments(expanded);
    Json answer{{"ok", true}};
    if (arguments.isEmpty() || trimmed(line).starts_with('#'))
        return answer;

    const std::string name = arguments.word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw std::runtime_error(fmt::format("no such command: {}", name));
    command->second(*this, arguments, answer);
    return answer;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

void Driver::run(std::string_view line) {
    const Json answer = execute(line);
    if (answer["ok"] == false)
        throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].get<std::string>()));
}

void Driver::runScript(const std::string& name) {
    const auto script = readFile(sourceFolder() / "tests/play" / name);
    if (!script)
        throw std::runtime_error(fmt::format("no such script: {}", name));
    std::istringstream lines(*script);
    int number = 1;
    try {
        for (std::string line; std::getline(lines, line); ++number)
            run(line);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", name, number, error.what()));
    }
}

Platform& Driver::platform() {
    if (!running)
        running = std::make_unique<Run>(options, caught, waitsForDecoding);
    return running->platform;
}

Game& Driver::game() {
    platform();
    return *running->game;
}

void Driver::stop() {
    if (!running)
        return;
    missedEarlier = missing();
    if (options.services.epoch)
        *options.services.epoch += std::lround(platform().services.scheduler.now() / 1s);
    running.reset();
}

void Driver::step(const Action& feedInput) {
    Http& http = platform().services.http;
    running->isServerSlow =
        !http.waitForTransfers(running->isServerSlow ? frameTime : firstNetworkWait);
    platform().step(feedInput);
    if (afterEachFrame)
        afterEachFrame();
}

void Driver::wait(Millis span) {
    for (Millis waited{0}; waited + 1us < span; waited += frameTime)
        step();
}

void Driver::waitUntil(const std::function<bool()>& isSo, const std::string& what) {
    for (Millis waited{0}; !isSo(); waited += 100ms) {
        if (waited > patience)
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        wait(100ms);
    }
}

void Driver::touch(int id, TouchPhase phase, Vec2 position) {
    step([&] { display().input().touch(id, phase, position); });
}

void Driver::tap(Vec2 position) {
    touch(0, TouchPhase::Began, position);
    touch(0, TouchPhase::Ended, position);
}

std::set<std::string> Driver::missing() {
    std::set<std::string> all = missedEarlier;
    if (running) {
        all.merge(std::set(platform().services.files.missing()));
        all.merge(std::set(game().context().language.missingKeys()));
    }
    return all;
}

Json Driver::state() {
    const GameContext& context = game().context();
    Json record = writeKeys(context.gameStats, context.goals);
    record["loaded"] = context.gameStats.loaded;
    record["myMap"] = context.gameStats.myMap;
    Json all{{"record", std::move(record)},
             {"overlay", context.scenes.activeScene()},
             {"failures", caught},
             {"missing", missing()},
             {"opened", context.services.device.opened()},
             {"exiting", platform().isExiting()},
             {"objects", display().nodeCount()},
             {"timers", context.services.scheduler.timerCount()},
             {"transitions", context.services.scheduler.animationCount()},
             {"textureBytes", display().renderStats().textureBytes},
             {"textures", display().renderStats().textures},
             {"memory", context.services.device.memoryInUse()}};
    all.update(mapState());
    return all;
}

std::string Driver::withMemory(std::string_view line) const {
    std::string text(line);
    // Backwards, so that a name is tried before a shorter one that it begins with.
    for (auto kept = memory.rbegin(); kept != memory.rend(); ++kept)
        replaceAll(text, "$" + kept->first, kept->second);
    return text;
}

std::string Driver::withTranslation(const std::string& line) {
    const std::size_t blank = line.find(' ');
    if (blank == line.npos || line.compare(blank, 2, " @") != 0 || line.starts_with('#'))
        return line;
    const std::vector<std::string> parts = split(Arguments(line.substr(blank + 2)).rest(), "|");
    return line.substr(0, blank + 1) +
           game().context().language.translate(parts.front(), parts.back());
}

RunOptions headlessOptions(const std::filesystem::path& home) {
    RunOptions options;
    options.services.resources = resourceFolder();
    options.services.home = home;
    options.services.pictures.clear();
    options.services.locale = "en";
    options.services.seed = 1;
    options.services.epoch = 1'750'000'000;  // a day in June, so no present lies about
    options.services.isHeadless = true;
    options.console = {};
    return options;
}

}  // namespace varnholt::test
