/*
 * Lays out a label first, then builds its background from three rectangles sized to the measured
 * text, and adds a chevron that slides towards the group's origin. The group is returned with
 * alpha 0, so the caller has to place it and fade it in.
 */
#include "scenes/level/guide/promptbar.h"

#include "core/constants.h"
#include "platform/display/display.h"
#include "utils/ui/kit.h"

namespace varnholt {

Handle<Group> addPromptBar(const ui::Kit& kit, Group& parent, std::string text) {
    constexpr Colour band = Colour::grey(0.1, 0.92);
    constexpr double height = 66;
    constexpr double bandStart = 28;
    constexpr double fade = 30;
    constexpr double textStart = 105;
    constexpr double chevronX = 75;

    const auto bar = parent.addGroup();
    bar->alpha = 0;
    const auto label = kit.addLabel(*bar, {textStart, 0}, std::move(text), 18, _uiColour1,
                                    {.width = 440, .align = Align::Left});

    const auto addPiece = [&](double from, double to, Colour left, Colour right) {
        const auto piece = bar->addRect({(from + to) / 2, 0}, {to - from, height},
                                        Paint::gradient(left, right, Paint::Direction::Right));
        // The pieces are made after the label, so each has to go behind it.
        piece->toBack();
    };
    // A label 300 wide ends at 405, and the last piece then fades out from 405 to 525.
    const double textEnd = textStart + label->linesBox().width;
    addPiece(bandStart, bandStart + fade, band.withAlpha(0), band);
    addPiece(bandStart + fade, textEnd, band, band);
    addPiece(textEnd, textEnd + 4 * fade, band, band.withAlpha(0));

    const auto chevron = kit.getImage(*bar, "chevrondown", {chevronX, 0}, Vec2{44, 24});
    chevron->rotation = 90;
    // Slides from 75 to 50 while it fades out, then begins again.
    chevron->to(
        {.time = 2s, .x = chevronX - 25, .alpha = 0, .easing = easing::inExpo, .iterations = 0});
    return bar;
}

}  // namespace varnholt
