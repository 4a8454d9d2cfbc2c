// The fire-alarm and lightning-protection work items as the building's size requires them: the
// fire alarm by the floor areas and storeys, the lightning protection by the eave height.
#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/common/DenkiSpecChange.h"
#include "trades/electrical/common/ElectricalDefaults.h"

namespace {

// The fire alarm's work item in the electrical summary, and the lightning protection's.
constexpr int kFireAlarmItem = 5717, kLightningItem = 5817;
// From this eave height [m] on the building is protected against lightning.
constexpr int kLightningEave = 19;

} // namespace

void SetKahoHiraFlags(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    const int kind = dm.GetYotoKind();
    if (kind < 0 || kind > 2) return;
    int basementMax = 0, lowMax = 0, upperMax = 0, basementSum = 0;
    GetKaiMensekiMax(fm1, basementMax, lowMax, upperMax, basementSum);
    const int area = fm1.gEt_HoMen;
    const bool required =
        ((fm1.gEt_Gkai > 0 || fm1.gEt_Ukai > 2) && lowMax >= 300) || area >= (kind == 0 ? 500 : 1000);
    dm.SetSummaryItemYN(kFireAlarmItem, required ? QStringLiteral("Y") : QStringLiteral("N"));
    if (kind != 2) {
        dm.SetCellCode(fm1.tmsC561, 1, required ? 1 : 0, 2);
        // A building that needs the alarm after all gets its rows back, as choosing it does.
        if (required)
            ShowKahoRows(fm1, true);
        else
            dm.SetChoiceRowState(561, 2, false, 15, 1);
    }
    dm.SetSummaryItemYN(kLightningItem,
                        fm1.gEt_Noki >= kLightningEave ? QStringLiteral("Y") : QStringLiteral("N"));
}
