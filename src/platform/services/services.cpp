/*
 * Builds every service from one set of options, handing the shared scheduler and files to those
 * that need them.
 */
#include "platform/services/services.h"

namespace varnholt {

namespace {

std::uint64_t freshSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// Members are built in the header's order, so `scheduler` and `files` must stay declared above the
// members that take them.
Services::Services(const ServiceOptions& options)
    : options(options), random(options.seed.value_or(freshSeed())),
      files(options.resources, options.home, options.pictures), clock(scheduler, options.epoch),
      device({.store = options.store,
              .isOnline = !options.server.empty(),
              .isHeadless = options.isHeadless,
              .locale = options.locale}),
      http(scheduler), audio(scheduler, files, !options.isHeadless),
      googleSignIn(scheduler, options.account), appleSignIn(scheduler, options.account),
      adverts(scheduler) {}

}  // namespace varnholt
