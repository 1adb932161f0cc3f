/*
 * Draws the advisor's first page as five blocks, from top to bottom: employment, supplies,
 * ecology, happiness and income. The small text functions turn the game's stats into advice, and
 * `Blocks` places each text beside a picture. The supplies block changes when a resource is short:
 * it then shows that resource's producer greyed out and a button that hands the resource to the
 * caller's `onFixIt`.
 */
#include "core/catalogue.h"
#include "core/gamestats.h"
#include "core/text.h"
#include "scenes/cityadvisor/pages.h"
#include "scenes/citycontext.h"
#include "scenes/shared/counsel.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/thumbnail.h"
#include "scenes/shared/wording.h"
#include "utils/ui/button.h"
#include "utils/ui/kit.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double pictureX = 75;
constexpr double textX = 150;
constexpr double fixItWidth = 150;

/// Lays the page's blocks one under the other.
class Blocks {
public:
    // Keeps a running `top`, so blocks must be added in the order in which they are to appear.
    Blocks(CityContext& game, Group& page, Box body) : game(game), page(page), body(body) {}

    /// Takes `share` of the page's height. The block's origin is the middle of its left edge.
    Handle<Group> add(double share, std::string text, double keptFree = 0) {
        height = body.height * share;
        // In a body 400 high, shares of 0.2 and 0.25 give blocks of 80 and 100, with their centres
        // 40 and 130 below the body's top.
        const auto block = page.addGroup({body.x, body.y + top + height / 2});
        top += height;
        // Tests the old value while flipping it: the first block is plain, the second striped, and
        // so on in turn.
        if (std::exchange(isStriped, !isStriped))
            block->addRect({body.width / 2, 0}, {body.width, height}, Colour::grey(0, 0.14));
        game.kit.addText(*block, {textX, 0}, std::move(text),
                         game.language.getLanguage() == "en" ? 16 : 15, _uiColour1,
                         {.width = body.width - textX - 16 - keptFree,
                          .align = Align::Left,
                          .maxHeight = height - 8});
        return block;
    }

    // Fits the picture to the height of the block added last, so it must be called before the next
    // `add`. An unknown id gives an empty group, which lets callers use the result without a
    // check.
    Handle<Group> addBuilding(Group& block, std::string_view id) const {
        const BuildingSpec* spec = game.catalogue.getBuilding(id);
        if (!spec)
            return block.addGroup();
        return addCentredThumbnail(game, block, *spec, {pictureX, 0},
                                   {.width = 110, .height = height});
    }

private:
    CityContext& game;
    Group& page;
    Box body;
    double top = 0;
    double height = 0;
    bool isStriped = false;
};

std::string employmentText(const Language& language, const GameStats& stats) {
    // Equal numbers do not count as spare jobs. Spare jobs put the parts of the advice on separate
    // lines, otherwise a full stop joins them.
    const bool hasSpareJobs = stats.commercial + stats.industrial > stats.residential;
    return adviseOnEmployment(language, stats).joined(hasSpareJobs ? "\n" : fullStop(language));
}

std::string supplyText(const Language& language, const GameStats& stats) {
    std::vector<std::string> lines;
    lines.reserve(allResources.size());
    for (const Resource resource : allResources)
        lines.push_back(adviseOnSupply(language, stats, resource));
    return join(lines, "\n");
}

std::string happinessText(const Language& language, const GameStats& stats) {
    // The rating and the mood are both taken from the capped value, so that they agree.
    const double happiness = std::min(stats.rt_Happiness, 1.5);
    const Counsel mood = adviseOnMood(language, happiness);
    // Without a remedy the rating gets a line of its own. With one, the text runs on after a full
    // stop.
    return happinessRating(language, happiness) +
           (mood.remedy.empty() ? "\n" : fullStop(language, 1)) + mood.joined(fullStop(language));
}

}  // namespace

void drawAdvicePage(CityContext& game, Group& page, Box body,
                    const std::function<void(Resource)>& onFixIt) {
    const ui::Kit& kit = game.kit;
    const Language& language = game.language;
    const GameStats& stats = game.gameStats;
    // The shares below add up to 1, so the five blocks fill the body exactly. A change to one has
    // to be made up in another.
    Blocks blocks(game, page, body);

    blocks.addBuilding(*blocks.add(0.2, employmentText(language, stats)), "r7");

    // Only the first shortage in the order of `allResources` gets the picture and the button,
    // though the text covers every resource.
    const auto shortage =
        std::ranges::find_if(allResources, [&](Resource r) { return isShortOf(stats, r); });
    const bool isShort = shortage != allResources.end();
    // In a body 900 wide the text then ends at 724 and the button begins at 734. Without a
    // shortage the text may run on to 884.
    const auto supplies =
        blocks.add(0.25, supplyText(language, stats), isShort ? fixItWidth + 10 : 0);
    const auto producer =
        blocks.addBuilding(*supplies, typicalProducer(isShort ? *shortage : Resource::Power));
    if (isShort) {
        greyOut(*producer);
        kit.getImage(*supplies, shortageIcon(*shortage), {pictureX, -14}, Vec2{60, 60});
        // `onFixIt` is copied because the reference may be to a temporary that ends with this
        // call, while the button is pressed later.
        ui::newButton(kit, *supplies,
                      {.position = {body.width - 16 - fixItWidth / 2, 0},
                       .size = {fixItWidth, 42},
                       .text = kit.translate("FIX IT"),
                       .onRelease = [onFixIt, resource = *shortage] { onFixIt(resource); }});
    }

    blocks.addBuilding(*blocks.add(0.2, adviseOnEcology(language, stats).joined("\n")), "d10");

    kit.getImage(*blocks.add(0.19, happinessText(language, stats)), "happiness", {pictureX, 0},
                 Vec2{58, 58});

    const auto income = blocks.add(0.16, adviseOnIncome(language, stats.incomeMulitplier));
    kit.getImage(*income, "money", {pictureX - 20, -3}, Vec2{50, 50});
    kit.getImage(*income, "gold", {pictureX + 20, 3}, Vec2{50, 50});
}

}  // namespace varnholt
