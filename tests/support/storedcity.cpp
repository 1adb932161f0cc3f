/*
 * Starts the services on a given home and reads the record there, leaving the map to a separate
 * call.
 */
#include "support/storedcity.h"

#include "city/model/savedmap.h"

namespace varnholt::test {

StoredCity::StoredCity(const std::filesystem::path& home, const std::string& server)
    : services({.resources = resourceFolder(),
                .home = home,
                .server = server,
                .seed = 1,
                .epoch = static_cast<std::int64_t>(TestCity::startTime)}) {
    records.init();
    records.getData();
    // Set after the record is read, so that it holds whatever the record says.
    stats.firstLoad = false;
}

bool StoredCity::loadMap() {
    const auto map = loadSavedMap(files);
    if (map)
        buildMap(city, *map);
    return map.has_value();
}

}  // namespace varnholt::test
