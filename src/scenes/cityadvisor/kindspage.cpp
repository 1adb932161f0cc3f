/*
 * Draws two columns of building pictures, those in the city and those not, under one drop-down
 * filter. Each choice clears the shared group and draws both columns again from `listKinds`. The
 * columns and the filter share one `PictureLock`, which keeps a tap on the filter's list from also
 * opening a building underneath. A tap on a picture otherwise opens the building's details in
 * `screen`.
 */
#include "city/model/city.h"
#include "scenes/cityadvisor/kindlist.h"
#include "scenes/cityadvisor/pages.h"
#include "scenes/citycontext.h"
#include "scenes/shared/buildingdetail.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/thumbnail.h"
#include "utils/helpers.h"
#include "utils/ui/kit.h"
#include "utils/ui/panels.h"
#include "utils/ui/rowlist.h"
#include "utils/ui/toggle.h"

namespace varnholt {

namespace {

// The drop-down's order. Choice 0 stands for all types, so choice n is entry n - 1 here.
constexpr std::array filters{BuildingType::Residential, BuildingType::Commercial,
                             BuildingType::Farming,     BuildingType::Industrial,
                             BuildingType::Community,   BuildingType::Decorations,
                             BuildingType::Utilities,   BuildingType::Military};
constexpr double margin = 12;
constexpr double headerHeight = 54;
constexpr double footerHeight = 40;
constexpr double headingRowHeight = 30;
constexpr double kindRowHeight = 78;
constexpr double filterWidth = 220;

/// The filter's list is open, or has only just gone: a tap meant for it opens no picture.
struct PictureLock {
    bool isFilterOpen = false;
    Task wait;

    bool isOn() const { return isFilterOpen || wait.isRunning(); }
};

/// One of the page's two lists.
struct KindColumn {
    CityContext& game;
    Group& screen;
    Box box;
    bool inCity;
    std::shared_ptr<PictureLock> lock;

    // Heading rows are lower than picture rows, so the list gets a height for each row. The number
    // below the column counts kinds, not placed copies.
    void draw(Group& parent, std::optional<BuildingType> only) const {
        const std::vector<KindRow> rows =
            listKinds(game.catalogue, game.city.buildingsPlaced, inCity, only);
        std::vector<double> heights;
        double count = 0;
        for (const KindRow& row : rows) {
            heights.push_back(row.kinds.empty() ? headingRowHeight : kindRowHeight);
            count += static_cast<double>(row.kinds.size());
        }
        addWell(parent, box);
        parent.add<ui::RowList>(box, kindRowHeight)
            ->setRows(heights,
                      [*this, rows](Group& row, std::size_t index) { drawRow(row, rows[index]); });

        const ui::Kit& kit = game.kit;
        const Vec2 pill{box.centre().x, box.bottom() + footerHeight / 2};
        parent.addRect(pill, {190, 26}, Colour::grey(0.2), 13);
        kit.addLabel(parent, pill,
                     count > 0 ? kit.translate("<> buildings", comma_value(count))
                               : kit.translate("none"),
                     14, _uiColour6, {.width = 170});
    }

    void drawRow(Group& row, const KindRow& content) const {
        if (content.kinds.empty()) {
            row.addRect({box.width / 2, 0}, {box.width, headingRowHeight},
                        _uiColour4.withAlpha(0.45));
            game.kit.addLabel(row, {margin, 0}, game.kit.translate(toText(content.type)), 15,
                              _uiColour6, {.width = box.width - 2 * margin, .align = Align::Left});
        }
        // In a box 432 wide a step is 420 / 6 = 70, the first picture stands at 41 and the sixth
        // at 391, which leaves 6 free at both ends. A row with fewer kinds keeps the same step and
        // fills up from the left.
        const double step = (box.width - margin) / kindsInARow;
        for (double x = margin / 2 + step / 2; const BuildingSpec* spec : content.kinds) {
            drawKind(*row.addGroup({x, 0}), *spec, step);
            x += step;
        }
    }

    void drawKind(Group& cell, const BuildingSpec& spec, double width) const {
        addThumbnail(game, cell, spec,
                     {.foot = {0, 32}, .fit = {.width = 60, .height = 70}, .noEmitter = true});
        const BuildingCounts& placed = game.city.buildingsPlaced;
        // A single copy needs no number, and in the column of missing kinds the count is 0, so no
        // badge appears there.
        if (placed[spec.name] > 1)
            addCountBadge(game.kit, cell, {22, -22}, placed[spec.name],
                          isBadForRanking(placed, spec.name));
        // The touch area is as wide as the step, so neighbouring cells meet without overlapping.
        ui::whenTapped(*ui::addTouchArea(cell, {}, {width, kindRowHeight}), [*this, &spec] {
            // Asked at the moment of the tap, because the filter may have opened or closed since
            // the picture was drawn.
            if (!lock->isOn())
                showBuildingDetail(game, screen, spec.name);
        });
    }
};

}  // namespace

void drawKindsPage(CityContext& game, Group& page, Box body, Group& screen) {
    const ui::Kit& kit = game.kit;
    // Three margins are taken off: at the left, between the columns and at the right. A body 900
    // wide gives columns of 432, at 12 and at 456.
    const Box left{body.x + margin, body.y + headerHeight, (body.width - 3 * margin) / 2,
                   body.height - headerHeight - footerHeight};
    const Box right{left.right() + margin, left.y, left.width, left.height};
    const double headerY = body.y + headerHeight / 2;
    kit.addLabel(page, {left.x + margin, headerY}, kit.translate("in your city"), 18, _uiColour2,
                 {.width = left.width - margin, .align = Align::Left});
    // The label ends 12 before the drop-down, which takes the last 220 of the column.
    kit.addLabel(page, {right.x + margin, headerY}, kit.translate("not in your city"), 18,
                 _uiColour2,
                 {.width = right.width - filterWidth - 2 * margin, .align = Align::Left});

    const auto lock = std::make_shared<PictureLock>();
    // The group is made once and only its content is replaced, so the lists keep their place among
    // the page's children, ahead of the drop-down that is added later.
    const auto show = [&game, &screen, left, right, lock,
                       lists = page.addGroup()](std::size_t choice) {
        const auto only = choice > 0 ? std::optional(filters.at(choice - 1)) : std::nullopt;
        lists->clear();
        KindColumn{game, screen, left, true, lock}.draw(*lists, only);
        KindColumn{game, screen, right, false, lock}.draw(*lists, only);
    };
    show(0);

    std::vector<ui::Choice> choices{{kit.translate("all")}};
    // Must follow the order of `filters`, since `show` turns the index of a choice back into a
    // type.
    for (const BuildingType type : filters)
        choices.push_back({kit.translate(toText(type))});
    ui::newDropDown(kit, page,
                    {.position = {right.right() - filterWidth / 2, headerY},
                     .choices = choices,
                     .letsTouchesThrough = false,
                     .onChoose = show,
                     .onOpen = [lock] { lock->isFilterOpen = true; },
                     .onClose =
                         [lock, &page] {
                             lock->isFilterOpen = false;
                             // The empty task only marks time: while it runs, for half a second
                             // after the list closes, `isOn` still holds. It belongs to the page's
                             // scope.
                             lock->wait = page.scope().after(500ms, [] {});
                         }});
}

}  // namespace varnholt
