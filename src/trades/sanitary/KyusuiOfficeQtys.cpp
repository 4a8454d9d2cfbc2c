// The quantities of the indoor water supply (322) of an office.
#include "trades/sanitary/Kyusui322.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"
#include "trades/sanitary/WaterSupplyCalcs.h"

#include <array>

namespace {

// One row per supply-pipe size class: the length collected [m] and the codes of the pipe, the
// gate valve, the pressure-reducing valve and the rubber flexible joint of that size.
struct SizeRow {
    long double length = 0;
    int pipe = 0, valve = 0, reducer = 0, joint = 0;
};
using SizeTable = std::array<SizeRow, 11>;

void FillKyusuiOfficeCodes(SizeTable& T, int pt) {
    if (pt != 0 && pt != 1) return;
    for (int k = 0; k < int(T.size()); ++k) {
        SizeRow& row = T[size_t(k)];
        row.pipe = (pt == 1 ? 12131 : 11501) + k;
        row.valve = (pt == 1 ? 14181 : 14151) + k;
        row.reducer = 14251 + k;
        row.joint = 14581 + k;
    }
}

SizeRow& RowOf(SizeTable& T, int k) {
    return T[size_t(std::clamp(k, 0, int(T.size()) - 1))];
}

int Ceil32(long double x) {
    return CheckedInt32(CeilAmount(x));
}

} // namespace

bool CalcKyusuiOfficeQtys(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& c346 = fm1.tmsC346;
    const int pt = dm.GetCellInt(fm1.tmsC345, 9, 2);
    // The project file does not hold the system count; it is at least one.
    const int S = std::max(1, fm1.gKyusuiKeito);

    // 1. Set-up. The writer's second-pump flag starts clear with every run's write record.
    SizeTable T{};
    FillKyusuiOfficeCodes(T, pt);
    const int A = Ceil32(fm1.gEt_ChoHen * 0.55L), B = Ceil32(fm1.gEt_Noki * 1.1L);
    const int m = KyusuiMethod(fm1);
    const int c8 = SupplySizeClass(fm1);
    const long double Q = TDM1::TextToValue(c346.Cells(1, 2));
    const int units = dm.GetCellNum(c346, 5, 1);
    const int t = dm.GetCellInt(c346, 8, 2), u = dm.GetCellInt(c346, 10, 2);

    // 2. Floor by floor: the branch per system, and lengths from the fixture load and the area.
    for (int r = 1; r <= fm1.MOGrid1.RowCount() - 2; ++r) {
        const long double area = RoundInt(TDM1::TextToValue(fm1.MOGrid1.Cells(1, r)));
        TMyRecord rec;
        ReadKaiKiguCounts(fm1, r, rec, true);
        const long double w = rec.D;
        int size = 0;
        SizeRow& branch = RowOf(T, CalcKaiKyusuiPipeSize(fm1, r, size, pt, true));
        branch.length += 3 * S;
        Add322(fm1, branch.valve, S);
        if (m >= 1 && m <= 3) Add322(fm1, branch.reducer, S);
        T[1].length += Ceil32(1.95L * w) + Ceil32(0.049L * area);
        T[2].length += Ceil32(1.116L * w) + Ceil32(0.009L * area);
        T[3].length += Ceil32(0.17L * w) + Ceil32(0.009L * area);
        T[4].length += Ceil32(0.269L * w) + Ceil32(0.005L * area);
        if (m >= 1) T[5].length += Ceil32(0.141L * w);
        T[5].length += Ceil32(0.011L * area);
        if (fm1.gEt_HoMen > 2500 && fm1.gEt_Ukai > 3) T[6].length += Ceil32(0.007L * area);
    }

    // 3, 4. The sub-heading and the branch pipes of classes 1 to 6.
    Set322(fm1, 10933, 1);
    for (size_t k = 1; k <= 6; ++k)
        Add322(fm1, T[k].pipe, CheckedInt32(Trunc(T[k].length)));

    // 5. The horizontal main.
    Add322(fm1, RowOf(T, c8).pipe, A);

    // 6, 7. The risers from the flow per system, and the parts at the pumps.
    const long double f = S > 1 ? 0.65L * S : S;
    int size = 0;
    SizeRow& riser = RowOf(T, CalcPipeSizeByFixtureUnits(fm1, double(CeilAmount(Q / f)), size, pt));
    if (m >= 0 && m <= 4) Add322(fm1, riser.pipe, B * S);
    if (m >= 0 && m <= 3) {
        Add322(fm1, 14495, S);
        Add322(fm1, T[2].valve, S);
    }
    if (m >= 1 && m <= 4) {
        Add322(fm1, riser.valve, 2 * units);
        Add322(fm1, riser.joint, 2 * units);
    }
    if (m == 1 && u >= 1) Add322(fm1, RowOf(T, c8).pipe, B * S);
    if (u >= 3) {
        Add322(fm1, RowOf(T, c8).valve, 2);
        Add322(fm1, RowOf(T, c8).joint, 2);
    }

    // 8. The pump units, and the second pump of a roof-level supply.
    if (m >= 1) {
        Set322(fm1, dm.GetCellInt(c346, 3, 2), dm.GetCellInt(c346, 5, 2) + 1);
        if (u >= 3) Set322(fm1, dm.GetCellInt(c346, 14, 2), 1);
    }

    // 9, 10. Tanks with their fittings, and the insulation.
    if ((m == 1 && u > 0) || (m > 1 && t > 0)) {
        AddKyusuiTanks(fm1);
        if (t > 0) AddKyusuiPumpFittings(fm1);
        if (u > 0) AddKyusuiPumpFittings(fm1);
    }
    AddKyusuiInsulation(fm1, 322);
    return true;
}
