/*
 * Shows cities as numbered lines, each drawn from a `Line` that pairs a copy of the server's row
 * with its rank. `show` fills `lines` and then gives the row list their number; the row list calls
 * back into `drawLine` with an index, so `lines` and the rows must change together, as they do in
 * `showLoading`, `show` and `dropCity`. A visit button ends in `visit`, which fades the screen and
 * passes the city to the map scene.
 */
#include "scenes/shared/citylist.h"

#include "core/gamestats.h"
#include "core/server/upload.h"
#include "scenes/citycontext.h"
#include "utils/ui/dialog.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"
#include "utils/ui/rowlist.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double lineHeight = 46;
constexpr double markWidth = 40;
// From the left of a line.
constexpr double rankX = 30;
constexpr double levelX = 82;
constexpr double nameX = 114;
// From its right.
constexpr double visitX = -72;
// Counted from `right` in `drawLine`, which lies `markWidth` further left when the style has a
// mark.
constexpr double starsX = -204;
constexpr double figureX = -284;
constexpr double figureWidth = 120;

Handle<Text> addNote(const ui::Kit& kit, Group& parent, Box box, std::string text) {
    return kit.addLabel(parent, box.centre(), std::move(text), 20, _uiColour2);
}

}  // namespace

bool canVisit(const CityRow& city) {
    return city.version <= buildVersion && city.level >= onlineSaveLevel;
}

Handle<Text> addLoadingNote(const CityContext& game, Group& parent, Box box) {
    return addNote(game.kit, parent, box, game.kit.translate("loading, please wait..."));
}

Handle<Text> addNothingFoundNote(const CityContext& game, Group& parent, Box box) {
    return addNote(game.kit, parent, box, game.kit.translate("nothing found"));
}

CityList::CityList(Display& display, CityContext& game, Box box, Handle<Group> screen)
    : Group(display), game(game), box(box), screen(std::move(screen)),
      list(add<ui::RowList>(box, lineHeight)) {}

void CityList::showLoading() {
    list->setRows(0, {});
    lines.clear();
    note.remove();
    note = addLoadingNote(game, *this, box);
}

void CityList::show(const std::optional<std::vector<CityRow>>& cities, CityListStyle lineStyle) {
    // Stored before the rows are set, since `drawLine` asks it for the name and the figure of a
    // line.
    style = std::move(lineStyle);
    lines.clear();
    // The size is read before the line goes in, so the first city gets rank 1.
    if (cities)
        for (const CityRow& city : *cities)
            lines.push_back({city, lines.size() + 1});
    list->setRows(lines.size(),
                  [this](Group& row, std::size_t index) { drawLine(row, lines[index]); });
    note.remove();
    if (lines.empty())
        note = addNothingFoundNote(game, *this, box);
}

// The other lines keep their rank and shade: when the second of three goes, 1 and 3 stay.
void CityList::dropCity(const std::string& deviceID) {
    const auto line = std::ranges::find_if(
        lines, [&](const Line& listed) { return listed.city.deviceID == deviceID; });
    if (line == lines.end())
        return;
    // Worked out before the erase, which makes the iterator invalid.
    const auto index = static_cast<std::size_t>(line - lines.begin());
    lines.erase(line);
    list->removeRow(index, 400ms);
}

void CityList::drawLine(Group& row, const Line& line) {
    const ui::Kit& kit = game.kit;
    const CityRow& city = line.city;
    const bool isOwn = city.deviceID == game.gameStats.deviceID;
    const Colour shade =
        isOwn ? _uiColour5.withAlpha(0.45) : Colour::grey(0, line.rank % 2 == 1 ? 0.22 : 0.08);
    row.addRect({box.width / 2, 0}, {box.width, lineHeight}, shade);

    const double right = box.width - (style.addMark ? markWidth : 0);
    kit.addLabel(row, {rankX, 0}, std::to_string(line.rank), 16, _uiColour2, {.width = 48});
    drawLevel(row, city.level);
    // The name ends 10 short of the figure's column: with `right` at 800 that column starts at 800
    // - 284 - 120 = 396, so the name gets 396 - 114 - 10 = 272.
    kit.addLabel(row, {nameX, 0}, style.name(city), 17, _uiColour1,
                 {.width = right + figureX - figureWidth - nameX - 10,
                  .align = Align::Left,
                  .maxHeight = lineHeight});
    kit.addLabel(row, {right + figureX, 0}, style.figure(city), 17, _uiColour6,
                 {.width = figureWidth, .align = Align::Right});
    ui::get5StarRatingImage(kit, row, {right + starsX, 0}, city.cityRating);
    if (isOwn)
        return;

    // The button keeps its own copy of the city, because a reference into `lines` would dangle
    // once `show` or `dropCity` changes them.
    ui::newButton(kit, row,
                  {.position = {right + visitX, 0},
                   .size = {112, 36},
                   .text = kit.translate("VISIT"),
                   .disabled = !canVisit(city),
                   .onRelease = [this, city] { visit(city); }});
    if (style.addMark)
        style.addMark(*row.addGroup({right + markWidth / 2 - 10, 0}), city);
}

void CityList::drawLevel(Group& row, double level) const {
    if (level >= maxLevel) {
        game.kit.getImage(row, "whitestar", {levelX, 0}, Vec2{34, 34});
        return;
    }
    row.addCircle({levelX, 0}, 18, Colour::grey(0.13))->setStroke(1.5, _uiColour5);
    game.kit.addLabel(row, {levelX, 0}, numberText(level), 14, _uiColour1, {.width = 28});
}

void CityList::visit(const CityRow& city) {
    const ui::Kit& kit = game.kit;
    if (!game.gameStats._gameOnline) {
        ui::msgbox(kit, scope(),
                   {.title = kit.translate("error"),
                    .message = kit.translate(
                        "you must be connected to the internet to view other cities")});
        return;
    }
    screen->to({.time = 200ms, .alpha = 0});
    game.mapScene.visitCity(city);
}

// Drops the style's functions with whatever they captured. No line can be drawn afterwards, as
// calling an empty `std::function` throws.
void CityList::dispose() {
    screen = nullptr;
    style = {};
    Group::dispose();
}

}  // namespace varnholt
