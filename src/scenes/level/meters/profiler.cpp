/*
 * Averages renderer, memory and timing figures over a batch of frames and shows them as rows of
 * text, with a stacked bar graph beside them. sample runs late in the frame and adds one
 * measurement to the sums; a full batch goes into the history, from which the figures and the
 * graph are redrawn. The meter also captures itself to learn its own cost, which the counts then
 * leave out. Tap and key both go through showGraph, which changes the panel's width.
 */
#include "scenes/level/meters/profiler.h"

#include "core/gamestats.h"
#include "core/numbers.h"
#include "platform/platform.h"
#include "utils/gamecontext.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr double narrowWidth = 140;
constexpr double fullWidth = 400;
constexpr double height = 180;
constexpr Vec2 graphSize{245, 162};
constexpr std::size_t barsInGraph = 60;
constexpr double megabyte = 1 << 20;

Handle<Text> addLeftText(Group& parent, std::string text, Vec2 position, const TextStyle& style) {
    const auto made = parent.addText(std::move(text), position, style);
    made->anchorX = 0;
    return made;
}

}  // namespace

Profiler::Profiler(Display& display, const GameContext& game, const ProfilerOptions& options)
    : Group(display), game(game), options(options), fullSize(!options.hideGraph) {
    background =
        addRect({}, {fullSize ? fullWidth : narrowWidth, height}, Colour::grey(0.2, 0.85), 10);
    background->anchorX = 0;
    addRows();
    graph = addGroup({270, 0});
    graph->alpha = options.alpha;
    graph->isVisible = fullSize;

    background->swallowTouches();
    background->onTap([this](const TouchEvent&) {
        if (!resizing.isRunning())
            showGraph(!fullSize);
        return true;
    });
    scope().listen(display.input().keyed, [this](const KeyEvent& key) {
        // Acts on release, so that a held key does not toggle the graph again and again.
        if (key.keyName == "p" && !key.isDown)
            showGraph(!fullSize);
    });
    scope().onLateUpdate([this] { sample(); });
}

void Profiler::addRows() {
    addLeftText(*this, "FPS", {10, -70}, {.size = 20});
    values[Fps] = addLeftText(*this, "0", {78, -70}, {.font = systemFontBold, .size = 24});

    // The labels stand in the order of Figure. The first is empty because the frame rate has its
    // own larger row, and the loop starts after it.
    constexpr std::array<const char*, FigureCount> labels{"",          "Tex mem",  "Memory",
                                                          "Frame",     "Render",   "Display",
                                                          "Triangles", "Textures", "Draw calls"};
    double rowY = -40;
    for (std::size_t figure = TextureMemory; figure < FigureCount; ++figure, rowY += 16) {
        addLeftText(*this, labels[figure], {10, rowY}, {.size = 11, .maxWidth = 64});
        values[figure] = addLeftText(*this, "", {80, rowY},
                                     {.font = systemFontBold, .size = 12, .maxWidth = 56});
    }
    // These are the graph's colours, so the three rows serve as its legend.
    values[FrameTime]->fill = options.colour2;
    values[RenderTime]->fill = options.colour1;
    values[DisplayTime]->fill = options.colour3;
    showFigures({});
}

int Profiler::getFPS() const {
    return history.empty() ? 0 : floorTo(history.back()[Fps]);
}

void Profiler::showGraph(bool isOn) {
    fullSize = isOn;
    // Hidden until the panel has its new width, or the bars would stand outside a narrow
    // background.
    graph->isVisible = false;
    resizing.cancel();
    resizing = background->to({.time = 200ms,
                               .width = isOn ? fullWidth : narrowWidth,
                               .easing = easing::inOutSine,
                               .onComplete = [this] { graph->isVisible = fullSize; }});
}

int Profiler::scaleFor(double longest) {
    // Rounds the whole milliseconds to the nearest five and adds five, so the top stays above the
    // longest frame. It is 5 for an empty graph, which keeps drawGraph from dividing by zero. 16.7
    // gives 16 / 5 = 3.2, then 3 * 5 + 5 = 20; 18 gives 4 * 5 + 5 = 25.
    return floorTo(roundHalfUp(std::floor(longest) / 5) * 5 + 5);
}

Profiler::Sample Profiler::measure() const {
    const RenderStats drawn = display().renderStats();
    const FrameTimes& times = game.platform.lastFrameTimes();
    // Filled by position, so the order must match Figure.
    return {game.gameStats.avgFPS,
            static_cast<double>(drawn.textureBytes) / megabyte,
            static_cast<double>(game.services.device.memoryInUse()) / megabyte,
            times.update.count(),
            times.render.count(),
            times.present.count(),
            static_cast<double>(drawn.triangles),
            static_cast<double>(drawn.drawCalls),  // Each draw call binds its texture anew.
            static_cast<double>(drawn.drawCalls)};
}

void Profiler::sample() {
    // Read before anything else, because measureOwnCost leaves the capture's numbers in
    // renderStats.
    const Sample now = measure();
    for (std::size_t figure = 0; figure < FigureCount; ++figure)
        sum[figure] += now[figure];
    if (++samples < options.frames)
        return;

    for (double& figure : sum)
        figure /= samples;
    if (history.size() == barsInGraph)
        history.pop_front();
    history.push_back(std::exchange(sum, {}));
    samples = 0;
    // The first batch has no cost to subtract yet, so it is measured before the texts change.
    if (!ownCost)
        ownCost = measureOwnCost();
    showFigures(history.back());
    drawGraph();
    // Measured again after the redraw, since the next batch is drawn with this new look.
    ownCost = measureOwnCost();
}

RenderStats Profiler::measureOwnCost() {
    display().capture(*this, {0, -height / 2, fullWidth, height}, display().viewport().scale());
    return display().renderStats();
}

int Profiler::withoutOwnCost(double average, int own) {
    // 250.6 less 40 shows as 210; 41.9 less 40 is cut to 1 and shows as 0.
    const int rest = floorTo(average - own);
    return rest <= 1 ? 0 : rest;
}

void Profiler::showFigures(const Sample& average) {
    for (const Figure figure : {TextureMemory, Memory})
        values[figure]->setText(fmt::format("{:.1f} mb", average[figure]));
    for (const Figure figure : {FrameTime, RenderTime, DisplayTime})
        values[figure]->setText(fmt::format("{:.1f} ms", average[figure]));
    values[Fps]->setText(std::to_string(floorTo(average[Fps])));
    // The meter counts what the game draws, not itself.
    const RenderStats own = ownCost.value_or(RenderStats{});
    values[Triangles]->setText(std::to_string(withoutOwnCost(average[Triangles], own.triangles)));
    for (const Figure figure : {TextureBinds, DrawCalls})
        values[figure]->setText(std::to_string(withoutOwnCost(average[figure], own.drawCalls)));
}

void Profiler::drawGraph() {
    double longest = 0;
    for (const Sample& entry : history)
        longest = std::max(longest, entry[FrameTime] + entry[RenderTime] + entry[DisplayTime]);
    const int scale = scaleFor(longest);

    graph->clear();
    for (int line = -2; line <= 2; ++line)
        graph->addRect({0, line * 40.0}, {graphSize.x, 1},
                       Colour::grey(line % 2 == 0 ? 0.5 : 0.35));

    const std::array<std::pair<Figure, Colour>, 3> stack{{{FrameTime, options.colour2},
                                                          {RenderTime, options.colour1},
                                                          {DisplayTime, options.colour3}}};
    // Moves on by 4 before a bar is drawn: the first stands at -116 and the sixtieth at 120,
    // within the graph's half width of 122.5.
    double barX = -120;
    for (const Sample& entry : history) {
        barX += 4;
        double foot = 80;
        for (const auto& [figure, colour] : stack) {
            // On a scale of 20 ms, 10 ms give 0.5 * 162 = 81. A part no higher than 1 is not
            // drawn, but foot still moves, so that the parts above it keep their place.
            const double height = entry[figure] / scale * graphSize.y;
            if (height > 1)
                graph->addRect({barX, foot - height / 2}, {3, height}, colour);
            foot -= height;
        }
    }
    graph
        ->addText(fmt::format("{} ms", scale), {-graphSize.x / 2, -80},
                  {.font = systemFontBold, .size = 8})
        ->anchorX = 1;
}

}  // namespace varnholt
