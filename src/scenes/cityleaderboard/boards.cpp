/*
 * Defines which leaderboard tabs a player gets, in the order shown, and how the figures of each
 * are written. The sort key links the two: it is sent to the server and also selects the number
 * format.
 */
#include "scenes/cityleaderboard/boards.h"

#include "scenes/shared/wording.h"
#include "utils/helpers.h"
#include "utils/language.h"

namespace varnholt {

// The order of the result is the order of the tabs. Newer players get 10 boards and earlier ones
// 15.
std::vector<Board> getBoards(const Language& language, double startVersion) {
    using enum Board::Kind;
    constexpr double firstVersionWithOneRank = 1.06;
    const std::string rank = language.translate("Varnholt City rank");
    const std::string search = language.translate("search");

    std::vector<Board> boards{
        {"kq", rank, "", "rankkq"},
        {"kq250", rank, "", "rankkq250"},
        {"kq500", rank, "", "rankkq500"},
        {"kq750", rank, "", "rankkq750"},
        {"views", language.translate("most viewed cities"), language.translate("VIEWS")},
        {"likes", language.translate("most liked cities"), language.translate("LIKES")},
        {"rating", language.translate("highest rated cities"), "", "rating"},
        {"random", search, "", "random", Random},
        {"search", search, "", "search", Search}};
    const Board friends{"friends", language.translate("my friends"), language.translate("FRIENDS"),
                        "", Friends};
    // Version 1.06 itself counts as new. Three places before the end is just ahead of the rating
    // board, so the friends follow the likes, and random and search stay last.
    if (startVersion >= firstVersionWithOneRank) {
        boards.insert(boards.end() - 3, friends);
        return boards;
    }
    boards.insert(
        boards.end(),
        {friends,
         {"score", language.translate("top scorers"), language.translate("GAME")},
         {"residential", language.translate("most populated cities"), language.translate("POP")},
         {"happiness", language.translate("happiest cities"), language.translate("HAPPY")},
         {"ecology", language.translate("most ecological cities"), language.translate("ECO")},
         {"net", language.translate("highest city value"), language.translate("VALUE")}});
    return boards;
}

// Boards without a format of their own, the random and search ones included, use the plain grouped
// number.
std::string formatFigure(const Board& board, double value) {
    if (board.sortKey == "net")
        return moneyText(value);
    return board.sortKey == "rating" ? numberText(value) : comma_value(value);
}

}  // namespace varnholt
