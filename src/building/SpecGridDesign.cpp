#include "building/SpecGridDesign.h"

#include "app/TFm1.h"
#include "platform/StringGrid.h"

namespace {

constexpr int kFixedRowHeight = 8;
constexpr int kRowHeight = 21;
constexpr int kCaptionWidth = 100;
constexpr int kValueWidth = 180;

} // namespace

void LayoutSpecGrid(StringGrid& grid, int rowCount) {
    grid.BeginUpdate();
    grid.SetColCount(5);
    grid.SetRowCount(rowCount);
    grid.SetDefaultRowHeight(kRowHeight);
    grid.SetFixedRowHeight(kFixedRowHeight);
    grid.SetColWidth(0, kCaptionWidth);
    grid.SetColWidth(1, kValueWidth);
    for (int c = 2; c <= 4; ++c) {
        grid.SetColWidth(c, 0);
        grid.SetColumnFixed(c, true);
        grid.SetColumnReadOnly(c, true);
    }
    grid.EndUpdate();
}

void LayoutMechanicalSpecGrids(TFm1& fm1) {
    // The pump-and-tank and drainage grids take the office's defaults when the outline is
    // committed, before the area commit gives the grids their captions: their rows exist from the
    // start.
    const struct {
        StringGrid& grid;
        int rowCount;
    } grids[] = {{fm1.tmsC345, 16}, {fm1.tmsC346, 15}, {fm1.tmsC351, 12}, {fm1.tmsC352, 9},
                 {fm1.tmsC361, 8},  {fm1.tmsC362, 11}, {fm1.tmsC371, 17}, {fm1.tmsC372, 16},
                 {fm1.tmsC381, 5},  {fm1.tmsC461, 5},  {fm1.tmsC471, 5}};
    for (const auto& g : grids)
        LayoutSpecGrid(g.grid, g.rowCount);
}
