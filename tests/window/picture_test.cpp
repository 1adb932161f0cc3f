#include "platform/platform.h"
#include "support/folders.h"

#include <gtest/gtest.h>

#include <bit>
#include <deque>

// Last, for the macros that X11 defines.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace varnholt::test {
namespace {

/// What the X server shows of the game's window, read back from it.
class Screen {
public:
    Screen() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) == SDL_TRUE &&
            info.subsystem == SDL_SYSWM_X11) {
            display = info.info.x11.display;
            window = info.info.x11.window;
        }
    }

    bool isX11() const { return display != nullptr; }

    /// From the top row down, opaque.
    Bitmap shown() const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height,
                                  AllPlanes, ZPixmap);
        Bitmap bitmap(attributes.width, attributes.height);
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
        };
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                bitmap.at(x, y) = {channel(pixel, image->red_mask),
                                   channel(pixel, image->green_mask),
                                   channel(pixel, image->blue_mask), 255};
            }
        }
        XDestroyImage(image);
        return bitmap;
    }

    /// Lays another window over a part of it and takes it away again, which leaves that part to
    /// be drawn anew.
    void cover(const Box& box) const {
        const ::Window other = XCreateSimpleWindow(
            display, window, static_cast<int>(box.x), static_cast<int>(box.y),
            static_cast<unsigned>(box.width), static_cast<unsigned>(box.height), 0, 0, 0xffffff);
        XMapWindow(display, other);
        XSync(display, False);
        XDestroyWindow(display, other);
        XSync(display, False);
    }

    /// Paints over the window behind the game's back.
    void mark(const Box& box) const {
        GC pen = XCreateGC(display, window, 0, nullptr);
        XSetForeground(display, pen, 0xff00ff);
        XFillRectangle(display, window, pen, static_cast<int>(box.x), static_cast<int>(box.y),
                       static_cast<unsigned>(box.width), static_cast<unsigned>(box.height));
        XFreeGC(display, pen);
        XSync(display, False);
    }

private:
    ::Display* display = nullptr;
    ::Window window = 0;
};

/// The pixels that differ, outside `spared`.
int differences(const Bitmap& first, const Bitmap& second, const Box& spared = {}) {
    if (first.width() != second.width() || first.height() != second.height())
        return -1;
    int count = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const Pixel a = first.at(x, y);
            const Pixel b = second.at(x, y);
            if (!spared.contains({x + 0.5, y + 0.5}) && (a.r != b.r || a.g != b.g || a.b != b.b))
                ++count;
        }
    }
    return count;
}

bool isMarked(const Bitmap& picture, const Box& mark) {
    const Pixel pixel =
        picture.at(static_cast<int>(mark.centre().x), static_cast<int>(mark.centre().y));
    return pixel.r == 255 && pixel.g == 0 && pixel.b == 255;
}

/// In a real window that can show a part of its back buffer, each frame that changes draws into
/// that buffer and shows only the boxes that changed; the picture that the window shows after many
/// such frames, a pan among them, is the one that the frame drawn whole shows.
TEST(WindowPicture, ShowsOnlyWhatChangedAndEndsAsIfDrawnWhole) {
    const TempFolder home;
    Platform platform({.resources = resourceFolder(),
                       .home = home.path(),
                       .locale = "en",
                       .seed = 1,
                       .epoch = 1'750'000'000,
                       .isHeadless = false},
                      {.title = "window picture", .width = 960, .height = 540});
    const Screen screen;
    ASSERT_TRUE(screen.isX11()) << "run it under an X server";

    Display& display = platform.display;
    display.background = {0.1, 0.2, 0.3};
    Group& stage = display.stage();
    stage.addRect({480, 270}, {900, 480}, Colour::bytes(90, 120, 60));
    const auto square = [](Colour colour, double side) {
        return Picture::of(
            Bitmap(static_cast<int>(side), static_cast<int>(side), Pixel::of(colour)));
    };
    const Handle<Image> walker = stage.addImage(square({0.8, 0.2, 0.2}, 60), {600, 300});
    const Handle<Image> glass = stage.addImage(square({0.2, 0.2, 0.9, 0.6}, 60), {640, 320});
    const Handle<Text> label = stage.addText("0", {700, 120}, {.size = 24});
    // Far from the others, with the background between them shown as it was.
    const Handle<Image> lamp = stage.addImage(square({0.9, 0.8, 0.3}, 20), {150, 480});
    // Far from all that changes.
    const Box mark{20, 20, 40, 40};
    // A map that pans by fractions of a pixel, drawn on whole pixels, with a pattern that shows
    // where it lands.
    Bitmap pattern(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pattern.at(x, y) =
                (x / 2 + y) % 3 == 0 ? Pixel{250, 240, 40, 255} : Pixel{30, 90, 160, 255};
    const Handle<Group> map = stage.addGroup({300.4, 200.6});
    map->xScale = 0.45;
    map->yScale = 0.45 * 0.9;
    map->isOnWholePixels = true;
    map->addImage(Picture::of(pattern), {}, Vec2{400, 300});

    Scope scope(platform.services.scheduler);
    std::deque<std::function<void()>> frames;
    const auto then = [&](std::function<void()> step) { frames.push_back(std::move(step)); };
    Bitmap beforeTheWhole;

    for (const char* frame : {"the first frame", "the second frame", "the third frame"})
        then([&, frame] {
            EXPECT_EQ(differences(screen.shown(), display.shownPicture()), 0) << frame;
        });
    then([&] {
        screen.mark(mark);
        walker->x += 7;
    });
    then([&] {
        const std::span<const Box> changed = display.changedBoxes();
        ASSERT_FALSE(changed.empty());
        double area = 0;
        for (const Box& box : changed)
            area += box.width * box.height;
        EXPECT_LT(area, 960 * 540 / 10.0);
        const Bitmap shown = screen.shown();
        EXPECT_TRUE(isMarked(shown, mark)) << "more than what changed was shown";
        EXPECT_EQ(differences(shown, display.shownPicture(), mark), 0) << "a move";
    });
    for (int step = 1; step <= 20; ++step) {
        then([&, step] {
            walker->x += 5;
            walker->y += step % 3;
            glass->alpha = 0.3 + 0.03 * step;
            lamp->alpha = 1 - 0.04 * step;
            label->setText(std::to_string(step));
            if (step == 10)
                glass->toBack();
        });
        then([&, step] {
            EXPECT_EQ(differences(screen.shown(), display.shownPicture(), mark), 0)
                << "step " << step;
        });
    }
    for (int step = 1; step <= 12; ++step) {
        then([&, step] {
            map->x += 2.35;
            map->y -= 0.7 * (step % 2);
        });
        then([&, step] {
            EXPECT_EQ(differences(screen.shown(), display.shownPicture(), mark), 0)
                << "pan " << step;
        });
    }
    then([&] {
        EXPECT_TRUE(display.changedBoxes().empty()) << "a still frame";
        beforeTheWhole = screen.shown();
        EXPECT_TRUE(isMarked(beforeTheWhole, mark));
        screen.cover({0, 0, 100, 100});
    });
    // The window hears of it in the next frame, and draws it all in the same.
    then([] {});
    then([&] {
        const Bitmap whole = screen.shown();
        EXPECT_FALSE(isMarked(whole, mark)) << "an uncovered window is shown whole";
        EXPECT_EQ(differences(beforeTheWhole, whole, mark), 0) << "drawn whole after a pan";
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 450);
    });
    then([] {});
    then([] {});
    then([&] {
        const Bitmap shown = screen.shown();
        EXPECT_EQ(shown.width(), 800);
        EXPECT_EQ(differences(shown, display.shownPicture()), 0) << "resized";
        walker->x -= 100;
    });
    then([&] {
        EXPECT_EQ(differences(screen.shown(), display.shownPicture()), 0) << "resized, a move";
    });

    scope.every(frameTime, [&] {
        if (frames.empty())
            return platform.requestExit();
        const std::function<void()> step = std::move(frames.front());
        frames.pop_front();
        step();
    });
    platform.run();
    EXPECT_TRUE(frames.empty());
}

}  // namespace
}  // namespace varnholt::test
