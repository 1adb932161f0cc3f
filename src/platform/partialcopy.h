#pragma once

#include <optional>

namespace varnholt {

/// Shows a part of a window's back buffer and leaves the back buffer as it is, without a swap. Not
/// every desktop offers it: X11 does when the context is GLX with the copy of a sub-buffer.
class PartialCopy {
public:
    /// Of the window of the current context; nothing where that cannot show a part.
    static std::optional<PartialCopy> ofCurrentContext();

    /// A box of pixels, with rows counted from the bottom as OpenGL counts them.
    void show(int x, int y, int width, int height) const;

private:
    /// Cast back to its own type where that is known.
    using Copy = void (*)();

    PartialCopy(Copy copy, void* display, unsigned long drawable)
        : copy(copy), display(display), drawable(drawable) {}

    Copy copy;
    void* display;
    unsigned long drawable;
};

}  // namespace varnholt
