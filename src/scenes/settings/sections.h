#pragma once

#include "core/overlayresult.h"
#include "platform/display/fwd.h"
#include "utils/ui/toggle.h"

namespace varnholt {

struct CityContext;

/// The list of the settings screen, while its sections are added from the top down.
struct SettingsList {
    static constexpr double margin = 30;

    CityContext& game;
    /// For dialogs and answers, which go with the screen.
    Scope& owner;
    Group& content;
    double width;
    std::function<void(OverlayResult)> close;
    double bottom = 0;

    /// Gives a group whose origin is the middle of the left edge of the room under the heading.
    Handle<Group> addSection(const std::string& heading, double height);
    /// The left edge of one of three columns, within a section.
    double columnX(int column) const { return column * innerWidth() / 3; }
    double innerWidth() const { return width - 2 * margin; }
    ui::ToggleOptions toggleAt(int column, double y) const;
};

void addAccountSection(SettingsList& list);
void addNameSection(SettingsList& list);
void addOptionsSection(SettingsList& list);
void addAnimationSection(SettingsList& list);
void addHelpSection(SettingsList& list);
void addResetSection(SettingsList& list);
void addLanguageSection(SettingsList& list, const std::function<void(const char* code)>& onChoose);

}  // namespace varnholt
