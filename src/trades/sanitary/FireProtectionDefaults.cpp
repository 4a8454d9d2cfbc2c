// The fire-protection defaults of a new floor table: the fire-code tests decide the work items, and
// their specification rows get the choices that go with the building.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/sanitary/FireBoxCounts.h"
#include "trades/sanitary/FireProtectionCalcs.h"
#include "trades/sanitary/FirePumpRegistration.h"

#include <algorithm>

namespace {

constexpr int kExtinguisherCol = 7;
// The mobile powder units of tmsC371 row 16 are indexes 1-20 for steel units (21-40 stainless).
constexpr int kMostSteelPowderUnits = 20;

QString YN(bool on) {
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

void SetSprinklerDefaults(TFm1& fm1, TDM1& dm) {
    StringGrid& g = fm1.tmsC372;
    if (dm.IsItemRequired(343, 0)) {
        dm.SetSummaryItemYN(3437, YN(true));
        dm.SetCellCode(g, 1, 1, 2);
        dm.SetChoiceRowState(372, 2, false, 7, 1);
        dm.SetChoiceRowState(372, 2, true, 6, 1);
        int risers = 0;
        if (fm1.gYotoIdx != 0) {
            const int firstFloorArea = dm.GetCellNum(fm1.MOGrid1, fm1.gEt_Gkai + 1, 1);
            risers = CeilInt(firstFloorArea / 3000.0L);
        } else {
            // One riser per dwelling of the eleventh storey.
            risers = dm.CountKaiRooms(fm1.gEt_Gkai + 11, 0);
        }
        // An installed system has a riser even where the floor table gives none (a high building
        // below eleven storeys, an empty first floor).
        dm.SetCellCode(g, 2, std::max(risers, 1) - 1, 2);
    } else {
        dm.SetSummaryItemYN(3437, YN(false));
        dm.SetCellCode(g, 1, 0, 2);
        dm.SetChoiceRowState(372, 2, false, 7, 1);
    }
}

void SetHydrantDefaults(TFm1& fm1, TDM1& dm) {
    StringGrid& g = fm1.tmsC371;
    const int most = MaxFireBoxesPerKai(fm1, 25);
    // Easy-operation class 1: a main of 50A for one box a floor in a low building, else 65A.
    const int hydrantClass = most == 1 && fm1.gEt_Ukai <= 5 ? 1 : 2;
    if (dm.IsItemRequired(341, 0)) {
        dm.SetSummaryItemYN(3417, YN(true));
        dm.SetCellCode(g, 1, hydrantClass, 2);
        dm.SetChoiceRowState(371, 2, true, 7, 1);
        dm.SetCellCode(g, 6, most <= 1 ? 2 : 3, 2);
    } else {
        dm.SetSummaryItemYN(3417, YN(false));
        dm.SetCellCode(g, 1, 0, 2);
        dm.SetChoiceRowState(371, 2, false, 7, 1);
        dm.SetCellCode(g, 6, 2, 2);
    }
}

void SetStandpipeDefaults(TFm1& fm1, TDM1& dm) {
    if (dm.IsItemRequired(342, 0)) {
        dm.SetSummaryItemYN(3427, YN(true));
        dm.SetCellCode(fm1.tmsC371, 9, 4, 2);
        dm.SetChoiceRowState(371, 11, true, 13, 1);
    } else {
        dm.SetSummaryItemYN(3427, YN(false));
        dm.SetCellCode(fm1.tmsC371, 9, 0, 2);
        dm.SetChoiceRowState(371, 11, false, 13, 1);
    }
}

void SetExtinguisherDefaults(TFm1& fm1, TDM1& dm) {
    StringGrid& bou = fm1.MOGridBou;
    const bool required = dm.IsItemRequired(349, 0);
    dm.SetSummaryItemYN(3497, YN(required));
    dm.SetCellCode(fm1.tmsC371, 15, required ? 1 : 0, 2);
    dm.SetChoiceRowState(371, 15, required, 0, 1);
    for (int r = 1; r <= bou.RowCount() - 2; ++r) {
        const int n = required ? CountExtinguishersOnKai(fm1, r) : 0;
        dm.SetCellText(bou, r, n > 0 ? QString::number(n) : QString(), kExtinguisherCol);
    }
}

void SetMobilePowderDefaults(TFm1& fm1, TDM1& dm) {
    const int units = dm.IsItemRequired(347, 0) ? CeilInt(fm1.gEt_PKsu / 9.0L) : 0;
    // Beyond 20 units the list would read the index as stainless units (and past 40 as nothing):
    // the row keeps the most steel units it offers and says how many the car park needs.
    const int shown = std::min(units, kMostSteelPowderUnits);
    dm.SetCellCode(fm1.tmsC371, 16, shown, 2);
    dm.SetCellText(fm1.tmsC371, 16,
                   units > shown ? QStringLiteral("※駐車%1台で %2基が必要ですが､選べるのは %3基までです｡")
                                       .arg(fm1.gEt_PKsu)
                                       .arg(units)
                                       .arg(shown)
                                 : QString(),
                   3);
}

void SetFoamDefaults(TFm1& fm1, TDM1& dm) {
    StringGrid& g = fm1.tmsC372;
    if (!dm.IsItemRequired(346, 0)) {
        dm.SetSummaryItemYN(3467, YN(false));
        dm.SetCellCode(g, 9, 0, 2);
        dm.SetChoiceRowState(372, 10, false, 13, 1);
        return;
    }
    dm.SetSummaryItemYN(3467, YN(true));
    bool mechanical = false, byArea = false;
    if (!dm.CheckParkingFireRule(mechanical, byArea)) return;
    int second = 0, third = 0;
    FillFoamHeadCounts(fm1, -1, second, third);
    int flow = 0;
    const int head = CalcFoamPump(fm1, flow);
    dm.SetCellInt(g, 12, head, 1);
    RegisterFoamPump(fm1, flow, head);
    dm.SetChoiceRowState(372, 10, true, 13, 1);
}

} // namespace

void SetFireProtectionDefaults(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    switch (dm.GetYotoKind()) {
    case 0:
    case 1:
        SetSprinklerDefaults(fm1, dm);
        SetHydrantDefaults(fm1, dm);
        SetStandpipeDefaults(fm1, dm);
        SetExtinguisherDefaults(fm1, dm);
        SetMobilePowderDefaults(fm1, dm);
        SetFoamDefaults(fm1, dm);
        break;
    case 2:
        // The fire-code tests answer no for an elderly-care home: its items start off.
        dm.SetSummaryItemYN(3437, YN(dm.IsItemRequired(343, 0)));
        dm.SetSummaryItemYN(3417, YN(dm.IsItemRequired(341, 0)));
        dm.SetSummaryItemYN(3427, YN(dm.IsItemRequired(342, 0)));
        break;
    default:
        break;
    }
}
