/*
 * Drives widgets through the platform's input instead of calling them: a press looks its text up
 * in the display tree, turns the centre of its lines into content coordinates and taps there.
 */
#include "support/screenstage.h"

namespace varnholt::test {

ScreenStage::ScreenStage(int pixelWidth, int pixelHeight) : Stage(pixelWidth, pixelHeight) {
    if (!foundation.load())
        throw std::runtime_error("the game's data cannot be read");
    game.gameStats.language = game.language.setLanguage("en");
}

void ScreenStage::press(std::string_view text) {
    const Handle<Text> found = findText(root, text);
    if (!found)
        throw std::runtime_error("nothing shows the text " + std::string(text));
    tap(found->localToContent(found->linesBox().centre()));
    wait(150ms);
}

void ScreenStage::key(const std::string& name) {
    // Down and up each get a frame of their own, so that code which looks at the keys once a frame
    // meets both.
    for (const bool isDown : {true, false})
        platform.step([&] { display.input().key({.keyName = name, .isDown = isDown}); });
}

Handle<Text> findText(Node& node, std::string_view text) {
    if (!node.isVisible || node.alpha <= 0)
        return {};
    if (const Group* group = node.asGroup()) {
        // Backwards, because later children lie on top of earlier ones.
        for (std::size_t index = group->numChildren(); index-- > 0;)
            if (auto found = findText(*group->child(index), text))
                return found;
    }
    auto* label = dynamic_cast<Text*>(&node);
    return label && label->text() == text ? label : nullptr;
}

}  // namespace varnholt::test
