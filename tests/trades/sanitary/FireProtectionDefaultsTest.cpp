// The fire protection that follows the committed areas: the work items the fire code asks for, the
// default choices of tmsC371/tmsC372 and the per-floor counts of MOGridBou.
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "support/ProgramFixture.h"
#include "trades/sanitary/FireBoxCounts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const kUseCaptions[] = {"【集合住宅】", "【事務所】", "【老人福祉施設】"};

// The program as it runs for one building use (a change of use restarts it with the use in the
// ini file), with the use's sample property through the outline and the areas.
class FireProtection : public StartedProgramFixture {
protected:
    FireProtection() : StartedProgramFixture(false) {}

    void Commit(int kind, const std::function<void(StringGrid&)>& outline = {}) {
        folder().writeFile(QStringLiteral("QX_vam.ini"),
                           cp932::Encode(QStringLiteral("[Yoto]\r\nCap=%1\r\nTag=%2\r\n")
                                             .arg(QString::fromUtf8(kUseCaptions[kind]))
                                             .arg(kind)));
        startProgram();
        SetSampleBuken(fm1(), kind);
        if (outline) outline(fm1().tmsCGrid0);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
    }
    // One MOGridBou column over the floor rows, bottom first.
    QStringList Column(int col) {
        QStringList cells;
        for (int r = 1; r <= fm1().MOGridBou.RowCount() - 2; ++r)
            cells << fm1().MOGridBou.Cells(col, r);
        return cells;
    }
    QString Shown(StringGrid& grid, int row) { return grid.Cells(1, row); }
    int Index(StringGrid& grid, int row) { return dm1().GetCellInt(grid, row, 2); }
    QString Total(int col) { return fm1().MOGridBou.Cells(col, fm1().MOGridBou.RowCount() - 1); }
};

QStringList Repeat(const QString& text, int n) {
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

TEST_F(FireProtection, TheAreasCommitOfTheApartmentSampleFillsTheFireGrids) {
    // 9 storeys, no basement, short side 15 m, 3500 m², eaves 26 m, no car park; 1F 505 m² with
    // 3 × 3LDK (292 m²) and a management room (10 m²), 2F-9F 427 m² with 5 × 3LDK (361 m²).
    Commit(0);
    TFm1& f = fm1();
    // Sprinklers: 9 storeys < 11 and 26 m < 32 m: not required.
    EXPECT_FALSE(dm1().IsSummaryItemOn(3437));
    EXPECT_EQ(Index(f.tmsC372, 1), 0);
    EXPECT_TRUE(f.tmsC372.IsReadOnly(1, 3));
    // Hydrants: 3500 m² ≥ 2100. Boxes of 25 m (short side below 16): Ceil(Ceil(505/15)/37) =
    // Ceil(34/37) = 1 and Ceil(Ceil(427/15)/37) = Ceil(29/37) = 1; one a floor but 9 storeys > 5:
    // class 2 (easy-operation class 1, main 65A), flow 150.
    EXPECT_TRUE(dm1().IsSummaryItemOn(3417));
    EXPECT_EQ(Index(f.tmsC371, 1), 2);
    EXPECT_EQ(Shown(f.tmsC371, 1), QStringLiteral("易操作1号栓  (主管65A)"));
    EXPECT_EQ(Shown(f.tmsC371, 6), QStringLiteral("150"));
    EXPECT_FALSE(f.tmsC371.IsReadOnly(1, 3));
    // Its pump, hydrants up to the tenth floor: fall Ceil(9 × 3 m) + 5 = 32, head (hose 22 + nozzle
    // 17 + fall 32 + pipe loss 2) × 1.1 = 80.3 → 80 m at 150 L/min: the first hydrant model, 17985.
    EXPECT_EQ(Shown(f.tmsC371, 5), QStringLiteral("80"));
    EXPECT_EQ(f.tmsC371.Cells(2, 7), QStringLiteral("17985"));
    EXPECT_TRUE(Shown(f.tmsC371, 7).endsWith(QStringLiteral("×150L/min×80m")));
    // Standpipe: 9 storeys ≥ 7: the outlet shares the hydrant box, main 100A.
    EXPECT_TRUE(dm1().IsSummaryItemOn(3427));
    EXPECT_EQ(Index(f.tmsC371, 9), 4);
    EXPECT_FALSE(f.tmsC371.IsReadOnly(1, 11));
    // Extinguishers: 3500 m² ≥ 150. Frontage 1F: 3 × √(0.56 × 292/3) + √(0.56 × 10) = 22.15 +
    // 2.37 → 25 m, Ceil(25/18) = 2; 2F-9F: 5 × √(0.56 × 361/5) = 31.79 → 32 m, Ceil(32/18) = 2.
    EXPECT_TRUE(dm1().IsSummaryItemOn(3497));
    EXPECT_EQ(Index(f.tmsC371, 15), 1);
    EXPECT_EQ(Column(7), Repeat(QStringLiteral("2"), 9));
    // No mechanical car park, no foam.
    EXPECT_EQ(Index(f.tmsC371, 16), 0);
    EXPECT_FALSE(dm1().IsSummaryItemOn(3467));
    EXPECT_EQ(Index(f.tmsC372, 9), 0);
    EXPECT_TRUE(f.tmsC372.IsReadOnly(1, 12));

    // One box a floor up to the tenth; outlets of 50 m: 1 from the third floor (1F and 2F have
    // none), sharing the box.
    EXPECT_EQ(Column(1), Repeat(QStringLiteral("1"), 9));
    EXPECT_EQ(Column(2), QStringList({"", ""}) + Repeat(QStringLiteral("1*"), 7));
    EXPECT_EQ(Column(4), Repeat(QString(), 9)) << "auxiliary outlets are the offices'";
    EXPECT_EQ(Total(0), QStringLiteral(".計"));
    EXPECT_EQ(Total(1), QStringLiteral("9"));
    EXPECT_EQ(Total(7), QStringLiteral("18"));
    // One riser each: the largest count of a floor, not the totals row.
    EXPECT_EQ(Shown(f.tmsC371, 2), QStringLiteral("1 [系統]"));
    EXPECT_EQ(Shown(f.tmsC371, 10), QStringLiteral("1 [系統]"));
}

TEST_F(FireProtection, TheAreasCommitOfTheOfficeSampleFillsTheFireGrids) {
    // 7 storeys, no basement, short side 16 m, 3100 m², eaves 29 m; 1F 442 m² with an office A
    // (1 room, 282 m²) and a management room (10 m²), 2F-7F 443 m² with 3 offices B (335 m²).
    Commit(1);
    TFm1& f = fm1();
    EXPECT_FALSE(dm1().IsSummaryItemOn(3437));
    // Boxes of 25 m (short side 16): floor length Ceil(442/16) = Ceil(443/16) = 28, in 20..54:
    // 2 a floor, so class 2 (main 65A) and flow 300.
    EXPECT_TRUE(dm1().IsSummaryItemOn(3417));
    EXPECT_EQ(Index(f.tmsC371, 1), 2);
    EXPECT_EQ(Shown(f.tmsC371, 6), QStringLiteral("300"));
    EXPECT_TRUE(dm1().IsSummaryItemOn(3427));
    EXPECT_EQ(Index(f.tmsC371, 9), 4);
    // Extinguishers from the room groups of 30 m² or more: 1F a = 282 > 100, cover
    // Ceil(282 × 0.5317 + 106.72) = 257, Ceil(442/257) = 2; 2F-7F a = Ceil(335/3) = 112, cover
    // Ceil(112 × 0.5317 + 106.72) = 167, Ceil(443/167) = 3.
    EXPECT_TRUE(dm1().IsSummaryItemOn(3497));
    EXPECT_EQ(Column(7), QStringList({"2"}) + Repeat(QStringLiteral("3"), 6));
    EXPECT_FALSE(dm1().IsSummaryItemOn(3467));

    // Outlets of 50 m: Ceil(443/2400) = 1 from the third floor, in the hydrant box.
    EXPECT_EQ(Column(1), Repeat(QStringLiteral("2"), 7));
    EXPECT_EQ(Column(2), QStringList({"", ""}) + Repeat(QStringLiteral("1*"), 5));
    EXPECT_EQ(Total(1), QStringLiteral("14"));
    EXPECT_EQ(Total(7), QStringLiteral("20"));
    EXPECT_EQ(Shown(f.tmsC371, 2), QStringLiteral("2 [系統]"));
    EXPECT_EQ(Shown(f.tmsC371, 10), QStringLiteral("1 [系統]"));
}

TEST_F(FireProtection, OutletsStartAtTheThirdStoreyAndHydrantsMayStopAtTheTenth) {
    // The office sample on 15 storeys and two basements: every floor keeps 3100 m² / 17 rows
    // below 2400 m², one outlet a floor.
    Commit(1, [](StringGrid& outline) {
        outline.SetCells(1, 7, QStringLiteral("15"));
        outline.SetCells(1, 8, QStringLiteral("2"));
    });
    TFm1& f = fm1();
    ASSERT_EQ(f.gEt_Gkai, 2);
    ASSERT_EQ(f.MOGridBou.RowCount() - 2, 17);
    // "10階まで" (the default): rows 1..12 (B2 to 10F) keep their boxes, 11F and up none.
    ASSERT_EQ(Index(f.tmsC371, 3), 1);
    const QStringList boxes = Column(1);
    for (int r = 1; r <= 17; ++r)
        EXPECT_EQ(boxes[r - 1].isEmpty(), r >= 13) << "row " << r;
    // Outlets from row 5, the third storey above two basements.
    const QStringList outlets = Column(2);
    for (int r = 1; r <= 17; ++r) {
        const QString expected = r < 5 ? QString() : r <= 12 ? QStringLiteral("1*") : QStringLiteral("1");
        EXPECT_EQ(outlets[r - 1], expected) << "row " << r;
    }
    // Sprinklers are required from 11 storeys: one riser for a first floor below 3000 m².
    EXPECT_TRUE(dm1().IsSummaryItemOn(3437));
    EXPECT_EQ(Index(f.tmsC372, 1), 1);
    EXPECT_EQ(Index(f.tmsC372, 2), 0);
    EXPECT_FALSE(f.tmsC372.IsReadOnly(1, 3));

    // "最上階まで": every floor gets its boxes again.
    dm1().SetCellCode(f.tmsC371, 3, 0, 2);
    EXPECT_TRUE(CalcFireBoxCounts(f));
    for (const QString& cell : Column(1))
        EXPECT_FALSE(cell.isEmpty());
    // Without a standpipe no outlet is counted; without hydrants no box and no riser.
    dm1().SetCellCode(f.tmsC371, 9, 0, 2);
    dm1().SetCellCode(f.tmsC371, 1, 0, 2);
    CalcFireBoxCounts(f);
    EXPECT_EQ(Column(1), Repeat(QString(), 17));
    EXPECT_EQ(Column(2), Repeat(QString(), 17));
    EXPECT_EQ(Index(f.tmsC371, 2), -1);
    EXPECT_EQ(Shown(f.tmsC371, 2), QString());
}

TEST_F(FireProtection, TheApartmentHousesSprinklerRisersAreTheDwellingsOfTheEleventhStorey) {
    Commit(0, [](StringGrid& outline) { outline.SetCells(1, 7, QStringLiteral("15")); });
    TFm1& f = fm1();
    const int dwellings = dm1().CountKaiRooms(11, 0);
    ASSERT_GT(dwellings, 1);
    EXPECT_TRUE(dm1().IsSummaryItemOn(3437));
    EXPECT_EQ(Index(f.tmsC372, 2), dwellings - 1);
    // 15 storeys > 5: the 65A class whatever the boxes.
    EXPECT_EQ(Index(f.tmsC371, 1), 2);
    EXPECT_EQ(Column(1).mid(10), Repeat(QString(), 5)) << "no boxes from 11F under 10階まで";
}

TEST_F(FireProtection, AuxiliarySprinklingOutletsFollowTheFloorPerimeter) {
    Commit(1);
    TFm1& f = fm1();
    // Long side 27 m, short side 16 m: 2179 m² gives w = Ceil(√(2179 × 1.18 × 27/16)) = 66,
    // d = Ceil(2179/66) = 34, P = 200; 529 m² gives 33 + 17, P = 100.
    const struct {
        const char* area;
        int perimeter, outlets;
    } cases[] = {{"2179", 200, 3}, {"529", 100, 1}};
    for (const auto& c : cases) {
        f.MOGrid1.SetCells(1, 2, QString::fromLatin1(c.area));
        ASSERT_EQ(dm1().GetKaiPerimeter(2), c.perimeter);
        // 200^1.4065 × 0.002 = 3.45 → 3; 100^1.4065 × 0.002 = 1.30 → 1.
        EXPECT_EQ(CountAuxSprinklingOutlets(f, 2), c.outlets) << c.perimeter;
    }
    EXPECT_EQ(CountAuxSprinklingOutlets(f, 0), 0);

    // An office floor with sprinkler heads and no hydrant box gets the outlets in column 4.
    dm1().SetCellCode(f.tmsC371, 1, 0, 2);
    f.MOGridBou.SetCells(3, 2, QStringLiteral("40"));
    f.MOGridBou.SetCells(3, 3, QStringLiteral("40"));
    CalcFireBoxCounts(f);
    EXPECT_EQ(f.MOGridBou.Cells(4, 2), QStringLiteral("1"));
    EXPECT_EQ(f.MOGridBou.Cells(4, 3), QStringLiteral("1"));
    EXPECT_EQ(f.MOGridBou.Cells(4, 4), QString()) << "no heads, no outlets";
    // With hydrant boxes the box's hose serves instead.
    dm1().SetCellCode(f.tmsC371, 1, 2, 2);
    CalcFireBoxCounts(f);
    EXPECT_EQ(f.MOGridBou.Cells(4, 2), QString());
}

TEST_F(FireProtection, ExtinguishersOfAnOfficeFloorFollowItsLargerRooms) {
    Commit(1);
    TFm1& f = fm1();
    // 1F, 442 m²: the coverage of one extinguisher by the average room of the groups ≥ 30 m².
    const struct {
        const char* rooms;
        const char* area;
        int extinguishers;
    } cases[] = {
        {"1", "282", 2}, // a = 282: cover 257, Ceil(442/257)
        {"1", "300", 2}, // a = 300: cover Ceil(300 × 0.5317 + 106.72) = 267
        {"3", "300", 3}, // a = 100: cover 160, Ceil(442/160)
        // Only rooms below 30 m² (and the 10 m² management room): covered as small rooms, 160 m²
        // each, instead of no extinguisher at all.
        {"1", "20", 3},
    };
    for (const auto& c : cases) {
        f.MOGrid1.SetCells(f.ggSu[1], 1, QString::fromLatin1(c.rooms));
        f.MOGrid1.SetCells(f.ggMe[1], 1, QString::fromLatin1(c.area));
        EXPECT_EQ(CountExtinguishersOnKai(f, 1), c.extinguishers) << c.rooms << " rooms " << c.area;
    }
    EXPECT_EQ(CountExtinguishersOnKai(f, 0), 0);
    EXPECT_EQ(CountExtinguishersOnKai(f, f.gEt_kaiSo + 1), 0);
}

TEST_F(FireProtection, AnElderlyCareHomeOnlyGetsItsFireItemsSwitchedOff) {
    Commit(2);
    TFm1& f = fm1();
    for (int code : {3417, 3427, 3437})
        dm1().SetSummaryItemYN(code, QStringLiteral("Y"));
    auto snapshot = [&] {
        QStringList cells;
        for (StringGrid* g : {&f.tmsC371, &f.tmsC372, &f.MOGridBou})
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c)
                    cells << g->Cells(c, r);
        return cells;
    };
    const QStringList before = snapshot();
    SetFireProtectionDefaults(f);
    for (int code : {3417, 3427, 3437})
        EXPECT_FALSE(dm1().IsSummaryItemOn(code)) << code;
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FireProtection, MobilePowderUnitsStayWithinTheSteelChoices) {
    Commit(0);
    TFm1& f = fm1();
    f.tmsCGrid0.SetCells(1, 15, QStringLiteral("屋外 多段式機械駐車"));
    // Ceil(spaces / 9) steel units; the list holds 20 steel units, then stainless ones, which a
    // larger car park must not turn into (200 spaces would read as 3 stainless units).
    const struct {
        int spaces, index;
        const char* shown;
        const char* note;
    } cases[] = {
        {9, 0, "なし", ""}, // fewer than 10 spaces: none required
        {90, 10, "鋼板製 10 [基]", ""},
        {180, 20, "鋼板製 20 [基]", ""},
        {200, 20, "鋼板製 20 [基]", "※駐車200台で 23基が必要ですが､選べるのは 20基までです｡"},
        {400, 20, "鋼板製 20 [基]", "※駐車400台で 45基が必要ですが､選べるのは 20基までです｡"},
    };
    for (const auto& c : cases) {
        f.gEt_PKsu = c.spaces;
        SetFireProtectionDefaults(f);
        EXPECT_EQ(Index(f.tmsC371, 16), c.index) << c.spaces;
        EXPECT_EQ(Shown(f.tmsC371, 16), QString::fromUtf8(c.shown)) << c.spaces;
        EXPECT_EQ(f.tmsC371.Cells(3, 16), QString::fromUtf8(c.note)) << c.spaces;
    }
}

TEST_F(FireProtection, FoamHeadsByParkingKind) {
    Commit(1);
    const struct {
        int kind, value, heads, second, third;
    } cases[] = {
        {4, 810, 120, 0, 77},   // below 1000 m²: 810 × 0.147 = 119.07, 810 × 0.095 = 76.95
        {5, 2100, 353, 0, 223}, // 1000-3000 m²: × 0.168 = 352.8, × 0.106 = 222.6
        {4, 3100, 453, 0, 267}, // above 3000 m²: × 0.146 = 452.6, × 0.086 = 266.6
        {1, 20, 32, 0, 28},     // two-stage: 20 × 1.553 = 31.06, × 1.368 = 27.36
        {2, 14, 44, 15, 12},    // up to 14 spaces: × 3.075 = 43.05, × 1.04 = 14.56, × 0.85 = 11.9
        {3, 15, 42, 29, 25},    // 15 and more: × 2.75 = 41.25, × 1.9 = 28.5, × 1.66 = 24.9
        {0, 100, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int second = -1, third = -1;
        EXPECT_EQ(CalcFoamHeadsOfKind(fm1(), c.kind, c.value, second, third), c.heads)
            << c.kind << ' ' << c.value;
        EXPECT_EQ(second, c.second) << c.kind << ' ' << c.value;
        EXPECT_EQ(third, c.third) << c.kind << ' ' << c.value;
    }
}

TEST_F(FireProtection, FoamHeadsFillTheFloorsWithParkingAndTheMechanicalCarPark) {
    Commit(1);
    TFm1& f = fm1();
    int second = -1, third = -1;
    // No car park and no foam type: nothing.
    EXPECT_EQ(FillFoamHeadCounts(f, -1, second, third), 0);
    EXPECT_EQ(second + third, 0);

    // Parking of 610 m² on the ground floor (≥ 500) and 310 m² on 2F (≥ 200), type 5 (both):
    // 610 × 0.147 = 89.67 → 90, third 57.95 → 58; 310 × 0.147 = 45.57 → 46, third 29.45 → 30.
    // An indoor multi-stage car park of 21 spaces adds kind 3 to the lowest floor: 21 × 2.75 =
    // 57.75 → 58 heads, 21 × 1.9 = 39.9 → 40 wall heads, 21 × 1.66 = 34.86 → 35.
    f.MOGrid1.SetCells(f.ggJtn, 1, QStringLiteral("610"));
    f.MOGrid1.SetCells(f.ggJtn, 2, QStringLiteral("310"));
    f.MOGridBou.SetCells(8, 5, QStringLiteral("9"));
    f.tmsCGrid0.SetCells(1, 15, QStringLiteral("屋内( 多段式) 主要 "));
    f.gEt_PKsu = 21;
    dm1().SetCellCode(f.tmsC372, 9, 5, 2);
    EXPECT_EQ(FillFoamHeadCounts(f, -1, second, third), 90 + 58 + 46);
    EXPECT_EQ(second, 40);
    EXPECT_EQ(third, 58 + 35 + 30);
    EXPECT_EQ(Column(8), QStringList({"148", "46", "", "", "", "", ""}));
    EXPECT_EQ(Column(9), QStringList({"40", "", "", "", "", "", ""}));
    EXPECT_EQ(Column(11), QStringList({"93", "30", "", "", "", "", ""}));
    EXPECT_EQ(Shown(f.tmsC372, 10), QStringLiteral("194"));
    EXPECT_EQ(Shown(f.tmsC372, 11), QStringLiteral("40"));
    // Row 0 reads the totals back, a floor row its own figures.
    EXPECT_EQ(FillFoamHeadCounts(f, 0, second, third), 194);
    EXPECT_EQ(FillFoamHeadCounts(f, 2, second, third), 46);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 30);
}

} // namespace
