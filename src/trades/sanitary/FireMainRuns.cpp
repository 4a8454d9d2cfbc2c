/*
 * Reads floor bands, heights and outline choices from the form's grids afresh on each call, and
 * books fire quantities through one filter.
 */
#include "trades/sanitary/FireMainRuns.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

int FireFloorRows(const TFm1& fm1) {
    return fm1.MOGridBou.RowCount() - 2;
}

bool IsLowerFireBand(const TFm1& fm1, int row) {
    // With 2 basements, rows 1 to 4 are lower, 13 and up upper; rows 5 to 12 are neither.
    return row < fm1.gEt_Gkai + 3;
}

bool IsUpperFireBand(const TFm1& fm1, int row) {
    return row > fm1.gEt_Gkai + 10;
}

long double SumFireFloorHeights(TFm1& fm1) {
    long double sum = 0;
    for (int r = 1; r <= FireFloorRows(fm1); ++r)
        sum += TDM1::TextToValue(fm1.MOGrid1.Cells(fm1.ggKai, r));
    return sum;
}

bool IsBaseIsolated(TFm1& fm1) {
    return fm1.DM1->GetCellInt(fm1.tmsCGrid0, 19, 2) > 0;
}

void AddFireQty(TFm1& fm1, int module, int code, int qty) {
    if (code > 0 && qty != 0) fm1.AddDListQty(module, code, qty, 0, 0);
}

void AddFireApplicationFee(TFm1& fm1, int module, int dwellingFeeCode) {
    if (fm1.DM1->GetYotoKind() != 0) {
        AddFireQty(fm1, module, 10842, 1);
        return;
    }
    // Clamped because a negative count has no real root.
    const int dwellings = std::max(0, TFm1::NumTextToInt(fm1.Label_ko.Caption()));
    // 50 dwellings give 8; none gives 0, which AddFireQty drops.
    AddFireQty(fm1, module, dwellingFeeCode, CeilInt(std::sqrt(static_cast<long double>(dwellings))));
}
