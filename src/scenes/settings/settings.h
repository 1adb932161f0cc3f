#pragma once

#include "utils/ui/overlay.h"

namespace varnholt {

struct CityContext;

namespace ui {
class OverlayFrame;
}

/// Accounts, the city's name, the options, help, the reset and the language. A change takes effect
/// at once, and is saved when the screen closes.
class Settings : public Overlay {
public:
    explicit Settings(CityContext& game);

private:
    void onExit() override;

    void createUI();
    void addChevron();
    void changeLanguage(const char* code);

    CityContext& game;
    Handle<ui::OverlayFrame> frame;
    Handle<ScrollView> list;
    Handle<Group> chevron;
};

}  // namespace varnholt
