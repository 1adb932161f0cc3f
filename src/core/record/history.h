#pragma once

#include <array>
#include <vector>

namespace varnholt {

inline constexpr int historyDays = 60;

/// One figure for each day, newest first. Empty until its first value is written.
struct DaySeries {
    std::vector<double> values;

    friend bool operator==(const DaySeries&, const DaySeries&) = default;
    /// Day 1 is today, day n lies n - 1 days back.
    bool has(int day) const { return day >= 1 && day <= static_cast<int>(values.size()); }
    /// 0 for a day without an entry.
    double day(int day) const { return has(day) ? values[static_cast<std::size_t>(day) - 1] : 0; }
    double& today() {
        if (values.empty())
            values.push_back(0);
        return values.front();
    }
};

struct History {
    DaySeries residential, commercial, industrial, community, military, utilities, farming;
    DaySeries netWorth, ecology, pollution, happiness, rt_happiness, income;

    friend bool operator==(const History&, const History&) = default;
};

struct NamedSeries {
    const char* name;
    DaySeries History::*series;
};

inline constexpr std::array<NamedSeries, 13> allSeries{{
    {"residential", &History::residential},
    {"commercial", &History::commercial},
    {"industrial", &History::industrial},
    {"community", &History::community},
    {"military", &History::military},
    {"utilities", &History::utilities},
    {"farming", &History::farming},
    {"netWorth", &History::netWorth},
    {"ecology", &History::ecology},
    {"pollution", &History::pollution},
    {"happiness", &History::happiness},
    {"rt_happiness", &History::rt_happiness},
    {"income", &History::income},
}};

}  // namespace varnholt
