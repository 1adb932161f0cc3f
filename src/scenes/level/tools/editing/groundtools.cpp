/*
 * Puts the water and the ground painting tools on top of EditingTool: the constructors prepare the
 * view, and the overrides turn taps into calls to the tile rules. The chosen ground is held in
 * gameStats, not in the tool; the palette writes it and each paint stroke reads it back. Only the
 * texture rules are handed the undo cache.
 */
#include "scenes/level/tools/editing/groundtools.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "scenes/level/tools/editing/palette.h"
#include "scenes/level/tools/rules/ground.h"
#include "scenes/level/tools/toolbar.h"
#include "scenes/level/tools/workbench.h"
#include "utils/ui/kit.h"

namespace varnholt {

WaterTool::WaterTool(Workbench& bench) : EditingTool(bench, Traffic::Water) {
    addBlockModeSwitch();
    bench.showGrid();
    level.cityView.setBuildingTransparency(0.4);
}

void WaterTool::editTile(GridPoint at) {
    if (!toggleWater(level.city, at))
        bench.animateText(at, level.kit.translate("can't add water here"));
}

bool WaterTool::editBlock(GridPoint anchor, GridPoint corner) {
    return editWaterBlock(level.city, anchor, corner);
}

void WaterTool::keepChanges() {
    countAndRecalculate(level.gameStats.totalWaterPlaced);
}

TextureTool::TextureTool(Workbench& bench) : EditingTool(bench, Traffic::None) {
    std::vector<int> types;
    // The upper bound is included, so the palette has _maxGroundTextures + 1 entries, starting
    // with type 0.
    for (int type = 0; type <= _maxGroundTextures; ++type)
        types.push_back(type);
    addPalette(bar.strip(),
               {.values = types,
                .selected = groundType(),
                .spacing = _tileW,
                .draw =
                    [this](Group& entry, int type) {
                        level.cityView.images.drawGroundPolygon(entry, type)->setScale(0.9);
                    },
                .onSelect =
                    [this](int type) {
                        level.gameStats.lastTextureSelected = type;
                        // Drops the anchor set with the former ground, so the next tap paints one
                        // tile instead of closing a block.
                        lastGrid.reset();
                    }});
    addBlockModeSwitch();
    bench.showGrid(0.2);
    level.cityView.setBuildingTransparency(0.5, true);
}

int TextureTool::groundType() const {
    return level.gameStats.lastTextureSelected.value_or(0);
}

void TextureTool::editTile(GridPoint at) {
    toggleTexture(level.city, bench.undo, at, groundType());
}

bool TextureTool::editBlock(GridPoint anchor, GridPoint corner) {
    return paintBlock(level.city, bench.undo, anchor, corner, groundType());
}

void TextureTool::keepChanges() {
    // Each tile with a move in the undo cache loses its cached ground type before the rebuild in
    // countAndRecalculate.
    for (const UndoCache::Move& move : bench.undo.uiMoves())
        level.city.buildings(move.restore.gridX, move.restore.gridY).groundType_Cache.reset();
    countAndRecalculate(level.gameStats.totalTexturesChanged);
}

}  // namespace varnholt
