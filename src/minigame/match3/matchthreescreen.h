#pragma once

#include "minigame/gameoverpanel.h"
#include "minigame/match3/boardview.h"
#include "minigame/match3/rules/round.h"
#include "utils/ui/overlay.h"
#include "utils/ui/shadowedtext.h"

namespace varnholt::match3 {

/// "1:05" from a minute up, and the bare seconds below.
std::string formatTime(int seconds);

/// The overlay of the jewel game. All that it keeps is the best score.
class MatchThreeScreen : public Overlay {
public:
    /// The first game is played with `firstBoard`, when there is one.
    explicit MatchThreeScreen(GameContext& game, std::optional<Grid> firstBoard = {});

private:
    /// A finger that has not yet gone far enough to swap.
    struct Swipe {
        Vec2 start;
        Cell cell;
    };

    void onEnter() override;
    void onExit() override;

    Handle<ui::ShadowedText> addCounter(double x, Align align);
    void newGame();
    void updateTexts();
    void followSwipe(const TouchEvent& event);
    void lost();

    std::optional<Grid> firstBoard;
    Handle<Group> root;
    Handle<Group> boardGroup;
    Handle<BoardView> boardView;
    Handle<ui::ShadowedText> scoreText;
    Handle<ui::ShadowedText> timeText;
    /// Of `boardGroup`.
    Vec2 clockPosition;
    Handle<GameOverPanel> gameOver;
    Handle<Text> gameScore;
    Handle<Text> bestScore;
    std::optional<Swipe> swipe;
    std::optional<Round> round;
};

}  // namespace varnholt::match3
