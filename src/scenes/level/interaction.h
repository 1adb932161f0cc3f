#pragma once

namespace varnholt {

/// What a tap on the map does. The upgrade and texture tools keep what they lay in `gameStats`.
enum class UiMode : unsigned char {
    None,
    Building,  ///< A new building is being placed.
    Move,
    Road,
    Path,
    Water,
    RoadUpgrade,
    PathUpgrade,
    Texture,
    Bulldoze,
    Delete,
    Warehouse,
    Heatmap,  ///< The grid view.
};

enum class TouchMode : unsigned char {
    None,  ///< Taps on the map may act.
    Move,  ///< The map is panned or pinched, or was a moment ago.
    No,    ///< An overlay closed in this frame.
};

/// What the player is doing on the map, shared by the camera, the tools and the heads-up display.
struct Interaction {
    UiMode uiMode = UiMode::None;
    TouchMode touchMode = TouchMode::None;
    /// A building is held or dragged, and the camera stands still meanwhile.
    bool touchHasSelection = false;

    bool hasTool() const { return uiMode != UiMode::None; }
    bool isPlacing() const { return uiMode == UiMode::Building || uiMode == UiMode::Move; }
};

}  // namespace varnholt
