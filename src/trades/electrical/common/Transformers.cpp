#include "trades/electrical/common/Transformers.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <QString>

#include <initializer_list>

namespace {

// A capacity choice of a row with its units; index 0 is none.
struct Unit {
    int index = 0;
    int count = 0;
};

// A band of a load [kW] up to its top and the units it takes, row by row.
struct Band {
    int top;
    Unit first, second, third;
};

// Choice indexes of the transformer lists: 1 50, 2 75, 3 100, 4 150, 5 200, 6 300 kVA.
constexpr int k50 = 1, k75 = 2, k100 = 3, k150 = 4, k200 = 5, k300 = 6;
// Choice indexes of the condenser list: 1 10.6, 2 15.9, 3 21.3, 4 26.5, 5 31.9, 6 53.2, 7 79.8,
// 8 106 kvar.
constexpr int c10 = 1, c15 = 2, c21 = 3, c26 = 4, c31 = 5, c53 = 6, c79 = 7, c106 = 8;

constexpr Band kSinglePhase[] = {
    {55, {k50, 1}, {}, {}},           {82, {k75, 1}, {}, {}},          {105, {k100, 1}, {}, {}},
    {155, {k50, 1}, {k100, 1}, {}},   {182, {k75, 1}, {k100, 1}, {}},  {210, {k100, 2}, {}, {}},
    {255, {k100, 1}, {k150, 1}, {}},  {310, {k100, 3}, {}, {}},        {410, {k100, 1}, {k150, 2}, {}},
    {500, {k150, 3}, {}, {}},         {560, {k100, 1}, {k150, 3}, {}}, {610, {k150, 4}, {}, {}},
    {710, {k100, 1}, {k200, 3}, {}},  {800, {k150, 1}, {k200, 3}, {}}, {950, {k150, 2}, {k200, 3}, {}},
    {1100, {k150, 3}, {k200, 3}, {}}, {1300, {k200, 6}, {}, {}},
};
constexpr Band kThreePhase[] = {
    {55, {k50, 1}, {}, {}},           {82, {k75, 1}, {}, {}},           {105, {k100, 1}, {}, {}},
    {155, {k150, 1}, {}, {}},         {210, {k200, 1}, {}, {}},         {310, {k300, 1}, {}, {}},
    {410, {k100, 1}, {k300, 1}, {}},  {510, {k200, 1}, {k300, 1}, {}},  {610, {k300, 2}, {}, {}},
    {710, {k100, 1}, {k300, 2}, {}},  {810, {k200, 1}, {k300, 2}, {}},  {910, {k300, 3}, {}, {}},
    {1010, {k150, 1}, {k300, 3}, {}}, {1110, {k200, 1}, {k300, 3}, {}}, {1210, {k300, 4}, {}, {}},
    {1510, {k300, 5}, {}, {}},
};
constexpr Band kCondensers[] = {
    {55, {c15, 1}, {}, {}},          {82, {c26, 1}, {}, {}},         {105, {c31, 1}, {}, {}},
    {155, {c53, 1}, {}, {}},         {210, {c79, 1}, {}, {}},        {310, {c106, 1}, {}, {}},
    {410, {c53, 1}, {c79, 1}, {}},   {510, {c79, 1}, {c106, 1}, {}}, {610, {c106, 2}, {}, {}},
    {710, {c79, 3}, {}, {}},         {810, {c79, 1}, {c106, 2}, {}}, {1010, {c106, 3}, {}, {}},
    {1110, {c79, 1}, {c106, 3}, {}}, {1210, {c106, 4}, {}, {}},      {1510, {c106, 5}, {}, {}},
};
// With the automatic power-factor control the capacity is split into steps.
constexpr Band kControlledCondensers[] = {
    {55, {c10, 2}, {}, {}},          {82, {c15, 1}, {c10, 1}, {}},
    {105, {c21, 1}, {c15, 1}, {}},   {155, {c31, 1}, {c26, 1}, {}},
    {210, {c53, 1}, {c31, 1}, {}},   {310, {c79, 1}, {c31, 1}, {}},
    {410, {c79, 1}, {c53, 1}, {}},   {510, {c106, 1}, {c79, 1}, {}},
    {610, {c106, 1}, {c53, 2}, {}},  {710, {c106, 1}, {c79, 1}, {c53, 1}},
    {810, {c106, 2}, {c79, 1}, {}},  {1010, {c106, 3}, {}, {}},
    {1110, {c106, 3}, {c79, 1}, {}}, {1210, {c106, 4}, {}, {}},
    {1510, {c106, 5}, {}, {}},
};

// The band of a load; beyond the last band count units of the largest size, one per step kW.
template <std::size_t N> Band Choose(const Band (&bands)[N], int load, int largest, int step) {
    if (load <= 0) return {0, {}, {}, {}};
    for (const Band& band : bands)
        if (load <= band.top) return band;
    return {load, {largest, CheckedInt32(Ceil(static_cast<long double>(load) / step))}, {}, {}};
}

// The first row of a group gets index 0 with a count of 0, the others are emptied.
void ClearRows(TDM1& dm, StringGrid& grid, int first, int last) {
    dm.SetCellCode(grid, first, 0, 2);
    dm.SetCellInt(grid, first, 0, 5);
    for (int row = first + 1; row <= last; ++row) {
        dm.SetCellText(grid, row, QString(), 1);
        dm.SetCellText(grid, row, QString(), 5);
    }
}

void WriteBand(TDM1& dm, StringGrid& grid, int firstRow, const Band& band) {
    int row = firstRow;
    for (const Unit& unit : {band.first, band.second, band.third}) {
        if (unit.count <= 0) break;
        dm.SetCellCode(grid, row, unit.index, 2);
        dm.SetCellInt(grid, row, unit.count, 5);
        ++row;
    }
}

} // namespace

void SelectTransformers(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    StringGrid& grid = fm1.tmsC512;
    ClearRows(dm, grid, 5, 8);
    ClearRows(dm, grid, 9, 12);
    // The Scott transformer (row 16) is the emergency outlets' choice: a new load keeps it.
    ClearRows(dm, grid, 13, 15);
    const int lighting = dm.GetCellNum(fm1.tmsC511, 2, 1);
    const int power = dm.GetCellNum(fm1.tmsC511, 3, 1);
    WriteBand(dm, grid, 5, Choose(kSinglePhase, lighting, k200, 200));
    WriteBand(dm, grid, 9, Choose(kThreePhase, power, k300, 300));
    SelectCondensers(fm1);
}

int SumThreePhaseKva(TFm1& fm1) {
    if (!fm1.DM1) return 0;
    TDM1& dm = *fm1.DM1;
    qint64 sum = 0;
    for (int row = 9; row <= 12; ++row)
        sum += CheckedInt32(static_cast<qint64>(dm.GetCellNum(fm1.tmsC512, row, 1)) *
                            dm.GetCellNum(fm1.tmsC512, row, 5));
    return CheckedInt32(sum);
}

void SelectCondensers(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    StringGrid& grid = fm1.tmsC512;
    for (int row = 13; row <= 15; ++row) {
        dm.SetCellCode(grid, row, 0, 2);
        dm.SetCellText(grid, row, QString(), 5);
    }
    const int capacity = SumThreePhaseKva(fm1);
    if (capacity <= 0) {
        dm.SetCellInt(grid, 13, 0, 5);
        return;
    }
    const bool controlled = dm.GetCellInt(fm1.tmsC511, 13, 2) == 1;
    WriteBand(dm, grid, 13,
              controlled ? Choose(kControlledCondensers, capacity, c106, 300)
                         : Choose(kCondensers, capacity, c106, 300));
}
