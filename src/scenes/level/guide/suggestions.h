#pragma once

#include "platform/display/fwd.h"
#include "platform/display/handle.h"
#include "platform/time/scope.h"

#include <cstdint>
#include <map>

namespace varnholt {

class ScrollView;
struct LevelContext;

/// The strip of buildings above the build button, one for each tutorial row that the city has yet
/// to complete. A tap on one has the advisor explain it and offer to open the build menu there.
class Suggestions {
public:
    explicit Suggestions(LevelContext& level);

    /// Once a second while the player is free: ticks a row that was just completed, or else
    /// rebuilds the strip if the rows have changed. From level 15 on it removes the strip.
    void updateSuggestions();

private:
    bool tickCompletedRow();
    void rebuild();
    void slideIn();
    Handle<Group> addIcon(Group& parent, const std::string& building) const;
    void explain(int row);
    void closeSpeech(Millis fade);
    void showReward(std::int64_t money);
    void showHolder();

    LevelContext& level;
    /// Lies in the bottom bar, and so fades with it.
    const Handle<Group> holder;
    Handle<ScrollView> strip;
    /// By the key of the tutorial row.
    std::map<int, Handle<Group>> icons;
    Handle<Group> speech;
    Handle<Group> explainedIcon;
    bool isHudHidden = false;
    bool isUnderToolsColumn = false;
    Scope scope;
};

}  // namespace varnholt
