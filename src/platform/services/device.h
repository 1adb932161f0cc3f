#pragma once

#include "platform/events.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// The store whose build the game behaves as; None is the desktop build.
enum class Store { None, Google, Ios, Amazon };

struct DeviceOptions {
    Store store = Store::None;
    bool isOnline = false;
    /// Nothing is opened outside the game.
    bool isHeadless = true;
    /// A locale name such as "pt_BR.UTF-8"; empty for the user's own.
    std::string locale;
    /// The program that hands an address to the desktop's browser or mail program.
    std::string opener = "xdg-open";
};

/// Facts about the machine and the build, and the doors to other programs.
class Device {
public:
    explicit Device(const DeviceOptions& options = {});

    const Store store;
    const bool _isSim = store == Store::None;
    const bool _isGoogle = store == Store::Google;
    const bool _isAmazon = store == Store::Amazon;
    const bool _isIOS = store == Store::Ios;
    const bool _isAndroid = _isGoogle || _isAmazon;
    const bool _isHD = true;

    /// The connection status.
    bool isOnline = false;

    /// "google", "apple", "amazon" or "none".
    std::string_view storeName() const;
    /// "Linux", or "Android" or "iPhone OS" in a store's build.
    std::string_view platformName() const;
    std::string platformVersion() const;
    std::string model() const;
    std::string architecture() const;
    /// The lower-case language code of the locale, such as "pt"; "en" when it names none.
    const std::string& language() const { return languageCode; }
    /// Bytes of memory that the game occupies.
    std::size_t memoryInUse() const;

    /// Hands an http, https or mailto address to the desktop. False for any other. Whether the
    /// desktop could open it is known later: see `cannotOpen`.
    bool openURL(std::string_view address);
    /// Hands a file that the game carries to the desktop, as a file address. False when it is
    /// not there.
    bool openFile(const std::filesystem::path& file);
    bool composeMail(std::string_view to, std::string_view subject, std::string_view body);
    /// Asks for the store's review prompt. No store is reached: the request is only recorded.
    void requestReview(std::string_view storeAppID);
    /// Every address opened so far; a review prompt is "review:" and the identifier.
    const std::vector<std::string>& opened() const { return addresses; }

    /// Learns how the desktop fared with the addresses handed to it; once a frame.
    void poll();

    Signal<> lowMemory;
    /// No browser or mail program could open an address.
    Signal<> cannotOpen;

private:
    bool hand(const std::string& address);

    bool isHeadless;
    std::string opener;
    std::string languageCode;
    std::vector<std::string> addresses;
    /// The openers that have not yet ended.
    std::vector<pid_t> running;
    bool hasFailed = false;
};

}  // namespace varnholt
