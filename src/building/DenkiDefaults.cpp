// The electrical defaults after the area commit: the receiving and substation grids, the
// re-captioned specification grids, lightning protection, rescue and aviation lights, the load
// lists, and by building use the devices per dwelling, the common-area lighting and the storey
// columns of the trunk lines.
#include "building/DenkiDefaults.h"

#include "app/TFm1.h"
#include "building/DenkiCommonLighting.h"
#include "building/DenkiTrunkColumns.h"
#include "building/JuukoDeviceDefaults.h"
#include "building/SpecRowCaptions.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/ElectricalDefaults.h"

#include <algorithm>

namespace {

// The generator work item: without it an apartment house needs fire-approved receiving equipment.
constexpr int kGeneratorItem = 5237;
// One air terminal protects a circle of this radius [m].
constexpr double kTerminalRadius = 12.124;

// Lightning-protection methods of tmsC565 row 1 and support masts of rows 3 and 6.
enum RaiMethod { kRaiNone = 0, kRaiTerminals = 1, kRaiTerminalsAndRidge = 2 };
enum RaiMast { kMastNone = 0, kMastFree7m = 2, kMastTallBuilding3m = 7, kMastObstructionLight = 8 };

void Code(TDM1& dm1, StringGrid& g, int row, int index) {
    dm1.SetCellCode(g, row, index, 2);
}

void Number(TDM1& dm1, StringGrid& g, int row, int value) {
    dm1.SetCellInt(g, row, value, 1);
}

// tmsC511: the loads, the service entrance and the substation. The fire-approval row of an
// apartment house or an office is rebuilt from a fresh row, keeping its choice.
void SetReceivingDefaults(TFm1& f, TDM1& dm1, int kind) {
    StringGrid& g = f.tmsC511;
    SetSpecRowCaptions(f, g);
    dm1.MergeCaptionCells(g, 1);
    // The total is the program's sum of the loads above it.
    dm1.SetChoiceCellState(g, 4, false, true, 1);
    const int approval = std::max(0, dm1.GetCellInt(g, 14, 2));
    if (kind == 0 || kind == 1) {
        g.RemoveRows(14, 1);
        g.AddRow();
        SetSpecRowCaptions(f, g);
        Code(dm1, g, 14, approval);
    } else {
        dm1.MergeCaptionCells(g, 14);
    }
    Code(dm1, g, 14, kind == 0 && !dm1.IsSummaryItemOn(kGeneratorItem) ? 1 : 0);
}

void SetSubstationDefaults(TFm1& f, TDM1& dm1) {
    StringGrid& g = f.tmsC512;
    SetSpecRowCaptions(f, g);
    dm1.MergeCaptionCells(g, 1);
    for (int row = 1; row <= 4; ++row)
        g.MergeCells(4, row, 2, 1);
    dm1.SetChoiceCellState(g, 4, true, false, 1);
}

void RecaptionSpecGrids(TFm1& f) {
    for (StringGrid* g : {&f.tmsC521, &f.tmsC522, &f.MOGrid54, &f.tmsC541, &f.tmsC542, &f.tmsC551, &f.tmsC552,
                          &f.tmsC555, &f.tmsC556, &f.tmsC561, &f.tmsC562, &f.tmsC571, &f.tmsC565})
        SetSpecRowCaptions(f, *g);
}

// The count-column headers of the device grid of an elderly-care home: the room count of each room
// type of the catalogue, in order, over the odd columns.
void SetElderlyDeviceHeaders(TFm1& f) {
    StringGrid& g = f.MOGrid51;
    const TDataRecList& rooms = f.DList;
    for (int c = 3, entry = 0; c < g.ColCount() && entry < rooms.Count(); c += 2, ++entry)
        g.SetHeader(c, QString::number(rooms.GetItem(entry).Qty));
}

} // namespace

int CeilMeasure(long double value) {
    return CheckedInt32(CeilAmount(value));
}

DenkiDims ReadDenkiDims(TFm1& f) {
    DenkiDims d;
    d.L = f.gEt_ChoHen;
    d.S = f.gEt_TanHen;
    d.T = f.gEt_Ukai + f.gEt_Gkai;
    d.B = f.gEt_Gkai;
    d.H = f.gEt_Noki + 3;
    // The storey below the top one, or two below it from 24 m up, where the roof's air terminals
    // stand; a table too short for it has no such storey.
    const int row = f.MOGrid1.RowCount() - (d.H <= 23 ? 3 : 4);
    if (f.DM1 && row >= 1) d.Atop = f.DM1->GetCellNum(f.MOGrid1, row, f.ggMen);
    return d;
}

void SetLightningProtectionDefaults(TFm1& f, const DenkiDims& d) {
    if (!f.DM1) return;
    TDM1& dm1 = *f.DM1;
    StringGrid& g = f.tmsC565;
    const int terminals = d.H < 20 ? 0 : TDM1::CountByCircle(d.Atop, kTerminalRadius);
    // Without a short side the roof's run cannot be worked out: no ridge conductor is proposed.
    const int ridge = d.S > 0 ? CeilMeasure(((long double)d.Atop / d.S + d.S) * 3.6L) : 0;
    Number(dm1, g, 5, 0);
    Code(dm1, g, 6, kMastNone);
    Number(dm1, g, 8, ridge);
    dm1.SetChoiceRowState(565, 8, true, 0, 1);

    if (d.H <= 19) {
        Code(dm1, g, 1, kRaiNone);
        Number(dm1, g, 2, 0);
        Code(dm1, g, 3, kMastNone);
    } else if (d.H <= 59) {
        Code(dm1, g, 1, d.H <= 44 ? kRaiTerminals : kRaiTerminalsAndRidge);
        Number(dm1, g, 2, terminals);
        Code(dm1, g, 3, kMastFree7m);
    } else {
        // A tall building: one terminal on its mast, four more on the obstruction-light masts.
        Code(dm1, g, 1, kRaiTerminalsAndRidge);
        Number(dm1, g, 2, 1);
        Code(dm1, g, 3, kMastTallBuilding3m);
        Number(dm1, g, 5, 4);
        Code(dm1, g, 6, kMastObstructionLight);
    }
    // The ridge conductor is asked for only where terminals alone do not protect.
    if (d.H <= 44) dm1.SetChoiceRowState(565, 8, false, 0, 1);

    const int electrodes = CeilInt(CeilMeasure((d.L + d.S) * 2 * 1.2L) / 50.0L);
    Number(dm1, g, 10, electrodes);
    Number(dm1, g, 9, CeilMeasure((d.S * 1.6L + (long double)d.H * electrodes) * 1.2L));
}

bool SplitObstructionLights(int H, int L, int& c32, int& c100) {
    c32 = c100 = 0;
    const int levels = H > 149 ? CeilInt((H - 149) / 52.5L) : 0;
    const int perLevel = L < 45 ? 2 : 4;
    for (int level = 0; level < levels; ++level)
        (level % 2 == 0 ? c32 : c100) += perLevel;
    return true;
}

void SetRescueAviationLightDefaults(TFm1& f, const DenkiDims& d) {
    if (!f.DM1) return;
    TDM1& dm1 = *f.DM1;
    StringGrid& g = f.tmsC566;
    SetSpecRowCaptions(f, g);
    dm1.SetChoiceRowState(566, 2, false, 4, 1);
    Code(dm1, g, 2, 1);
    Code(dm1, g, 3, 1);
    // A rescue space on the roof from 46 m up.
    if (d.H >= 46) {
        Code(dm1, g, 1, 1);
        dm1.SetChoiceRowState(566, 2, true, 4, 1);
    } else {
        Code(dm1, g, 1, 0);
    }

    dm1.SetChoiceRowState(566, 7, false, 9, 1);
    int medium = -1, low32 = -1, low100 = -1;
    if (d.H >= 60 && d.H <= 149) {
        medium = 0;
        low32 = 1;
        low100 = d.L < 45 ? 2 : 4;
    } else if (d.H >= 150 && d.H <= 500) {
        int c32 = 0, c100 = 0;
        SplitObstructionLights(d.H, d.L, c32, c100);
        medium = 2;
        low32 = c32 + 1;
        low100 = c100;
    }
    // Beyond 500 m the counts are the estimator's.
    if (medium >= 0) {
        Code(dm1, g, 7, medium);
        Code(dm1, g, 8, low32);
        Code(dm1, g, 9, low100);
    }
    if (d.H >= 60) {
        Code(dm1, g, 6, 1);
        dm1.SetChoiceRowState(566, 7, true, 9, 1);
    } else {
        Code(dm1, g, 6, 0);
    }
}

void SetDenkiDefaults(TFm1& f) {
    if (!f.DM1) return;
    TDM1& dm1 = *f.DM1;
    const int kind = dm1.GetYotoKind();
    const DenkiDims d = ReadDenkiDims(f);

    SetKahoHiraFlags(f);
    SetReceivingDefaults(f, dm1, kind);
    SetSubstationDefaults(f, dm1);
    ApplyHendenChoice(f, 0);
    RecaptionSpecGrids(f);
    SetLightningProtectionDefaults(f, d);
    SetRescueAviationLightDefaults(f, d);
    FillPowerLoadList(f);
    CalcJusinLoad(f);
    ChooseHikiType(f);

    switch (kind) {
    case 0:
        dm1.SetChoiceColumnHeaders(51, 0);
        SetApartmentDeviceDefaults(f);
        SetApartmentCommonLighting(f, d);
        SetApartmentTrunkColumns(f, d);
        break;
    case 1:
        SetOfficeTrunkColumns(f, d);
        break;
    case 2:
        SetElderlyDeviceHeaders(f);
        SetElderlyDeviceDefaults(f);
        SetElderlyCommonLighting(f);
        SetElderlyTrunkColumns(f);
        break;
    default:
        break;
    }
}
