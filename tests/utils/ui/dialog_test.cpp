/*
 * Opens message, question, text and number dialogs and checks when and how often they answer. Each
 * dialog belongs to a scope and has to vanish with it, without an answer. Answers are collected as
 * strings in one list, in the order in which they arrive. Closing takes time, so the tests tap
 * again or end the scope while a dialog is on its way out, and wait before they look at the list.
 */
#include "support/screenstage.h"
#include "utils/ui/calculator.h"
#include "utils/ui/textentry.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

using Texts = std::vector<std::string>;

struct Dialogs : testing::Test, ScreenStage {
    void ask(Scope& owner) {
        ui::yesNoBox(kit, owner,
                     {.onAnswer =
                          [this](ui::YesNoAnswer answer) {
                              answers.push_back(std::string(answer.isYes ? "yes" : "no") +
                                                (answer.remember ? ", always" : ""));
                          },
                      .withRemember = true});
        // Lets the box finish opening, so that the touches that follow count.
        wait(200ms);
    }
    void askText(bool locked) {
        ui::textentry(kit, scope,
                      {.button = "RENAME",
                       .initialText = "old name",
                       .onDone = [this](const std::string& text) { answers.push_back(text); },
                       .locked = locked});
    }
    void askNumber(std::int64_t max) {
        ui::calculator(kit, scope, {.max = max, .isMillions = true, .onDone = [this](auto value) {
                                        answers.push_back(std::to_string(value));
                                    }});
        wait(200ms);
    }

    // Lies outside every dialog's panel.
    const Vec2 corner{20, 520};
    Texts answers;
};

TEST_F(Dialogs, AMessageIsModalAtOnceAndClosesOnce) {
    int fellThrough = 0;
    int closed = 0;
    scope.listen(display.input().touched, [&](const TouchEvent&) { ++fellThrough; });
    ui::msgbox(kit, scope, {.onClose = [&] { ++closed; }});
    // The taps follow one another before the box has gone. None may fall through to the display,
    // and onClose may run just once.
    tap(corner);
    tap({480, 395});
    tap({750, 170});
    wait(300ms);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(fellThrough, 0);
    EXPECT_FALSE(kit.hasDialog());
}

TEST_F(Dialogs, AQuestionIsAnsweredAfterItHasGone) {
    ask(scope);
    press("remember my choice and don't show this again");
    press("YES");
    // The press alone gives no answer yet; it comes once the box has gone, so an answer may open
    // another dialog.
    EXPECT_EQ(answers, Texts{});
    wait(150ms);
    EXPECT_FALSE(kit.hasDialog());

    ask(scope);
    tap({750, 170});
    tap({600, 395});
    wait(300ms);
    EXPECT_EQ(answers, (Texts{"yes, always", "no"}));
}

TEST_F(Dialogs, TheyGoWithTheirOwnerAndNeverAnswerIt) {
    // The owner ends once with the question still open and once with an answer already chosen but
    // not yet delivered. In both cases the answer is lost.
    for (const bool isAnswered : {false, true}) {
        {
            Scope owner(display.scheduler());
            ask(owner);
            if (isAnswered)
                tap({600, 395});
        }
        EXPECT_FALSE(kit.hasDialog());
        // Gives a delayed answer time to arrive, if one had survived its owner.
        wait(500ms);
    }

    // The keypad too: its keys go nowhere once its owner has gone.
    {
        Scope owner(display.scheduler());
        ui::calculator(kit, owner, {.max = 9, .onDone = [this](auto value) {
                                        answers.push_back(std::to_string(value));
                                    }});
        wait(200ms);
        key("7");
    }
    EXPECT_FALSE(kit.hasDialog());
    key("enter");
    wait(300ms);
    EXPECT_EQ(answers, Texts{});
}

TEST_F(Dialogs, TheTextEntryAnswersByTheWayItIsLeft) {
    askText(false);
    // The text is put into lower case and loses its ampersand, which leaves two blanks. Of the two
    // other ways out, the corner and escape, just one answers, with an empty text.
    display.input().type("Fish & Chips");
    key("enter");
    askText(false);
    tap(corner);
    askText(false);
    key("escape");
    EXPECT_FALSE(kit.hasDialog());

    // Locked, neither the lock nor the cross at the panel's corner lets it go.
    askText(true);
    tap(corner);
    key("escape");
    tap({480 + 220, 270 - 140 - 75});
    // The button is the one way out of a locked entry, and it gives the initial text if nothing
    // was typed.
    press("RENAME");
    EXPECT_EQ(answers, (Texts{"fish  chips", "", "old name"}));
    EXPECT_FALSE(display.input().focusedField());
}

TEST(CleanEntry, CutsByCharactersBeforeItDropsAmpersands) {
    // The emoji is taken out before the cut, so 30 letters remain. The two ampersands still count
    // towards the 30 characters and go afterwards, which leaves 28.
    EXPECT_EQ(ui::cleanEntry("\U0001F3F0" + std::string(35, 'A')), std::string(30, 'a'));
    EXPECT_EQ(ui::cleanEntry("&&" + std::string(33, 'a')), std::string(28, 'a'));
    EXPECT_EQ(ui::cleanEntry("ГОРОД\r\nÉ"), "городé");
}

TEST_F(Dialogs, TheKeypadStopsAtItsMaximumAndAnswersOnlyWhenConfirmed) {
    askNumber(1500);
    EXPECT_TRUE(findText(root, "$0"));
    // A leading zero adds nothing, and pressed buttons and typed keys work on the same number.
    press("0");
    press("1");
    key("2");
    EXPECT_TRUE(findText(root, "$12m"));
    // 12 becomes 129, then 1299; the third 9 would make 12999, so the number stops at the maximum
    // of 1500.
    for (int i = 0; i < 3; ++i)
        key("9");
    EXPECT_TRUE(findText(root, "$1,500m"));
    // Confirmed twice, by touch and by key, yet only one answer arrives. It is 1500, without the
    // millions multiplied in.
    tap({560, 460});
    key("enter");
    wait(300ms);

    askNumber(5);
    key("9");
    // Leaving by the corner gives no answer.
    tap(corner);
    wait(300ms);
    EXPECT_EQ(answers, Texts{"1500"});
    EXPECT_FALSE(kit.hasDialog());
}

}  // namespace
}  // namespace varnholt::test
