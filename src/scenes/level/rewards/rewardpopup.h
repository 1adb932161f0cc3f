#pragma once

#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace varnholt {

struct LevelContext;

namespace ui {
class Kit;
}

/// What the level-up and the daily bonus share: a locked screen on which play stands still. Its
/// origin is the middle of the screen.
class RewardPopup : public Group {
protected:
    static constexpr Colour golden = Colour::bytes(255, 216, 102);

    RewardPopup(Display& display, LevelContext& level, Millis fadeIn, double lockAlpha);

    /// Large golden letters over their shadow, which spring into view.
    void addTitle(Vec2 centre, const std::string& text, double size, double width, double stretch);
    void addCloseButton(Vec2 centre);
    void celebrate();
    /// Fades out, lets play go on and calls `onClosed`, once however often it is asked.
    void close();
    virtual void onClosed() = 0;

    LevelContext& level;
    const ui::Kit& kit;
    const Handle<Rect> lock;
    /// Behind the fireworks, which burst behind all that is added to the pop-up itself.
    const Handle<Group> backdrop;

private:
    void finish();

    const Handle<Group> fireworks;
    bool isClosing = false;
};

}  // namespace varnholt
