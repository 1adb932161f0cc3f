/*
 * Runs the warehouse screen, a scrolling row of cards under a header with figures and a type
 * filter. The row has two levels: the stored kinds, and after a tap on a kind with several copies,
 * the copies of `openKind`. rebuildRow refills `slots` for the current level, and the card and tap
 * callbacks find their slot there by index. Taking a building out ends the screen with a result
 * for the caller, while unlocking and deleting change the record, save it and rebuild the row in
 * place.
 */
#include "scenes/citywarehouse/citywarehouse.h"

#include "city/model/goals.h"
#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "core/server/dataserver.h"
#include "platform/display/image.h"
#include "scenes/citycontext.h"
#include "scenes/shared/buildingdetail.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/questions.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"
#include "utils/ui/toggle.h"
#include "utils/warehouse.h"

#include <algorithm>
#include <limits>

namespace varnholt {
namespace {

using Piece = StockSlot::Piece;

constexpr double stripHeight = 70;
/// Of the strip's width, for the drop-down.
constexpr double filterRoom = 250;
constexpr Vec2 plotCentre{0, -16};

// The drop-down lists its choices in this order, so a chosen index leads straight back to its
// filter. The empty one in front lets every type through, which is also how the screen starts.
constexpr std::array<TypeFilter, 9> filters{std::nullopt,
                                            BuildingType::Residential,
                                            BuildingType::Commercial,
                                            BuildingType::Farming,
                                            BuildingType::Industrial,
                                            BuildingType::Decorations,
                                            BuildingType::Community,
                                            BuildingType::Utilities,
                                            BuildingType::Military};

// Names one copy by kind, level and index. The point is given when the card was dragged out, and
// stays empty after a tap on BUILD.
result::AddFromWarehouse takeOut(const StockSlot& slot, std::optional<Vec2> dragPoint = {}) {
    return {slot.spec->name, slot.upgrade, slot.index, dragPoint};
}

void addPlot(Group& card, Colour colour) {
    card.addPolygon(plotCentre, {{-42, 0}, {0, -19}, {42, 0}, {0, 19}}, colour);
}

}  // namespace

CityWarehouse::CityWarehouse(CityContext& game) : Overlay(game, "citywarehouse"), context(game) {
    context.mapScene.setScreenCapture();
    ui::createScreenLock(*view, 0.2);
    const auto onDragOut = [this](std::size_t index, Vec2 point) {
        closeDuringDrag(takeOut(slots[index], point));
    };
    row = view->add<BuildingRow>(
        kit, BuildingRow::Options{
                 .head = 40,
                 .draw = [this](Group& card, std::size_t index) { return drawCard(card, index); },
                 .onTap = [this](std::size_t index) { handleTap(index); },
                 .onDragOut = onDragOut});
    drawHeader();
    // Comes after drawHeader, which creates `texts`; rebuildRow ends by filling it. The scroll
    // position is kept negated in the stats, hence the minus here and wherever it is read or
    // written.
    rebuildRow(-game.gameStats.lastWarehouseX);
}

void CityWarehouse::onExit() {
    // Only the position among the kinds is remembered. While copies are shown, the stats already
    // hold the one that handleTap saved on the way in.
    if (!openKind)
        game.gameStats.lastWarehouseX = -row->offset();
}

void CityWarehouse::drawHeader() {
    const double width = kit.screen()._w;
    const auto header = addMenuHeader(kit, *view);
    kit.getImage(*header, "warehouse", {34, 0}, Vec2{42, 42});
    kit.addLabel(*header, {68, 0}, kit.translate("your warehouse"), 24, _uiColour1,
                 {.align = Align::Left});
    ui::addCloseCross(
        kit, *header, {width - 35, 0}, [this] { close(result::CloseWarehouse{}); }, 50, ui::white);

    const auto strip = header->addGroup({0, (menuHeaderHeight + stripHeight) / 2});
    strip->addRect({width / 2, 0}, {width, stripHeight}, Colour::grey(0.1, 0.8));
    texts = strip->addGroup();

    std::vector<ui::Choice> choices;
    for (const TypeFilter type : filters)
        choices.push_back({type ? kit.translate(toText(*type)) : kit.translate("all")});
    const auto onChoose = [this](std::size_t index) {
        filter = filters.at(index);
        // A new filter shows another list, so the kinds start from the left again. Chosen from
        // among the copies, it leads back to the saved position instead.
        if (!openKind)
            game.gameStats.lastWarehouseX = 0;
        switchTo(nullptr);
    };
    ui::newDropDown(kit, *strip,
                    {.position = {width - filterRoom / 2, 0},
                     .choices = std::move(choices),
                     .onChoose = onChoose});
}

void CityWarehouse::drawTexts() {
    const Facts facts = describeStock(game.gameStats, game.catalogue, game.language, filter);
    // Shares out the width left of the drop-down: on a screen 1000 wide, three facts get (1000 -
    // 250) / 3 = 250 each and are centred at 125, 375 and 625.
    const double pitch = (kit.screen()._w - filterRoom) / static_cast<double>(facts.size());
    double x = pitch / 2;
    texts->clear();
    for (const Fact& fact : facts) {
        kit.addLabel(*texts, {x, -13}, fact.label, 14, _uiColour2, {.width = pitch - 16});
        kit.addLabel(*texts, {x, 12}, fact.value, 17, _uiColour1, {.width = pitch - 16});
        x += pitch;
    }
}

BuildingRow::Card CityWarehouse::drawCard(Group& card, std::size_t index) {
    switch (slots[index].piece) {
    case Piece::Building:
        return drawBuildingCard(card, index);
    case Piece::Empty:
        addPlot(card, Colour::grey(0.8, 0.35));
        row->addName(card, index, kit.translate("empty"));
        // An empty place has no spec, and handleTap would pass it on to openBuildingPanel, which
        // needs one. So the card must not take touches.
        return {.takesTouches = false};
    case Piece::Unlock:
        addPlot(card, Colour::grey(0.1, 0.6));
        row->addPadlock(card);
        row->addName(card, index, kit.translate("unlock"));
        row->addSubtitle(card, index, priceText(game.language, slotPrice),
                         canAfford(game.gameStats, slotPrice) ? _uiColour2 : lackingColour);
        break;
    case Piece::Back:
        kit.getImage(card, "goback", plotCentre)->setScale(0.5);
        row->addName(card, index, kit.translate("back"));
        break;
    }
    return {};
}

BuildingRow::Card CityWarehouse::drawBuildingCard(Group& card, std::size_t index) {
    const StockSlot& slot = slots[index];
    const auto picture = addThumbnail(context, card, *slot.spec,
                                      {.foot = BuildingRow::footOf(*slot.spec),
                                       .fit = BuildingRow::pictureFit,
                                       .plumeTop = BuildingRow::cardTop});
    row->addProductIcon(card, index, *slot.spec);
    row->addName(card, index, getShownName(game.language, *slot.spec));
    if (slot.upgrade > 0)
        row->addSubtitle(card, index, kit.translate("level <>", slot.upgrade), _uiColour6);
    // A card for several copies does not say which one is meant, so it cannot be dragged out; a
    // tap opens the copies, each of which can.
    if (slot.count > 1) {
        row->addBadge(card, index, slot.count);
        return {};
    }
    return {.draggable = picture};
}

void CityWarehouse::rebuildRow(double offset) {
    // Replaced before the row gets its new widths, because drawing a card reads `slots` by index.
    slots = openKind ? listCopies(game.gameStats, *openKind)
                     : listKinds(game.gameStats, game.catalogue, filter);
    std::vector<double> widths;
    // One past the last slot that holds a building: two kinds, three empty places and the unlock
    // card give 2. It stays 0 when no building is listed.
    std::size_t storedEnd = 0;
    for (const StockSlot& slot : slots) {
        widths.push_back(slot.spec ? BuildingRow::slotWidthOf(*slot.spec)
                                   : BuildingRow::plainSlotWidth);
        if (slot.spec)
            storedEnd = widths.size();
    }
    row->setSlots(widths);
    row->setChevronStop(storedEnd);
    row->scrollTo(offset);
    drawTexts();
}

void CityWarehouse::switchTo(const BuildingSpec* kind) {
    row->swap([this, kind] {
        // Set inside the swap together with the rebuild, so `openKind` and `slots` change as one.
        openKind = kind;
        rebuildRow(kind ? 0 : -game.gameStats.lastWarehouseX);
    });
}

void CityWarehouse::handleTap(std::size_t index) {
    // A copy, since unlocking or switching replaces `slots` and would leave a reference dangling.
    const StockSlot slot = slots[index];
    // Saved before any branch, so that coming back from the copies finds the kinds where they
    // were.
    if (!openKind)
        game.gameStats.lastWarehouseX = -row->offset();
    if (slot.piece == Piece::Unlock)
        unlockSlot();
    else if (slot.piece == Piece::Back)
        switchTo(nullptr);
    else if (slot.count > 1)
        switchTo(slot.spec);
    else
        openBuildingPanel(slot);
}

void CityWarehouse::unlockSlot() {
    // Too little gold changes nothing in the record; the screen closes and asks for gold instead.
    if (!buySlot(game.gameStats))
        return close(result::GetGold{});
    rebuildRow(row->offset());
    // No row is this long, so the target is its far end, where the new place and the next unlock
    // card stand.
    row->scrollTo(std::numeric_limits<double>::max(), 250ms);
    recalculateAchievements(context.city);
    game.recordStore.saveData();
}

void CityWarehouse::openBuildingPanel(const StockSlot& slot) {
    const auto card = view->add<BuildingCard>(
        context, *slot.spec, describeCopy(game.language, *slot.spec, slot.upgrade), 50ms);
    // Clear of the strip, whose figures stay readable above it on a window as low as the content.
    card->keepBelow(kit.screen()._originY + menuHeaderHeight + stripHeight + 4);
    // Hidden while the panel is open; its closing signal brings them back, whichever way it was
    // closed.
    row->showChevrons(false);
    scope.listen(card->closing, [this] { row->showChevrons(true); });

    // Irreplaceable buildings get no DELETE, and BUILD then moves from the right to the middle.
    const bool canDelete = !isIrreplaceable(slot.spec->name);
    card->addButton(kit.translate("BUILD"), canDelete ? 110 : 0,
                    [this, slot] { close(takeOut(slot)); });
    if (!canDelete)
        return;
    // Holds the slot by value: by the time the player confirms, handleTap has returned and its own
    // copy is gone.
    const auto onYes = [this, slot, card] {
        deleteCopy(slot);
        card->close();
    };
    card->addButton(kit.translate("DELETE"), -110,
                    [this, slot, onYes] { confirmRemoval(context, scope, *slot.spec, onYes); });
}

void CityWarehouse::deleteCopy(const StockSlot& slot) {
    // Refers to the name in the spec, not in the warehouse item, so it can still be used once the
    // item is removed.
    const std::string& id = slot.spec->name;
    Warehouse warehouse(game.gameStats, game.console);
    game.dataServer.logBuilding("-" + id, 0, 0);
    warehouse.removeBuildingFromWarehouse(id, slot.index);
    game.recordStore.saveData();
    // With its last copy gone, the kind would list nothing but the back card. A single copy
    // deleted among the kinds leaves `openKind` null and takes the other branch.
    if (openKind && warehouse.getCountOfBuilding(id) == 0)
        switchTo(nullptr);
    else
        rebuildRow(row->offset());
}

}  // namespace varnholt
