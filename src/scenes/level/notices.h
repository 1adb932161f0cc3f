#pragma once

namespace varnholt {

struct LevelContext;

// The notices wait for a map to be shown, so that none lies under the loading screen.

/// Compares the record's build with this one. After an update it offers the news; for the record
/// of a newer build it stops all saving, and says so.
void checkDataVersion(LevelContext& level);

/// Says that the own city could not be loaded, and that saving is off.
void show_NoCityWarning(LevelContext& level);

}  // namespace varnholt
