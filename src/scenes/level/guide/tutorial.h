#pragma once

#include "core/overlayresult.h"
#include "platform/display/fwd.h"
#include "platform/display/handle.h"
#include "platform/time/scope.h"

#include <string>
#include <vector>

namespace varnholt {

class Speech;
struct LevelContext;

/// Leads a new player to a first house, business, road and decoration, and asks for the city's
/// name. It runs while `gameStats.firstLoad`. A tap advances a speech; the tools advance the steps
/// at which the player acts.
class Tutorial {
public:
    explicit Tutorial(LevelContext& level);

    /// Shows `gameStats.tutorialStep` afresh. Does nothing once the tutorial is over.
    void showTutorialStep();
    /// The player does something with the heads-up display: the step, or the prompt that the
    /// tutorial left behind, gets out of the way.
    void stepAside();

    /// At the end the player chose to go on with the city of their account.
    Signal<const result::Connect&> accountChosen;

private:
    int lastStep() const { return static_cast<int>(tutorialSteps.size()); }
    void showAction(int step);
    void showSpeech(int step);
    void addSkipLink(Speech& speech);
    void advance();
    void skip();
    void end();
    void giveHudBack();
    void askForName();
    void checkAccount();

    LevelContext& level;
    Group& layer;
    /// A translation key for each step; those of the action steps are not shown.
    std::vector<std::string> tutorialSteps;
    /// The speech has been there long enough for a tap to be meant for it.
    bool isReady = false;
    Handle<Group> prompt;
    /// Ends with the step that is shown.
    Scope stepScope;
    Scope scope;
};

}  // namespace varnholt
