/*
 * Reports facts about the system and hands addresses to the desktop through a separate opener
 * program. An address is checked, recorded and then passed to a child process that nobody waits
 * for. Success at that point means only that the address was accepted. `poll` later collects the
 * children that have ended and signals failure, so it has to be called regularly.
 */
#include "platform/services/device.h"

#include "platform/services/codings.h"
#include "platform/services/files.h"
#include "platform/services/utf8.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace varnholt {

namespace {

// The first variable that is set and not empty wins, in the order in which POSIX ranks them for
// messages.
std::string userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "";
}

// "pt_BR.UTF-8" is cut at the underscore to "pt". "C", "POSIX" and an empty locale leave no code
// of two or three letters and fall back to "en".
std::string languageOf(const std::string& locale) {
    const std::string code = utf8::lower(locale.substr(0, locale.find_first_of("_-.@")));
    return code.size() == 2 || code.size() == 3 ? code : "en";
}

utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

bool mayOpen(std::string_view address) {
    constexpr std::array schemes{"http://", "https://", "mailto:"};
    const std::string lowered = utf8::lower(address);
    return std::ranges::any_of(schemes, [&](auto scheme) { return lowered.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

/// Starts `program` with the address as its one argument; no shell reads it. What it writes goes
/// nowhere: the game tells the player itself when nothing could open the address.
std::optional<pid_t> startProgram(const std::string& program, const std::string& address) {
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    // The argument array needs writable characters, so both texts are copied; the copies must live
    // until the spawn call returns.
    std::string first = program;
    std::string second = address;
    std::array<char*, 3> arguments{first.data(), second.data(), nullptr};
    pid_t child = 0;
    // `posix_spawnp` searches PATH and returns the error number itself instead of setting `errno`.
    const int error =
        posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

}  // namespace

Device::Device(const DeviceOptions& options)
    : store(options.store), isOnline(options.isOnline), isHeadless(options.isHeadless),
      opener(options.opener),
      languageCode(languageOf(options.locale.empty() ? userLocale() : options.locale)) {}

std::string_view Device::storeName() const {
    return _isGoogle ? "google" : _isIOS ? "apple" : _isAmazon ? "amazon" : "none";
}

std::string_view Device::platformName() const {
    return _isAndroid ? "Android" : _isIOS ? "iPhone OS" : "Linux";
}

std::string Device::platformVersion() const {
    return systemNames().release;
}

std::string Device::model() const {
    return "Desktop";
}

std::string Device::architecture() const {
    return systemNames().machine;
}

std::size_t Device::memoryInUse() const {
    // The second figure counts the resident pages.
    const std::string figures = readFile("/proc/self/statm").value_or("0 0");
    // Parsing starts after the first blank and stops at the next: "1200 300 40" gives 300 pages,
    // which at 4096 bytes each is 1228800. The fallback "0 0" gives 0.
    const auto pages = std::strtoull(figures.c_str() + figures.find(' ') + 1, nullptr, 10);
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool Device::openURL(std::string_view address) {
    if (!mayOpen(address))
        return false;
    // Recorded before anything is started, so a headless run lists the address as well.
    addresses.emplace_back(address);
    return hand(addresses.back());
}

bool Device::openFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path found = std::filesystem::canonical(file, error);
    if (error || !std::filesystem::is_regular_file(found, error))
        return false;
    addresses.push_back("file://" + percentEncode(found.string(), "/"));
    return hand(addresses.back());
}

/// The opener may yet find no program for the address, or not start at all: `poll` tells.
bool Device::hand(const std::string& address) {
    if (isHeadless)
        return true;
    if (const auto child = startProgram(opener, address))
        running.push_back(*child);
    else
        hasFailed = true;
    return true;
}

void Device::poll() {
    // `waitpid` returns 0 for a child that is still running, which stays in the list for the next
    // call. One that has ended is reaped here, so it does not linger as a zombie.
    std::erase_if(running, [this](pid_t child) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) != child)
            return false;
        // An opener killed by a signal counts as failed, just like one with a nonzero exit status.
        hasFailed = hasFailed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        return true;
    });
    // The flag is cleared before the signal goes out, so several failures in one call are told
    // once, and a failure caused by a listener is kept for the next call.
    if (std::exchange(hasFailed, false))
        cannotOpen.emit();
}

bool Device::composeMail(std::string_view to, std::string_view subject, std::string_view body) {
    // Encoding the parts keeps an "&" or "?" in the subject or body from starting a new field.
    return openURL(fmt::format("mailto:{}?subject={}&body={}", percentEncode(to, "@"),
                               percentEncode(subject), percentEncode(body)));
}

void Device::requestReview(std::string_view storeAppID) {
    addresses.push_back(fmt::format("review:{}", storeAppID));
}

}  // namespace varnholt
