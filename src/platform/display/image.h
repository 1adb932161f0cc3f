#pragma once

#include "platform/display/picture.h"
#include "platform/display/shape.h"

namespace varnholt {

class Image : public Shape {
public:
    /// How far each corner is pulled from its place.
    struct Corners {
        Vec2 topLeft, bottomLeft, bottomRight, topRight;
    };

    /// Without a size it takes the picture's natural one.
    Image(Display& display, PicturePtr picture, std::optional<Vec2> size = {});

    void setCorners(const Corners& offsets);
    /// The picture that it shows at this moment.
    virtual const PicturePtr& shown() { return picture; }

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;
    bool covers(Vec2 point) const override;

private:
    std::array<Vec2, 4> quad() const;

    std::unique_ptr<Corners> corners;
};

/// Frames of a sheet, shown one after another.
struct Sequence {
    std::vector<int> frames;
    /// For one pass through `frames`.
    Millis time{1000};
    /// 0 is for ever; else it stays on its last frame.
    int loopCount = 0;
    /// Forwards, then backwards.
    bool bounces = false;

    /// Frames `first` to `last`, which may count down.
    static Sequence range(int first, int last, Millis time);
};

/// An image whose frame is worked out when it is drawn, so it costs nothing while out of sight.
/// It has the size of its first frame, and stands still until `play`.
class Sprite : public Image {
public:
    Sprite(Display& display, SheetPtr sheet, Sequence sequence);

    /// Stops on the first frame of the new sequence.
    void setSequence(Sequence next);
    /// Goes to a place in the sequence, from 1.
    void setFrame(int place);
    int frame() const;
    void play();
    void pause();
    bool isPlaying() const { return playing; }
    void setTimeScale(double scale);

    const PicturePtr& shown() override;

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;

private:
    Millis played() const;
    /// From frame to frame of the sequence, since it began, and the place in the sequence, from
    /// 1, that it shows after so many.
    long stepsPlayed() const;
    int placeAt(long step) const;
    void markTime();

    SheetPtr sheet;
    Sequence sequence;
    /// How much of the sequence had been played at the time `since`.
    Millis head{0};
    Millis since{0};
    double timeScale = 1;
    bool playing = false;
    /// The step at which it last asked for the frames after it.
    long expectedAt = -1;
};

}  // namespace varnholt
