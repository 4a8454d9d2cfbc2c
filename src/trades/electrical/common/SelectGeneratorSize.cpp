/*
 * Sizes the generator from the load grid: SelectGeneratorSize finds the largest unit, adds its
 * starting allowance to the sum, has GeneratorClassFor look up the class and writes it to tmsC521.
 */
#include "trades/electrical/common/SelectGeneratorSize.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <QString>

#include <algorithm>
#include <iterator>

namespace {

// The upper end [kW] of each class 1..13 by kind; class 0 is a need of 0.
constexpr int kGeneralTop[] = {18, 24, 34, 44, 68, 80, 110, 166, 192, 200, 276, 308, 352};
constexpr int kLongRunTop[] = {16, 22, 31, 40, 64, 72, 110, 160, 176, 200, 252, 280, 320};
constexpr int kLargestClass = 13;

} // namespace

int GeneratorClassFor(long long requiredKw, int kind) {
    if (requiredKw == 0) return 0;
    if (requiredKw < 0) return -1;
    // Tops are inclusive and the kind can shift the class: 190 kW is class 9 for kind 0 but class
    // 10 otherwise.
    const int* tops = kind == 0 ? kGeneralTop : kLongRunTop;
    for (int i = 0; i < kLargestClass; ++i)
        if (requiredKw <= tops[i]) return i + 1;
    return -1;
}

double SelectGeneratorSize(TFm1& fm1) {
    if (!fm1.DM1) return 0;
    TDM1& dm = *fm1.DM1;
    const StringGrid& loads = fm1.MOGridGE;
    // The largest single unit among the loads (the emergency outlets and the totals row are no
    // motor that starts).
    long double largest = 0;
    for (int row = 1; row <= loads.RowCount() - 3; ++row) {
        const long double total = TDM1::TextToValue(loads.Cells(3, row));
        const int units = StrToIntDef(loads.Cells(2, row).trimmed(), 0);
        // Column 3 holds the row's total, so 30 kW in 3 units counts as 10; without a unit count
        // the whole row is one load.
        largest = std::max(largest, units > 0 ? total / units : total);
    }
    const int last = loads.RowCount() - 2;
    const double sum = last >= 1 ? dm.SumGridColumnF(loads, 3, 1, last) : 0;
    // A sum of 100 with a largest unit of 20 needs 80 + 70 = 150 kW.
    const qint64 required = Ceil(sum - largest + 3.5L * largest);
    const int kind = dm.GetCellInt(fm1.tmsC521, 2, 2);
    int size = GeneratorClassFor(required, kind);
    if (size < 0) {
        size = kLargestClass;
        fm1.StatusBar1.SetSimpleText(QStringLiteral(" ※ 選択できませんでした。※"));
    }
    dm.SetCellCode(fm1.tmsC521, 1, size, 2);
    return sum;
}
