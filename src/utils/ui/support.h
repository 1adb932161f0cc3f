#pragma once

namespace varnholt {

class Scope;
struct GameContext;

// The two ways in which the player reaches the studio. Each dialog goes with its `owner`.

/// Writes a mail to the support team that carries the game's debug information. When it is to ask
/// first, it points to the help pages before.
void contactSupport(GameContext& game, Scope& owner, bool askFirst = true);

/// Asks for one to five stars. Five lead to the store's review prompt, and NO to the offer of a
/// mail of suggestions. Every way out sets `appRated`, so that it is asked only once.
void rateAppBox(GameContext& game, Scope& owner);

}  // namespace varnholt
