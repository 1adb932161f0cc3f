#include "city/model/savedmap.h"
#include "support/testcity.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

namespace varnholt::test {
namespace {

constexpr int visitsMeasured = 8;

/// A city that anyone could upload: every tile holds an id of its own that the catalogue lacks.
SavedMap foreignCity(int visit) {
    Json columns = Json::array();
    for (int x = 1; x <= _maxTilesX; ++x) {
        Json column = Json::array();
        for (int y = 1; y <= _maxTilesY; ++y)
            column.push_back(fmt::format("50,,no-such-building-{}-{}-{}", visit, x, y));
        columns.push_back(std::move(column));
    }
    return SavedMap::fromJson(columns).value();
}

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

/// Budget: nothing. The heap that a visit to such a city and the way home leave behind.
void visitingForeignIds(benchmark::State& state) {
    TestCity game;
    const SavedMap home = SavedMap::of(game.city);
    // Each visit goes to another city, with ids that no earlier one had.
    std::vector<SavedMap> cities;
    for (int visit = 0; visit <= visitsMeasured; ++visit)
        cities.push_back(foreignCity(visit));

    const auto visit = [&](const SavedMap& city) {
        game.stats.myMap = false;
        buildMap(game.city, city);
        game.stats.myMap = true;
        buildMap(game.city, home);
    };
    visit(cities.front());
    std::size_t visits = 0;
    const std::size_t before = heapInUse();
    for ([[maybe_unused]] const auto iteration : state)
        visit(cities.at(++visits));
    state.counters["growthKBPerVisit"] =
        (static_cast<double>(heapInUse()) - static_cast<double>(before)) / 1024 /
        static_cast<double>(visits);
}

BENCHMARK(visitingForeignIds)->Unit(benchmark::kMillisecond)->Iterations(visitsMeasured);

}  // namespace
}  // namespace varnholt::test
