#pragma once

#include "core/server/dataserver.h"
#include "utils/ui/overlay.h"

namespace varnholt {

struct CityContext;
namespace ui {
class TabStrip;
}

/// The player's progress and, online, who has viewed, liked and rated the city.
class CityInfo : public Overlay {
public:
    explicit CityInfo(CityContext& game);

private:
    // Each asks the server and fills its page with the answer.
    void loadVisitors(Group& page, DataServer::Visitors kind);
    void loadRatings(Group& page);
    void loadGames(Group* page);

    CityContext& context;
    Box body;
    Handle<ui::TabStrip> tabs;
};

}  // namespace varnholt
