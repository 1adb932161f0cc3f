#pragma once

#include "utils/ui/kit.h"

namespace varnholt::ui {

/// Covers the screen from the splash until the city is shown. It fades in by itself; the map scene
/// fades it out and removes it.
class LoadingScreen : public Group {
public:
    LoadingScreen(Display& display, const Kit& kit);

    /// Replaces the message line.
    void setLoadingText(std::string text);

private:
    /// Gives the text; its parent is the whole band.
    Handle<Text> addBand(std::string text);
    void layOut();

    const Kit& kit;
    Handle<Image> cover;
    Handle<Text> version;
    Handle<Text> message;
};

}  // namespace varnholt::ui
