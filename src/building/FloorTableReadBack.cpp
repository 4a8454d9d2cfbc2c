// The committed floor table becomes the building variables of the catalogue (block 100) that
// every trade reads: room counts and areas per room type, occupancy, common areas and heights.
#include "building/BuildingModel.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

// List index of a building variable; -1 when the catalogue has none.
int VarIndex(const TFm1& f, int code) {
    return f.GetDListIndex(100, code, 0);
}

// Adds to what the variable already holds, so repeated rows accumulate; SetVar below is for values
// worked out once per run.
void AddVar(TFm1& f, int code, int qty) {
    f.AddDListQty(100, code, qty, 0, 0);
}

void SetVar(TFm1& f, int code, int qty) {
    f.SetDListQty(100, code, qty, 0, 0, QString());
}

int CellInt(const StringGrid& g, int col, int row) {
    return RoundInt(TDM1::TextToValue(g.Cells(col, row)));
}

} // namespace

// Rebuilds the variables from the whole table on each run: a first pass over the rows adds up
// units, room types and common areas, a second adds up the heights, and the totals are then set
// once.
void StoreFloorTableItems(TFm1& f) {
    const StringGrid& g = f.MOGrid1;
    const int kind = BuildingUse::KindOfCaption(f.Panel_yoto.Caption());
    const int floors = std::max(1, f.gEt_kaiSo);
    const int areaEnd = VarIndex(f, 400);
    // AddVar accumulates, so without this reset a second run would add to the first run's totals.
    // With code 400 absent the end is -1 and nothing is cleared.
    for (int i = 0; i <= areaEnd; ++i)
        f.DList.GetItem(i).Qty = 0;
    f.gNoki = 0;
    // The list index of code 200 serves as the number of room-type positions, held to 0..30; a
    // missing code gives none.
    const int positions = std::min(30, std::max(0, VarIndex(f, 200)));
    // The common-area columns of the layout: entrance and hall, machine rooms, parking, inner
    // staircases.
    std::vector<int> commonCols;
    switch (kind) {
    case 0:
    case 1:
        commonCols = {f.ggEnt, f.ggJtn, f.ggKdm};
        break;
    case 2:
        commonCols = {f.ggEnt, f.ggMec, f.ggKdm};
        break;
    default:
        commonCols = {f.ggEnt, f.ggMec, f.ggJtn, f.ggKdm};
        break;
    }
    int unitTotal = 0, unitMax = 0, common = 0;
    for (int r = 1; r <= g.LastDataRow(); ++r) {
        TMyIntIntAry table{};
        int unitArea = 0;
        const int units = SumKaiYotoUnits(f, r, unitArea, table);
        unitTotal += units;
        unitMax = std::max(unitMax, units);
        // j numbers the variable and t the table column. For kind 2, positions 5 and 6 are passed
        // over without advancing t, so table column 5 lands at j = 7, codes 108 and 308.
        for (int j = 0, t = 0; j < positions; ++j) {
            if (kind == 2 && (j == 5 || j == 6)) continue;
            if (t < 30) {
                AddVar(f, 101 + j, table[0][t]);
                AddVar(f, 301 + j, table[1][t]);
            }
            ++t;
        }
        // Fills the two positions skipped above straight from the grid. Code 306 is three times
        // the toilet count: 4 toilets give 12.
        if (kind == 2) {
            const int toilets = CellInt(g, 11, r);
            AddVar(f, 106, toilets);
            AddVar(f, 306, RoundInt(3.0L * toilets));
            AddVar(f, 107, CellInt(g, 9, r));
            AddVar(f, 307, RoundInt(TDM1::TextToValue(g.Cells(10, r))));
        }
        for (int c : commonCols)
            common += CellInt(g, c, r);
    }
    long double H = 0, Hu = 0;
    for (int r = 1; r <= g.LastDataRow(); ++r) {
        const long double h = TDM1::TextToValue(g.Cells(2, r));
        H += h;
        if (r >= f.gEt_Gkai + 2) Hu += h;
    }
    f.gNoki = double(H);
    SetVar(f, 501, CalcBuildingPersons(f));
    SetVar(f, 502, unitMax);
    SetVar(f, 503, common);
    SetVar(f, 504, RoundInt(H * 100));
    SetVar(f, 505, RoundInt(H * 100 / floors));
    // Hu starts at row gEt_Gkai + 2 and is averaged over gEt_Ukai - 1; below 2 the divisor stays
    // 1, which avoids a division by zero.
    SetVar(f, 506, RoundInt(Hu * 100 / (f.gEt_Ukai >= 2 ? f.gEt_Ukai - 1 : 1)));
    f.Label_ko.SetCaption(FormatFloat(QStringLiteral("#,##0"), unitTotal));
    // The Tag keeps the plain number beside the formatted caption.
    f.Label_ko.SetTag(unitTotal);
    StringGrid& kaho = f.MOGridKaho;
    for (int r = 1; r <= kaho.LastDataRow(); ++r)
        kaho.SetCells(0, r, g.Cells(0, r));
}

void FinishFloorTable(TFm1& f) {
    // Without the data module neither the copy nor the callback runs.
    if (!f.DM1) return;
    f.DM1->CopyJuukoBlock();
    const int kind = f.DM1->GetYotoKind();
    if ((kind == 0 || kind == 2) && f.DM1->OnFireProtectionDefaults) f.DM1->OnFireProtectionDefaults();
}
