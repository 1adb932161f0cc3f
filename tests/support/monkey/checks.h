#pragma once

#include <string>

namespace varnholt::test {

class Driver;

/// What keeps the player from doing as they like on the own map; empty when nothing does.
std::string whyNotFree(Driver& driver);

/// Throws when the map is in a state that no finished edit should leave.
void checkMap(Driver& driver);

/// Closes the game and starts it again, and throws unless the same city comes back.
void reload(Driver& driver);

}  // namespace varnholt::test
