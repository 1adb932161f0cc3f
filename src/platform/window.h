#pragma once

#include "platform/maths.h"
#include "platform/partialcopy.h"
#include "platform/time/scheduler.h"

#include <span>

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
    /// Whether the window can show a part of its back buffer and keep all of it, so that the back
    /// buffer can hold the picture from one frame to the next.
    bool showsParts() const { return partialCopy.has_value(); }
    /// Shows the picture: only the `changed` boxes of pixels (rows from the top) where the window
    /// shows parts, else the whole of it, after which the back buffer is lost.
    void present(std::span<const Box> changed);

private:
    /// Above 1 on a high-resolution screen.
    double pixelsPerPoint() const;
    void handlePointer(const SDL_Event& event, Display& display) const;
    void followTextField(Display& display);
    /// A window that is never swapped would go on drawing at its old size.
    void followSize();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::optional<PartialCopy> partialCopy;
};

}  // namespace varnholt
