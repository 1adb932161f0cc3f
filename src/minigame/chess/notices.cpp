/*
 * Puts short-lived notices over the chess board: banners that report, and a dialog that asks for a
 * piece. Both build a group in the layer they are given and fade it in; a banner then needs
 * nothing more from its caller, while the dialog answers through a callback.
 */
#include "minigame/chess/notices.h"

#include "minigame/chess/chessset.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

namespace varnholt::chess {

void addBanner(const ui::Kit& kit, Group& layer, std::string text, BannerStyle style) {
    const Colour band{0.8, style == BannerStyle::Invitation ? 0.4 : 0.2, 0.2, 0.8};
    const auto banner = layer.addGroup();
    // Twice the window's width, so the band reaches both edges from the middle.
    banner->addRect({}, {2 * kit.screen()._w, 40}, band);
    kit.addLabel(*banner, {}, std::move(text), 22, ui::white, {.width = 800});
    banner->alpha = 0;
    banner->to({.time = 500ms, .alpha = 1});
    // Runs from 1.5 to 3.5 seconds, well after the fade-in of the same alpha has ended.
    if (style != BannerStyle::Verdict)
        banner->to({.time = 2s, .delay = 1500ms, .alpha = 0, .removeAtEnd = true});
}

Handle<Group> addPromotionDialog(const ui::Kit& kit, Group& layer,
                                 const std::function<void(Piece)>& onChosen) {
    const auto dialog = layer.addGroup();
    dialog->addRect({}, {550, 220}, Colour::grey(0.4))->setStroke(2, _uiColour2);
    kit.addText(*dialog, {0, -75}, kit.translate("what do you want to promote your pawn to?"), 18,
                {1, 1, 0.75}, {.width = 400, .maxHeight = 50});

    // Four places 125 apart, centred on the dialog: -187.5, -62.5, 62.5 and 187.5. At scale 0.6 a
    // piece is 108 wide, which leaves 17 between neighbours.
    Vec2 place{-187.5, 25};
    for (const Piece piece : {Piece::Queen, Piece::Rook, Piece::Bishop, Piece::Knight}) {
        ui::whenTapped(*addPiece(*dialog, piece, Side::White, place, 0.6),
                       [dialog, onChosen, piece] {
                           // Comes before the answer, so the dialog is already gone when
                           // `onChosen` acts on the choice.
                           dialog->remove();
                           onChosen(piece);
                       });
        place.x += 125;
    }
    dialog->alpha = 0;
    dialog->to({.time = 300ms, .alpha = 1});
    return dialog;
}

}  // namespace varnholt::chess
