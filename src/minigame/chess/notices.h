#pragma once

#include "minigame/chess/rules/pieces.h"
#include "utils/ui/kit.h"

namespace varnholt::chess {

enum class BannerStyle {
    Invitation,  ///< Orange; fades away by itself.
    Warning,     ///< Red; fades away by itself.
    Verdict,     ///< Red; stays.
};

/// A band with a text across the middle of `layer`.
void addBanner(const ui::Kit& kit, Group& layer, std::string text, BannerStyle style);

/// Asks what a pawn shall become. It cannot be cancelled, and removes itself at the answer.
Handle<Group> addPromotionDialog(const ui::Kit& kit, Group& layer,
                                 const std::function<void(Piece)>& onChosen);

}  // namespace varnholt::chess
