#pragma once

#include "support/driver/driver.h"
#include "support/folders.h"

#include <string>
#include <vector>

namespace varnholt::test {

/// A new game in a home of its own, played up to a screen by the driver's lines.
struct FreshGame {
    explicit FreshGame(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            driver.run(line);
    }

    TempFolder home;
    Driver driver{headlessOptions(home.path())};
};

}  // namespace varnholt::test
