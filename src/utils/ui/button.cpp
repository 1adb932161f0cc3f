/*
 * Turns touches into press, release and cancel reports for two kinds of control. `Control` follows
 * one touch from its start to its end and hands each phase to `onEvent` or, without one, to
 * `onPress` and `onRelease`; `Button` and `TabButton` add the drawing and the label that the base
 * class reads. A button's active state decides whether touches count and fades its picture to or
 * from grey, whereas a tab's selected state changes only its looks.
 */
#include "utils/ui/button.h"

#include "platform/display/display.h"
#include "utils/ui/look.h"

namespace varnholt::ui {

namespace {

constexpr Millis releaseGuardTime = 100ms;
constexpr Millis colourChangeTime = 500ms;
constexpr Colour dimmedLight = lightened(_uiColour1, -0.2);

/// The room for a label on a control of this size.
TextOptions labelBox(Vec2 size, const char* font) {
    // Leaves half the height free, but at most 15% of the width: 180 by 42 gives 180 - 21 = 159.
    return {.width = size.x - std::min(size.y * 0.5, size.x * 0.15), .font = font};
}

}  // namespace

Control::Control(Display& display, Vec2 position, Vec2 size) : Group(display), size(size) {
    setPosition(position);
    swallowTouches();
    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
}

void Control::dispose() {
    // Emptied first, which frees what the handlers captured and leaves a late touch nothing to
    // call.
    onEvent = nullptr;
    onPress = onRelease = nullptr;
    Group::dispose();
}

Box Control::boxOnScreen() const {
    return contentTransform().around({-size.x / 2, -size.y / 2, size.x, size.y});
}

bool Control::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began && isActive) {
        followedTouch = event.id;
        display().input().setFocus(this, event.id);
        showPressed(true);
        report(ButtonPhase::Press, event.position());
        return true;
    }
    // True swallows the event: here those of a touch that began while inactive or that is not
    // followed.
    if (followedTouch != event.id)
        return true;
    if (!event.isOver())
        return false;

    followedTouch.reset();
    showPressed(false);
    // A control that was made inactive during the touch reports nothing, not even a cancel.
    if (!isActive)
        return true;
    // Read before the guard is started, or each touch would block its own release. If one touch
    // ends at 0 ms and another at 60 ms, the second is reported as cancelled and does not extend
    // the 100 ms.
    const bool isGuarded = releaseGuard.isRunning();
    if (!isGuarded)
        releaseGuard = scope().after(releaseGuardTime, [] {});
    const bool isRelease =
        !isGuarded && event.phase == TouchPhase::Ended && boxOnScreen().contains(event.position());
    report(isRelease ? ButtonPhase::Release : ButtonPhase::Cancelled, event.position());
    return true;
}

void Control::report(ButtonPhase phase, Vec2 point) {
    // Copies, since a handler may replace itself.
    if (const auto handler = onEvent) {
        // From screen to control: a touch at (130, 60) on a box starting at (100, 50) gives (30,
        // 10).
        const Box box = boxOnScreen();
        handler({phase, point - Vec2{box.x, box.y}, this});
    } else if (phase != ButtonPhase::Cancelled) {
        if (const Action action = phase == ButtonPhase::Press ? onPress : onRelease)
            action();
    }
}

Button::Button(Display& display, const Kit& kit, ButtonOptions options)
    : Control(display, options.position, options.size) {
    image = addImage(kit.assetsManager.getPicture("button"), {}, options.size);
    label = add<ShadowedText>(kit, Vec2{0, options.textOffsetY}, options.text,
                              ShadowedText::Look{.size = options.fontSize + 1,
                                                 .colour = options.textColor,
                                                 .box = labelBox(options.size, options.font)});
    if (!options.icon.empty())
        kit.getImage(*this, options.icon, {}, Vec2{36, 36});
    if (options.disabled) {
        image->effect = effects::grayscale();
        isActive = false;
    }
    onEvent = std::move(options.onEvent);
    onPress = std::move(options.onPress);
    onRelease = std::move(options.onRelease);
}

void Button::setActive() {
    label->setColour(white);
    // Switches touches on in any case, then leaves if the button was already active or has no grey
    // to fade out.
    if (std::exchange(isActive, true) || !image->effect)
        return;
    image->cancelTransitions();
    // The disabled look uses another effect, so this one takes its place at full strength, to be
    // faded down to 0 and then removed.
    image->effect = effects::desaturate(1);
    image->to(
        {.time = colourChangeTime, .intensity = 0, .onComplete = [this] { image->effect = {}; }});
}

void Button::setInactive() {
    label->setColour(white);
    if (!std::exchange(isActive, false))
        return;
    // A fade from `setActive` still under way would end by clearing the effect set here.
    image->cancelTransitions();
    image->effect = effects::desaturate(0);
    image->to({.time = colourChangeTime, .intensity = 1});
}

void Button::showPressed(bool isPressed) {
    to({.time = 100ms, .scale = isPressed ? 1.02 : 1});
}

TabButton::TabButton(Display& display, const Kit& kit, TabButtonOptions options)
    : Control(display, options.position, options.size),
      unselectedColour(options.isTabStrip ? dimmedLight : Colour::grey(0.8)) {
    if (options.isTabStrip)
        drawStripTab(options);
    else
        drawPill(options);
    const bool isEnglish = kit.language.getLanguage() == "en";
    label = add<ShadowedText>(kit, Vec2{}, options.text,
                              ShadowedText::Look{.size = options.fontSize - (isEnglish ? 0 : 1),
                                                 .box = labelBox(options.size, options.font)});
    if (!options.icon.empty())
        icon = kit.getImage(*this, options.icon, {}, options.iconSize);
    setSelected(false);
    onEvent = std::move(options.onEvent);
    onPress = std::move(options.onPress);
    onRelease = std::move(options.onRelease);
}

void TabButton::drawStripTab(const TabButtonOptions& options) {
    const Vec2 size = options.size;
    const Vec2 half = size * 0.5;
    addRect({}, size, options.fillColor);
    for (const double side : {-half.x + 0.5, half.x - 0.5})
        addRect({side, 0}, {1, size.y - 10}, Colour::grey(0.25));

    // The raised face reaches down over the frame of the folder panel, so that it opens into it.
    const auto face = addGroup();
    face->addRect({0, 1}, size + Vec2{0, 2}, _uiColour4);
    // Four narrower and two lower than the rectangle behind it, which leaves a border of 2 at the
    // left, top and right and none at the bottom.
    face->addRect({0, 3}, size + Vec2{-4, 2}, _uiColour3);
    highlight = face;
}

void TabButton::drawPill(const TabButtonOptions& options) {
    const double radius = options.size.y / 2;
    const auto pill = addRect({}, options.size, options.fillColor, radius);
    if (options.noCorners)
        pill->setStroke(1, lightened(options.fillColor, 0.1));
    const auto glow = addRect({}, options.size, _uiColour2.withAlpha(0.5), radius);
    glow->setStroke(2, _uiColour2);
    highlight = glow;
}

void TabButton::setSelected(bool isSelected) {
    highlight->isVisible = isSelected;
    label->setColour(isSelected ? _uiColour1 : unselectedColour);
    if (icon)
        icon->fill = isSelected ? _uiColour1 : dimmedLight;
}

Handle<Button> newButton(const Kit& kit, Group& parent, ButtonOptions options) {
    return parent.add<Button>(kit, std::move(options));
}

Handle<TabButton> newTabButton(const Kit& kit, Group& parent, TabButtonOptions options) {
    return parent.add<TabButton>(kit, std::move(options));
}

}  // namespace varnholt::ui
