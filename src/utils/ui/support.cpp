/*
 * Composes mails with debug information and runs the two dialogs that lead to them. The support
 * box goes on to a mail or a web page and keeps no state. The rating box has two stages:
 * `asksForSuggestions` turns its YES and NO from answers about the game into answers about a
 * suggestions mail. Its stars write `appRatedValue`, which decides what YES does in the first
 * stage. Its ways out meet in finish, which marks the rating as done and saves.
 */
#include "utils/ui/support.h"

#include "core/deviceinfo.h"
#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "core/server/dataserver.h"
#include "platform/display/display.h"
#include "platform/services/services.h"
#include "utils/gamecontext.h"
#include "utils/ui/dialog.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

constexpr int bestRating = 5;

// The invitation brings its own blank lines, which part it from the debug information above.
void writeMail(GameContext& game, std::string_view subject, std::string_view invitation) {
    std::string body =
        getDebugInfo(game.gameStats, game.services, game.display.renderStats().textureBytes);
    body += invitation;
    game.services.device.composeMail(settings::supportAddress, subject, body);
}

void writeSupportMail(GameContext& game) {
    writeMail(game, game.services.device._isSim ? "debug" : "I need help with Varnholt Veve RE",
              "\n\nPlease include as much information as possible.\n\n");
}

class SupportBox : public ui::Dialog {
public:
    SupportBox(Display& display, GameContext& game, Scope& owner)
        : Dialog(display, game.kit, owner,
                 {.title = game.kit.translate("need help?"),
                  .titleColour = Colour::grey(0.3),
                  .titleWidth = 600,
                  .closesOutside = true}),
          game(game) {
        ui::whenTouchEnds(*panel, [this] { close(); });
        addPageLink("buttonviewquestion", -35, WebPage::Help);
        addPageLink("buttonviewinformation", 40, WebPage::Faq);
        // clang-format off
        kit.addText(*this, {-20, 0},
                    kit.translate("have you read the player guide? the guide will most likely answer any questions you may have.\n\nif you feel you need technical support would you like to email our support team?"),
                    15, _uiColour4, {.width = 540, .maxHeight = 160});
        // clang-format on
        addButton(kit.translate("NO"), -120, [this] { close(); });
        addButton(kit.translate("YES"), 120, [this] {
            // The constructor's parameter `game` hides the member and is not captured here, so the
            // member needs `this->`.
            writeSupportMail(this->game);
            close();
        });
    }

private:
    void addPageLink(const char* icon, double centreY, WebPage page) {
        ui::whenTouchEnds(*kit.getImage(*this, icon, {270, centreY}, Vec2{40, 40}),
                          whileOpen([this, page] {
                              game.dataServer.openPage(page);
                              close();
                          }));
    }

    GameContext& game;
};

class RateBox : public ui::Dialog {
public:
    RateBox(Display& display, GameContext& game, Scope& owner)
        : Dialog(display, game.kit, owner,
                 {.title = game.kit.translate("do you enjoy playing Varnholt City 2?"),
                  .titleSize = 18,
                  .titleColour = Colour::grey(0.3),
                  .titleWidth = 600,
                  .onDismiss = [this] { finish(); }}),
          game(game), question(addGroup()) {
        kit.addLabel(*question, {0, -62}, kit.translate("how would you rate the game?"), 16,
                     _uiColour5, {.width = 600});
        for (int stars = 1; stars <= bestRating; ++stars)
            ui::whenTapped(*addStar(*question, stars, Colour::grey(0.5)),
                           whileOpen([this, stars] { rate(stars); }));
        // Lies over the grey stars and holds the lit ones, so that a new pick need only clear this
        // group.
        goldStars = question->addGroup();

        addButton(kit.translate("NO"), -120, [this] { answerNo(); });
        yesButton = addButton(kit.translate("YES"), 120, [this] { answerYes(); });
        // Stays so until a star is picked or NO changes the question.
        yesButton->setInactive();
    }

private:
    /// They grow from left to right.
    Handle<Group> addStar(Group& parent, int stars, Colour colour) {
        // Star 1 stands at x = -208 with scale 0.6, star 5 at x = 200 with scale 1. The steps
        // between them widen from 96 to 108 to make room for the larger stars.
        const auto star = parent.addGroup({-300 + stars * (90 + 2.0 * stars), 15});
        star->setScale(1 - (bestRating - stars) / 10.0);
        kit.getImage(*star, "blackstar", {}, Vec2{80, 80})->fill = colour;
        kit.addLabel(*star, {0, 5}, std::to_string(stars), 20,
                     ui::white.withAlpha(std::min(0.5 + stars / 5.0, 1.0)));
        return star;
    }

    void rate(int stars) {
        // The stars are still there while the question fades out, and a late pick must not change
        // the rating.
        if (asksForSuggestions)
            return;
        goldStars->clear();
        for (int lit = 1; lit <= stars; ++lit) {
            const auto star = addStar(*goldStars, lit, _uiColour5);
            star->alpha = 0;
            // They light up one after another: the first starts after 33 ms, the fifth after 165
            // ms.
            star->to({.time = 150ms, .delay = lit * 33ms, .alpha = 1});
        }
        game.gameStats.appRatedValue = stars;
        yesButton->setActive();
    }

    // After a NO this opens the suggestions mail, whatever the stars say. Before it, five stars
    // ask for the store's review and fewer just finish.
    void answerYes() {
        if (asksForSuggestions)
            writeMail(game, "my suggestions", "\n\nYour suggestions...\n");
        else if (game.gameStats.appRatedValue == bestRating)
            game.services.device.requestReview(settings::storeAppID);
        finish();
    }

    void answerNo() {
        // The first NO sets the flag and goes on to the offer; the second finds it set and ends
        // the box.
        if (std::exchange(asksForSuggestions, true))
            return finish();
        // YES now answers the offer, so it has to work even if no star was picked.
        yesButton->setActive();
        question->to({.time = 200ms, .alpha = 0, .removeAtEnd = true});
        // clang-format off
        const auto offer = kit.addText(*this, {},
            kit.translate("your opinion is important to us.\n\nwould you like to tell us what could be improved?"),
            16, _uiColour4, {.width = 600, .maxHeight = 160});
        // clang-format on
        offer->alpha = 0;
        offer->to({.time = 200ms, .alpha = 1});
    }

    // Runs for a dismissal too. The flag is set before saveData, so that the save comes after the
    // change.
    void finish() {
        game.gameStats.appRated = true;
        game.recordStore.saveData();
        close();
    }

    GameContext& game;
    Handle<Group> question;
    Handle<Group> goldStars;
    Handle<ui::Button> yesButton;
    bool asksForSuggestions = false;
};

}  // namespace

void contactSupport(GameContext& game, Scope& owner, bool askFirst) {
    if (askFirst)
        game.kit.raiseDialogLayer().add<SupportBox>(game, owner);
    else
        writeSupportMail(game);
}

// Does not look at `appRated`; a caller that wants to ask only once has to test it first.
void rateAppBox(GameContext& game, Scope& owner) {
    game.kit.raiseDialogLayer().add<RateBox>(game, owner);
}

}  // namespace varnholt
