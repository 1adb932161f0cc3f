#pragma once

#include <vector>

namespace varnholt {

/// Which blocks of 5 by 5 tiles the player owns. Areas count from 1, and (x, y) covers the tiles
/// up to (5x, 5y).
class UnlockedAreas {
public:
    static constexpr int tilesPerArea = 5;
    static constexpr int areasPerSide = 40;

    /// A new city's land: the 4 by 4 areas at the centre.
    UnlockedAreas() : UnlockedAreas(areasPerSide) {
        for (int x = 19; x <= 22; ++x)
            for (int y = 19; y <= 22; ++y)
                setUnlocked(x, y);
    }
    /// All locked. A record that was saved with a map of another size has another side.
    explicit UnlockedAreas(int side)
        : length(side), areas(static_cast<std::size_t>(side) * static_cast<std::size_t>(side)) {}

    friend bool operator==(const UnlockedAreas&, const UnlockedAreas&) = default;
    int side() const { return length; }
    /// Whatever lies outside the grid is locked, and stays so.
    bool isUnlocked(int x, int y) const { return contains(x, y) && areas[place(x, y)]; }
    void setUnlocked(int x, int y, bool isUnlocked = true) {
        if (contains(x, y))
            areas[place(x, y)] = isUnlocked;
    }

private:
    bool contains(int x, int y) const { return x >= 1 && x <= length && y >= 1 && y <= length; }
    std::size_t place(int x, int y) const {
        return static_cast<std::size_t>((x - 1) * length + y - 1);
    }

    int length;
    std::vector<bool> areas;
};

}  // namespace varnholt
