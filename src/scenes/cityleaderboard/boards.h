#pragma once

#include <string>
#include <vector>

namespace varnholt {

class Language;

/// One tab of the leaderboards. Its texts are translated.
struct Board {
    enum class Kind : unsigned char {
        Ranking,  ///< Only these tell the player's own rank.
        Random,
        Friends,
        Search,
    };

    /// What the server is asked to sort by.
    std::string sortKey;
    std::string heading;
    /// A tab shows one of the two.
    std::string label;
    std::string icon;
    Kind kind = Kind::Ranking;
};

/// Players who began before the lists were merged into one rank keep the five older ones.
std::vector<Board> getBoards(const Language& language, double startVersion);

/// The figure that a board's cities are sorted by, as its lines show it.
std::string formatFigure(const Board& board, double value);

}  // namespace varnholt
