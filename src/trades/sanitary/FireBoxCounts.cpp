/*
 * Derives the fire-protection counts of each floor from the building data and the choices in
 * tmsC371 and tmsC372, and keeps them in MOGridBou. Hydrant boxes, outlets and auxiliary outlets
 * are written in one pass, followed by the totals and the riser choices. Foam heads are filled by
 * a separate routine that can also just read them back. Floor rows start at 1 with the basements,
 * so the first storey above ground is row gEt_Gkai + 1.
 */
#include "trades/sanitary/FireBoxCounts.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// MOGridBou columns.
constexpr int kHydrantCol = 1, kOutletCol = 2, kHeadCol = 3, kAuxCol = 4;
constexpr int kFoamCol = 8, kWallFoamCol = 9, kThirdFoamCol = 11;

QString CountText(int n) {
    return n > 0 ? QString::number(n) : QString();
}

// Coverage radius of a hydrant box for the class of tmsC371 row 1: class 1 boxes 25 m, class 2
// boxes 15 m; no hydrants, no radius.
int HydrantRadius(int hydrantClass) {
    if ((hydrantClass >= 1 && hydrantClass <= 3) || (hydrantClass >= 6 && hydrantClass <= 8)) return 25;
    if ((hydrantClass >= 4 && hydrantClass <= 5) || (hydrantClass >= 9 && hydrantClass <= 10)) return 15;
    return 0;
}

} // namespace

// Rewrites the box columns of every floor row, so numbers typed there are lost. Column 3 is only
// read, so the sprinkler heads must be in place before the auxiliary outlets can be right. The
// result is true even without a data module.
bool CalcFireBoxCounts(TFm1& fm1) {
    if (!fm1.DM1) return true;
    TDM1& dm = *fm1.DM1;
    StringGrid& bou = fm1.MOGridBou;
    const int radius = HydrantRadius(dm.GetCellInt(fm1.tmsC371, 1, 2));
    const bool toTenthFloor = dm.GetCellInt(fm1.tmsC371, 3, 2) == 1;
    const int standpipe = dm.GetCellInt(fm1.tmsC371, 9, 2);
    const bool combined = standpipe >= 4 && standpipe <= 6;
    const int thirdFloor = fm1.gEt_Gkai + 3;
    for (int r = 1; r <= bou.RowCount() - 2; ++r) {
        const int h = CountFireBoxesOnKai(fm1, r, radius);
        const int s = CountFireBoxesOnKai(fm1, r, 50);
        // With one basement the tenth storey is row 11, so rows up to 11 keep their boxes and row
        // 12 is emptied.
        const bool served = !toTenthFloor || r < fm1.gEt_Gkai + 11;
        bou.SetCells(kHydrantCol, r, served ? CountText(h) : QString());
        bou.SetCells(kOutletCol, r, r >= thirdFloor && standpipe != 0 ? CountText(s) : QString());
        // Read back from the cell just written, not from h: a floor above the tenth-floor limit
        // counts as having no boxes.
        const bool hasBoxes = dm.GetCellNum(bou, r, kHydrantCol) > 0;
        // An outlet that shares the hydrant box is marked, whatever the outlet count.
        if (combined && r >= thirdFloor && hasBoxes)
            bou.SetCells(kOutletCol, r, QString::number(s) + QLatin1Char('*'));
        // Auxiliary outlets go only to floors that have sprinkler heads but no hydrant box. When
        // gYotoIdx is 0 or less, column 4 is left untouched.
        if (fm1.gYotoIdx > 0) {
            const bool aux = !hasBoxes && dm.GetCellNum(bou, r, kHeadCol) > 0;
            bou.SetCells(kAuxCol, r, aux ? CountText(CountAuxSprinklingOutlets(fm1, r)) : QString());
        }
    }
    dm.WriteTotalRow(bou, 0);
    // Riser systems are indexes (count - 1): a building without boxes gets -1, no text.
    dm.SetCellCode(fm1.tmsC371, 2, dm.MaxGridColumn(bou, kHydrantCol) - 1, 2);
    dm.SetCellCode(fm1.tmsC371, 10, dm.MaxGridColumn(bou, kOutletCol) - 1, 2);
    return true;
}

// Takes the largest count over all floors, without the tenth-floor or third-storey limits of
// CalcFireBoxCounts. It starts from 1, so a building without boxes still gives 1.
int MaxFireBoxesPerKai(TFm1& fm1, int radius) {
    int most = 1;
    for (int r = 1; r <= fm1.MOGridBou.RowCount() - 2; ++r)
        most = std::max(most, CountFireBoxesOnKai(fm1, r, radius));
    return most;
}

// Estimates the outlets from the floor's perimeter by a power curve. A perimeter of 200 gives
// about 3.45 and so 3 outlets; one of 40 gives about 0.36 and so none.
int CountAuxSprinklingOutlets(TFm1& fm1, int row) {
    if (!fm1.DM1) return 0;
    const int P = fm1.DM1->GetKaiPerimeter(row);
    if (P <= 0) return 0;
    return RoundInt(std::pow((long double)P, 1.4065L) * 0.002L);
}

int CountExtinguishersOnKai(TFm1& fm1, int row) {
    if (!fm1.DM1) return 0;
    TDM1& dm = *fm1.DM1;
    if (dm.GetYotoKind() == 0) {
        // An apartment house goes by the summed room sides, one extinguisher for each 18 begun: 40
        // gives 3.
        int frontage = 0;
        dm.SumKaiRoomSides(row, frontage);
        return CeilInt(frontage / 18.0L);
    }
    TMyRecordAry recs;
    if (!dm.ReadKaiRow(row, recs)) return 0;
    qint64 area = 0, rooms = 0;
    // Room groups start at column 15 of the floor's record. I3 adds to the area and I2 to the
    // number of rooms, which together give the average room size.
    for (int c = 15; c < int(recs.size()); ++c) {
        const TMyRecord& g = recs[c];
        if (g.I1 > 0 && g.I3 >= 30) {
            area += g.I3;
            rooms += g.I2;
        }
    }
    // A floor of small rooms only (no group of 30 m² or more) is covered at the rate of small rooms.
    int cover = 160;
    if (rooms > 0) {
        // Larger rooms raise the area one extinguisher covers. 600 m² in 4 rooms average 150, so
        // the cover is 187 and a floor of 1000 m² needs 6; at an average of 100 or less the cover
        // stays 160 and the same floor needs 7.
        const int a = CeilInt(area / (long double)rooms);
        if (a > 100) cover = CeilInt(a * 0.5317L + 106.72L);
    }
    const int floorArea = recs.size() > 1 ? recs[1].I3 : 0;
    return floorArea > 0 ? CeilInt(floorArea / (long double)cover) : 0;
}

// Returns the main head count and gives the other two by reference, each rounded up on its own.
// Only kinds 2 and 3 fill second. Kinds 4 and 5 expect a floor area; the others are called with
// gEt_PKsu.
int CalcFoamHeadsOfKind(TFm1&, int kind, int value, int& second, int& third) {
    second = third = 0;
    const long double v = value;
    switch (kind) {
    case 4:
    case 5:
        if (v < 1000) {
            third = CeilInt(v * 0.095L);
            return CeilInt(v * 0.147L);
        }
        // The rates apply to the whole value, not to the part above a limit: 900 gives 133 heads
        // and 1001 gives 169. Exactly 3000 still belongs to this band.
        if (v <= 3000) {
            third = CeilInt(v * 0.106L);
            return CeilInt(v * 0.168L);
        }
        third = CeilInt(v * 0.086L);
        return CeilInt(v * 0.146L);
    case 1:
        third = CeilInt(v * 1.368L);
        return CeilInt(v * 1.553L);
    case 2:
    case 3:
        // The rates change after 14: a value of 14 gives 44, 15 and 12, while 15 gives 42, 29 and
        // 25.
        if (value <= 14) {
            second = CeilInt(v * 1.04L);
            third = CeilInt(v * 0.85L);
            return CeilInt(v * 3.075L);
        }
        second = CeilInt(v * 1.9L);
        third = CeilInt(v * 1.66L);
        return CeilInt(v * 2.75L);
    default:
        return 0;
    }
}

// A negative row recalculates all floors and returns the totals, 0 returns the totals as they
// stand, and a positive row returns that floor's counts. Without parking and without a foam type
// it returns 0 and leaves the grid alone.
int FillFoamHeadCounts(TFm1& fm1, int row, int& second, int& third) {
    second = third = 0;
    if (!fm1.DM1) return 0;
    TDM1& dm = *fm1.DM1;
    StringGrid& bou = fm1.MOGridBou;
    const int parking = dm.GetOutlineChoice(15);
    const int foamType = dm.GetCellInt(fm1.tmsC372, 9, 2);
    if (parking == 0 && foamType == 0) return 0;
    bool mechanical = false, byArea = false;
    dm.CheckParkingFireRule(mechanical, byArea);
    if (row < 0) {
        // The columns must be emptied first, because the mechanical car park adds to row 1 below
        // and repeated runs would otherwise pile up.
        for (int r = 1; r <= fm1.gEt_kaiSo; ++r)
            for (int c : {kFoamCol, kWallFoamCol, kThirdFoamCol})
                dm.SetCellText(bou, r, QString(), c);
        if (foamType == 4 || foamType == 5) {
            TMyRecordAry recs;
            for (int r = 1; r <= fm1.gEt_kaiSo; ++r) {
                if (!dm.HasLargeKaiArea(r, recs)) continue;
                // The column index is checked against the record; outside it the area is 0, which
                // gives 0 heads.
                const int col = fm1.ggJtn;
                const int area = col >= 0 && col < int(recs.size()) ? recs[col].I3 : 0;
                int s = 0, t = 0;
                dm.SetCellText(bou, r, QString::number(CalcFoamHeadsOfKind(fm1, foamType, area, s, t)),
                               kFoamCol);
                dm.SetCellText(bou, r, QString::number(t), kThirdFoamCol);
            }
        }
        // A mechanical car park's heads are counted on the lowest floor.
        if (mechanical && (parking == 3 || parking == 4)) {
            int s = 0, t = 0;
            const int heads = CalcFoamHeadsOfKind(fm1, parking == 3 ? 1 : 3, fm1.gEt_PKsu, s, t);
            // Added, not set, since row 1 may already hold heads from its floor area. Column 9 can
            // be set outright because the floor loop does not fill it.
            dm.AddCellInt(bou, 1, heads, kFoamCol);
            if (parking == 4) dm.SetCellText(bou, 1, QString::number(s), kWallFoamCol);
            dm.AddCellInt(bou, 1, t, kThirdFoamCol);
        }
        // These sums come after both sources of heads, so the grid shows the same totals that the
        // end of this method returns.
        dm.SetCellInt(fm1.tmsC372, 10, dm.SumGridColumn(bou, kFoamCol, 1, fm1.gEt_kaiSo), 1);
        dm.SetCellInt(fm1.tmsC372, 11, dm.SumGridColumn(bou, kWallFoamCol, 1, fm1.gEt_kaiSo), 1);
    }
    if (row > 0) {
        second = dm.GetCellNum(bou, row, kWallFoamCol);
        third = dm.GetCellNum(bou, row, kThirdFoamCol);
        return dm.GetCellNum(bou, row, kFoamCol);
    }
    second = dm.SumGridColumn(bou, kWallFoamCol, 1, fm1.gEt_kaiSo);
    third = dm.SumGridColumn(bou, kThirdFoamCol, 1, fm1.gEt_kaiSo);
    return dm.SumGridColumn(bou, kFoamCol, 1, fm1.gEt_kaiSo);
}
