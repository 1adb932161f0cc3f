/*
 * Turns touches along a track into a value from 0 to 100, shown by a bar and a handle. An enabled
 * slider passes its touch events to follow, which calls setValue, and then reports to the
 * listener. A disabled one installs no handler. `current`, the bar's width and the handle's place
 * change together in setValue, so they stay in step.
 */
#include "utils/ui/slider.h"

#include "core/constants.h"
#include "core/numbers.h"
#include "platform/display/display.h"
#include "utils/ui/panels.h"

namespace varnholt::ui {

namespace {

constexpr Vec2 capSize{16, 32};
constexpr double handleSide = 64 * 0.8;

struct SheetPart {
    const char* name;
    PixelBox box;
};
constexpr SheetPart leftCap{"slider-left", {0, 0, 128, 256}};
constexpr SheetPart track{"slider-track", {160, 0, 128, 256}};
constexpr SheetPart rightCap{"slider-right", {320, 0, 128, 256}};
constexpr SheetPart filling{"slider-fill", {496, 0, 128, 256}};
constexpr SheetPart knob{"slider-handle", {672, 0, 256, 256}};

}  // namespace

Slider::Slider(Display& display, SliderOptions options)
    : Group(display), trackLength(options.width - 2 * capSize.x) {
    setPosition(options.position);
    const PicturePtr sheet = display.library().picture("widget/slider.png");
    const auto addPart = [&](const SheetPart& part, double x, Vec2 size, Colour tint) {
        const auto image = addImage(
            sheet ? sheet->part(part.box, part.name, Library::density) : nullptr, {x, 0}, size);
        image->fill = tint;
        return image;
    };

    addTouchArea(*this, {}, {options.width + 60, 40});
    // At the default width of 200 the track is 168 long, so the caps stand at -92 and 92 and end
    // at -100 and 100.
    const double capX = (trackLength + capSize.x) / 2;
    addPart(leftCap, -capX, capSize, _uiColour4);
    addPart(track, 0, {trackLength, capSize.y}, _uiColour4);
    addPart(rightCap, capX, capSize, _uiColour4);
    fill = addPart(filling, -trackLength / 2, capSize, _uiColour2);
    // Anchored at its left edge, so that a new width makes it grow to the right only.
    fill->anchorX = 0;
    handle = addPart(knob, 0, {handleSide, handleSide}, {});
    setValue(options.value);

    if (!options.enabled) {
        handle->alpha = 0.4;
        addRect({}, {options.width + 10, 40}, _uiColour3.withAlpha(0.85));
        return;
    }
    swallowTouches();
    onTouch([this, listener = std::move(options.listener)](const TouchEvent& event) {
        follow(event);
        if (listener)
            listener(current, event.phase);
        return true;
    });
}

void Slider::follow(const TouchEvent& event) {
    // A touch that begins takes over from one still down, whose later moves no longer change the
    // value.
    if (event.phase == TouchPhase::Began) {
        followedTouch = event.id;
        display().input().setFocus(this, event.id);
    }
    if (followedTouch != event.id)
        return;
    // With a track of 168, a touch at x = 42 gives (42 + 84) * 100 / 168 = 75.
    setValue((contentToLocal(event.position()).x + trackLength / 2) * 100 / trackLength);
    if (event.isOver())
        followedTouch.reset();
}

void Slider::setValue(double value) {
    current = std::isnan(value) ? 0 : mclamp(value, 0, 100);
    // Below 1 the bar counts as empty, but `current` keeps the fraction: at 0.6 the handle stands
    // at the left end while getValue gives 1.
    const double length = current < 1 ? 0 : trackLength * current / 100;
    fill->width = std::max(length, 1.0);
    handle->x = length - trackLength / 2;
}

int Slider::getValue() const {
    return static_cast<int>(roundHalfUp(current));
}

Handle<Slider> newSlider(Group& parent, SliderOptions options) {
    return parent.add<Slider>(std::move(options));
}

}  // namespace varnholt::ui
