/*
 * Lets the player browse buildings and closes with a result that says what to do next: place one,
 * drag one, get money or gold, or watch an advert. The constructor builds the row and the header,
 * then opens either the tutorial's fixed list or the full menu with categories, filter and search.
 * Those controls change the selection or the sizes in the game stats and call refreshList, which
 * leads to rebuildList, where the entries and the row's slots are replaced together. The row's
 * callbacks and the detail panel name a building by its index in the entries, so an index holds
 * good only until the next rebuild.
 */
#include "scenes/addbuilding/addbuilding.h"

#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "core/text.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "scenes/addbuilding/detailpanel.h"
#include "scenes/addbuilding/filterpanel.h"
#include "scenes/addbuilding/unlockdialog.h"
#include "scenes/citycontext.h"
#include "scenes/shared/handover.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/questions.h"
#include "scenes/shared/tutorialsteps.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"
#include "utils/ui/textentry.h"

#include <algorithm>

namespace varnholt {
namespace {

/// What a detail panel and its card take of the screen's width.
constexpr double detailWidth = 800;
/// The row ends this far beyond the last card's slot and its gap.
constexpr double lastCardRoom = 110;

struct TutorialTask {
    Category category = Category::Residential;
    std::string text;
};

// Picks the category to list and the sentence to show for a tutorial step. A step without a
// building task gets the default category and an empty text.
TutorialTask getTutorialTask(const ui::Kit& kit, int step) {
    switch (step) {
    case tutorial::houseStep:
        return {Category::Residential,
                kit.translate("your first task is to boost population, so build a house")};
    case tutorial::businessStep:
        return {Category::Commercial,
                kit.translate("your next task is to build a business to provide jobs")};
    case tutorial::decorationStep:
        return {Category::Decorations, kit.translate("add some decorations to boost happiness")};
    default:
        return {};
    }
}

// The widths run parallel to the entries: the slot at an index belongs to the building at that
// index.
std::vector<double> slotWidthsOf(const std::vector<const BuildingSpec*>& entries) {
    std::vector<double> widths;
    for (const BuildingSpec* spec : entries)
        widths.push_back(BuildingRow::slotWidthOf(*spec));
    return widths;
}

}  // namespace

void expectBuildMenu(CityContext& game) {
    const BuildingMenuPlace& place = game.gameStats.buildingMenu;
    const auto entries =
        selectBuildings(game.catalogue, game.gameStats, game.language, rememberedSelection(place));
    // The stats keep the row's offset negated, -300 for a row scrolled by 300, so it is turned
    // round here. The widths, the tail and the picture fit are those the menu itself uses; with
    // others, the wrong pictures or sizes would be decoded.
    for (const std::size_t index : BuildingRow::cardsInSight(
             slotWidthsOf(entries), -place.lastMenuX, game.kit.screen()._w, lastCardRoom))
        expectThumbnail(game, *entries[index], BuildingRow::pictureFit);
    CategoryBar::expectIcons(game);
}

// Whether this is the tutorial is fixed here for the menu's whole life. In the tutorial the title,
// the count and the category bar are not created, so code shared by both ways has to check before
// it uses them.
AddBuilding::AddBuilding(CityContext& game, const request::AddBuilding& request)
    : Overlay(game, "addbuilding"), context(game), isTutorial(game.gameStats.firstLoad) {
    context.mapScene.setScreenCapture();
    ui::createScreenLock(*view, 0.2);
    const auto onDragOut = [this](std::size_t index, Vec2 point) {
        closeDuringDrag(result::BuildingDrag{entries[index]->name, point});
    };
    // The callbacks look into the entries when they are called, not now, so the row can be made
    // before there is a list.
    row = view->add<BuildingRow>(
        kit, BuildingRow::Options{
                 .hasChevrons = !isTutorial,
                 .tail = lastCardRoom,
                 .draw = [this](Group& card, std::size_t index) { return drawCard(card, index); },
                 .onTap = [this](std::size_t index) { openDetailPanel(index); },
                 .onDragOut = onDragOut});
    header = addMenuHeader(kit, *view);

    // Both ways add to the header and fill the row through rebuildList, so the two must exist by
    // now.
    if (isTutorial)
        openForTutorial();
    else
        openForBrowsing(request);
}

void AddBuilding::onExit() {
    // Keeps the place for the next opening, negated. An offset below zero is stored as the row's
    // start: 300 becomes -300, and -40 becomes 0.
    game.gameStats.buildingMenu.lastMenuX = -std::max(row->offset(), 0.0);
}

// Shows one category without filter, search or close cross.
void AddBuilding::openForTutorial() {
    const double width = kit.screen()._w;
    TutorialTask task = getTutorialTask(kit, game.gameStats.tutorialStep);
    kit.addLabel(*header, {width / 2, 0}, std::move(task.text), 20, _uiColour1,
                 {.width = width - 40, .font = labelFont});
    selection.category = task.category;
    // The sizes live in the game stats and outlast the menu. All are switched on, as a size
    // switched off earlier could hide the building that the task asks for, and there is no filter
    // here to bring it back.
    game.gameStats.buildingSizes.fill(true);
    // Not refreshList, which needs the category bar.
    rebuildList();
}

void AddBuilding::openForBrowsing(const request::AddBuilding& request) {
    const Screen screen = kit.screen();
    constexpr Vec2 iconSize{42, 42};
    ui::whenTouchEnds(*kit.getImage(*header, "filter", {32, 0}, iconSize),
                      [this] { openFilter(); });
    ui::whenTouchEnds(*kit.getImage(*header, "searchsmall", {84, 0}, iconSize),
                      [this] { openSearch(); });
    title =
        kit.addLabel(*header, {124, 0}, "", 24, _uiColour1, {.width = 500, .align = Align::Left});
    count = kit.addLabel(*header, {screen._w - 76, 0}, "", 15, _uiColour2,
                         {.width = 240, .align = Align::Right});
    ui::addCloseCross(
        kit, *header, {screen._w - 35, 0}, [this] { close(result::CloseBuilding{}); }, 50,
        ui::white);

    // Changes the part alone; the category and the other choices stay as they are.
    const auto onSubCategory = [this](std::size_t index) {
        selection.subCategory = index;
        refreshList();
    };
    categoryBar = view->add<CategoryBar>(
        context,
        CategoryBar::Options{.top = screen._originY + menuHeaderHeight,
                             .onCategory = [this](Category chosen) { chooseCategory(chosen); },
                             .onSubCategory = onSubCategory});

    // A search remembers no category: after an advert it would lose the building that it found.
    const BuildingSpec* wanted = game.catalogue.getBuilding(trim(request.building.value_or("")));
    BuildingMenuPlace& place = game.gameStats.buildingMenu;
    // Only when no category is remembered does the wanted building supply its own, or Residential
    // if it has none. This has to come before restoreSelection, which is given the same stats.
    if (wanted && !place.lastMenu)
        place.lastMenu = static_cast<int>(getCategory(*wanted).value_or(Category::Residential));

    selection = restoreSelection(game.gameStats, request);
    // Read before rebuildList, which hands the same stats to rememberSelection.
    const double lastOffset = -place.lastMenuX;
    categoryBar->show(selection);
    rebuildList();

    // A building that was asked for opens with its details if the list contains it. With none
    // asked for, or one that the selection leaves out, the row returns to its last place.
    if (const auto entry = std::ranges::find(entries, wanted); entry != entries.end())
        openDetailPanel(static_cast<std::size_t>(entry - entries.begin()));
    else
        row->scrollTo(lastOffset);
}

// A tap on the category already listed only shows its sub-categories again and leaves the row
// alone. Any other choice starts a fresh selection: search, novelty and sub-category fall back to
// their defaults, and just the hiding of locked buildings carries over.
void AddBuilding::chooseCategory(Category category) {
    if (selection.listsCategory() && category == selection.category) {
        categoryBar->show(selection);
        return;
    }
    selection = {.category = category, .hideLocked = selection.hideLocked};
    refreshList();
}

void AddBuilding::openFilter() {
    const Screen screen = kit.screen();
    // Either position of this switch ends a search, which would otherwise still come first in the
    // menu's title.
    const auto onShowNew = [this](bool isOn) {
        selection.showNew = isOn;
        selection.search.reset();
        refreshList();
    };
    const auto onHideLocked = [this](bool isOn) {
        selection.hideLocked = isOn;
        refreshList();
    };
    // Unlike the other two switches this one writes to the game stats, as the selection does not
    // hold the sizes.
    const auto onSize = [this](std::size_t index, bool isOn) {
        game.gameStats.buildingSizes.at(index) = isOn;
        refreshList();
    };
    // Takes away a panel that is still open, so that a second tap on the filter does not stack
    // another on top.
    filterPanel.remove();
    // One list of choices at a time: the sub-categories would show beside the switches.
    categoryBar->hideSubCategories();
    // Closing empties the handle. refreshList reads that as leave to show the sub-categories
    // again, and keeps them hidden for as long as the panel is open.
    filterPanel =
        openFilterPanel(kit, *view,
                        {.topLeft = {screen._originX + 10, screen._originY + menuHeaderHeight + 6},
                         .showNew = selection.showNew,
                         .hideLocked = selection.hideLocked,
                         .sizes = game.gameStats.buildingSizes,
                         .onShowNew = onShowNew,
                         .onHideLocked = onHideLocked,
                         .onSize = onSize,
                         .onClose = [this] { filterPanel = {}; }});
}

void AddBuilding::openSearch() {
    // An empty entry leaves the list as it was. Otherwise all sizes are switched on, so that the
    // size filter hides no match, and the selection keeps nothing but its category; even the
    // hiding of locked buildings returns to its default, unlike in chooseCategory.
    const auto onDone = [this](const std::string& text) {
        if (text.empty())
            return;
        game.gameStats.buildingSizes.fill(true);
        selection = {.category = selection.category, .search = text};
        refreshList();
    };
    filterPanel.remove();
    // Searching leaves the category behind, and its rows would show round the entry.
    categoryBar->hideSubCategories();
    ui::textentry(kit, scope,
                  {.title = kit.translate("search"),
                   .button = kit.translate("SEARCH"),
                   .initialText = selection.search.value_or(""),
                   .onDone = onDone});
}

// Brings everything that depends on the selection up to date. It can run before there is a detail
// panel or a toast, as on the first call.
void AddBuilding::rebuildList() {
    // Comes first, because an open panel refers to its building by an index into the list about to
    // be replaced.
    closeDetailPanel();
    rememberSelection(game.gameStats, selection);
    entries = selectBuildings(game.catalogue, game.gameStats, game.language, selection);

    // Follows the new entries at once: drawCard looks up a slot's index in them, so the two must
    // have the same length and order.
    row->setSlots(slotWidthsOf(entries));

    if (!isTutorial) {
        title->setText(menuTitle());
        count->setText(kit.translate("<> buildings", entries.size()));
    }
    // A notice from the list before would contradict a list that has buildings, or double the new
    // notice.
    toast.remove();
    if (entries.empty())
        showNothingFound();
}

void AddBuilding::refreshList() {
    categoryBar->show(selection, !filterPanel);
    // The bar above already shows the new choice, while the entries stay the old ones until swap
    // calls rebuildList, which reads the selection at that moment.
    row->swap([this] { rebuildList(); });
}

// A search comes before the new buildings, and those before the category. Sub-category 0 stands
// for the whole category and shows the category's name; 2 shows the key of the third part. A
// category without parts must therefore be at 0.
std::string AddBuilding::menuTitle() const {
    if (selection.search)
        return kit.translate("search");
    if (selection.showNew)
        return kit.translate("new");
    return kit.translate(selection.subCategory == 0
                             ? getCategoryName(selection.category)
                             : getSubCategories(selection.category)[selection.subCategory].key);
}

void AddBuilding::showNothingFound() {
    toast = view->addGroup(kit.screen().centre());
    const auto back = toast->addRect({}, {0, 46}, Colour::grey(0.08, 0.8), 23);
    // The background takes its width from the finished label plus 60, so a text 120 wide gets a
    // bar of 180.
    back->width =
        kit.addLabel(*toast, {}, kit.translate("nothing found"), 19, _uiColour1)->width + 60;
    toast->alpha = 0;
    toast->to({.time = 250ms, .alpha = 1});
    // Both transitions are started now. The notice is visible after 250 ms, begins to fade after 2
    // s and removes itself at 2.75 s.
    toast->to({.time = 750ms, .delay = 2s, .alpha = 0, .removeAtEnd = true});
}

BuildingRow::Card AddBuilding::drawCard(Group& card, std::size_t index) {
    const BuildingSpec& spec = *entries[index];
    const Offer offer = getOffer(context.city, spec);
    const bool isLocked = !isBuildingUnlocked(game.gameStats, spec);

    const auto picture = addThumbnail(context, card, spec,
                                      {.foot = BuildingRow::footOf(spec),
                                       .fit = BuildingRow::pictureFit,
                                       .plumeTop = BuildingRow::cardTop});
    // Greys out what cannot be built, whether locked or already owned. In the tutorial it is also
    // half transparent.
    if (isLocked || offer == Offer::OwnedAlready) {
        greyOut(*picture);
        picture->alpha = isTutorial ? 0.5 : 1;
    }
    if (isLocked)
        row->addPadlock(card);
    row->addProductIcon(card, index, spec);
    row->addName(card, index, getShownName(game.language, spec));

    // A building that is already owned has no price line. For the others lacking means comes
    // before the kind of price, so a gold price that the player cannot pay gets the lacking colour
    // and not gold.
    if (offer != Offer::OwnedAlready) {
        const BuildPrice price = getBuildPrice(context.city, spec.name);
        const Colour colour = !canAfford(game.gameStats, price) ? lackingColour
                              : price.isGold                    ? goldColour
                                                                : _uiColour6;
        row->addSubtitle(
            card, index,
            price.amount == 0 ? kit.translate("free") : priceText(game.language, price), colour);
    }
    // A null picture means that the card cannot be dragged out, as in the whole tutorial. A locked
    // card takes no touches there, so its details cannot be opened.
    return {.draggable = offer == Offer::Build && !isTutorial ? picture : nullptr,
            .takesTouches = !(isLocked && isTutorial)};
}

void AddBuilding::openDetailPanel(std::size_t index) {
    const auto reopen = [this](std::size_t shown) -> Action {
        return [this, shown] { openDetailPanel(shown); };
    };
    // The card is placed so that card and panel together are centred: on a screen 960 wide they
    // start at 80. Whether to fade in is decided while the old panel still exists, so stepping to
    // a neighbour replaces the panel without a fade.
    DetailOptions options{
        .card = row->singleOut(index, (kit.screen()._w - detailWidth) / 2),
        .fadesIn = !detailPanel,
        .onClose = [this] { closeDetailPanel(); },
        .onOffer = [this, index](Offer offer, Node& button) { takeOffer(index, offer, button); },
        .onRename = [=, this] { renameBuilding(context, scope, *entries[index], reopen(index)); },
        .onWarehouse = [this] { handOver(context, request::CityWarehouse{}); }};
    // In the tutorial there is no bar to cover, and the panel offers no way to a neighbour.
    // Elsewhere the first entry has no previous and the last no next.
    if (!isTutorial) {
        categoryBar->cover();
        if (index > 0)
            options.onPrevious = reopen(index - 1);
        if (index + 1 < entries.size())
            options.onNext = reopen(index + 1);
    }
    row->showChevrons(false);
    // Only the panel goes. closeDetailPanel would also let go of the card that was singled out
    // just above.
    detailPanel.remove();
    detailPanel = addDetailPanel(context, *view, *entries[index], options);
}

void AddBuilding::closeDetailPanel() {
    // Makes the call harmless when no panel is open, so rebuildList can make it each time.
    if (!detailPanel)
        return;
    detailPanel.remove();
    row->letGo();
    row->showChevrons(true);
    if (categoryBar)
        categoryBar->uncover();
}

// Most offers end the menu and leave the work to whoever receives the result. Unlocking keeps it
// open behind a dialog, whose answer comes back to unlock with the same index.
void AddBuilding::takeOffer(std::size_t index, Offer offer, Node& button) {
    switch (offer) {
    case Offer::Build:
        return close(result::Building{entries[index]->name});
    case Offer::GetMoney:
        return close(result::GetMoney{});
    case Offer::GetGold:
        return close(result::GetGold{});
    case Offer::Unlock:
        return openUnlockDialog(game, scope, *entries[index], button,
                                [this, index](auto price) { unlock(index, price); });
    case Offer::OwnedAlready:
        return;
    }
}

// A price means payment in money or gold; none means that the player watches an advert instead.
// Too little of either closes the menu towards getting more, before anything is unlocked.
void AddBuilding::unlock(std::size_t index, std::optional<BuildPrice> price) {
    if (price && !canAfford(game.gameStats, *price)) {
        if (price->isGold)
            return close(result::GetGold{});
        return close(result::GetMoney{});
    }

    const BuildingSpec& spec = *entries[index];
    unlockBuilding(game.gameStats, spec, price);
    // Saved before the menu goes on or closes, so the unlocking is kept whichever way follows.
    game.recordStore.saveData();
    // After a payment the panel is built again, as the offer and the card's state have changed.
    // Without one the menu closes and names the building in its result.
    if (price)
        openDetailPanel(index);
    else
        close(result::ShowVideoAd{spec.name});
}

}  // namespace varnholt
