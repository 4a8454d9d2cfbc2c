// The fire-alarm quantities of the tab "／防災": the detector, wire, air-tube and receiver formulas,
// and what the areas commit writes into MOGridKaho, tmsC561, tmsC562, MOGridGE row 10 and the
// Scott-transformer row of tmsC512, worked out by hand on the sample properties.
#include "platform/Colors.h"
#include "platform/Format.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/KahoDetectors.h"
#include "trades/electrical/common/KahoQuantities.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

TEST(KahoDetectors, SpotDetectorsByAreaAndMountingHeight) {
    struct Case {
        int area;
        double height;
        int kind, detectorClass;
        int smoke, heat;
    } cases[] = {
        // 100 m² at 3 m: Ceil(0.8 × 150) = 120 is not below 100: 1 smoke; Ceil(0.8 × 40) = 32 < 100:
        // Ceil(100 / 40 / 0.84) = 3 heat.
        {100, 3.0, 1, 2, 1, 3},
        // From 4 m the 4-8 m band: 75 and 25 m², Ceil(100 / 75 / 0.77) = 2, Ceil(100 / 25 / 0.84) = 5.
        {100, 3.99, 1, 2, 1, 3},
        {100, 4.0, 1, 2, 2, 5},
        // 20 m is still in the 15-20 m band, where only class 1 counts smoke detectors (75 m²).
        {100, 20.0, 1, 2, 0, 0},
        {100, 20.0, 1, 1, 2, 0},
        {100, 20.05, 1, 1, 0, 0},
        // A room just past 80 % of the coverage: 33 > Ceil(0.8 × 40) = 32, Ceil(33 / 40 / 0.84) = 1.
        {33, 3.0, 1, 2, 1, 1},
        // Fire-resistant class 1 at 5 m: 75 / 45 m², Ceil(200 / 75 / 0.77) = 4, Ceil(200 / 45 / 0.84) = 6.
        {200, 5.0, 0, 1, 4, 6},
        // Class 3 counts smoke only, below 4 m: Ceil(40 / 50) = 1.
        {40, 3.0, 1, 3, 1, 0},
        // A passage of 29 m² is 16.1 m long: Ceil(16.1 / 30) = 1 smoke, Ceil(16.1 / 13) = 2 heat.
        {29, 2.7, 10, 2, 1, 2},
        {29, 2.7, 11, 1, 1, 2},
        {0, 3.0, 1, 2, 0, 0},
        {100, 3.0, 5, 2, 0, 0},
    };
    for (const Case& c : cases) {
        int heat = -1;
        EXPECT_EQ(CountDetectorsByArea(c.area, heat, c.height, c.kind, c.detectorClass), c.smoke)
            << c.area << " m² at " << c.height << " kind " << c.kind << " class " << c.detectorClass;
        EXPECT_EQ(heat, c.heat) << c.area << " m² at " << c.height << " kind " << c.kind;
    }
}

TEST(KahoDetectors, WireLengthAndAirTubes) {
    struct Wire {
        int area, detectors, length;
    } wires[] = {
        // One detector: Ceil(1 + Ceil(√170)) = 15.
        {100, 1, 15},
        {10, 1, 6},
        // n = Round(0.968 × 3^0.47) = 2 rows of h = 2, L = 22, M = 4: Ceil(2 × 11 + 2 + 3 + 11) = 38.
        {282, 3, 38},
        // n = 3, h = 3, L = 22, M = 4: 3 × 2 × 22/3 + 2 × 4/3 + 9 + 22/3 is 63 exactly, not 64.
        {282, 9, 63},
        // n = 3, h = 4, L = 30, M = 5: Ceil(9 × 7.5 + 2 × 5/3 + 10 + 7.5) = 89.
        {500, 10, 89},
        {0, 3, 0},
        {100, 0, 0},
    };
    for (const Wire& w : wires)
        EXPECT_EQ(CalcDetectorWireLength(w.area, w.detectors), w.length) << w.area << " m², " << w.detectors;

    struct Tube {
        int area;
        double height;
        bool fireResistant;
        int units, tube;
    } tubes[] = {
        // Ceil(34.49 - 2.8552) = 32 m, Round(0.5855) = 1 unit; Ceil(37.34 - 3.4615) = 34, Round(0.8237) = 1.
        {100, 3.0, true, 1, 32},
        {100, 3.0, false, 1, 34},
        // Ceil(112.02 - 3.4615) = 109 m, Round(2.1037) = 2 units.
        {300, 3.0, false, 2, 109},
        // The smallest room: the fitted line is below zero, no tube.
        {5, 3.0, true, 0, 0},
        {4, 3.0, false, 0, 0},
        {100, 15.5, false, 0, 0},
    };
    for (const Tube& t : tubes) {
        int tube = -1;
        EXPECT_EQ(CalcAirTubeUnits(t.area, tube, 99.0, t.height, t.fireResistant), t.units) << t.area;
        EXPECT_EQ(tube, t.tube) << t.area;
    }
}

TEST(KahoDetectors, ReceiverByCircuitsAndAddresses) {
    struct Case {
        int n, mode, index;
    } cases[] = {
        // Apartment list: c = Ceil(1.2 N); 9 panels → 11 → "複合盤 P-1 25L 壁掛".
        {4, 0, 20},
        {5, 0, 21},
        {9, 0, 23},
        {66, 0, 35},
        {67, 0, 38},
        // Office P type: c = Ceil(1.15 N).
        {29, 10, 14},
        {69, 10, 21},
        {70, 10, 25},
        // Nothing to receive takes no receiver, not the largest panel.
        {0, 0, 0},
        {0, 10, 0},
        {-3, 10, 0},
        // R type by addresses: 766 to 1020 take the free-standing 1020 receiver.
        {0, 255, 1},
        {0, 256, 2},
        {0, 765, 3},
        {0, 766, 9},
        {0, 1020, 9},
        {0, 1021, 10},
        {0, 2805, 16},
        {0, 2806, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectKahoReceiver(c.n, c.mode), c.index) << c.n << " mode " << c.mode;
    EXPECT_EQ(SelectAddressReceiver(0), 0);
    EXPECT_EQ(SelectAddressReceiver(11), 1);
}

// A sample property committed as the estimator commits it, with the fire-alarm tab read back.
class Kaho : public ElectricalFixture {
protected:
    // outline: changes to the sample's outline before the commit.
    void Commit(int kind, const std::function<void(StringGrid&)>& outline = {}) {
        SetSampleBuken(fm1(), kind);
        if (outline) outline(fm1().tmsCGrid0);
        // The generator load list as its page lays it out, down to the emergency outlets of row 10.
        fm1().MOGridGE.SetRowCount(12);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
        ASSERT_EQ(dm1().GetYotoKind(), kind);
    }
    // One MOGridKaho column over the floor rows, bottom first.
    QStringList Column(int col) {
        QStringList cells;
        for (int r = 1; r <= fm1().MOGridKaho.RowCount() - 2; ++r)
            cells << fm1().MOGridKaho.Cells(col, r);
        return cells;
    }
    QString Total(int col) { return fm1().MOGridKaho.Cells(col, fm1().MOGridKaho.RowCount() - 1); }
    // Column 1 of tmsC561 from row 5 to its last row.
    QStringList Counts() {
        QStringList cells;
        for (int r = 5; r < fm1().tmsC561.RowCount(); ++r)
            cells << fm1().tmsC561.Cells(1, r);
        return cells;
    }
    QStringList Row(const StringGrid& grid, int row, int lastCol) {
        QStringList cells;
        for (int c = 1; c <= lastCol; ++c)
            cells << grid.Cells(c, row);
        return cells;
    }
};

QStringList Repeat(const QString& text, int n) {
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

QString U(const char* text) {
    return QString::fromUtf8(text);
}

TEST_F(Kaho, TheAreasCommitOfTheApartmentSampleFillsTheFireAlarmTab) {
    // 9 storeys, no basement, short side 15 m; 1F 505 m² with 3 × 3LDK (292 m²) and a management
    // room (10 m²), 2F-9F 427 m² with 5 × 3LDK (361 m²): 43 dwellings of 3LDK.
    Commit(0);
    TFm1& f = fm1();
    // Speakers: 1F common area 505 - 292 = 213 m², Ceil(213 × 0.023) = 5; upper floors 66 m²,
    // Ceil(66 × 0.017) - 1 = 1. Panels: Ceil(Ceil(427 / 15) / 37) = 1 a floor. No outlets below 11F.
    EXPECT_EQ(Column(1), Repeat(QStringLiteral("1"), 9));
    EXPECT_EQ(Column(2), QStringList{QStringLiteral("5")} + Repeat(QStringLiteral("1"), 8));
    EXPECT_EQ(Column(3), Repeat(QString(), 9));
    EXPECT_EQ(Total(1), QStringLiteral("9"));
    EXPECT_EQ(Total(2), QStringLiteral("13"));
    EXPECT_EQ(Total(3), QStringLiteral("0"));
    // A count shows; the 0 outlets hide in the colour of the cell.
    EXPECT_EQ(f.MOGridKaho.CellFontColor(1, 1), ColorFromBgr(clWindowText));
    EXPECT_EQ(f.MOGridKaho.CellFontColor(3, 1), ColorFromBgr(0xE1FFFF));

    // 9 panels: Ceil(1.2 × 9) = 11 circuits → index 23 of the list of the other uses.
    EXPECT_EQ(dm1().GetCellInt(f.tmsC561, 2, 2), 23);
    EXPECT_EQ(f.tmsC561.Cells(1, 2), U("複合盤 P-1  25L 壁掛"));
    EXPECT_EQ(dm1().GetCellInt(f.tmsC561, 3, 2), 0);
    EXPECT_EQ(f.tmsC561.Cells(1, 3), U("差動式 2種 露出"));
    // Common differential: Ceil(213 × 0.037 × 1.1) = 9 on 1F, Ceil(66 × 0.02 × 1.1) = 2 on each
    // upper floor: 25. Dwellings: 43 × (2 for the master bedroom + BR2 + BR3 + LD) = 215
    // differential, 43 × (kitchen + utility) = 86 fixed temperature.
    EXPECT_EQ(Counts(), (QStringList{"25", "0", "0", "2", "1", "13", "", "215", "86", "0"}));
    EXPECT_EQ(f.tmsC562.Cells(1, 1), QStringLiteral("0"));
    // No emergency outlet below 11 floors; the Scott transformer is left as it was.
    EXPECT_EQ(Row(f.MOGridGE, 10, 2), (QStringList{"0.0", "0"}));
    EXPECT_EQ(dm1().GetCellInt(f.tmsC512, 16, 2), 0);
    EXPECT_EQ(f.tmsC512.Cells(5, 16), QString());
}

TEST_F(Kaho, TheAreasCommitOfTheOfficeSampleFillsTheFireAlarmTab) {
    // 7 storeys of steel (not fire-resistant), short side 16 m, eaves 29 m, one elevator, one inner
    // staircase; smoke detectors throughout (the main detector set back to its first choice).
    // 1F 442 m² (storey 4.5, ceiling 3.2): 事務所 A 1 × 282 m², 管理室 1 × 10 m², pilotis 9, ENT 31,
    // corridor 23, other 23 m², 2 toilet groups. 2F-7F 443 m² (4.0 / 2.7): 事務所 B 3 × 335 m²,
    // ENT 20, corridor 29, 2 toilet groups. Ceiling voids of 1.3 m are no detection area.
    Commit(1);
    TFm1& f = fm1();
    // Rooms, smoke: 282 m² → Ceil(282 / 150 / 0.77) = 3, wire 38; 10 m² → 1, wire 6: 4 and 44 on 1F.
    // 335 / 3 → 112 m² each, 1 detector and Ceil(1 + Ceil(√190.4)) = 15 m: 3 and 45.
    EXPECT_EQ(Column(4), QStringList{QStringLiteral("4")} + Repeat(QStringLiteral("3"), 6));
    EXPECT_EQ(Column(5), Repeat(QStringLiteral("0"), 7));
    EXPECT_EQ(Column(6), QStringList{QStringLiteral("44")} + Repeat(QStringLiteral("45"), 6));
    EXPECT_EQ(Column(7), Repeat(QStringLiteral("0"), 7));
    // Panels: Ceil(443 / 16) = 28 m of floor → 2, as many as the hydrant boxes.
    EXPECT_EQ(Column(1), Repeat(QStringLiteral("2"), 7));
    EXPECT_EQ(Column(3), Repeat(QString(), 7));
    // Devices of 1F: 4 rooms + 4 common (pilotis, ENT, corridor, other) + 2 toilets + E 5
    // (Ceil(442^0.7857 × 0.0343)) + 2 panels = 17, and the building's: Ceil(29 / 15) = 2 stair
    // detectors + 2 × 7 class-3 detectors and closers + 1 elevator = 17. Upper floors 3 + 2 + 2 + 5 + 2.
    EXPECT_EQ(Column(8), QStringList{QStringLiteral("34")} + Repeat(QStringLiteral("14"), 6));
    EXPECT_EQ(Total(8), QStringLiteral("118"));
    // Common smoke: 1F 4 + 5, upper floors (1 + 1) + 5 each, stairs 2: 53. Toilets 14, class 3 and
    // closers 7 each, 1 elevator, no air tube, no panel beyond the hydrant boxes.
    EXPECT_EQ(Counts(), (QStringList{"22", "0", "53", "0", "14", "7", "7", "1", "0", "0", "0"}));
    // Zones: 1 a floor, + Ceil(29 / 45) + Ceil(7 × 2.2) + 1 = 25; Ceil(25 × 1.15) = 29 circuits,
    // Ceil(1.15 × 29) = 34 → index 14.
    EXPECT_EQ(dm1().GetCellInt(f.tmsC561, 2, 2), 14);
    EXPECT_EQ(f.tmsC561.Cells(1, 2), U("複合盤 P-1  35L 壁掛"));
    EXPECT_EQ(f.tmsC561.Cells(1, 3), U("煙式   2種 露出"));
    EXPECT_EQ(f.tmsC562.Cells(1, 1), QStringLiteral("0"));
    EXPECT_EQ(Row(f.MOGridGE, 10, 2), (QStringList{"0.0", "0"}));
    EXPECT_EQ(CalcKahoQuantities(f, 0), 14);
}

TEST_F(Kaho, HeatDetectorsCeilingVoidsAndStorageAirTubesOfAnOffice) {
    Commit(1);
    TFm1& f = fm1();
    // Differential main detector; 2F with a storey of 4.5 m (a void of 1.8 m is watched apart) and
    // two storage rooms of 100 m² named in the air-tube column; 3F has no hydrant box.
    dm1().SetCellCode(f.tmsC561, 3, 2, 2);
    f.MOGrid1.SetCells(2, 2, QStringLiteral("4.5"));
    const int slot = f.ggYt[2];
    f.MOGrid1.SetCells(slot, 2, U("書庫･倉庫"));
    f.MOGrid1.SetCells(slot + 1, 2, QStringLiteral("2"));
    f.MOGrid1.SetCells(slot + 2, 2, QStringLiteral("100"));
    f.MOGridKaho.SetCells(2, 2, U("書庫･倉庫"));
    f.MOGridBou.SetCells(1, 3, QString());

    EXPECT_EQ(CalcKahoQuantities(f, 10), 14);
    // Heat, 2F (twice for the void): 112 m² → Ceil(112 / 40 / 0.84) = 4 a room, wire 27 (n = 2, h = 2,
    // L = 14, M = 3: Ceil(14 + 1.5 + 4 + 7)); × 3 rooms × 2 = 24 and 162. The storage rooms are out
    // of the spot detectors: 50 m² each, Ceil(0.3734 × 50 - 3.4615) = 16 m of tube and 1 unit.
    // 1F: 282 m² → 9 (wire 63), 10 m² → 1 (wire 6). Other floors 3 × 4 = 12, 3 × 27 = 81.
    EXPECT_EQ(Column(4), Repeat(QStringLiteral("0"), 7));
    EXPECT_EQ(Column(5), (QStringList{"10", "24", "12", "12", "12", "12", "12"}));
    EXPECT_EQ(Column(7), (QStringList{"69", "162", "81", "81", "81", "81", "81"}));
    // 3F without hydrant box keeps its 2 panels. Devices of 2F: 24 + ENT 1 + corridor 2 (the passage
    // count Ceil(29 / 1.8 / 13)) + 2 toilets + 5 + 2 panels + 2 air-tube units.
    EXPECT_EQ(Column(1), Repeat(QStringLiteral("2"), 7));
    EXPECT_EQ(Column(8), (QStringList{"40", "38", "24", "24", "24", "24", "24"}));
    // Common heat: 1F 4 + 5, others 3 + 5; the staircase's 2 stay smoke. 3F needs 2 panels and has
    // Ceil(443 / 2400) = 1: one alarm bell.
    EXPECT_EQ(Counts(), (QStringList{"0", "94", "2", "57", "14", "7", "7", "1", "32", "2", "1"}));
    // Zones: 1 + 2 + 5 + 18 = 26, Ceil(29.9) = 30 circuits, Ceil(34.5) = 35 → 14; a P-type run leaves
    // the receiver choice to its caller.
    dm1().SetCellCode(f.tmsC561, 2, 5, 2);
    EXPECT_EQ(CalcKahoQuantities(f, 10), 14);
    EXPECT_EQ(dm1().GetCellInt(f.tmsC561, 2, 2), 5);
    // R type by addresses: rows 5-12, 14 and 15: 94 + 2 + 57 + 14 + 7 + 7 + 1 + 2 + 1 = 185 → 1.
    EXPECT_EQ(CalcKahoQuantities(f, 11), 1);
    EXPECT_EQ(dm1().GetCellInt(f.tmsC561, 3, 2), 2);
}

TEST_F(Kaho, TheAreasCommittedAgainUnderAnRTypeSystemChooseAnAddressableReceiver) {
    Commit(1);
    TFm1& f = fm1();
    dm1().SetCellCode(f.tmsC561, 1, 2, 2);
    // The office sample's addresses: 22 + 53 + 14 + 7 + 7 + 1 = 104 → the 255-address receiver, an
    // item of the list the row now shows (a P-type index would name another receiver there).
    EXPECT_EQ(CalcKahoQuantities(f, 0), 1);
    EXPECT_EQ(dm1().GetCellInt(f.tmsC561, 2, 2), 1);
    EXPECT_EQ(f.tmsC561.Cells(1, 2), U("受信機 GR  255 add 壁掛"));
}

struct OutletCase {
    int kind, floors;
    int outlets;              // outlets of the building (tmsC562 row 1): one a floor from 11F
    const char* generator[2]; // MOGridGE row 10: capacity, outlets
    int scott;                // tmsC512 row 16
};

void PrintTo(const OutletCase& c, std::ostream* os) {
    *os << (c.kind == 0 ? "apartment house, " : "office, ") << c.floors << " floors";
}

class KahoOutlets : public Kaho, public testing::WithParamInterface<OutletCase> {};

TEST_P(KahoOutlets, EmergencyOutletsFromTheEleventhFloor) {
    const OutletCase& c = GetParam();
    Commit(c.kind, [&](StringGrid& outline) { outline.SetCells(1, 7, QString::number(c.floors)); });
    TFm1& f = fm1();
    ASSERT_EQ(f.gEt_Ukai, c.floors);
    // An apartment floor's outlets come to 1 while its sides are below 77 m.
    ASSERT_LT(f.gEt_ChoHen + f.gEt_TanHen, 77);
    const QStringList column = Column(3);
    ASSERT_EQ(column.size(), c.floors);
    for (int r = 1; r <= c.floors; ++r)
        EXPECT_EQ(column[r - 1], r >= 11 ? QStringLiteral("1") : QString()) << "row " << r;
    EXPECT_EQ(f.tmsC562.Cells(1, 1), QString::number(c.outlets));
    const QStringList generator{QString::fromLatin1(c.generator[0]), QString::fromLatin1(c.generator[1])};
    EXPECT_EQ(Row(f.MOGridGE, 10, 2), generator);
    EXPECT_EQ(dm1().GetCellInt(f.tmsC512, 16, 2), c.scott);
    EXPECT_EQ(f.tmsC512.Cells(1, 16), c.scott ? U("10 kvA") : U(" "));
    EXPECT_EQ(f.tmsC512.Cells(5, 16), c.scott ? QStringLiteral("1") : QString());
    int panels = -1, perPanel = -1;
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), SizeEmergencyOutletSupply(f, panels, perPanel)),
              generator[0]);
    EXPECT_EQ(QString::number(panels * perPanel), generator[1]);
}

INSTANTIATE_TEST_SUITE_P(Floors, KahoOutlets,
                         testing::Values(
                             // No outlet below 11 floors; the Scott transformer is left as it was.
                             OutletCase{0, 10, 0, {"0.0", "0"}, 0},
                             // 11 floors: 1.5 kW, Ceil(1 / 5) = 1 panel of 1 outlet; Ceil(1.5) × 1 × 1 = 2
                             // → "10 kvA".
                             OutletCase{0, 11, 1, {"1.5", "1"}, 1},
                             // 16 floors make do with one panel, 17 need two (Ceil(7 / 5)).
                             OutletCase{0, 16, 6, {"5.0", "1"}, 1}, OutletCase{0, 17, 7, {"5.0", "2"}, 1},
                             // An office's outlets from 11F: Ceil(443 / 2400) = 1.
                             OutletCase{1, 11, 1, {"1.5", "1"}, 1}),
                         [](const testing::TestParamInfo<OutletCase>& info) {
                             return std::string(info.param.kind == 0 ? "Apartment" : "Office") +
                                    std::to_string(info.param.floors) + "Floors";
                         });

TEST_F(Kaho, BadInputGivesDefinedCountsAndNoReceiver) {
    Commit(0);
    TFm1& f = fm1();
    // No floor area and no short side: no common area, no panel. Every floor keeps one speaker, the
    // common differential is 0 and no receiver is chosen.
    for (int r = 1; r <= f.MOGrid1.RowCount() - 2; ++r)
        f.MOGrid1.SetCells(1, r, QString());
    f.gEt_TanHen = 0;
    EXPECT_EQ(CalcKahoQuantities(f, 0), 0);
    EXPECT_EQ(Column(1), Repeat(QStringLiteral("0"), 9));
    EXPECT_EQ(Column(2), Repeat(QStringLiteral("1"), 9));
    EXPECT_EQ(f.MOGridKaho.CellFontColor(1, 1), ColorFromBgr(0xE1FFFF));
    EXPECT_EQ(dm1().GetCellInt(f.tmsC561, 2, 2), 0);
    EXPECT_EQ(f.tmsC561.Cells(1, 5), QStringLiteral("0"));
    EXPECT_TRUE(services().messages.Shown().empty());
}

TEST_F(Kaho, ANumberPastTheWholeNumbersLeavesTheTabAndSaysSo) {
    Commit(1);
    TFm1& f = fm1();
    auto snapshot = [&] {
        QStringList cells;
        for (StringGrid* g : {&f.MOGridKaho, &f.tmsC561, &f.tmsC562, &f.MOGridGE})
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c)
                    cells << g->Cells(c, r);
        return cells;
    };
    // Hydrant boxes typed on 5F beyond the program's whole numbers.
    f.MOGridBou.SetCells(1, 5, QStringLiteral("3000000000"));
    const QStringList before = snapshot();
    EXPECT_EQ(CalcKahoQuantities(f, 0), 0);
    EXPECT_EQ(snapshot(), before);
    const QStringList texts = services().messages.Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(U("エラー!!\r\n\r\n自動火災報知設備の数量が計算できません｡")))
        << texts[0].toStdString();
}

TEST_F(Kaho, OtherUsesAreLeftAsTheyAre) {
    Commit(2);
    TFm1& f = fm1();
    f.tmsC561.SetCells(1, 5, QStringLiteral("7"));
    EXPECT_EQ(CalcKahoQuantities(f, 0), 0);
    EXPECT_EQ(f.tmsC561.Cells(1, 5), QStringLiteral("7"));
}

} // namespace
