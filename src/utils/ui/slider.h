#pragma once

#include "platform/display/group.h"

namespace varnholt::ui {

struct SliderOptions {
    /// The middle of the track.
    Vec2 position;
    /// Caps included.
    double width = 200;
    double value = 50;
    /// Otherwise it is greyed and ignores touches.
    bool enabled = true;
    /// Gets the value, not rounded, after every touch event.
    std::function<void(double value, TouchPhase phase)> listener;
};

/// A horizontal slider from 0 to 100.
class Slider : public Group {
public:
    Slider(Display& display, SliderOptions options);

    /// Does not call the listener.
    void setValue(double value);
    double value() const { return current; }
    /// Rounded to a whole number.
    int getValue() const;

private:
    void follow(const TouchEvent& event);

    double trackLength;
    double current = 0;
    std::optional<int> followedTouch;
    Handle<Image> fill;
    Handle<Image> handle;
};

Handle<Slider> newSlider(Group& parent, SliderOptions options);

}  // namespace varnholt::ui
