/*
 * Runs the match-three game on its overlay, from the first deal to the game-over panel and round
 * again. newGame() builds a fresh BoardView and a round that reports to it; swipes go to the round
 * as moves, and the counters are read from its board on each late update. When the round is lost,
 * the best score is brought up to date and the panel offers another game or the way out. The round
 * refers to the view, so the two are replaced in a fixed order.
 */
#include "minigame/match3/matchthreescreen.h"

#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "minigame/match3/rules/deal.h"
#include "platform/services/services.h"
#include "utils/helpers.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

#include <fmt/core.h>

namespace varnholt::match3 {
namespace {

// Ten units higher than the cells, which leaves a little room for the finger above and below.
constexpr Vec2 touchSize{lineCount * _gridW, 10 + lineCount* _gridH};
constexpr double swipeLength = 20;
constexpr double counterWidth = 200;
constexpr double counterMargin = 25;
constexpr double counterY = 40;
constexpr Millis fadeTime = 250ms;

/// `point` is measured from the middle of the board.
Cell touchedCell(Vec2 point) {
    // Moves the origin from the middle to the corner of the touch area, so that whole cells can be
    // counted: a point one and a half cells from the left edge lies in column firstLine + 1.
    const Vec2 fromCorner = point + touchSize * 0.5;
    return {firstLine + floorTo(fromCorner.x / _gridW), firstLine + floorTo(fromCorner.y / _gridH)};
}

/// A diagonal swipe counts as horizontal.
std::optional<CellOffset> swipeDirection(Vec2 way) {
    // The x direction is tested first, so a way of {25, 60} goes right. Up to 20 in both
    // directions is no swipe yet.
    if (std::abs(way.x) > swipeLength)
        return way.x > 0 ? toRight : toLeft;
    if (std::abs(way.y) > swipeLength)
        return way.y > 0 ? downwards : upwards;
    return {};
}

/// A line of the game-over panel; gives the text for its value.
Handle<Text> addResult(const ui::Kit& kit, Group& panel, std::string label, double y) {
    kit.addLabel(panel, {-25, y}, std::move(label), 20, _uiColour3,
                 {.width = 200, .align = Align::Right});
    return kit.addLabel(panel, {25, y}, "0", 20, _uiColour3, {.width = 200, .align = Align::Left});
}

}  // namespace

std::string formatTime(int seconds) {
    if (seconds < 60)
        return std::to_string(seconds);
    // The seconds are padded to two digits: 65 gives "1:05", while 59 stays "59".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

MatchThreeScreen::MatchThreeScreen(GameContext& game, std::optional<Grid> firstBoard)
    : Overlay(game, "minigame.scene"), firstBoard(firstBoard), root(view->addGroup()) {
    const Screen screen = kit.screen();
    root->alpha = 0;
    boardGroup = root->addGroup(screen.centre());
    ui::addTouchArea(*boardGroup, {}, touchSize)->onTouch([this](const TouchEvent& event) {
        followSwipe(event);
        return true;
    });

    const double right = screen._originX + screen._w - counterMargin;
    scoreText = addCounter(screen._originX + counterMargin, Align::Left);
    timeText = addCounter(right, Align::Right);
    // BoardView measures from the middle of the screen, so the centre is taken off. The point lies
    // a sixth of the counter's width in from its right edge, where the right-aligned digits are.
    clockPosition = Vec2{right - counterWidth / 6, screen._originY + counterY} - screen.centre();

    gameOver = view->add<GameOverPanel>(
        kit, GameOverOptions{.buttonFontSize = 16,
                             .onPlay = [this] { newGame(); },
                             .onClose = [this] { close(result::EndMiniGame{}); }});
    gameScore = addResult(kit, *gameOver, kit.translate("score"), -20);
    bestScore = addResult(kit, *gameOver, kit.translate("best"), 20);
}

Handle<ui::ShadowedText> MatchThreeScreen::addCounter(double x, Align align) {
    return root->add<ui::ShadowedText>(
        kit, Vec2{x, kit.screen()._originY + counterY}, "",
        ui::ShadowedText::Look{.size = 32,
                               .colour = ui::white,
                               .box = {.width = counterWidth, .align = align, .font = _numberFont},
                               .shadowOffset = {2, 2}});
}

void MatchThreeScreen::onEnter() {
    // The round must exist before the first late update, as updateTexts() uses it without a check.
    newGame();
    scope.onLateUpdate([this] { updateTexts(); });
    root->to({.time = fadeTime, .alpha = 1});
}

void MatchThreeScreen::onExit() {
    round.reset();
}

void MatchThreeScreen::newGame() {
    Services& services = game.services;
    // The round goes before the view that it reports to; the other way round it would hold a
    // reference to a removed view. The swipe belongs to the old board and goes as well.
    round.reset();
    swipe.reset();
    boardView.remove();
    boardView = boardGroup->add<BoardView>(kit, services.random, clockPosition);
    round.emplace(services.scheduler, services.clock, services.random, game.console, *boardView);
    // Connected before start(), so that no loss can slip by unheard.
    scope.listen(round->lost, [this] { lost(); });
    // A board that was handed in serves for the first game only; later ones are dealt at random.
    round->start(firstBoard ? *firstBoard : loadJelly(services.random));
    firstBoard.reset();
}

void MatchThreeScreen::updateTexts() {
    const Board& board = round->board();
    scoreText->setText(withSeparators(board.score));
    // Once the game is no longer being played the clock shows 0, whatever time is left on the
    // board.
    timeText->setText(formatTime(board.status == Status::Playing ? board.timeLeft : 0));
}

void MatchThreeScreen::followSwipe(const TouchEvent& event) {
    // A touch that ends, or a round that takes no move just now, drops the swipe; the finger must
    // then be lifted and put down again.
    if (!round || !round->canMove() || event.isOver()) {
        swipe.reset();
    } else if (event.phase == TouchPhase::Began) {
        swipe = {event.position(), touchedCell(boardGroup->contentToLocal(event.position()))};
    } else if (swipe && swipe->start == event.start()) {
        if (const auto direction = swipeDirection(event.position() - swipe->start)) {
            // The move begins as soon as the finger has gone far enough, without waiting for its
            // release. The reset after it allows one move for each touch.
            round->beginMove({swipe->cell, swipe->cell + *direction});
            swipe.reset();
        }
    }
}

void MatchThreeScreen::lost() {
    const int score = round->board().score;
    // Only a better score is stored and sent on; an equal one is not. This comes before the texts
    // are set, so that a new record already shows as the best score.
    if (score > game.gameStats.score) {
        game.gameStats.score = score;
        game.dataServer.updateScore();
    }
    gameScore->setText(comma_value(score));
    bestScore->setText(comma_value(game.gameStats.score));
    gameOver->show(fadeTime);
}

}  // namespace varnholt::match3
