/*
 * Opens an SDL window with an OpenGL ES 3 context, feeds what happens on the desktop to a Display
 * and its Input, and puts finished frames on the screen. Work runs in rounds: pump brings the text
 * input in line with the focused field, drains SDL's queue and then passes on the size in pixels;
 * present shows what was drawn. The constructor settles which way present goes: with a partial
 * copy it shows one box of the back buffer, without one it swaps the whole. SDL gives mouse and
 * window sizes in points, the drawing uses pixels, and pixelsPerPoint converts between them.
 */
#include "platform/window.h"

#include "platform/display/textfield.h"
#include "platform/display/transform.h"
#include "platform/platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnholt {

namespace {

// The mouse counts as touch 0. Fingers are numbered from 1, so a finger and the mouse never share
// a touch.
constexpr int mouseTouch = 0;

// Ends a constructor that has failed. The destructor does not run for an object whose constructor
// throws, so the video subsystem is shut down here, after SDL's error text has been copied into
// the message.
[[noreturn]] void giveUp(const std::string& what) {
    const std::string reason = what + ": " + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(reason);
}

/// The largest of the usual 16:9 sizes that leaves room on the desktop.
SDL_Point comfortableSize() {
    // Starts at zero, so that no size fits and the 960 x 540 below is taken if nothing is filled
    // in. On a usable area of 1920 x 1040 the limits are 1728 x 936: 1920 x 1080 is too large, and
    // 1600 x 900 is chosen.
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    for (const SDL_Point size : {SDL_Point{2880, 1620}, {1920, 1080}, {1600, 900}, {1280, 720}})
        if (size.x <= desktop.w * 0.9 && size.y <= desktop.h * 0.9)
            return size;
    return {960, 540};
}

// Gives a key the lower-case name by which the game knows it. The keypad's prefix is cut off, so
// "Keypad 5" and "5" are both "5", and "Keypad Enter" becomes "enter" just as the return key does.
std::string nameOf(SDL_Keycode key) {
    if (key == SDLK_RETURN)
        return "enter";
    if (key == SDLK_AC_BACK)
        return "back";
    std::string name = SDL_GetKeyName(key);
    if (constexpr std::string_view keypad = "Keypad "; name.starts_with(keypad))
        name.erase(0, keypad.size());
    std::ranges::transform(name, name.begin(), [](char c) { return SDL_tolower(c); });
    return name;
}

void handleKey(const SDL_KeyboardEvent& key, Input& input) {
    const KeyEvent event{nameOf(key.keysym.sym), key.state == SDL_PRESSED, key.repeat != 0,
                         (key.keysym.mod & KMOD_SHIFT) != 0, (key.keysym.mod & KMOD_CTRL) != 0};
    // Pasting types the clipboard's text before the key event itself is passed on. A held key
    // repeats as further presses, so it pastes again. SDL allocates the text, hence SDL_free as
    // the deleter.
    if (event.isDown && event.withControl && event.keyName == "v") {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        input.type(pasted.get());
    }
    input.key(event);
}

/// A mouse reports far more often than the game draws.
bool isOvertaken(const SDL_Event& event) {
    SDL_Event next;
    // Peeking leaves the next event in the queue. A movement is dropped just when another follows
    // directly: of move, move, press the first is skipped, and the second still brings the pointer
    // to the place of the press.
    return event.type == SDL_MOUSEMOTION &&
           SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_LASTEVENT) == 1 &&
           next.type == SDL_MOUSEMOTION;
}

}  // namespace

Window::Window(const WindowOptions& options, bool isHeadless) {
    if (isHeadless) {
        // The override priority makes this win over a driver named in the environment. Like the
        // hints below, it has to be set before the video subsystem starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt and terminate signals to the process; SDL would otherwise turn them
        // into SDL_QUIT events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Without this a finger would arrive twice, as a touch and again as a made-up mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        giveUp("no display");
    // SDL falls back on this by itself, and the game would run where nobody sees it.
    const bool isOffscreen = SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
    // A set hint means that the driver was asked for, by the headless branch above or through the
    // environment, and is then accepted.
    if (isOffscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // SDL itself saw no failure here, so the reason that giveUp appends is put in place first.
        SDL_SetError("neither X11 nor Wayland can be reached");
        giveUp("no display");
    }

    // These attributes shape the window's pixel format and its context, so they must be set before
    // either is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The painter marks in it the pixels that a frame draws again.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const SDL_Point size = options.width > 0 ? SDL_Point{options.width, options.height}
                           : isOffscreen     ? SDL_Point{960, 540}
                                             : comfortableSize();
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A window that could not be made leaves the context null as well, so the one check below
    // covers both failures.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        giveUp("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(window, 480, 270);
    // SDL may begin with text input switched on. followTextField takes active input as a sign that
    // it has already placed the input area, so it has to start switched off.
    SDL_StopTextInput();
    // Needs the context made above, which SDL has also made current. If the result is empty,
    // present swaps whole frames.
    partialCopy = PartialCopy::ofCurrentContext();
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(Bitmap icon) {
    // The surface borrows the bitmap's pixels, four bytes each and width * 4 to a row. The bitmap
    // has to outlive it, and freeing the surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.data(), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::allowSleep(bool isAllowed) {
    if (isAllowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

Window::PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void Window::pump(Display& display, const Requests& requests) {
    // Runs before the events, so a field that gains the focus through one of them gets its text
    // input at the next pump.
    followTextField(display);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            // Leaves at once: later events stay in the queue, and the size is not passed on in
            // this round.
            requests.close();
            return;
        case SDL_WINDOWEVENT:
            // What was covered, or lost with the size, is drawn again.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                display.redrawAll();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && partialCopy)
                followSize();
            // Any window event other than minimising, a move for instance, asks to resume as long
            // as the window is not minimised. The resume action is therefore also called when
            // nothing was suspended.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                requests.suspend();
            else if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED))
                requests.resume();
            break;
        case SDL_APP_LOWMEMORY:
            requests.saveMemory();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key, display.input());
            break;
        case SDL_TEXTINPUT:
            display.input().type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            display.input().compose(event.edit.text);
            break;
        default:
            if (!isOvertaken(event))
                handlePointer(event, display);
        }
    }
    // Read after the queue is empty, so the display gets the latest size however many changes came
    // in. It is passed on in each full round, changed or not.
    const auto [width, height] = pixelSize();
    display.resize(width, height);
}

void Window::waitForEvent(Millis limit) {
    // With a null event SDL only waits and leaves what arrived in the queue, where pump finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

void Window::present(std::span<const Box> changed) {
    if (!partialCopy) {
        SDL_GL_SwapWindow(window);
        return;
    }
    if (changed.empty())
        return;
    // Each box shown is a round trip to the X server and, with the software rasteriser, a flush
    // of its own that wakes all of its threads, while more pixels in a box cost the server
    // little: the changed boxes are shown as the one box around them. The back buffer holds the
    // whole frame, so what lies between them shows as it was.
    Box around = changed.front();
    for (const Box& box : changed)
        around = unite(around, box);
    // Rounds outwards to whole pixels and turns rows counted from the top into rows counted from
    // the bottom. In a window 100 high, a box from 10.4 to 20.2 covers rows 10 to 21 and is shown
    // from 79 with a height of 11.
    const int height = pixelSize().height;
    const int left = static_cast<int>(std::floor(around.x));
    const int top = static_cast<int>(std::floor(around.y));
    const int right = static_cast<int>(std::ceil(around.right()));
    const int bottom = static_cast<int>(std::ceil(around.bottom()));
    partialCopy->show(left, height - bottom, right - left, bottom - top);
}

void Window::followSize() {
    // The software rasteriser learns of a new size only at a swap. It shows the old picture until
    // the end of the frame, which draws all anew.
    SDL_GL_SwapWindow(window);
}

double Window::pixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    // A drawable 2880 wide in a window of 1440 points gives 2. The lower limit of 1 avoids a
    // division by zero.
    return static_cast<double>(pixelSize().width) / std::max(points, 1);
}

void Window::handlePointer(const SDL_Event& event, Display& display) const {
    const Viewport& view = display.viewport();
    Input& input = display.input();
    const auto mouseAt = [&](double x, double y) {
        return view.toContent(Vec2{x, y} * pixelsPerPoint());
    };
    // Takes touch screens alone; a touchpad's fingers are not positions on the window. SDL gives
    // finger positions as fractions of the window, so 0.5 on a view 1920 pixels wide is pixel 960.
    // The mask keeps the id within an int.
    const auto finger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& f = event.tfinger;
        if (SDL_GetTouchDeviceType(f.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            input.touch(
                mouseTouch + 1 + static_cast<int>(f.fingerId & 0xffffff), phase,
                view.toContent({1.0 * f.x * view.pixelWidth, 1.0 * f.y * view.pixelHeight}));
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.touch(mouseTouch,
                        event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                        mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        input.touch(mouseTouch, TouchPhase::Moved, mouseAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // Both axes become one amount. SDL counts up and right as positive, so turning right has
        // the same sign as turning down.
        input.wheel({mouseAt(event.wheel.mouseX, event.wheel.mouseY),
                     event.wheel.preciseY - event.wheel.preciseX});
        break;
    case SDL_FINGERDOWN:
        return finger(TouchPhase::Began);
    case SDL_FINGERMOTION:
        return finger(TouchPhase::Moved);
    case SDL_FINGERUP:
        return finger(TouchPhase::Ended);
    default:
        break;
    }
}

void Window::followTextField(Display& display) {
    const Handle<TextField> field = display.input().focusedField();
    // Stops the input when the focus has gone. The rest runs only when a field has the focus and
    // input is not yet active, so not in each round.
    if (!field && SDL_IsTextInputActive())
        SDL_StopTextInput();
    if (!field || SDL_IsTextInputActive())
        return;

    // Tells an input method where to show its candidates.
    const Box box = field->contentBounds();
    // From content units to the points SDL expects: first relative to the visible area, then by
    // the scale to pixels, then to points. At scale 3 and 2 pixels per point, 100 units are 150
    // points.
    const Box visible = display.viewport().visible();
    const auto points = [&](double units) {
        return static_cast<int>(units * display.viewport().scale() / pixelsPerPoint());
    };
    const SDL_Rect place{points(box.x - visible.x), points(box.y - visible.y), points(box.width),
                         points(box.height)};
    // Set before the input starts, so that the input method knows the place from its first
    // candidate on.
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace varnholt
