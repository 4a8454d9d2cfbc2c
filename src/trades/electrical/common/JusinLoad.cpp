/*
 * Fills the lighting and power loads of the service entrance in tmsC511, adds them up, and derives
 * the transformers, the substation and the entrance type from them. The grid is the shared state:
 * the steps write their results to its cells and later steps read them back, so the total row must
 * be current before a type is chosen. CalcJusinLoad works the loads out from the building data,
 * while RecalcJusinTotal starts from the figures standing in the grid; both end with the
 * transformers and then the substation. ChooseHikiType is a separate step that neither of them
 * calls. Its thresholds differ by building kind, and ShowHikiType then sets the picture and the
 * cells that go with the type.
 */
#include "trades/electrical/common/JusinLoad.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/LoadLists.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/Transformers.h"
#include "trades/electrical/common/TrunkLineTables.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Rows of tmsC511.
constexpr int kLightingRow = 2, kPowerRow = 3, kTotalRow = 4, kTypeRow = 5, kBuriedRow = 6, kPoleRow = 7,
              kPanelRow = 8, kCubicleRow = 9, kPlaceRow = 10, kDistanceRow = 11;
// The substation is needed from this total [kW].
constexpr int kSubstationLoad = 75;
// The work item of the substation in the summary.
constexpr int kSubstationItem = 5227;

int Cell(TFm1& fm1, int row) {
    return fm1.DM1->GetCellNum(fm1.tmsC511, row, 1);
}

void SetNumber(TFm1& fm1, StringGrid& grid, int row, qint64 value) {
    fm1.DM1->SetCellText(grid, row, QString::number(value), 1);
}

// The substation on from 75 kW, with its work item; off below.
void DecideSubstation(TFm1& fm1, int total) {
    TDM1& dm = *fm1.DM1;
    const bool on = total >= kSubstationLoad;
    dm.SetCellCode(fm1.tmsC511, kCubicleRow, on ? 1 : 0, 2);
    // The flag is 1 or 0 here and not 2, so switching the substation off by load does not alter
    // the entrance type.
    ApplyHendenChoice(fm1, on ? 1 : 0);
    dm.SetSummaryItemYN(kSubstationItem, on ? QStringLiteral("Y") : QStringLiteral("N"));
}

// The dwellings' contract loads of an apartment house [kVA] from the device grid: dwellings (Hd),
// their night-rate heaters (Hp), the office and shop units (Hs) and their three-phase power (Hn).
struct DwellingLoads {
    long double dwellings = 0, night = 0, units = 0, unitPower = 0;
};

// Columns go in pairs: c holds the choices, c + 1 holds two factors in rows 0 and 1 that multiply
// the contract kVA. A contract of 6 kVA with factors 10 and 1 adds 60.
DwellingLoads SumDwellingLoads(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.MOGrid51;
    DwellingLoads h;
    for (int c = 2; c + 1 < g.ColCount(); c += 2) {
        // A column this narrow counts as hidden, and its pair adds nothing.
        if (g.ColWidth(c) <= 1) continue;
        const long double n = TDM1::TextToValue(g.Cells(c + 1, 0));
        const long double q = TDM1::TextToValue(g.Cells(c + 1, 1));
        const int k = GetContractKvaByIndex(dm.SpecTextToIndex(g, 1, g.Cells(c, 1), c), false);
        // Without a contract capacity the whole pair is skipped, its night-time or three-phase
        // power included.
        if (k < 0) continue;
        const int heater = dm.SpecTextToIndex(g, 3, g.Cells(c, 3), c);
        // In these two pairs the row 3 choice is looked up as a three-phase contract, not as a
        // night-rate heater; a negative lookup result counts as 0 so that it cannot lower the sum.
        if (c == 18 || c == 20) {
            h.units += k * q * n;
            h.unitPower += std::max(0, GetContractKvaByIndex(heater, true)) * q * n;
        } else {
            h.dwellings += k * q * n;
            // Rounded up before the multiplication: 4.4 kVA with factors 10 and 1 adds 50, not 44.
            h.night += Ceil(GetNightPowerKva(heater)) * q * n;
        }
    }
    return h;
}

// The tests run from the smallest supply to the largest and the first match decides, so their
// order matters. The loads in rows 2 and 3 must already be filled in.
void ChooseApartmentType(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.tmsC511;
    const int L = Cell(fm1, kLightingRow), P = Cell(fm1, kPowerRow);
    const int region = dm.GetOutlineChoice(4);
    // 0.4 of the square root, rounded up: 1000 gives 12.65 and so 13. A negative area is taken as
    // 0 to keep the root defined.
    const int buried =
        CheckedInt32(Ceil(std::sqrt(static_cast<long double>(std::max(0, fm1.gEt_SikiMen))) * 0.4L));
    // The outline choice sets both the type used for larger loads and a distance; the distance is
    // written only in the last branch below.
    int distance = 0, leased = 4;
    switch (dm.GetOutlineChoice(18)) {
    case 3:
        distance = 10, leased = 5;
        break;
    case 4:
        distance = 20, leased = 5;
        break;
    case 5:
        distance = 30, leased = 5;
        break;
    default:
        break;
    }
    const DwellingLoads loads = SumDwellingLoads(fm1);
    // The three-phase power of the units stays out of H and is only compared with 9 further down.
    const long double H = loads.dwellings + loads.night + loads.units;
    // A pole-mounted transformer stand where no pad-mounted one is offered (the colder regions).
    const auto choose = [&](int type) {
        const bool warm = region > 1;
        dm.SetCellCode(g, kTypeRow, warm ? type : 8, 2);
        ShowHikiType(fm1, warm ? type : 6, 0);
    };
    // Both limits must hold: H 80, L 20 and P 10 give 100 and 30 and take type 0, while P 30
    // brings L + P to 50 and fails. This type has no buried length, hence the early return.
    if (H + L < 125 && L + P < 50) {
        dm.SetCellCode(g, kTypeRow, 0, 2);
        ShowHikiType(fm1, 0, 0);
        SetNumber(fm1, g, kBuriedRow, 0);
        return;
    }
    // The same as L + 0.4 × H < 240: with L at 20, H has to stay below 550.
    if ((240 - L) / 0.4L > H && L + P < 50) {
        choose(2);
    } else if ((L < 75 && P < 75) || loads.unitPower > 9) {
        choose(leased);
    } else {
        // A leased room inside the building, or the stand outdoors on the ground.
        dm.SetCellCode(g, kPlaceRow, region > 1 ? 1 : 0, 2);
        choose(leased);
        SetNumber(fm1, g, kDistanceRow, distance);
    }
    SetNumber(fm1, g, kBuriedRow, buried);
}

} // namespace

void CalcJusinLoad(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    const long double area = fm1.gEt_HoMen;
    switch (dm.GetYotoKind()) {
    case 0: {
        // 6 W per m² but at least 1000 W: 2000 m² gives 12000 W, written as 12 kW.
        const long double watts = std::max(6 * area, 1000.0L);
        SetNumber(fm1, fm1.tmsC511, kLightingRow, Round(watts / 1000));
        long double power = SumLoadList(fm1, fm1.MOGrid54) * 1000.0L;
        // A power list with loads is never taken below 4.5 W/m²; an empty one stays 0.
        if (power > 0) power = std::max(power, 4.5L * area);
        SetNumber(fm1, fm1.tmsC511, kPowerRow, power > 0 ? Round(power / 1000) : 0);
        // Without an area the densities keep their old values, which also avoids a division by
        // zero.
        if (area > 0) {
            SetNumber(fm1, fm1.tmsC512, 2, Round(watts / area));
            SetNumber(fm1, fm1.tmsC512, 3, power > 0 ? Round(power / area) : 0);
        }
        break;
    }
    case 1: {
        qint64 lighting = 0;
        for (int row = 1; row <= fm1.gEt_kaiSo; ++row) {
            int first = 0, second = 0;
            // Only the first of the two loads of a floor goes into the lighting sum; the second is
            // not used.
            dm.CalcKaiAirconLoads(row, first, second);
            lighting += first;
        }
        SetNumber(fm1, fm1.tmsC511, kLightingRow, lighting);
        const StringGrid& loads = fm1.MOGrid54;
        // Power comes from column 3 of the last row of the list, so that row has to be up to date
        // before this runs.
        const qint64 power = Round(TDM1::TextToValue(loads.Cells(3, loads.RowCount() - 1)));
        SetNumber(fm1, fm1.tmsC511, kPowerRow, power);
        if (area > 0) {
            SetNumber(fm1, fm1.tmsC512, 2, Round(lighting * 1000 / area));
            SetNumber(fm1, fm1.tmsC512, 3, Round(power * 1000 / area));
        }
        break;
    }
    default:
        // Other building kinds keep their loads, total, transformers and substation as they are.
        return;
    }
    // Read back from the grid so that the total matches the two rows shown, and added in 64 bits
    // before the range check.
    const int total = CheckedInt32(qint64(Cell(fm1, kLightingRow)) + Cell(fm1, kPowerRow));
    SetNumber(fm1, fm1.tmsC511, kTotalRow, total);
    SelectTransformers(fm1);
    // Comes last because it ends in the trunk line calculation, which then runs after the
    // transformers have been chosen.
    DecideSubstation(fm1, total);
}

void RecalcJusinTotal(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    const int L = Cell(fm1, kLightingRow), P = Cell(fm1, kPowerRow);
    const int total = CheckedInt32(qint64(L) + P);
    SetNumber(fm1, fm1.tmsC511, kTotalRow, total);
    const long double area = dm.GetCellNum(fm1.tmsCGrid0, 6, 1);
    if (area > 0) {
        // A load of 0 or 1 kW leaves its old density standing.
        if (L > 1) SetNumber(fm1, fm1.tmsC512, 2, Round(L * 1000.0L / area));
        if (P > 1) SetNumber(fm1, fm1.tmsC512, 3, Round(P * 1000.0L / area));
    }
    SelectTransformers(fm1);
    DecideSubstation(fm1, total);
}

void ChooseHikiType(TFm1& fm1) {
    if (!fm1.DM1) return;
    ChooseHikiType(fm1, Cell(fm1, kTotalRow));
}

void ChooseHikiType(TFm1& fm1, int load) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.tmsC511;
    switch (dm.GetYotoKind()) {
    case 0:
        ChooseApartmentType(fm1);
        break;
    case 1: {
        const int total = Cell(fm1, kTotalRow);
        // Only the band from 50 to 74 kW takes type 1: 60 gives 1, while 40 and 80 both give 0.
        const int type = total >= kSubstationLoad ? 0 : total >= 50 ? 1 : 0;
        dm.SetCellCode(g, kTypeRow, type, 2);
        // From 75 kW the 2 only has to be in range: ShowHikiType picks the picture by the loads
        // and writes type 0 again.
        ShowHikiType(fm1, total >= kSubstationLoad ? 2 : type, 0);
        break;
    }
    case 2:
        // An elderly-care home follows the substation row first and compares the load with 50 kW
        // only when that row is 0; other codes leave the type alone.
        if (dm.GetCellInt(g, kCubicleRow, 2) == 1)
            dm.SetCellCode(g, kTypeRow, 2, 2);
        else if (dm.GetCellInt(g, kCubicleRow, 2) == 0)
            dm.SetCellCode(g, kTypeRow, load >= 50 ? 1 : 0, 2);
        break;
    default:
        break;
    }
}

void FramePicture(Panel& panel, bool framed) {
    panel.SetFramed(framed);
    panel.SetColor(ColorFromBgr(framed ? 14876158 : clBtnFace));
}

void ShowHikiType(TFm1& fm1, int typeIndex, int load) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.tmsC511;
    switch (dm.GetYotoKind()) {
    case 0: {
        // Indexed by half the type, so type 5 lands on entry 2, Panel51_4, and the tables below
        // give it a pole and no intake panel.
        Panel* const panels[] = {&fm1.Panel51_1, &fm1.Panel51_2, &fm1.Panel51_4, &fm1.Panel51_5,
                                 &fm1.Panel51_6};
        for (Panel* p :
             {&fm1.Panel51_1, &fm1.Panel51_2, &fm1.Panel51_3, &fm1.Panel51_4, &fm1.Panel51_5, &fm1.Panel51_6})
            FramePicture(*p, false);
        // Checked after the frames are cleared: a type out of range leaves no picture framed and
        // rows 7 and 8 unchanged.
        if (typeIndex < 0 || typeIndex > 9) return;
        // Two types share each picture (Panel51_3 shows none).
        FramePicture(*panels[typeIndex / 2], true);
        // Pole (row 7) and intake panel (row 8) of each type.
        constexpr int pole[] = {0, 1, 0, 0, 0, 1, 0, 1, 1, 1};
        constexpr int panel[] = {1, 1, 0, 1, 0, 0, 0, 0, 0, 1};
        dm.SetCellCode(g, kPoleRow, pole[typeIndex], 2);
        dm.SetCellCode(g, kPanelRow, panel[typeIndex], 2);
        break;
    }
    case 1: {
        if (load > 539 || typeIndex > 19) return;
        const int total = Cell(fm1, kLightingRow) + Cell(fm1, kPowerRow);
        FramePicture(fm1.Panel52_1, total < kSubstationLoad);
        FramePicture(fm1.Panel52_2, total >= kSubstationLoad);
        // Type 1 stands only below 75 kW; from there on the row goes back to 0 whatever type was
        // passed.
        dm.SetCellCode(g, kTypeRow, typeIndex != 0 && total < kSubstationLoad ? 1 : 0, 2);
        break;
    }
    default:
        break;
    }
}

// Flag 1 switches the substation rows on; other values switch them off, and 2 also corrects the
// entrance type of an apartment house.
void ApplyHendenChoice(TFm1& fm1, int flag) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    const bool on = flag == 1;
    dm.SetChoiceRowState(511, kPlaceRow, on, 14, 1);
    // The distance to the building counts only for a cubicle on the ground outdoors.
    if (on) dm.SetChoiceRowState(511, kDistanceRow, dm.GetCellInt(fm1.tmsC511, kPlaceRow, 2) == 0, 0, 1);
    for (int col : {1, 5})
        dm.SetChoiceRowState(512, 5, on, 16, col);
    dm.SetSummaryItemYN(kSubstationItem, on ? QStringLiteral("Y") : QStringLiteral("N"));
    if (!on && flag == 2 && dm.GetYotoKind() == 0) {
        // A bulk receiving substation leaves no place for a low-voltage or pole-mounted entrance.
        const int type = dm.GetCellInt(fm1.tmsC511, kTypeRow, 2);
        // Types 4, 5, 8 and 9 are kept; the others become 4.
        if ((type >= 0 && type <= 3) || type == 6 || type == 7) dm.SetCellCode(fm1.tmsC511, kTypeRow, 4, 2);
    }
    // Runs for each flag and building kind, after the rows and the type are settled.
    RecalcTrunkLines(fm1, 905);
}
