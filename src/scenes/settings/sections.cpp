/*
 * Fills the settings screen from top to bottom, one heading and one group at a time. Each section
 * asks SettingsList::addSection for its group, which moves `bottom` on, so the order of the calls
 * is the order on the screen. Within a group, x starts at the left margin and y = 0 is the middle
 * of the row. Handlers hold the game, the owner and copies of callbacks, but not the SettingsList,
 * which may be gone when a button is tapped.
 */
#include "scenes/settings/sections.h"

#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "core/server/dataserver.h"
#include "platform/display/display.h"
#include "scenes/citycontext.h"
#include "scenes/settings/resetdialog.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/signin.h"
#include "utils/account.h"
#include "utils/ui/button.h"
#include "utils/ui/panels.h"
#include "utils/ui/support.h"
#include "utils/ui/textentry.h"

namespace varnholt {

namespace {

constexpr double headingHeight = 44;
constexpr Vec2 buttonSize{200, 42};

/// In the order of `languageCodes`, each in its own tongue.
constexpr std::array<const char*, languageCodes.size()> languageNames{
    "english", "deutsch", "español",    "français",  "italiano", "indonesia",
    "日本語",  "한국어",  "nederlands", "português", "русский"};

void addItem(const ui::Kit& kit, Group& section, Vec2 left, double width, std::string text) {
    kit.addText(section, left, std::move(text), 15, _uiColour1,
                {.width = width, .align = Align::Left, .maxHeight = 44});
}

// The button's right edge meets the end of the inner width: at an inner width of 740 its centre is
// at 640 and it covers 540 to 740. Text and fields in the same row must stop before that.
void addButton(const SettingsList& list, Group& section, std::string text, Action onRelease) {
    ui::newButton(list.game.kit, section,
                  {.position = {list.innerWidth() - buttonSize.x / 2, 0},
                   .size = buttonSize,
                   .text = std::move(text),
                   .onRelease = std::move(onRelease)});
}

/// The switch that links the city to an account, or unlinks it.
struct AccountSwitch {
    CityContext& game;
    Scope& owner;
    /// One sign-in at a time, for both providers.
    std::shared_ptr<bool> isBusy;
    Provider provider;

    Account& account() const { return provider == Provider::Google ? game.gp : game.apple; }

    // Does nothing while a sign-in is under way. A linked account is cut off at once and the game
    // saved; an unlinked one starts a sign-in, and the toggle waits for its answer.
    void flip(const Handle<ui::Toggle>& toggle) const {
        if (*isBusy)
            return;
        if (account().isLoggedIn()) {
            account().disconnect();
            game.dataServer.syncAccount(provider);
            toggle->set(false);
            game.recordStore.saveData();
            return;
        }
        *isBusy = true;
        // Until this answer comes, taps on both switches are dropped. The lambda holds the flag
        // and the toggle themselves rather than `this`, because the switch is a copy inside a tap
        // handler. A rebuilt section starts with a fresh flag.
        checkAndLoadASavedCity(game, owner, provider, [isBusy = isBusy, toggle](bool isSignedIn) {
            *isBusy = false;
            toggle->set(isSignedIn);
        });
    }
};

// Puts picture, toggle and text in one group, so that a tap on any of them flips the switch. `x`
// is the left edge of the account's half of the section.
void addAccount(const SettingsList& list, Group& section, double x, const AccountSwitch& link,
                const char* picture, std::string text) {
    const ui::Kit& kit = list.game.kit;
    const auto button = section.addGroup({x, 0});
    button->addRect({65, 0}, {130, 56}, Colour::grey(0.2), 12);
    kit.getImage(*button, picture, {34, 0}, Vec2{46, 46});
    // Borrows the common look of the toggles, then narrows it to the bare switch, since the
    // wording stands beside it as a text of its own.
    ui::ToggleOptions look = list.toggleAt(0, 0);
    look.position.x = 94;
    look.width = look.switchSize.x;
    look.isOn = link.account().isLoggedIn();
    const auto toggle = ui::newToggle(kit, *button, look);
    toggle->onTap(nullptr);  // it shows the link, and moves only when that has changed
    // `link` is captured by value, so the caller may change its provider afterwards for the next
    // button. The copies still share one busy flag.
    ui::whenTapped(*button, [link, toggle] { link.flip(toggle); });
    // The text starts at 144 and ends 16 short of the half: at an inner width of 740 it runs to
    // 354, and the second account begins at 370.
    addItem(kit, *button, {144, 0}, list.innerWidth() / 2 - 160, std::move(text));
}

void rename(CityContext& game, const std::string& name) {
    // The event must be logged before the assignment, while the old name can still be read.
    game.dataServer.logEvent("city name was " + game.gameStats.cityName + " now " + name);
    game.gameStats.cityName = name;
    game.recordStore.saveData();
}

}  // namespace

// The first section of 60 puts its heading at 26 and its origin at 44 + 30 = 74, and leaves
// `bottom` at 118. The next one draws its dividing line there. `height` is the room under the
// heading only, and the 14 is the gap after it.
Handle<Group> SettingsList::addSection(const std::string& heading, double height) {
    if (bottom > 0)
        content.addRect({width / 2, bottom}, {innerWidth(), 1}, Colour::grey(0.5, 0.5));
    game.kit.addLabel(content, {margin, bottom + headingHeight / 2 + 4}, heading, 19, _uiColour2,
                      {.width = innerWidth(), .align = Align::Left});
    const auto section = content.addGroup({margin, bottom + headingHeight + height / 2});
    bottom += headingHeight + height + 14;
    return section;
}

// At an inner width of 600 the columns are 200 wide, so the toggles start at 20, 220 and 420 and
// are 190 wide.
ui::ToggleOptions SettingsList::toggleAt(int column, double y) const {
    return {.position = {columnX(column) + 20, y},
            .width = columnX(1) - 10,
            .fontSize = 15,
            .frames = game.display.library().sheet("images/settings.png", 2, 1)};
}

void addAccountSection(SettingsList& list) {
    CityContext& game = list.game;
    // Returns before a section is added, so `bottom` stays where it was and the next section moves
    // up. Apple's switch is offered only beside Google's.
    if (!game.gp.isAvailable())
        return;
    const auto section = list.addSection(game.kit.translate("secure your city"), 60);
    AccountSwitch link{game, list.owner, std::make_shared<bool>(), Provider::Google};
    addAccount(list, *section, 0, link, "buttongoogle", game.kit.translate("connect to Google"));
    // The first button has its own copy by now, so this changes the second one alone.
    link.provider = Provider::Apple;
    if (game.apple.isAvailable())
        addAccount(list, *section, list.innerWidth() / 2, link, "buttonapple",
                   game.kit.translate("connect to Apple"));
}

void addNameSection(SettingsList& list) {
    CityContext& game = list.game;
    const ui::Kit& kit = game.kit;
    const auto section = list.addSection(kit.translate("name your city"), 46);
    // Leaves 20 free before the button: at an inner width of 740 the field runs from 150 to 520,
    // and the button starts at 540.
    const Box field{150, -20, list.innerWidth() - buttonSize.x - 170, 40};
    addItem(kit, *section, {}, field.x - 10, kit.translate("city name"));
    addWell(*section, field);
    const auto shown = kit.addLabel(*section, field.centre(), game.gameStats.cityName, 18,
                                    _uiColour6, {.width = field.width - 20});

    // Compares with the name as it is when the dialog answers, so an empty or unchanged entry
    // neither logs nor saves, even after an earlier rename on the same screen.
    const auto onDone = [&game, shown](const std::string& name) {
        if (name.empty() || name == game.gameStats.cityName)
            return;
        shown->setText(name);
        rename(game, name);
    };
    // The initial text is read at each tap, so a second rename starts from the new name.
    addButton(list, *section, kit.translate("rename"), [&game, &owner = list.owner, onDone] {
        ui::textentry(game.kit, owner,
                      {.title = game.kit.translate("city name"),
                       .button = game.kit.translate("RENAME"),
                       .initialText = game.gameStats.cityName,
                       .onDone = onDone});
    });
}

void addHelpSection(SettingsList& list) {
    CityContext& game = list.game;
    const ui::Kit& kit = game.kit;
    const auto section = list.addSection(kit.translate("need help?"), 60);
    const auto link = [&game](Node& node, WebPage page) {
        ui::whenTapped(node, [&game, page] { game.dataServer.openPage(page); });
    };
    link(*kit.getImage(*section, "buttonviewquestion", {30, 0}), WebPage::Help);
    link(*kit.getImage(*section, "buttonviewinformation", {110, 0}), WebPage::Faq);
    link(*kit.getImage(*section, "buttonviewlog", {190, 0}), WebPage::WhatsNew);
    // From the second column to the end there are two columns of room, less the button and a gap
    // of 20. At an inner width of 740 the text runs from about 247 to 520.
    link(*kit.addText(
             *section, {list.columnX(1), 0},
             kit.translate("read our privacy policy\n& terms of service"), 15, _uiColour6,
             {.width = list.columnX(2) - buttonSize.x - 20, .align = Align::Left, .maxHeight = 56}),
         WebPage::Privacy);
    addButton(list, *section, kit.translate("contact support"),
              [&game, &owner = list.owner] { contactSupport(game, owner); });
}

void addResetSection(SettingsList& list) {
    const ui::Kit& kit = list.game.kit;
    const auto section = list.addSection(kit.translate("reset your game?"), 46);
    addItem(kit, *section, {}, list.innerWidth() - buttonSize.x - 20,
            kit.translate("this will delete your current city and generate a new landscape"));
    addButton(list, *section, kit.translate("reset city..."),
              [&game = list.game, &owner = list.owner, close = list.close] {
                  // Nothing is deleted here. The confirmed kind of reset goes to `close`, which
                  // ends the settings screen with it as the result.
                  askToReset(game, owner, close);
              });
}

void addLanguageSection(SettingsList& list, const std::function<void(const char*)>& onChoose) {
    const ui::Kit& kit = list.game.kit;
    const auto section = list.addSection(kit.translate("language"), 64);
    const double step = list.innerWidth() / languageCodes.size();
    for (std::size_t i = 0; i < languageCodes.size(); ++i) {
        const char* code = languageCodes[i];
        // Each flag sits in the middle of its own equal share. With 11 languages and an inner
        // width of 660 a share is 60, and the centres are 30, 90, 150 and so on to 630.
        const Vec2 centre{step * (static_cast<double>(i) + 0.5), 0};
        if (code == list.game.language.getLanguage()) {
            section->addRect(centre, {74, 56}, _uiColour1.withAlpha(0.3), 6)
                ->setStroke(3, _uiColour2);
            // Height -50 is the line of the heading: for a section of 64 the origin lies 44 + 32 =
            // 76 below its top, and the heading 26. A new section height needs a new value here.
            // Each code also needs its entry in `languageNames`, as a left-out one would be a null
            // pointer.
            kit.addLabel(*section, {list.columnX(1), -50}, languageNames[i], 19, _uiColour5,
                         {.width = 200, .align = Align::Left});
        }
        const auto flag = kit.getImage(*section, std::string("flag_") + code, centre);
        flag->setScale(0.6);
        ui::whenTapped(*flag, [onChoose, code] { onChoose(code); });
    }
}

}  // namespace varnholt
