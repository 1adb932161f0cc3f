#include "platform/services/device.h"

#include "platform/services/codings.h"
#include "platform/services/files.h"
#include "platform/services/utf8.h"

#include <SDL_misc.h>
#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace varnholt {

namespace {

std::string userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "";
}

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

}  // namespace

Device::Device(const DeviceOptions& options)
    : store(options.store), isOnline(options.isOnline), isHeadless(options.isHeadless),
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
    const auto pages = std::strtoull(figures.c_str() + figures.find(' ') + 1, nullptr, 10);
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool Device::openURL(std::string_view address) {
    if (!mayOpen(address))
        return false;
    addresses.emplace_back(address);
    // SDL starts xdg-open with the address as its one argument; no shell reads it.
    return isHeadless || SDL_OpenURL(addresses.back().c_str()) == 0;
}

bool Device::openFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path found = std::filesystem::canonical(file, error);
    if (error || !std::filesystem::is_regular_file(found, error))
        return false;
    addresses.push_back("file://" + percentEncode(found.string(), "/"));
    return isHeadless || SDL_OpenURL(addresses.back().c_str()) == 0;
}

bool Device::composeMail(std::string_view to, std::string_view subject, std::string_view body) {
    return openURL(fmt::format("mailto:{}?subject={}&body={}", percentEncode(to, "@"),
                               percentEncode(subject), percentEncode(body)));
}

void Device::requestReview(std::string_view storeAppID) {
    addresses.push_back(fmt::format("review:{}", storeAppID));
}

}  // namespace varnholt
