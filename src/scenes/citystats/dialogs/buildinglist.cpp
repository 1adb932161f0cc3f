/*
 * Lists buildings in a panel at the right edge of the screen and takes the player to the one that
 * is tapped. showBuildingList() opens the panel, and addBuildingListMark() ties that to an info
 * mark in a table row. The dialog owns its list of anchors, since the row list asks for rows by
 * index through a callback. The buildings themselves are looked up in the city when a row is
 * drawn.
 */
#include "city/model/city.h"
#include "city/view/cityview.h"
#include "scenes/citystats/dialogs/dialogs.h"
#include "scenes/shared/thumbnail.h"
#include "scenes/shared/wording.h"
#include "utils/ui/dialog.h"
#include "utils/ui/panels.h"
#include "utils/ui/rowlist.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

namespace {

constexpr double panelWidth = 350;
constexpr double titleHeight = 52;
constexpr double rowHeight = 55;
constexpr double pictureSide = 50;

class BuildingList : public ui::Dialog {
public:
    // The offset pushes the centred panel against the right edge: on a screen 1000 wide it is
    // (1000 - 350) / 2 = 325, so the panel's middle lies at 825 and its right side at 1000.
    BuildingList(Display& display, const StatsPage& page, const std::string& title,
                 std::vector<GridPoint> listed)
        : Dialog(display, page.kit, page.scope,
                 {.size = {panelWidth, page.kit.screen()._h},
                  .offset = {(page.kit.screen()._w - panelWidth) / 2, 0},
                  .isDark = true,
                  .cornerRadius = 0,
                  .lockAlpha = 0.4,
                  .fadeIn = 150ms,
                  .closesOutside = true}),
          game(page.game), anchors(std::move(listed)) {
        const Box box = panel->box();
        ui::whenTouchEnds(*panel, [this] { close(); });
        kit.addLabel(*this, {box.x + 16, cross->y}, title, 20, _uiColour2,
                     {.width = panelWidth - 80, .align = Align::Left});
        // One unit narrower at either side than the panel, and below the title.
        const Box frame{box.x + 1, box.y + titleHeight, box.width - 2, box.height - titleHeight};
        add<ui::RowList>(frame, rowHeight, false)
            ->setRows(anchors.size(),
                      [this](Group& row, std::size_t index) { drawRow(row, index); });
    }

private:
    void drawRow(Group& row, std::size_t index) {
        const GridPoint at = anchors[index];
        const Building& tile = game.city.buildings(at);
        row.addRect({panelWidth / 2, 0}, {panelWidth, rowHeight},
                    Colour::grey(0.15, index % 2 == 0 ? 1 : 0.5));
        addThumbnail(game, row, tile.spec(),
                     {.foot = {40, pictureSide / 2 - 2},
                      .fit = {.width = pictureSide, .height = pictureSide},
                      .noEmitter = true});

        const ui::TextOptions line{.width = panelWidth - 96, .align = Align::Left};
        // An upgraded building has two lines, at -9 and 11; otherwise the name stands alone on the
        // row's middle line.
        const bool isUpgraded = tile.upgrade > 0;
        kit.addLabel(row, {80, isUpgraded ? -9.0 : 0.0}, getShownName(kit.language, tile.spec()),
                     15, _uiColour1, line);
        if (isUpgraded)
            kit.addLabel(row, {80, 11}, kit.translate("level <>", tile.upgrade), 13, _uiColour2,
                         line);
        // Copies the anchor and the size instead of holding on to the building. The last argument
        // is half the height of the building's ground: for a size of 2 it is one whole _tileH.
        ui::whenTapped(row, whileOpen([this, at, size = tile.size()] {
                           game.cityView.centreOn(at.x, at.y, size * _tileH / 2);
                           game.scenes.hideOverlay(result::None{});
                       }));
    }

    CityContext& game;
    std::vector<GridPoint> anchors;
};

}  // namespace

void showBuildingList(const StatsPage& page, const std::string& title,
                      const std::vector<GridPoint>& anchors) {
    page.kit.raiseDialogLayer().add<BuildingList>(page, title, anchors);
}

void addBuildingListMark(const StatsPage& page, Group& row, const Box& cell, std::string title,
                         std::vector<GridPoint> anchors) {
    if (anchors.empty())
        return;
    // The mark outlives this call, so it takes over title and anchors. The page is held by
    // reference and must last as long as the mark. Each tap passes on a fresh copy of the anchors,
    // so the list can be opened repeatedly.
    ui::whenTapped(*page.addInfoMark(row, cell),
                   [&page, title = std::move(title), anchors = std::move(anchors)] {
                       showBuildingList(page, title, anchors);
                   });
}

}  // namespace varnholt
