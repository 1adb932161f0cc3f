#pragma once

#include "platform/display/picture.h"
#include "platform/time/scheduler.h"

namespace varnholt {

class Worker;

/// Where a picture lies in the graphics memory.
struct Residence {
    /// An array texture; 0 once the picture has been put out.
    unsigned texture = 0;
    int layer = 0;
    /// Of the whole picture, in texture coordinates. Only its `inked` part is really there.
    Box place{0, 0, 1, 1};
    /// What is left after trimming clear margins, from 0 to 1 across the picture.
    Box inked{0, 0, 1, 1};
    /// The ink, and what sampling draws of it, lies within this many times the ellipse inscribed
    /// in the whole picture: a round one's turned quad changes fewer pixels than its bounds hold.
    /// The corners of the picture lie at the square root of 2.
    float inkReach = 2;
    std::size_t bytes = 0;
    Millis lastUsed{0};
    /// It is being decoded in the background.
    bool isComing = false;
};

/// What may be drawn for a picture that is still being decoded in the background.
enum class MakeDo { Never, WithOtherSize, WithOtherSizeOrNothing };

/// Keeps the pictures that are being drawn in graphics memory, and lets go of the others.
///
/// Most lie in one atlas, whose pages are the layers of a single texture. Each is stored at the
/// power-of-two reduction that the screen needs, in place of mipmaps: a town seen from afar takes a
/// sixteenth of the memory, and plain bilinear sampling is cheap on a software rasteriser.
class Textures {
public:
    /// `submit` must draw everything that has been gathered; it is called before pictures move.
    explicit Textures(Action submit);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    void beginPicture(Millis time);
    /// Each picture first waits for what is being decoded in the background. Where pictures
    /// arrive in the atlas then depends on the order that they were asked for, not on the speed
    /// of that thread: a place moves what sampling draws by a step here and there.
    void setWaitsForDecoding(bool isWaited) { waitsForDecoding = isWaited; }
    /// For drawing at `magnification` screen pixels to one of its own.
    const Residence& fitting(const Picture& picture, double magnification,
                             MakeDo makeDo = MakeDo::Never);
    /// Has the picture decoded in the background, for one of the next frames.
    void expect(const Picture& picture, double magnification);
    /// Whole, in a repeating texture of its own.
    const Residence& alone(const Picture& picture);
    std::size_t bytes() const;
    /// Of the atlas's pages and of the pictures alone.
    std::size_t count() const { return pages.size() + loners.size(); }

private:
    struct Page;
    struct Reduction;

    static int levelFor(double magnification);
    static Reduction reduce(Bitmap bitmap, int level);
    void settle(const std::shared_ptr<Residence>& home, const Reduction& reduction);
    void pack(const std::shared_ptr<Residence>& home, const Bitmap& bitmap, PixelBox& spot);
    void isolate(const std::shared_ptr<Residence>& home, const Bitmap& bitmap, bool repeats);
    void makeRoom();
    void grow(int pageCount);

    Action submit;
    unsigned atlas = 0;
    std::vector<std::unique_ptr<Page>> pages;
    std::vector<std::shared_ptr<Residence>> loners;
    Millis now{0};
    bool waitsForDecoding = false;
    std::unique_ptr<Worker> worker;
};

}  // namespace varnholt
