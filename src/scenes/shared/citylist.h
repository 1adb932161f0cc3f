#pragma once

#include "core/server/rows.h"
#include "platform/display/group.h"

namespace varnholt {

struct CityContext;
namespace ui {
class RowList;
}

/// The server keeps the city's map, and this build can read it.
bool canVisit(const CityRow& city);

/// "loading, please wait..." or "nothing found", in the middle of `box`.
Handle<Text> addLoadingNote(const CityContext& game, Group& parent, Box box);
Handle<Text> addNothingFoundNote(const CityContext& game, Group& parent, Box box);

/// How the lines of one list differ from those of another.
struct CityListStyle {
    std::function<std::string(const CityRow&)> name;
    std::function<std::string(const CityRow&)> figure;
    /// Adds something around the origin of a slot at the right end of another player's line. Unset:
    /// the lines have no such slot.
    std::function<void(Group& slot, const CityRow&)> addMark;
};

/// Cities as the server lists them, each with a VISIT button.
class CityList : public Group {
public:
    /// A visit that starts fades `screen` out; the map scene closes it later.
    CityList(Display& display, CityContext& game, Box box, Handle<Group> screen);

    void showLoading();
    /// A failed request looks like an empty list.
    void show(const std::optional<std::vector<CityRow>>& cities, CityListStyle lineStyle);
    /// Slides the city's line out, and closes the gap.
    void dropCity(const std::string& deviceID);

private:
    struct Line {
        CityRow city;
        std::size_t rank;
    };

    void drawLine(Group& row, const Line& line);
    void drawLevel(Group& row, double level) const;
    void visit(const CityRow& city);
    void dispose() override;

    CityContext& game;
    Box box;
    Handle<Group> screen;
    Handle<ui::RowList> list;
    Handle<Text> note;
    std::vector<Line> lines;
    CityListStyle style;
};

}  // namespace varnholt
