/*
 * Answers what a challenge asks for, as groups that each have a label, a list of building ids and
 * a target number. The groups are held as a compact table of text, where a run of ids is written
 * as a range. `getRequirementGroups` picks the rows of one challenge and has `expandIds` write out
 * their ids. This is done afresh on each call and nothing is shared, so a caller may change what
 * it gets.
 */
#include "city/model/goalrules.h"
#include "core/text.h"

#include <fmt/core.h>

namespace varnholt {
namespace {

// One row is one group, and a challenge has as many groups as it has rows. "farmer" has two: 1
// from "c18", and 5 from "f1-f5 f7".
struct GroupRow {
    std::string_view challenge;
    int target;
    std::string_view label;
    std::string_view ids;  ///< Between blanks; "f1-f5" stands for all five.
};

// The rows of a challenge are joined only by its name, so it must be spelt alike in each of them;
// a misspelt row drops out without an error. An id may serve several challenges with different
// targets: "f6" counts towards 3 for "fruit grower" and 4 for "wine maker". In the lists, each id
// is one letter and a whole number, with a single blank between items and none around a dash.
constexpr GroupRow groupRows[] = {
    {"farmer", 1, "farm shop", "c18"},
    {"farmer", 5, "small field", "f1-f5 f7"},
    {"fruit grower", 3, "vineyard", "f6"},
    {"fruit grower", 5, "orchard", "f8-f13"},
    {"brewer", 2, "brewery", "i10"},
    {"brewer", 2, "inn", "c72 c73 c107"},
    {"brewer", 2, "tavern", "c29 c38 c51 c76 c105"},
    {"bookbinder", 2, "paper mill", "i1"},
    {"bookbinder", 3, "book store", "c24"},
    {"fire rescue", 5, "fire department", "g2 g38"},
    {"landlord", 6, "simple house", "r1-r5"},
    {"premier developer", 6, "small house", "r6-r12 r57 r58 r40 r60 r77-r79 r90-r95 r104-r112"},
    {"dairy farmer", 2, "dairy", "f27"},
    {"dairy farmer", 3, "cattle shed", "f23"},
    {"tailor", 2, "silk maker", "i33 i34 i8"},
    {"tailor", 3, "textile market", "c16 c68 c79 c96 c98"},
    {"tailor", 1, "textile mill", "i13"},
    {"police chief", 4, "police station", "g1 g37"},
    {"police chief", 2, "courthouse", "g10 g14"},
    {"wine maker", 4, "vineyard", "f6"},
    {"wine maker", 2, "bar", "c17 c46 c75"},
    {"farm storage", 2, "hay loft", "f22 f31"},
    {"farm storage", 3, "granary", "f24 f34"},
    {"farm storage", 2, "barn", "f20 f21 f25 f32 f33"},
    {"market trader", 4, "outdoor market", "c1-c9 c85"},
    {"market trader", 4, "farmers market", "c10-c15 c52-c59 c82 c87-c95"},
    {"clean water", 2, "water treatment", "u6"},
    {"clean water", 4, "small water reservoir", "u4"},
    {"fuel provider", 3, "oil refinery", "u2 u7 i14 i61"},
    {"fuel provider", 1, "large oil production", "u3 u15 u16"},
    {"clean the streets", 5, "small refuse site", "u10"},
    {"clean the streets", 2, "large refuse site", "u11 u12"},
    {"spice expert", 5, "outdoor market", "c4 c1-c3 c5-c9 c85"},
    {"spice expert", 2, "spice market", "c30 c78 c97"},
    {"master baker", 2, "flour mill", "i58"},
    {"master baker", 3, "bakery", "c19 c67"},
    {"garrison", 4, "small fort", "m2 m1 m16"},
    {"stone mason", 4, "stone works", "i21 i3 i11 i16"},
    {"animal lover", 1, "stables", "f29 f30"},
    {"animal lover", 3, "cattle shed", "f23"},
    {"for the kids", 4, "school", "g3 g40"},
    {"for the kids", 1, "fun fair", "c60 c61"},
    {"in the air", 5, "fountain", "d11 d114 d116 d37"},
    {"meeting place", 6, "meeting place", "d41 d111-d113 d7 d8 d27 d28 d34 d42 d49-d51"},
    {"health conscious", 5, "medical center", "g4 g39"},
    {"well educated", 3, "library", "g12 g41"},
    {"well educated", 1, "college", "g17 g25 g32"},
    {"place of worship", 5, "place of worship", "g9 g21 g7 g8 g6 g16 g36"},
    {"fix it yourself", 3, "hardware store", "c35 c48 c99 c102"},
    {"silver medalist", 1, "hippodrome", "g34"},
    {"silver medalist", 1, "wrestling arena", "g35"},
    {"luxury living", 5, "medium house", "r13-r21 r61 r62 r80-r82 r96-r103"},
    {"lord of the manor", 4, "manor house", "r37 r38 r68 r69"},
    {"cobbler", 3, "tannery", "i5 i60"},
    {"cobbler", 1, "shoe store", "c39"},
    {"king for a day", 1, "castle", "s1-s4"},
    {"shipping executive", 4, "port", "i54-i57 i76"},
    {"pretty city", 5, "monument", "d83 d82 d81 d79 d80 d78 d84"},
    {"pretty city", 2, "fountain", "d11 d114 d116 d37 d125"},
    {"nightlife", 2, "casino", "c26 c41"},
    {"nightlife", 2, "games room", "c34"},
    {"gold medalist", 1, "sports arena", "s5 s11"},
    {"corporate developer", 3, "bank", "c37"},
    {"corporate developer", 1, "trade center", "c66 c106"},
    {"faithful architect", 1, "town hall", "g5"},
    {"faithful architect", 1, "city hall", "g11"},
    {"faithful architect", 1, "capitol building", "g15 s12"},
    {"stock trader", 1, "stock exchange", "g13"},
    {"stock trader", 1, "finance building", "g23"},
    {"politician", 1, "senate", "g27 s10"},
    {"sea farer", 4, "shipyard", "i42-i45"},
    {"trend setter", 1, "textile market", "c16 c68"},
    {"trend setter", 3, "textile shop", "c49 c96 c103"},
    {"defend the city", 4, "fort", "m3-m5 m19"},
    {"bookworm", 3, "library", "g12"},
    {"army commander", 2, "training ground", "m6 m7"},
    {"army commander", 5, "guard tower", "m9 m8 m10-m14 m17 m18"},
    {"curator", 3, "museum", "g24 g26"},
    {"extractor", 1, "lead mine", "i23"},
    {"extractor", 1, "tin mine", "i24"},
    {"extractor", 1, "precious metals mine", "i27"},
    {"miner", 1, "iron mine", "i25"},
    {"miner", 1, "silver mine", "i28"},
    {"miner", 1, "gold mine", "i29"},
    {"arm the guards", 2, "sword maker", "i6 i32 i74"},
    {"arm the guards", 4, "guard tower", "i62 c21 c23 c25 c32 c40"},
    {"decorator", 1, "sawmill", "i2 i9"},
    {"decorator", 1, "furniture plant", "i20"},
    {"decorator", 1, "marble plant", "i22"},
    {"metal worker", 1, "blacksmith", "i63"},
    {"metal worker", 1, "cartwright", "i18"},
    {"metal worker", 1, "shield maker", "i19"},
    {"waste management", 2, "large sewage plant", "u9"},
    {"waste management", 2, "large waste management", "u13"},
    {"pass judgement", 2, "courthouse", "g10 g14"},
    {"pass judgement", 2, "prison", "m15"},
    {"undertaker", 5, "graveyard", "g29 g28 g30"},
};

// Writes a list out in the order in which it stands, without sorting or removing repeats: "c4
// c1-c3 c5-c9 c85" starts with c4, then c1, c2 and c3.
std::vector<std::string> expandIds(std::string_view list) {
    std::vector<std::string> ids;
    for (const std::string& item : split(list, " ")) {
        // An item without a dash is a single part, which is then both the front and the back, so
        // "c18" runs the loop below once, from 18 to 18.
        const std::vector<std::string> ends = split(item, "-");
        // `substr(1)` skips the letter. `std::stoi` throws when no number follows it, so a
        // malformed row shows up as an exception as soon as its challenge is asked for.
        const int last = std::stoi(ends.back().substr(1));
        // The letter comes from the start of the item, and the one after the dash is ignored, so
        // both ends of a range must be of one class. "r77-r79" gives r77, r78 and r79; a range
        // whose end is below its start gives nothing.
        for (int number = std::stoi(ends.front().substr(1)); number <= last; ++number)
            ids.push_back(fmt::format("{}{}", item.front(), number));
    }
    return ids;
}

}  // namespace

// A challenge that has no row gives an empty vector, not an error.
std::vector<RequirementGroup> getRequirementGroups(std::string_view challenge) {
    std::vector<RequirementGroup> groups;
    // The whole table is searched, so the rows of a challenge need not stand together, and the
    // groups come out in table order. "brewer" gives three, each with a target of 2: i10 alone,
    // then c72, c73 and c107, then c29, c38, c51, c76 and c105.
    for (const GroupRow& row : groupRows)
        if (row.challenge == challenge)
            groups.push_back({row.label, expandIds(row.ids), row.target});
    return groups;
}

}  // namespace varnholt
