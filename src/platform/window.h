#pragma once

#include "platform/time/scheduler.h"

struct SDL_Window;
union SDL_Event;

namespace varnholt {

class Bitmap;
class Display;
struct WindowOptions;

/// The desktop window with its OpenGL context. It turns the desktop's events into the game's.
class Window {
public:
    struct Requests {
        Action close;
        Action suspend;
        Action resume;
        Action saveMemory;
    };

    struct PixelSize {
        int width = 0;
        int height = 0;
    };

    /// Throws std::runtime_error when there is no display or no OpenGL ES 3.
    Window(const WindowOptions& options, bool isHeadless);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelSize pixelSize() const;
    void setIcon(Bitmap icon);
    void allowSleep(bool isAllowed);

    /// Hands on all that has happened, and the window's size.
    void pump(Display& display, const Requests& requests);
    void waitForEvent(Millis limit);
    void present();

private:
    /// Above 1 on a high-resolution screen.
    double pixelsPerPoint() const;
    void handlePointer(const SDL_Event& event, Display& display) const;
    void followTextField(Display& display);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace varnholt
