#pragma once

#include "core/resource.h"

#include <optional>
#include <string>
#include <vector>

namespace varnholt {

class City;
struct Building;

/// Why a placed building does not work.
struct Problems {
    /// The picture of each problem, most urgent first.
    std::vector<const char*> icons;
    /// The first of them in words, translated. It is set whenever there is a problem.
    std::optional<std::string> message;
    /// What to build more of, when the message is about a shortage.
    std::optional<Resource> fixit;
};

Problems findProblems(const City& city, const Building& tile);

enum class InfoButton {
    GoldExchange,
    ResourceTrading,
    Delete,
    Play,
    FixIt,
    Upgrade,
    UpgradeAll,
    Close,
};

/// One to three, from left to right.
std::vector<InfoButton> chooseButtons(const City& city, const Building& tile,
                                      const Problems& problems);

}  // namespace varnholt
