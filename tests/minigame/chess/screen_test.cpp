/*
 * Drives the chess overlay by taps and a stepped clock and judges it by what the display shows.
 * ChessOverlay turns square names into points to tap, and turns images and texts back into square
 * names and phrases. A test opens the screen, taps, waits for slides and replies, then reads the
 * display. The waits are part of what is tested, since the same taps are refused or played
 * depending on when they come.
 */
#include "minigame/chess/chessscreen.h"
#include "minigame/chess/rules/notation.h"
#include "minigame/chess/sidepanel.h"
#include "support/driver/sight.h"
#include "support/screenstage.h"

#include <gmock/gmock.h>

namespace varnholt::chess {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int whiteKing = 1;
constexpr int whiteKnight = 4;
constexpr int whiteRook = 5;
constexpr int whitePawn = 6;
constexpr int targetMark = 7;

struct ChessOverlay : testing::Test, test::ScreenStage {
    void open(const std::optional<Position>& start = {}) {
        game.scenes.showOverlay<ChessScreen>(game, start);
        wait(200ms);
    }
    // Squares are 60 apart and column 0 is centred at x = 120, so column 6 in row 7 gives (480,
    // 420).
    static Vec2 centreOf(Square square) {
        return {120.0 + 60 * gridX(square), 60.0 * gridY(square)};
    }
    void tapOn(std::initializer_list<const char*> squares) {
        for (const char* name : squares)
            tap(centreOf(squareNamed(name)));
    }
    /// The squares on which a frame of the chess set stands.
    std::vector<std::string> squaresWith(int frame) {
        std::vector<std::string> names;
        // The # keeps frame 1 from matching a name that ends in #11, and the distance limit leaves
        // out a piece still sliding between squares. Two images on one square give its name twice,
        // so ElementsAre also proves that a piece stands there once.
        for (const test::Sighting& image : test::Sight(display).images)
            for (Square square = 0; square < squareCount; ++square)
                if (image.name.ends_with("#" + std::to_string(frame)) &&
                    (image.aim - centreOf(square)).length() < 1)
                    names.push_back(squareName(square));
        return names;
    }
    bool shows(const std::string& part) {
        const test::Sight sight(display);
        return std::ranges::any_of(sight.texts, [&](const test::Sighting& text) {
            return text.name.find(part) != std::string::npos;
        });
    }
};

TEST(ChessMoveList, ACaptureACheckAndAMateStandOutTheLastOfThemFirst) {
    // Bxf7+ is a capture and a check and takes the colour of Bb5+, while Qxf7# takes a colour of
    // its own: mate goes before check, and check before capture.
    const std::array<std::tuple<const char*, Side, Colour>, 6> cases{
        {{"1. e4", Side::White, Colour::grey(0.9)},
         {"e5", Side::Black, Colour::grey(0.2)},
         {"exd5", Side::Black, {0.8, 0.8, 0.2}},
         {"Bb5+", Side::White, {0.8, 0.4, 0}},
         {"Bxf7+", Side::White, {0.8, 0.4, 0}},
         {"Qxf7#", Side::Black, {1, 0, 0}}}};
    for (const auto& [text, side, colour] : cases)
        EXPECT_EQ(moveColourOf(text, side), colour) << text;
}

TEST_F(ChessOverlay, ATapShowsTargetsUntilTheNextOne) {
    open();
    EXPECT_TRUE(shows("your move..."));
    tapOn({"g1", "e2"});
    EXPECT_THAT(squaresWith(targetMark), UnorderedElementsAre("e3", "e4"));
    for (const char* elsewhere : {"e2", "e5", "e7"}) {
        // A second tap on e2 clears its targets, so a5 comes first to drop a selection left from
        // the taps above.
        tapOn({"a5", "e2", elsewhere});
        EXPECT_THAT(squaresWith(targetMark), IsEmpty()) << elsewhere;
    }
}

TEST_F(ChessOverlay, AMoveBeforeTheReplyIsRefusedAndOneDuringItIsPlayed) {
    open();
    tapOn({"e2", "e4", "d2"});
    EXPECT_THAT(squaresWith(targetMark), IsEmpty());
    wait(550ms);
    // 550ms after e2-e4 these taps are still refused; 550ms later the same ones are accepted and
    // appear as move 2.
    tapOn({"d2", "d3"});
    EXPECT_FALSE(shows("d2-d3"));
    wait(550ms);
    tapOn({"d2", "d3"});
    wait(2s);
    EXPECT_TRUE(shows("2.d2-d3"));
    EXPECT_THAT(squaresWith(whitePawn), testing::IsSupersetOf({"d3", "e4"}));
}

TEST_F(ChessOverlay, CastlingSlidesKingAndRook) {
    open(Position("4k3/pppp4/8/8/8/8/8/4K2R w K - 0 1"));
    tapOn({"e1", "g1"});
    wait(300ms);
    EXPECT_THAT(squaresWith(whiteKing), ElementsAre("g1"));
    EXPECT_THAT(squaresWith(whiteRook), ElementsAre("f1"));
    EXPECT_TRUE(shows("O-O"));
}

TEST_F(ChessOverlay, APawnWaitsForTheChoiceOfItsPromotion) {
    open(Position("8/P6p/7k/8/8/8/8/4K3 w - - 0 1"));
    // The tap on e1 comes while the choice is open and must select nothing.
    tapOn({"a7", "a8", "e1"});
    wait(2s);
    EXPECT_TRUE(shows("promote your pawn"));
    EXPECT_THAT(squaresWith(targetMark), IsEmpty());
    tap({667, 295});
    wait(600ms);
    EXPECT_THAT(squaresWith(whiteKnight), ElementsAre("a8"));
    EXPECT_TRUE(shows("a8=N"));
}

TEST_F(ChessOverlay, AMateBringsThePanelAndPlayStartsAfresh) {
    // After b2-b3 Black can mate at once with the rook on a1, because the white king is shut in by
    // its own pawns.
    open(Position("r3k3/8/8/8/8/8/1P3PPP/7K w - - 0 1"));
    tapOn({"b2", "b3"});
    wait(5s);
    tapOn({"b3"});
    EXPECT_THAT(squaresWith(targetMark), IsEmpty());
    EXPECT_TRUE(shows("checkmate  0-1"));
    EXPECT_FALSE(shows("GAME OVER"));
    wait(2s);
    press("PLAY");
    wait(200ms);
    EXPECT_FALSE(shows("checkmate") || shows("b2-b3") || shows("your move") || shows("GAME OVER"));
    tapOn({"b2"});
    EXPECT_THAT(squaresWith(targetMark), UnorderedElementsAre("b3", "b4"));
}

TEST_F(ChessOverlay, NoTimerOfAGameOutlivesPlayOrClose) {
    // Counted before the overlay opens, so that equality at the end means that closing took away
    // whatever timers the overlay had added.
    const std::size_t timersBefore = display.scheduler().timerCount();
    const auto leaveBy = [&](const char* button) {
        tap({930, 30});
        wait(100ms);
        press(button);
        wait(200ms);
    };
    open(Position("r3k3/8/8/8/8/8/1P3PPP/7K w - - 0 1"));
    tapOn({"b2", "b3"});
    // The first game is left before its panel is due and the next one right after a move. The six
    // seconds below give a leftover timer time to write a move or bring the panel.
    wait(2s);
    leaveBy("PLAY");
    tapOn({"e2", "e4"});
    leaveBy("PLAY");
    wait(6s);
    EXPECT_FALSE(shows("1.") || shows("GAME OVER"));

    tapOn({"e2", "e4"});
    leaveBy("CLOSE");
    EXPECT_FALSE(game.scenes.isOverlay());
    EXPECT_EQ(display.scheduler().timerCount(), timersBefore);
}

}  // namespace
}  // namespace varnholt::chess
