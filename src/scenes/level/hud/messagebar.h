#pragma once

#include "city/model/building.h"
#include "platform/display/group.h"

#include <string>
#include <variant>

namespace varnholt {

struct LevelContext;

struct HappinessIcon {};
struct BuildingIcon {
    std::string building;
};
/// What stands before a message. With a Warning, a tap shows the first building that has it.
using MessageIcon = std::variant<std::monostate, Warning, HappinessIcon, BuildingIcon>;

/// One line of text above the bottom bar. A new message replaces the one that is shown.
class MessageBar {
public:
    explicit MessageBar(LevelContext& level) : level(level) {}

    /// Shows a translated text for `time` before it fades, and writes it to the advisor's log.
    void addMessage(const std::string& text, Millis time, const MessageIcon& icon = {});
    /// The message on the screen, if any.
    const Handle<Group>& shown() const { return bar; }

private:
    void addIcon(Group& place, const MessageIcon& icon);
    bool showFirstTileWith(Warning warning);

    LevelContext& level;
    Handle<Group> bar;
};

}  // namespace varnholt
