// The feeders of the trunk-line grid MOGrid55: the apartment house's systems, common, emergency,
// power and primary rows, the office's floor, air-conditioning and power feeders, and the edits of
// the tab "／幹線" as the window makes them.
#include "trades/electrical/TrunkGridFixture.h"

#include "app/TrunkLineTab.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/ApartmentTrunkLines.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/FloorLoads.h"
#include "trades/electrical/common/OfficeTrunkLines.h"
#include "trades/electrical/common/TrunkLineTables.h"
#include "trades/electrical/common/TrunkRecalc.h"
#include "trades/electrical/common/UpdateTrunkLineRow.h"

#include <gtest/gtest.h>

namespace {

TEST(TrunkFeeders, NextNameCountsUpTheNumberAfterTheDash) {
    struct Case {
        const char* name;
        const char* next;
    } cases[] = {
        {"L1-1", "L1-2"},   {"L1-9", "L1-10"}, {"L非ｺ-1a", "L非ｺ-2a"},
        {"空調3", "空調3"}, {"X-0", "X-0"},    {"Y-", "Y-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextTrunkName(QString::fromUtf8(c.name)), QString::fromUtf8(c.next)) << c.name;
}

TEST(TrunkFeeders, SmallTopSystemTakesFloorsUntilItsShareIsReached) {
    struct Case {
        int a, b, floors;
    } cases[] = {
        {1, 7, 2}, // 3/8 is the first share above 0.33
        {1, 5, 1}, // 2/6 above 0.28
        {1, 3, 0}, // 1/4 is above 0.23 already
        {6, 7, 0}, // a top system of more than five keeps its floors
        {1, 2, 0}, // nothing is taken from a system of fewer than three
        {0, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSystemBalance(c.a, c.b), c.floors) << c.a << " " << c.b;
}

TEST(TrunkFeeders, EmergencyLightingBandsAboveTheTenthFloor) {
    struct Case {
        int floors;
        std::vector<int> bands;
    } cases[] = {
        {0, {}},         {6, {6}},        {7, {4, 3}},     {8, {5, 3}},     {9, {5, 4}},     {10, {5, 5}},
        {11, {5, 3, 3}}, {12, {5, 4, 3}}, {13, {5, 4, 4}}, {14, {5, 5, 4}}, {15, {5, 5, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(apartmenttrunk::EmergencyBands(c.floors), c.bands) << c.floors;
}

class TrunkFeedersTest : public TrunkGridFixture {
protected:
    QStringList Row(int row) {
        QStringList texts;
        for (int c = 0; c < grid().ColCount(); ++c)
            texts << Cell(c, row);
        return texts;
    }
    QList<QStringList> Rows() {
        QList<QStringList> rows;
        for (int r = 0; r < grid().RowCount(); ++r)
            rows << Row(r);
        return rows;
    }
};

// --- Offices ---

TEST_F(TrunkFeedersTest, ParallelSystemsOfAFeederTooLargeForOneCable) {
    Commit(1);
    // 600 kW over 50 m: 3 % allowed, 466 A at most per 250 mm² lighting system (basic method):
    // Ceil(600000 / (466 × 200)) = 7, and 466 A over 50 m would need 325 mm², so one more.
    EXPECT_EQ(CalcParallelCount(fm1(), QStringLiteral("L1-1"), 600000, 50), 8);
    // A run of no length cannot be divided by: one system.
    EXPECT_EQ(CalcParallelCount(fm1(), QStringLiteral("L1-1"), 600000, 0), 1);
}

TEST_F(TrunkFeedersTest, OfficeEditsOfCableAndLengthWorkTheDropOut) {
    Commit(1);
    const int r = RowNamed(QStringLiteral("L"));
    ASSERT_GT(r, 0);
    const QStringList before = Row(r);
    // A cable chosen by the user: only the drop follows it.
    const int choice = grid().RequestEditor(3, r).items.indexOf(QStringLiteral("325"));
    ASSERT_GE(choice, 0);
    ASSERT_TRUE(grid().UserSelectCombo(3, r, choice));
    const int current = Value(1, r), h = Value(4, r), v = Value(5, r);
    const double drop = CalcVoltageDrop(fm1(), 325, current, h, v, GetTrunkRowKind(fm1(), Cell(0, r)));
    EXPECT_EQ(Cell(6, r), FormatFloat(QStringLiteral("#0.00"), drop) + QStringLiteral("p"));
    EXPECT_EQ(Cell(3, r), QStringLiteral("325"));
    EXPECT_EQ(Cell(4, r), before[4]);
    // A horizontal run entered: the cable is chosen again for it.
    grid().UserEditCell(4, r, QStringLiteral("400"));
    const int kind = GetTrunkRowKind(fm1(), Cell(0, r));
    const int cable =
        SelectCableByVoltageDrop(fm1(), GetAllowedVoltageDrop(400 + v, kind), current, 400, v, kind);
    EXPECT_EQ(Value(3, r), cable);
    EXPECT_GT(cable, TDM1::TextToValue(before[3]));
    // No run and no current: no cable, a drop of nothing, and no failure.
    grid().SetCells(5, r, QStringLiteral("0"));
    grid().UserEditCell(4, r, QStringLiteral("0"));
    EXPECT_EQ(Cell(3, r), QStringLiteral("0"));
    EXPECT_EQ(Cell(6, r), QStringLiteral("0.00p"));
    // The header row is no feeder: an edit of it changes nothing.
    const QList<QStringList> all = Rows();
    MOGrid55CellValidate(fm1(), 4, 0, QStringLiteral("12"));
    UpdateTrunkLineRow(fm1(), 0, QStringLiteral("12"), 0, QString(), 0);
    UpdateTrunkCableSize(fm1(), 0, QStringLiteral("12"));
    UpdateTrunkVoltageDrop(fm1(), 0, QStringLiteral("14"));
    EXPECT_EQ(Rows(), all);
}

TEST_F(TrunkFeedersTest, OfficeFloorTooLargeForOneCableIsSplitIntoEqualShares) {
    Commit(1);
    // The first floor made large enough that its lighting feeder would need more than 250 mm².
    fm1().MOGrid1.SetCells(fm1().ggMen, 1, QStringLiteral("20000"));
    int w = 0, t = 0, re = 0, ci = 0, o1 = 0, o2 = 0, l1 = 0, l2 = 0;
    CalcFloorLoads(fm1(), 0, 1, w, t, re, ci, o1, o2, l1, l2);
    RecalcTrunkLines(fm1(), 0);
    const QString first = Cell(0, 1);
    ASSERT_TRUE(first.endsWith(QStringLiteral("-1"))) << first.toStdString();
    const int hz = Value(4, 1), v = Value(5, 1);
    const int n = CalcParallelCount(fm1(), first, w, hz + v);
    ASSERT_GE(n, 2);
    const QString stem = first.left(first.length() - 1);
    const int kw = CeilInt(w / double(n) / 1000.0);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(Cell(0, i), stem + QString::number(i)) << i;
        EXPECT_EQ(Value(2, i), kw) << i;
        // Every system rises in the first floor's column.
        EXPECT_EQ(Cell(8, i), QString::number(kw)) << i;
    }
    // The next floor's feeder is one system again, in its own floor's column.
    EXPECT_TRUE(Cell(0, n + 1).endsWith(QStringLiteral("-1")));
    EXPECT_GT(Value(9, n + 1), 0);
}

TEST_F(TrunkFeedersTest, OfficeMethodSwitchKeepsEveryFeedersVerticalRun) {
    Commit(1);
    QList<int> vertical;
    for (int r = 1; r < grid().RowCount(); ++r)
        vertical << Value(5, r);
    ASSERT_GT(vertical.front(), 0);
    fm1().RadioHoho.UserClick(1);
    for (int r = 1; r < grid().RowCount(); ++r) {
        EXPECT_EQ(Value(5, r), vertical[r - 1]) << r;
        // The cable is chosen by the simple method now.
        const int kind = GetTrunkRowKind(fm1(), Cell(0, r));
        const int h = Value(4, r), v = Value(5, r);
        EXPECT_EQ(Value(3, r), SelectCableByVoltageDrop(fm1(), GetAllowedVoltageDrop(h + v, kind),
                                                        Value(1, r), h, v, kind))
            << r;
    }
}

TEST_F(TrunkFeedersTest, OfficeDropOnTheRiserAddsTheLoadsWithoutOverwritingOne) {
    Commit(1);
    const int r = 1;
    // Loads of 5 kW on the first floor and 3 kW on the third: the drop of the second load.
    for (int c = 7; c < grid().ColCount(); ++c)
        grid().SetCells(c, r, QString());
    grid().SetCells(8, r, QStringLiteral("5"));
    grid().SetCells(10, r, QStringLiteral("3"));
    UpdateTrunkLineRow(fm1(), r, QStringLiteral("3"), 0, QString(), 3);
    EXPECT_EQ(Cell(2, r), QStringLiteral("8"));
    EXPECT_EQ(Cell(8, r), QStringLiteral("5"));
    EXPECT_EQ(Cell(10, r), QStringLiteral("3"));
    EXPECT_EQ(Value(1, r), CalcCurrentByPhase(13, 8));
}

TEST_F(TrunkFeedersTest, OfficeRowCopyNamesTheCopyAndDeleteSparesTheFirstRow) {
    Commit(1);
    struct Case {
        const char* caption;
        const char* copy;
    } cases[] = {
        {"L1-1", "L1-1a"}, {"L1-1a", "L1-1b"}, {"X", "Xa"}, {"空調3z", "空調3za"}, {"L1-1y", "L1-1z"}};
    for (const Case& c : cases) {
        grid().SetCells(0, 1, QString::fromUtf8(c.caption));
        grid().SetCurrentCell(2, 1);
        const QStringList copied = Row(1);
        const int rows = grid().RowCount();
        fm1().ShineBtn551.Click();
        ASSERT_EQ(grid().RowCount(), rows + 1);
        EXPECT_EQ(grid().Row(), 2);
        EXPECT_EQ(Cell(0, 2), QString::fromUtf8(c.copy)) << c.caption;
        EXPECT_EQ(Row(2).mid(1), copied.mid(1));
        // "行削除" takes the copy away again; on row 1 it does nothing.
        fm1().ShineBtn552.Click();
        EXPECT_EQ(grid().RowCount(), rows);
        grid().SetCurrentCell(2, 1);
        fm1().ShineBtn552.Click();
        EXPECT_EQ(grid().RowCount(), rows);
    }
}

// --- Apartment houses ---

TEST_F(TrunkFeedersTest, ApartmentSampleHasDwellingSystemsThenTheOtherFeedersThenThePrimaryOnes) {
    Commit(0);
    const int primary = grid().ColumnTag(0);
    ASSERT_GT(primary, 1);
    ASSERT_LT(primary, grid().RowCount());
    EXPECT_TRUE(Cell(0, 1).startsWith(QStringLiteral("L01-")));
    for (int r = 1; r < primary; ++r) {
        EXPECT_FALSE(Cell(0, r).startsWith(QStringLiteral("1次"))) << r;
        // Nine storeys: no emergency-lighting feeders.
        EXPECT_FALSE(Cell(0, r).startsWith(QStringLiteral("L非"))) << r;
        EXPECT_EQ(Cell(10, r), QStringLiteral("└──")) << r;
    }
    for (int r = primary; r < grid().RowCount(); ++r)
        EXPECT_TRUE(Cell(0, r).startsWith(QStringLiteral("1次"))) << r;
}

TEST_F(TrunkFeedersTest, ApartmentPairedStacksShareOneSystemWithAFixedNamelessRow) {
    Commit(0);
    fm1().RadioKeito.UserClick(1);
    ASSERT_TRUE(fm1().gJuko2);
    const int r = RowNamed(QStringLiteral("L01-"));
    ASSERT_GT(r, 0);
    EXPECT_TRUE(Cell(0, r + 1).isEmpty());
    EXPECT_TRUE(fm1().FixedTrunkRows.contains(QString::number(r + 1)));
    EXPECT_TRUE(grid().IsFixedCell(4, r + 1));
    EXPECT_FALSE(grid().IsFixedCell(4, r));
    // Both stacks' dwellings count in the named row.
    int count = 0, night = 0, sum = 0;
    SumRiserLoads(fm1(), r, 0, false, 0, count, night, sum);
    EXPECT_EQ(Value(2, r), count);
    int ownCount = 0;
    for (int c = 11; c < grid().ColCount() - 1; ++c)
        if (Value(c, r) > 1) ++ownCount;
    EXPECT_GT(count, ownCount);
}

TEST_F(TrunkFeedersTest, ApartmentRecalculationKeepsTheLengthTheUserEntered) {
    Commit(0);
    const int r = RowNamed(QStringLiteral("L01-"));
    ASSERT_GT(r, 0);
    const QString computed = Cell(7, r);
    grid().UserEditCell(7, r, QStringLiteral("55"));
    EXPECT_EQ(Cell(7, r), QStringLiteral("55"));
    // The cable follows the new length at once.
    const int v = Value(8, r), current = Value(3, r);
    EXPECT_EQ(Value(6, r), std::max(SelectCableByVoltageDrop(fm1(), GetAllowedVoltageDrop(55 + v, 0), current,
                                                             55, v, GetTrunkRowKind(fm1(), Cell(0, r))),
                                    GetCableSizeByCurrent(current)));
    fm1().ShineBtn_kw.Click();
    for (int row = 1; row < grid().RowCount(); ++row)
        if (Cell(0, row).startsWith(QStringLiteral("L01"))) {
            EXPECT_EQ(Cell(7, row), QStringLiteral("55")) << row;
        }
    // A full rebuild of the areas' design takes the computed length again.
    RecalcTrunkLines(fm1(), 0);
    EXPECT_EQ(Cell(7, RowNamed(QStringLiteral("L01-"))), computed);
}

TEST_F(TrunkFeedersTest, ApartmentDemandFactorEditScalesTheDayLoad) {
    Commit(0);
    const int r = RowNamed(QStringLiteral("L01-"));
    ASSERT_GT(r, 0);
    const QString load = Cell(1, r), factor = Cell(4, r);
    int count = 0, night = 0, sum = 0;
    SumRiserLoads(fm1(), r, 0, true, 0, count, night, sum);
    const long double f = night > 0 ? 0.7L : 1.0L;
    grid().UserEditCell(4, r, QStringLiteral("50"));
    const int half = night + RoundInt(sum * f * 0.5L);
    EXPECT_EQ(Cell(1, r), night >= 1 ? QString::number(half - night) + "+" + QString::number(night)
                                     : QString::number(half));
    // The default factor entered again gives the computed load back.
    grid().UserEditCell(4, r, factor);
    EXPECT_EQ(Cell(1, r), load);
}

TEST_F(TrunkFeedersTest, ApartmentPrimaryFeederDemandEditAndPrimaryRecalculation) {
    Commit(0);
    const int primary = grid().ColumnTag(0);
    QList<QStringList> above;
    for (int r = 1; r < primary; ++r)
        above << Row(r);
    const QList<QStringList> all = Rows();
    // Only the primary feeders are worked out again, as they were.
    RecalcTrunkLines(fm1(), 900);
    EXPECT_EQ(Rows(), all);
    const int r = RowNamed(QStringLiteral("1次-"));
    ASSERT_GT(r, 0);
    const int d = Value(11, r), n = Value(12, r);
    grid().UserEditCell(4, r, QStringLiteral("80"));
    const int load = n + RoundInt(80 * d * (n >= 1 ? 0.7L : 1.0L) * 0.01L);
    EXPECT_EQ(Value(1, r), load);
    EXPECT_EQ(Value(3, r), RoundInt(load / 0.2L));
    EXPECT_TRUE(Cell(5, r).isEmpty());
    for (int row = 1; row < primary; ++row)
        EXPECT_EQ(Row(row), above[row - 1]) << row;
}

TEST_F(TrunkFeedersTest, ApartmentOfTenStoreysHasNoEmergencyLightingFeeders) {
    SetSampleBuken(fm1(), 0);
    fm1().tmsCGrid0.UserEditCell(1, 7, QStringLiteral("10"));
    fm1().shBtn2.Click();
    fm1().shBtn3.Click();
    fm1().MOGridKaho.SetCells(3, fm1().gEt_Gkai + 11, QStringLiteral("1"));
    RecalcTrunkLines(fm1(), 0);
    EXPECT_EQ(RowNamed(QStringLiteral("L非")), -1);
}

TEST_F(TrunkFeedersTest, ApartmentOfSeventeenStoreysHasEmergencyBandsOfFourAndThreeFloors) {
    SetSampleBuken(fm1(), 0);
    fm1().tmsCGrid0.UserEditCell(1, 7, QStringLiteral("17"));
    fm1().shBtn2.Click();
    fm1().shBtn3.Click();
    fm1().MOGridKaho.SetCells(3, fm1().gEt_Gkai + 11, QStringLiteral("1"));
    try {
        RecalcTrunkLines(fm1(), 0);
    } catch (const NotBuiltError&) {
        GTEST_SKIP() << "the emergency outlets' supply comes with the fire-alarm quantities";
    }
    // Seven floors above the 10th: bands of 4 (floors 11-14) and 3 (15-17), each with "2" in its
    // floors' columns (floor + 10), a load of 5 kW for more than two floors, 50 A.
    const int first = RowNamed(QStringLiteral("L非-"));
    ASSERT_GT(first, 0);
    EXPECT_EQ(Cell(0, first), QStringLiteral("L非-01"));
    EXPECT_EQ(Cell(0, first + 1), QStringLiteral("L非-02"));
    for (int floor = 11; floor <= 17; ++floor) {
        const int row = floor <= 14 ? first : first + 1;
        EXPECT_EQ(Cell(floor + 10, row), QStringLiteral("2")) << floor;
        EXPECT_NE(Cell(floor + 10, row == first ? first + 1 : first), QStringLiteral("2")) << floor;
    }
    for (const int row : {first, first + 1}) {
        EXPECT_EQ(Cell(1, row), QStringLiteral("5"));
        EXPECT_EQ(Cell(3, row), QStringLiteral("50"));
        EXPECT_EQ(Cell(4, row), QStringLiteral("100"));
    }
}

TEST_F(TrunkFeedersTest, OfficeSampleFeedersWorkedOutByHand) {
    Commit(1);
    // Without a cubicle, the risers start in the electrical room at the bottom.
    Choice(fm1().tmsC511, 9, 0);
    RecalcTrunkLines(fm1(), 0);
    // The office sample: seven floors, every floor's lighting and outlets 44 kW (the floor loads, Ceil(W /
    // 1000)), the horizontal run of each floor 55 m, the vertical runs to floors 1..7: 5, 9, 14, 18, 22, 26,
    // 30 m (the storey heights 4.5 and 4.0 m × 1.05). Lighting kind 22: I = Trunc(44 / 0.2 + 0.5)
    // = 220 A on a 100 V base, basic method: R = e × 1000 / L / I × 0.97.
    //   1F: L 60 m, 3 % = 3 V: R = 3000 / 60 / 220 × 0.97 = 0.2205 -> 150 mm²;
    //       drop 0.1801 × 60 × 220 / 1000 = 2.38 V.
    //   2F: L 64 m, 5 %: R = 5000 / 64 / 220 × 0.97 = 0.3445 -> 100 mm²; 0.2547 × 64 × 0.22 = 3.59.
    //   3F: L 69 m: 100 mm², 0.2547 × 69 × 0.22 = 3.87;  7F: L 85 m: 100 mm², 4.76.
    // The air-conditioning and power feeders after them follow the power list.
    const QStringList expected[] = {
        {"L1-1", "220", "44", "150", "55", "5", "2.38p", "└─", "44", "", "", "", "", "", "", ""},
        {"L2-1", "220", "44", "100", "55", "9", "3.59p", "└─", "──", "44", "", "", "", "", "", ""},
        {"L3-1", "220", "44", "100", "55", "14", "3.87p", "└─", "──", "──", "44", "", "", "", "", ""},
    };
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(Row(r), expected[r - 1]) << r;
    EXPECT_EQ(Row(7).mid(0, 7), (QStringList{"L7-1", "220", "44", "100", "55", "30", "4.76p"}));
}

// The apartment sample with an office under the dwellings of column No1 (its first floor); the
// night-rate cell of a device column is picked from the device grid's drop-down.
class ApartmentUnitsTest : public TrunkFeedersTest {
protected:
    void SetUp() override {
        TrunkFeedersTest::SetUp();
        SetSampleBuken(fm1(), 0);
        fm1().shBtn2.Click();
        const int first = fm1().gEt_Gkai + 1;
        ASSERT_TRUE(fm1().MOGrid1.Cells(fm1().ggNo1, first).trimmed().isEmpty());
        fm1().MOGrid1.SetCells(fm1().ggNo1, first, QStringLiteral("事務所"));
        fm1().shBtn3.Click();
    }
    void PickRow3(int col, const QString& text) {
        StringGrid& types = fm1().MOGrid51;
        types.UserClickCell(col, 3);
        const int index = types.RequestEditor(col, 3).items.indexOf(text);
        ASSERT_GE(index, 0) << col << " " << text.toStdString();
        ASSERT_TRUE(types.UserSelectCombo(col, 3, index));
        ASSERT_EQ(types.Cells(col, 3), text);
    }
};

// The stacks' first pass reads every night-rate cell with one list: a heater in the office column
// (as a loaded file may hold one) is found, and the dwellings above the office take the night-rate
// factor 0.7 into the stack's load.
TEST_F(ApartmentUnitsTest, AHeaterInAnOfficeColumnGivesTheStackTheNightRateFactor) {
    StringGrid& types = fm1().MOGrid51;
    const int office = GetDwellingCapacityKva(RoundInt(TDM1::TextToValue(types.Cells(18, 1))));
    // No1: eight 3LDK of 6 kVA from the 2nd floor to the top, the demand factor of the top floor.
    const int top = fm1().MOGrid1.RowCount() - 2;
    const long double day = 8 * 6 + office;
    const long double factor = GetDwellingDemandFactor(top, 0);
    const auto firstPassLoad = [&](const QString& text) {
        types.SetCells(18, 3, text);
        FillDwellingRiserCells(fm1());
        EXPECT_TRUE(Cell(11, 1).isEmpty());
        EXPECT_EQ(Cell(12, 1), QStringLiteral("6"));
        return Value(1, 1);
    };
    EXPECT_EQ(firstPassLoad(QStringLiteral("なし /動力電源")), RoundInt(factor * day * 0.01L));
    EXPECT_EQ(firstPassLoad(QStringLiteral("ｴｺｷｭｰﾄ2kw(300L～)")), RoundInt(factor * 0.7L * day * 0.01L));
}

// Offices and shops among the dwellings get a panel row of their three-phase supply; a dwelling's
// own heater, whose text reads as a number too, is already in its riser load and gets none.
TEST_F(ApartmentUnitsTest, PanelRowsAreForTheOfficesAndShopsOnly) {
    // The office's supply as a loaded device grid holds it; the dwellings' heater as picked.
    fm1().MOGrid51.SetCells(18, 3, QStringLiteral("10kvA 3φ"));
    PickRow3(6, QStringLiteral("ｴｺｷｭｰﾄ2kw(300L～)"));
    RecalcTrunkLines(fm1(), 0);
    QStringList panels;
    for (int r = 1; r < grid().RowCount(); ++r)
        if (Cell(0, r).startsWith(u'P')) panels << Cell(0, r) + u' ' + Cell(1, r);
    EXPECT_EQ(panels, QStringList{QStringLiteral("P01j01 10")});
    // The 3LDK dwellings carry their heater in their own riser cells.
    EXPECT_TRUE(Cell(12, RowNamed(QStringLiteral("L01-"))).endsWith(QStringLiteral("+2")));
}

TEST_F(TrunkFeedersTest, ApartmentSampleFeedersWorkedOutByHand) {
    Commit(0);
    // The apartment sample: five dwelling columns of 3LDK (60 A: 6 kVA, no night power), No1 and
    // No5 from the 2nd floor up (8 dwellings), No2-No4 on all nine floors (9), storeys 2.9 m. The
    // columns' runs from the intake, as the floor table's strip holds them: 13, 26, 38, 13, 26 m.
    // The target of 44 kW per system keeps each column one system.
    //   L01-01: 48 kVA × 78 % (8 dwellings) = 37.44 -> 37 kW, 185 A (single-phase 200 V);
    //     vertical 3 + 8 × 2.9 = 26 m (the floors with a dwelling); ampacity 60 mm², the drop
    //     over 13 + 26 m at 3 V: R = 3000 / 39 / 185 × 0.97 = 0.4033 -> 100 mm²; breaker 225AF.
    //     Drop along the riser drawn from the first floor: the horizontal run
    //     0.2547 × 13 × 185 / 1000 = 0.6126, then floor by floor with the current of the dwellings
    //     from that floor up (3 + 3 m at the first floor, 3 m each above): 185 A over 6 m 0.2827,
    //     185 A 0.1414, 7 dwellings 35 kW 175 A 0.1337, 6: 33 kW 0.1261, 5: 30 kW 0.1146,
    //     4: 0.0917, 3: 0.0688, 2: 0.0458, 1: 0.0229; in all 1.64.
    //   L02-01: 54 kVA × 73 % (9) = 39 kW, 195 A; 3 + 9 × 2.9 = 29 m; R = 3000 / 55 / 195 × 0.97
    //     = 0.2713 -> 100 mm².
    // The primary feeders from the pad-mounted intake (method ③, no cubicle: 13 + 13 = 26 m), in
    // groups closed before their demand load would pass 92 kW:
    //   1次-01: L01-L03, 156 kVA of 26 dwellings × 50 % = 78 kW, 390 A; ampacity 200 mm² (the
    //     method's least); drop 0.1484 × 26 × 390 / 1000 = 1.50; 156 kVA in column 11.
    //   1次-02: L04-L05, 102 kVA of 17 × 57 % = 58 kW, 290 A; 100 mm² raised to 200; 1.12.
    // The common lighting and power feeders, and the combined primary feeder that carries them,
    // follow the loads of the service-entrance grid and the power list.
    EXPECT_EQ(Row(1).mid(0, 11),
              (QStringList{"L01-01", "37", "8", "185", "78", "225AF", "100", "13", "26", "1.64p", "└──"}));
    EXPECT_EQ(Row(1).mid(11, 9), (QStringList{"──", "6", "6", "6", "6", "6", "6", "6", "6"}));
    EXPECT_EQ(Row(2).mid(0, 9), (QStringList{"L02-01", "39", "9", "195", "73", "225AF", "100", "26", "29"}));
    const int primary = RowNamed(QStringLiteral("1次-01"));
    ASSERT_GT(primary, 5);
    EXPECT_EQ(grid().ColumnTag(0), primary);
    EXPECT_EQ(Row(primary).mid(0, 12),
              (QStringList{"1次-01", "78", "26", "390", "50", "", "200", "26", "", "1.50p", "└──", "156"}));
    EXPECT_EQ(Row(primary + 1).mid(0, 12),
              (QStringList{"1次-02", "58", "17", "290", "57", "", "200", "26", "", "1.12p", "└──", "102"}));
    // The dwellings' day power for the other work items: 258 kVA.
    EXPECT_EQ(fm1().GetDListVar(511), 258);
}

} // namespace
