#pragma once

#include "platform/display/display.h"
#include "platform/display/group.h"

#include <array>
#include <deque>
#include <optional>

namespace varnholt {

struct GameContext;

struct ProfilerOptions {
    /// Averaged for each refresh.
    int frames = 30;
    /// Of the graph.
    double alpha = 1;
    bool hideGraph = false;
    /// Of the render time, the frame time and the display time.
    Colour colour1{1, 0.2, 0.2};
    Colour colour2{1, 0.6, 0.2};
    Colour colour3{0.1, 0.8, 1};
};

/// For developers: where a frame's time goes, with a graph of the last 60 averages that a tap or
/// the key "p" opens. Its origin is its left edge's middle.
class Profiler : public Group {
public:
    Profiler(Display& display, const GameContext& game, const ProfilerOptions& options);

    /// 0 before the first refresh.
    int getFPS() const;
    void showGraph(bool isOn);

    /// The milliseconds at the top of a graph whose longest frame took `longest`.
    static int scaleFor(double longest);
    /// A count of the renderer's, less what the meter itself costs; 1 or less shows as 0.
    static int withoutOwnCost(double average, int own);

private:
    enum Figure : std::size_t {
        Fps,
        TextureMemory,
        Memory,
        FrameTime,
        RenderTime,
        DisplayTime,
        Triangles,
        TextureBinds,
        DrawCalls,
        FigureCount
    };
    using Sample = std::array<double, FigureCount>;

    void addRows();
    Sample measure() const;
    void sample();
    void showFigures(const Sample& average);
    void drawGraph();
    /// Draws the meter alone, at the screen's resolution.
    RenderStats measureOwnCost();

    const GameContext& game;
    const ProfilerOptions options;
    Sample sum{};
    int samples = 0;
    /// Oldest first.
    std::deque<Sample> history;
    bool fullSize;
    Task resizing;
    /// As the meter looked while the last samples were drawn.
    std::optional<RenderStats> ownCost;

    Handle<Rect> background;
    Handle<Group> graph;
    std::array<Handle<Text>, FigureCount> values;
};

}  // namespace varnholt
