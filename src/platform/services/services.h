#pragma once

#include "platform/random.h"
#include "platform/services/advertnetwork.h"
#include "platform/services/audio.h"
#include "platform/services/clock.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/http.h"
#include "platform/services/signin.h"

namespace varnholt {

struct ServiceOptions {
    std::filesystem::path resources;
    std::filesystem::path home;
    /// Empty: a folder in the home.
    std::filesystem::path pictures;
    /// The two hosts, such as "https://example.org". The device is online when `server` is named.
    std::string server;
    std::string site;
    Store store = Store::None;
    std::optional<std::string> account;
    /// Empty: the user's own.
    std::string locale;
    /// With both set, a run repeats.
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> epoch;
    /// No sound is heard and no other program is started.
    bool isHeadless = true;
};

/// Everything of the platform that needs no window.
struct Services {
    /// Throws std::runtime_error when the folders cannot be used; see Files.
    explicit Services(const ServiceOptions& options);

    /// Delivers network answers; once a frame, between `beginFrame` and `runFrame`.
    void poll() {
        http.poll();
        device.poll();
    }

    const ServiceOptions options;
    Scheduler scheduler;
    Random random;
    Files files;
    Clock clock;
    Device device;
    Http http;
    Audio audio;
    LocalSignIn googleSignIn;
    LocalSignIn appleSignIn;
    LocalAdvertNetwork adverts;
};

}  // namespace varnholt
