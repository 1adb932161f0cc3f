#pragma once

#include "platform/display/group.h"

#include <string>

namespace varnholt {

struct LevelContext;

/// Switches the eye tool. The enhanced one steps through the types of building, and a label above
/// the button names the type that is still shown.
class EyeButton : public Group {
public:
    EyeButton(Display& display, LevelContext& level, Vec2 centre);

    void switchOff();
    /// Switches off, and takes the look of the plain or the enhanced tool.
    void setEyeTool();

private:
    bool canAct() const;
    void step();
    void apply(bool hidden, const std::string& showType);

    LevelContext& level;
    Handle<Image> icon;
    Handle<Group> label;
    Handle<Text> labelText;
};

}  // namespace varnholt
