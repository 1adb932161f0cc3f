#pragma once

#include "support/driver/sight.h"

#include <map>
#include <set>

namespace varnholt {
class Random;
}

namespace varnholt::test {

class Driver;

/// The texts and pictures of the interface that no screen lock covers, bottom to top.
std::vector<Sighting> uncoveredInterface(Driver& driver);

/// Picks what to touch next. It prefers what has just appeared and what it has seldom touched on
/// the present screen, which leads it into corners that random points would take hours to find.
class Curiosity {
public:
    /// Null when `choices` is empty.
    const Sighting* pick(const std::vector<Sighting>& choices, const std::string& screen,
                         Random& random);

private:
    std::map<std::string, int> timesPicked;
    std::set<std::string> seenLast;
};

}  // namespace varnholt::test
