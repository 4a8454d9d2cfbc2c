// The air-conditioning and ventilation input grids laid out for the building use: the dwelling
// types' equipment of an apartment house, the four per-floor grids of an office.
#include "building/TradeGridLayouts.h"

#include "app/TFm1.h"
#include "building/FloorGridLayout.h"
#include "building/GridColumns.h"
#include "building/JuukoGridLayout.h"
#include "building/TradeSlotColumns.h"
#include "datamodule/BuildingUse.h"
#include "platform/Colors.h"

namespace {

using namespace gridcolumns;

void LayoutDwellingHvac(TFm1& f) {
    StringGrid& g = f.MOGrid41;
    g.SetColCount(24);
    g.ClearRows(1, g.RowCount() - 1);
    g.SetDefaultRowHeight(28);
    for (int c = 2; c < 24; ++c) {
        g.SetHeader(c, QString());
        g.SetColumnColor(c, ColorFromBgr(clWindow));
        g.SetColumnReadOnly(c, false);
        g.SetColumnTag(c, 0);
        g.SetColumnEditor(c, edNormal);
        g.SetColumnEditLength(c, 0);
        g.SetColumnFixed(c, false);
        g.SetColumnComboItems(c, {});
    }
    SetJuukoTypeColumns(f, g, 41, false);
    FillJuukoRowCaptions(f, 41);
    FillJuukoRowCaptions(f, 412);
    BreakHeaderLines(g);
}

// Each per-floor grid of the office starts with the floor area and the ceiling height.
int StartAirGrid(TFm1& f, int tag, StringGrid& grid, StringGrid& tpl, int colCount) {
    StartFloorTradeGrid(grid, tpl, colCount);
    SetMenColumn(f, tag, 1);
    SetTenColumn(f, tag, 1, 2);
    return 2;
}

// Private air conditioning: the outdoor units, then six use slots of eight columns (use, rooms,
// area, load, indoor unit, count, indoor unit B, count B) and a mirror of the floor.
void LayoutAc(TFm1& f, int kind) {
    int c = StartAirGrid(f, 44, f.MOGrid44, f.MOGrid44_b, 61);
    c = AddAcOutdoorColumns(f, 44, kind, c);
    c = AddTradeUseSlotColumns(f, 44, kind, c);
    SetMirrorColumn(f, 44, ++c);
    FinishFloorTradeGrid(f.MOGrid44, f.MOGrid44_b, c, 3, 6);
}

// Common air conditioning: an area column per common part, each followed by its equipment, and the
// outdoor-air units of the common part.
void LayoutCommonAc(TFm1& f, int kind) {
    int c = StartAirGrid(f, 45, f.MOGrid45, f.MOGrid45_b, 41);
    c = AddCommonAreaGroups(f, 45, kind, c, {CommonArea::Entrance, CommonArea::Corridor, CommonArea::Other});
    c = AddSlotTradeColumns(f, 45, kind, 1, 4, c);
    FinishFloorTradeGrid(f.MOGrid45, f.MOGrid45_b, c, 3, 6);
}

// Private ventilation: six use slots of eight columns.
void LayoutVentilation(TFm1& f, int kind) {
    const int c = AddTradeUseSlotColumns(f, 42, kind, StartAirGrid(f, 42, f.MOGrid42, f.MOGrid42_b, 61));
    FinishFloorTradeGrid(f.MOGrid42, f.MOGrid42_b, c, 3, 6);
}

// Common ventilation: parking, entrance, corridor, other areas and the three toilet kinds, each
// followed by its equipment.
void LayoutCommonVentilation(TFm1& f, int kind) {
    int c = StartAirGrid(f, 43, f.MOGrid43, f.MOGrid43_b, 42);
    c = AddCommonAreaGroups(f, 43, kind, c,
                            {CommonArea::Parking, CommonArea::Entrance, CommonArea::Corridor,
                             CommonArea::Other, CommonArea::ToiletGroups, CommonArea::MultiPurposeToilets,
                             CommonArea::Kitchenettes});
    FinishFloorTradeGrid(f.MOGrid43, f.MOGrid43_b, c, 3, 6);
}

} // namespace

void LayoutKuchoGrids(TFm1& f) {
    const int kind = BuildingUse::KindOfCaption(f.Panel_yoto.Caption());
    if (kind == 0) {
        LayoutDwellingHvac(f);
    } else if (kind == 1) {
        LayoutAc(f, kind);
        LayoutCommonAc(f, kind);
        LayoutVentilation(f, kind);
        LayoutCommonVentilation(f, kind);
    }
}
