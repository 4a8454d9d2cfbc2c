// The broadcast speakers of an office counted floor by floor, the amplifier they need, and the
// recount of the areas commit into tmsC555.
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/HosoSpeakers.h"

namespace {

class HosoSpeakers : public ElectricalFixture {
protected:
    // Floor row 2 of the office sample with one room slot and the given common areas only.
    void Floor(const QString& use, int rooms, int area, int parking = 0, int toilets = 0) {
        TFm1& f = fm1();
        StringGrid& g = f.MOGrid1;
        for (int col : {f.ggPro, f.ggJtn, f.ggEnt, f.ggRok, f.ggEtc, f.ggWCn})
            g.SetCells(col, 2, QString());
        g.SetCells(f.ggJtn, 2, parking ? QString::number(parking) : QString());
        g.SetCells(f.ggWCn, 2, toilets ? QString::number(toilets) : QString());
        g.SetCells(f.ggYt[1], 2, use);
        g.SetCells(f.ggYt[1] + 1, 2, QString::number(rooms));
        g.SetCells(f.ggYt[1] + 2, 2, QString::number(area));
    }
    QList<int> Column555() {
        QList<int> out;
        for (int row = 1; row <= 9; ++row)
            out << fm1().tmsC555.Cells(1, row).toInt();
        return out;
    }
};

TEST_F(HosoSpeakers, CountsOfOneFloor) {
    Commit(1);
    struct Case {
        const char* what;
        const char* use;
        int rooms, area, parking, toilets;
        HosoCounts counts;
        int speakers;
    };
    const Case cases[] = {
        {"6 m² room: none", "事務所 A", 1, 6, 0, 0, {}, 0},
        {"7 m² room: one and an attenuator", "事務所 A", 1, 7, 0, 0, {1, 0, 0, 0, 0, 0, 1}, 1},
        // Ceil(300 / 96) = 4 speakers, Ceil(4 / 2) = 2 attenuators.
        {"300 m² type 1", "事務所 A", 1, 300, 0, 0, {4, 0, 0, 0, 0, 0, 2}, 4},
        // Three rooms of Ceil(335 / 3) = 112 m²: 2 speakers each, one attenuator each.
        {"three rooms", "事務所 B", 3, 335, 0, 0, {6, 0, 0, 0, 0, 0, 3}, 6},
        {"shop 6 m²", "店舗", 1, 6, 0, 0, {0, 1, 0, 0, 0, 0, 0}, 1},
        {"machine room 10 m²: none", "機械室類", 1, 10, 0, 0, {}, 0},
        {"store 151 m²", "書庫･倉庫", 1, 151, 0, 0, {0, 0, 0, 2, 0, 0, 0}, 2},
        // Indoor parking of 200 m²: Ceil(200 / 96) = 3 ceiling speakers; 201 m²: 2 horns.
        {"parking 200 m²", "事務所 A", 1, 6, 200, 0, {0, 0, 0, 3, 0, 0, 0}, 3},
        {"parking 201 m²", "事務所 A", 1, 6, 201, 0, {0, 0, 0, 0, 0, 2, 0}, 2},
        {"two toilet groups", "事務所 A", 1, 6, 0, 2, {0, 2, 0, 0, 0, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        Floor(QString::fromUtf8(c.use), c.rooms, c.area, c.parking, c.toilets);
        int stairs = -1;
        HosoCounts counts{};
        EXPECT_EQ(CalcFloorHosoSpeakers(fm1(), 2, stairs, counts), c.speakers) << c.what;
        EXPECT_EQ(counts, c.counts) << c.what;
        EXPECT_EQ(stairs, 1) << c.what;
    }
    // A row beyond the floors counts nothing and leaves what it was given.
    int stairs = 5;
    HosoCounts counts{9};
    EXPECT_EQ(CalcFloorHosoSpeakers(fm1(), fm1().gEt_kaiSo + 1, stairs, counts), 0);
    EXPECT_EQ(stairs, 5);
    EXPECT_EQ(counts[0], 9);
}

TEST_F(HosoSpeakers, AmplifierByWattsAndFloors) {
    Commit(1);
    TFm1& f = fm1();
    struct Case {
        int floors, watt, n1, n3, choice;
    };
    const Case cases[] = {
        {23, 0, 127, 0, 8}, // "壁掛型 30局 270w"
        {23, 0, 126, 0, 7},
        {3, 0, 281, 0, 16},
        {3, 0, 0, 70, 3}, // 210 W: 10 stations 400w
        {24, 0, 1, 0, 16},
        {7, 0, 190, 0, 6},
        {15, 0, 280, 0, 9},
        {3, 0, 0, 0, 0},
        // With "3w" 42 recessed speakers are 126 W, 43 are 129 W.
        {5, 1, 42, 0, 1},
        {5, 1, 43, 0, 2},
        {0, 0, 5, 0, 16},
        {3, 0, -5, 1, 0},
    };
    for (const Case& c : cases) {
        f.gEt_kaiSo = c.floors;
        f.RdGrop_watt.SetItemIndex(c.watt);
        EXPECT_EQ(SelectHosoAmp(f, c.n1, c.n3), c.choice) << c.floors << " " << c.n1 << " " << c.n3;
    }
}

TEST_F(HosoSpeakers, WiringFactor) {
    Commit(1);
    TFm1& f = fm1();
    // 7 floors of 3100 m²: 443 m² a floor. Per floor: (1.4619 × 7 + 1.1948) = 11.43 → 11 for the
    // building, 11.43 / 7 → 1 a floor; whole run: 30 m, (1.9763 × 7 + 14.545) / 7 = 4.05 → 4.
    EXPECT_EQ(CalcHosoFloorFactor(f, 0, true), 11);
    EXPECT_EQ(CalcHosoFloorFactor(f, 3, true), 1);
    EXPECT_EQ(CalcHosoFloorFactor(f, 0, false), 30);
    EXPECT_EQ(CalcHosoFloorFactor(f, 3, false), 4);
    EXPECT_EQ(CalcHosoFloorFactor(f, 8, true), 0);
    // 70000 m²: 10000 m² a floor, four times 2500: 45.7 → 46 and 120.
    f.gEt_HoMen = 70000;
    EXPECT_EQ(CalcHosoFloorFactor(f, 0, true), 46);
    EXPECT_EQ(CalcHosoFloorFactor(f, 0, false), 120);
    // Up to 6 floors 10 m: 2 floors give 5 a floor.
    f.gEt_kaiSo = 2;
    f.gEt_HoMen = 800;
    EXPECT_EQ(CalcHosoFloorFactor(f, 0, true), 10);
    EXPECT_EQ(CalcHosoFloorFactor(f, 1, true), 5);
}

TEST_F(HosoSpeakers, AreasCommitFillsTheGrid) {
    Commit(1);
    TFm1& f = fm1();
    StringGrid& g = f.tmsC555;
    // Office sample, 7 floors, eave 29 m, one inner staircase a floor. 1F: 事務所 A 282 m² (3
    // speakers, 2 attenuators), 管理室 10 m² (1 + 1); ENT 31, corridor 23, other 23 m² one recessed
    // ATT each, 2 toilet groups: 5. 2F-7F: 事務所 B 3 rooms of 112 m² (6 + 3), ENT 20, corridor 29,
    // 2 toilet groups: 4. Rows 3/4/9: 4 + 36 = 40, 5 + 24 = 29, 3 + 18 = 21; wall: Ceil(29 / 15) × 1
    // = 2; one remote microphone. 1 W: 69 + 3 × 2 = 75 W on 7 floors: "壁掛型 20局 180w".
    EXPECT_EQ(Column555(), (QList<int>{0, 1, 40, 29, 0, 0, 2, 0, 21}));
    EXPECT_EQ(g.Cells(1, 5), QString());
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("4"));
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("壁掛型 20局 180w"));

    // The wattage choice only chooses the amplifier again: 3 × 69 + 6 = 213 W.
    f.RdGrop_watt.SetItemIndex(1);
    g.SetCells(1, 8, QStringLiteral("1"));
    FillHosoSpeakers(f, 1);
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("6"));
    EXPECT_EQ(g.Cells(1, 8), QStringLiteral("1"));

    // A recount replaces what the user typed; a building without floors keeps the grid.
    FillHosoSpeakers(f, 0);
    EXPECT_EQ(g.Cells(1, 8), QString());
    g.SetCells(1, 3, QStringLiteral("7"));
    f.gEt_kaiSo = 0;
    FillHosoSpeakers(f, 0);
    EXPECT_EQ(g.Cells(1, 3), QStringLiteral("7"));
}

TEST_F(HosoSpeakers, NothingForAnApartmentHouse) {
    Commit(0);
    StringGrid& g = fm1().tmsC555;
    g.SetCells(1, 3, QStringLiteral("7"));
    FillHosoSpeakers(fm1(), 0);
    FillHosoSpeakers(fm1(), 1);
    EXPECT_EQ(g.Cells(1, 3), QStringLiteral("7"));
}

} // namespace
