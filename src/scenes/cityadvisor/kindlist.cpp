/*
 * Turns the catalogue into the flat list of headings and picture rows that the advisor's building
 * columns show.
 */
#include "scenes/cityadvisor/kindlist.h"

#include "city/model/buildingid.h"
#include "city/model/prices.h"

#include <algorithm>

namespace varnholt {

std::vector<KindRow> listKinds(const Catalogue& catalogue, const BuildingCounts& placed,
                               bool inCity, std::optional<BuildingType> only) {
    using enum BuildingType;
    std::vector<KindRow> rows;
    for (const BuildingType type : {Residential, Commercial, Farming, Industrial, Decorations,
                                    Community, Utilities, Military}) {
        if (only && only != type)
            continue;
        std::vector<const BuildingSpec*> kinds;
        // Kinds that are not for display, and trees, appear in neither list. The others fall into
        // exactly one, by whether at least one copy is placed.
        for (const BuildingSpec& spec : catalogue._building_Specs())
            if (spec.display && spec.type == type && !isBuildingATree(spec.name) &&
                (placed[spec.name] > 0) == inCity)
                kinds.push_back(&spec);
        std::ranges::stable_sort(kinds, {}, [](const BuildingSpec* spec) {
            return std::tie(spec->unlock, spec->displayName);
        });

        // A type without kinds gets no heading. Eight kinds give three rows: the heading, a row of
        // 6 and a row of 2.
        if (!kinds.empty())
            rows.push_back({type, {}});
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (i % kindsInARow == 0)
                rows.push_back({type, {}});
            rows.back().kinds.push_back(kinds[i]);
        }
    }
    return rows;
}

}  // namespace varnholt
