/*
 * Draws the band of category icons, with a marker on the chosen one and a small panel of
 * sub-categories below it. It never changes the selection itself: a tap goes out through the
 * options, and the owner calls show with the selection that results. Positions are measured from
 * the middle of the screen and stretched to its width. For half a second after the bar is
 * uncovered a pause keeps icons and sub-categories from passing taps on.
 */
#include "scenes/addbuilding/categorybar.h"

#include "platform/display/shape.h"
#include "scenes/citycontext.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/thumbnail.h"
#include "utils/ui/panels.h"
#include "utils/ui/toggle.h"

namespace varnholt {
namespace {

constexpr double bandHeight = 84;
constexpr double iconPitch = 90;
constexpr Colour bandColour = Colour::grey(0.1, 0.8);

// Names the building whose picture stands for a category. Categories count from 1, so value 1
// takes the first id; the order here must follow the enumeration, and a value outside the list
// throws.
const char* iconBuildingOf(Category category) {
    constexpr std::array ids{"r7", "c18", "f5", "i5", "t12", "d10", "g9", "u1", "m9", "s8"};
    return ids.at(static_cast<std::size_t>(category) - 1);
}

/// For a screen `stretch` times as wide as the bar is designed for.
ThumbnailFit iconFit(double stretch) {
    return {.width = 82 * stretch, .height = 70 / _yScaleOffset};
}

// Puts the band together from a plain middle and two ends that grow fainter outwards. For a width
// of 960 the middle reaches from -360 to 360, and the ends are centred at -420 and 420.
void addBand(Group& bar, double width) {
    constexpr double fadeWidth = 120;
    const double y = bandHeight / 2;
    const double endX = (width - fadeWidth) / 2;
    const Colour faint = bandColour.withAlpha(0.4);
    bar.addRect({0, y}, {width - 2 * fadeWidth, bandHeight}, bandColour);
    bar.addRect({-endX, y}, {fadeWidth, bandHeight},
                Paint::gradient(faint, bandColour, Paint::Direction::Right));
    bar.addRect({endX, y}, {fadeWidth, bandHeight},
                Paint::gradient(bandColour, faint, Paint::Direction::Right));
}

}  // namespace

CategoryBar::CategoryBar(Display& display, CityContext& game, Options given)
    : Group(display), game(game), options(std::move(given)),
      stretch(game.kit.screen()._w / contentWidth) {
    setPosition({game.kit.screen().centre().x, options.top});
    addBand(*this, game.kit.screen()._w);

    marker = addGroup();
    marker->addRect({0, bandHeight / 2}, {iconPitch * stretch - 4, bandHeight},
                    Paint::gradient(_uiColour6.withAlpha(0), _uiColour6.withAlpha(0.4)));
    marker->addRect({0, bandHeight - 1.5}, {iconPitch * stretch - 4, 3}, _uiColour6);
    // Hidden until show is called, so the first call sets the marker in place and does not slide
    // it.
    marker->isVisible = false;

    // A category without new buildings is missing from the map, and looking it up gives 0, which
    // means no badge.
    std::map<Category, int> newCounts = countNewByCategory(game.city);
    for (const Category category : allCategories)
        addIcon(category, newCounts[category]);
}

// Works without a bar, so that the pictures can be decoded ahead. The stretch and the fit have to
// be worked out as the bar does it, or the pictures would not match those it asks for.
void CategoryBar::expectIcons(CityContext& game) {
    const double stretch = game.kit.screen()._w / contentWidth;
    for (const Category category : allCategories)
        if (const BuildingSpec* spec = game.catalogue.getBuilding(iconBuildingOf(category)))
            expectThumbnail(game, *spec, iconFit(stretch));
}

void CategoryBar::show(const MenuSelection& selection, bool withSubCategories) {
    // Stops a slide that is still running, which would go on towards the category chosen before.
    marker->cancelTransitions();
    if (marker->isVisible)
        marker->to({.time = 150ms, .x = xOf(selection.category), .easing = easing::outQuad});
    else
        marker->x = xOf(selection.category);
    // Set after the move: a visible marker slides to its place, while a hidden one jumps there and
    // then appears. It disappears when the selection does not list a category.
    marker->isVisible = selection.listsCategory();

    subCategoryPanel.remove();
    if (withSubCategories && selection.listsCategory() &&
        !getSubCategories(selection.category).empty())
        drawSubCategoryPanel(selection);
}

void CategoryBar::cover() {
    isVisible = false;
}

void CategoryBar::uncover() {
    isVisible = true;
    // The timer's action is empty; what counts is whether it is running. A second uncover starts
    // the time again, so calls at 0 and 300 ms hold taps back until 800 ms.
    pause.cancel();
    pause = scope().after(500ms, [] {});
}

void CategoryBar::addIcon(Category category, int newCount) {
    const auto icon = addGroup({xOf(category), 0});
    ui::addTouchArea(*icon, {0, bandHeight / 2}, {iconPitch * stretch, bandHeight});
    if (const BuildingSpec* spec = game.catalogue.getBuilding(iconBuildingOf(category)))
        addThumbnail(game, *icon, *spec,
                     {.foot = {0, bandHeight - 9}, .fit = iconFit(stretch), .noEmitter = true});
    if (newCount > 0)
        addCountBadge(game.kit, *icon, {28, 18}, newCount);
    // The pause is checked at the moment of the tap, so an icon needs no switching on and off.
    ui::whenTapped(*icon, [this, category] {
        if (!pause.isRunning())
            options.onCategory(category);
    });
}

void CategoryBar::drawSubCategoryPanel(const MenuSelection& selection) {
    constexpr double width = 190;
    constexpr double rowHeight = 39;
    constexpr double padding = 6;

    std::vector<ui::Choice> choices;
    for (const SubCategory& part : getSubCategories(selection.category))
        choices.push_back(
            {game.kit.translate(part.key), part.icon ? resourceIcon(*part.icon) : ""});
    // Four sub-categories give 4 * 39 + 12 = 168. The panel is placed by its middle, at 84 + 12 +
    // 84 = 180, which leaves its top 12 below the band.
    const double height = rowHeight * static_cast<double>(choices.size()) + 2 * padding;

    subCategoryPanel = addGroup({xOf(selection.category), bandHeight + 12 + height / 2});
    subCategoryPanel->swallowTouches();
    addMenuPanel(*subCategoryPanel, {width, height});
    addPanelPointer(*subCategoryPanel, {0, -height / 2}, {0, -height / 2 - 10});
    // The pause after a detail panel holds for the rows as for the icons: the row keeps its mark.
    const auto onChoose = [this, chosen = selection.subCategory](std::size_t index) {
        if (pause.isRunning())
            subCategoryList->choose(chosen);
        else
            options.onSubCategory(index);
    };
    // Rows are placed from the panel's middle. At a height of 168 the first is centred at 6 + (39
    // - 168) / 2 = -58.5, just inside the upper padding.
    subCategoryList =
        ui::newChoiceList(game.kit, *subCategoryPanel,
                          {.choices = std::move(choices),
                           .chosen = selection.subCategory,
                           .row = {.position = {27 - width / 2, padding + (rowHeight - height) / 2},
                                   .width = width - 18,
                                   .switchSize = {34, 30}},
                           .step = {0, rowHeight},
                           .onChoose = onChoose});
    // Fades out by itself and is gone after 5.5 s, unless the next show removes it earlier.
    subCategoryPanel->to({.time = 500ms, .delay = 5s, .alpha = 0, .removeAtEnd = true});
}

// Spreads the icons evenly to both sides of the middle. With ten categories the middle is 5.5, so
// at stretch 1 the first lies at -405 and the tenth at 405.
double CategoryBar::xOf(Category category) const {
    constexpr double middle = (allCategories.size() + 1) / 2.0;
    return (static_cast<int>(category) - middle) * iconPitch * stretch;
}

void CategoryBar::dispose() {
    // Drops the callbacks together with whatever they captured before the group itself is disposed
    // of.
    options = {};
    Group::dispose();
}

}  // namespace varnholt
