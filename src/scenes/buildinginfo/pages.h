#pragma once

#include "platform/display/group.h"
#include "utils/ui/kit.h"

namespace varnholt {

class City;
struct Building;

/// The statistics, the coverage and, when there is one, the bonus of a placed building, side by
/// side. The player turns them by swiping or with the chevrons. Its origin is its top left.
class InfoPages : public Group {
public:
    static constexpr Vec2 pageSize{465, 300};

    /// With a banner there are no chevrons.
    InfoPages(Display& display, const ui::Kit& kit, const City& city, const Building& tile,
              bool hasBanner);

private:
    Group& addPage();
    void addChevrons(const ui::Kit& kit);
    bool handleSwipe(const TouchEvent& event);
    void turn(int by);

    Handle<Group> strip;
    Handle<Group> leftChevron;
    Handle<Group> rightChevron;
    int page = 0;
    int pageCount = 0;
    /// Where the finger was when it came down, or last turned a page.
    std::optional<double> swipeFrom;
    Task turning;
};

}  // namespace varnholt
