#include "datamodule/WriterFixture.h"

#include "platform/Errors.h"

#include <initializer_list>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A breakdown line as the user sees it: code, name, unit, amount, man-days, remarks.
struct Line {
    const char* code;
    const char* name;
    const char* unit;
    const char* kin;
    const char* nin;
    const char* biko;
};

class Recalc : public WriterFixture {
protected:
    // A breakdown of one work item: heading, second line, the lines from row 3 on, the closing
    // blank and the total row.
    void Fill(std::initializer_list<Line> lines) {
        StringGrid& g = grid();
        g.SetFilterActive(false);
        g.SetRowCount(0);
        g.SetRowCount(3 + int(lines.size()) + 2);
        g.SetCells(TFrameMu::ColCode, 1, "10321");
        g.SetCells(TFrameMu::ColMei, 1, U(" # 屋外給水設備工事"));
        g.SetCells(TFrameMu::ColBiko, 2, U(" (cd)､掛率､他"));
        int row = kFirst;
        for (const Line& l : lines) {
            g.SetCells(TFrameMu::ColCode, row, l.code);
            g.SetCells(TFrameMu::ColMei, row, U(l.name));
            g.SetCells(TFrameMu::ColTai, row, U(l.unit));
            g.SetCells(TFrameMu::ColSu, row, "1");
            g.SetCells(TFrameMu::ColTan, row, l.kin);
            g.SetCells(TFrameMu::ColKin, row, l.kin);
            g.SetCells(TFrameMu::ColNin, row, l.nin);
            g.SetCells(TFrameMu::ColBiko, row, U(l.biko));
            ++row;
        }
    }
    // The amounts of the lines, in order.
    QStringList Amounts() const {
        QStringList amounts;
        for (int row = kFirst; row <= grid().LastDataRow(); ++row)
            amounts << grid().Cells(TFrameMu::ColKin, row);
        return amounts;
    }
    QString Cell(int col, int line) const { return grid().Cells(col, kFirst + line); }

    static constexpr int kFirst = 3;
};

TEST_F(Recalc, LabourTotalTakesTheManDaysSinceTheLastTotal) {
    Fill({
        {"11500", "VP管", "ｍ", "10,000", "0.400", " (11)  1.0 b"},
        {"15000", "止水栓", "個", "16,000", "0.300", " (21)  1.0 b"},
        {"10790", "機器据付工", "人", "99,000", "", " @ 20,000"},
        {"10790", "機器据付工", "人", "5,000", "", " @ 20,000"},
        {"20100", "既設撤去", "式", "30,000", "0.020", " (70)  1.0 A"},
        {"10790", "機器据付工", "人", "", "", ""},
        {"10850", "諸経費", "式", "", "", " (881)  1.0"},
    });
    grid().SetCurrentCell(TFrameMu::ColSu, 5);

    dm1().RecalcBreakdownGrid(grid());

    // 20,000 × 0.7 man-days; none left for the second total; the last keeps the day rate and
    // takes 0.02 man-days at no less than 1,000. The overheads at 1.0 show the total of them all.
    EXPECT_EQ(Amounts(), QStringList({"10,000", "16,000", "14,000", "", "30,000", "1,000", "71,000", ""}));
    EXPECT_EQ(Cell(TFrameMu::ColTan, 2), "14,000");
    EXPECT_EQ(Cell(TFrameMu::ColNin, 2), "0.70");
    EXPECT_EQ(Cell(TFrameMu::ColBu, 2), "0.700");
    EXPECT_EQ(Cell(TFrameMu::ColNin, 3), "0.00");
    EXPECT_EQ(Cell(TFrameMu::ColNin, 5), "0.02");
    EXPECT_EQ(grid().Row(), 1);
}

TEST_F(Recalc, LabourLinesAndTheirPercentages) {
    Fill({
        {"20100", "既設撤去", "式", "50,000", "1.500", " (70)  1.0 A"},
        {"11500", "VP管", "ｍ", "30,000", "0.500", " (11)  1.0 b"},
        {"10770", "配管工", "人", "", "", " @ 20,000"},
        {"10771", "配管工", "人", "", "", " @ 21,000"},
        {"10830", "運搬費", "式", "", "", " (873)  0.100"},
        {"10835", "運搬費", "式", "", "", " (875)  0.050"},
        {"10780", "掘削・埋戻し", "式", "", "2.600", " @ 4,500/m"},
        {"10850", "諸経費", "式", "", "", " (881)  0.100"},
    });

    dm1().RecalcBreakdownGrid(grid());

    // Both labour lines take the 2.0 man-days above them; 10 % of the last labour line; 5 % of the
    // marked lines; 3 whole man-days of earthwork at 4,500; 10 % of the total of 184,000.
    EXPECT_EQ(Amounts(), QStringList({"50,000", "30,000", "40,000", "42,000", "4,000", "4,000", "14,000",
                                      "18,000", ""}));
    EXPECT_EQ(Cell(TFrameMu::ColNin, 3), "2.00");
    EXPECT_EQ(Cell(TFrameMu::ColBu, 3), "2.00");
}

TEST_F(Recalc, FittingsAndSupportsTakeTheirShareOfThePipesAbove) {
    Fill({
        {"11001", "鋼管", "ｍ", "20,000", "2.000", " (13)  0.70 b"},
        {"11002", "同上継手・接合材", "式", "1", "", " (811)  0.25 b"},
        {"11003", "同上支持材", "式", "1", "", " (831)  0.50 b"},
        // Pipes with fittings only: their fittings line leaves no base for the supports.
        {"11501", "VP管", "ｍ", "2,000", "", " (11)  1.0 b"},
        {"11873", "排水VP管", "ｍ", "300", "", " (11)  1.0 b"},
        {"11873", "同上継手・接合材", "式", "", "", " (811)  0.25 b"},
        {"11880", "同上支持材", "式", "99", "", " (831)  0.50 b"},
        // A small run: no less than 100 yen.
        {"", "配管", "", "", "", ""},
        {"11501", "VP管", "ｍ", "300", "", " (11)  1.0 b"},
        {"11502", "同上継手・接合材", "式", "", "", " (811)  0.25 b"},
        {"11503", "同上支持材", "式", "", "", " (832)  0.25 b"},
    });

    dm1().RecalcBreakdownGrid(grid());

    EXPECT_EQ(Amounts(), QStringList({"20,000", "5,000", "10,000", "2,000", "300", "580", "", "", "300",
                                      "100", "100", ""}));
    EXPECT_EQ(Cell(TFrameMu::ColTan, 1), "5,000");
}

TEST_F(Recalc, SupportsOfConduitsCablesAndRacks) {
    Fill({
        {"31001", "薄鋼電線管", "ｍ", "10,000", "", " (11)  1.0 b"},
        {"32101", "IV", "ｍ", "5,000", "", " (13)  1.0 b"},
        {"31631", "ﾌﾟﾙﾎﾞｯｸｽ", "個", "1,000", "", " (21)  1.0 b"},
        {"31002", "同上付属品", "式", "", "", " (911)  0.25 b"},
        {"31003", "同上支持材", "式", "", "", " (921)  0.25 b"},
        // A rack keeps its supports base after its accessories.
        {"31531", "ｹｰﾌﾞﾙﾗｯｸ", "ｍ", "20,000", "", " (11)  1.0 b"},
        {"31531", "同上付属品", "式", "", "", " (911)  0.25 b"},
        {"31532", "同上支持材", "式", "", "", " (921)  0.25 b"},
        // Another class keeps its own amount and still ends the run.
        {"31531", "ｹｰﾌﾞﾙﾗｯｸ", "ｍ", "8,000", "", " (11)  1.0 b"},
        {"31533", "同上支持材", "式", "3,333", "", " (825)  0.50 b"},
        {"31534", "同上支持材", "式", "777", "", " (921)  0.25 b"},
    });

    dm1().RecalcBreakdownGrid(grid());

    // Accessories a quarter of the conduit; supports a quarter of the accessories' base, the
    // cables and the boxes; for the rack a quarter of it twice (its own and the accessories' base).
    EXPECT_EQ(Amounts(), QStringList({"10,000", "5,000", "1,000", "2,500", "4,000", "20,000", "5,000",
                                      "10,000", "8,000", "3,333", "", ""}));
    EXPECT_EQ(Cell(TFrameMu::ColTan, 9), "3,333");
}

TEST_F(Recalc, SameAsAboveLineWithoutItsRateOrLumpSum) {
    Fill({
        {"11501", "VP管", "ｍ", "1,000", "", " (11)  1.0 b"},
        // No "(cd) rate": left as it is and counted nowhere.
        {"11502", "同上継手・接合材", "式", "2,500", "", " b"},
        // Not a lump sum: an ordinary line.
        {"", "同上継手・接合材", "ｍ", "700", "", " (811)  0.25 b"},
        {"11502", "同上継手・接合材", "式", "", "", " (811)  0.25 b"},
        {"10850", "諸経費", "式", "", "", " (881)  1.0"},
        {"10760", "雑材消耗品", "式", "", "", " A:0.000,B:0.000"},
    });

    dm1().RecalcBreakdownGrid(grid());

    // Fittings of the 1,000 yen pipe only: a total of 1,950, and marked sums of 1,950 that the
    // consumables line brings to 2,000.
    EXPECT_EQ(Amounts(), QStringList({"1,000", "2,500", "700", "250", "2,000", "50", ""}));
    EXPECT_EQ(Cell(TFrameMu::ColBu, 5), "0");
    EXPECT_EQ(Cell(TFrameMu::ColNin, 5), "1950");
}

TEST_F(Recalc, ConsumablesBringTheMarkedSumsToAWholeThousand) {
    const struct {
        const char* material;
        const char* amount;
        const char* sumB;
    } cases[] = {
        // 1,989 + 1,000 gives 3,000, and 700 more to 29,000.
        {"15,300", "3,700", "15300"},
        // Already whole: a full thousand more.
        {"15,000", "4,000", "15000"},
    };
    for (const auto& c : cases) {
        Fill({
            {"20100", "既設撤去", "式", "10,000", "", " (70)  1.0 A"},
            {"15000", "止水栓", "個", c.material, "", " (21)  1.0 b"},
            {"10760", "雑材消耗品", "式", "", "", " A:0.100,B:0.130"},
            {"10760", "", "", "", "", ""},
        });
        dm1().RecalcBreakdownGrid(grid());
        EXPECT_EQ(Cell(TFrameMu::ColKin, 2), c.amount) << c.material;
        EXPECT_EQ(Cell(TFrameMu::ColBu, 2), "10000") << c.material;
        EXPECT_EQ(Cell(TFrameMu::ColNin, 2), c.sumB) << c.material;
    }
}

TEST_F(Recalc, SiteExpensesAndOverheadsDoNotRaiseTheTotal) {
    Fill({
        {"20100", "既設撤去", "式", "1,234,567", "", ""},
        {"10845", "現場経費", "式", "", "", " (880)  0.100"},
        {"10850", "諸経費", "式", "", "", " (881)  0.100"},
    });

    dm1().RecalcBreakdownGrid(grid());

    EXPECT_EQ(Amounts(), QStringList({"1,234,567", "123,000", "123,000", ""}));
}

// Yen amounts are 64-bit: lines of billions add up, and their site expenses follow.
TEST_F(Recalc, AmountsBeyondTwoToThe31AddUp) {
    Fill({
        {"20100", "既設撤去", "式", "2,000,000,000", "", " A"},
        {"20100", "既設撤去", "式", "2,000,000,000", "", " A"},
        {"10845", "現場経費", "式", "", "", " (880)  0.100"},
    });

    dm1().RecalcBreakdownGrid(grid());

    EXPECT_EQ(Amounts(), QStringList({"2,000,000,000", "2,000,000,000", "400,000,000", ""}));
}

TEST_F(Recalc, SumsBeyondTheIntegerRangeLeaveTheGridAsItWas) {
    Fill({
        {"11501", "VP管", "ｍ", "1,000", "", " (11)  1.0 b"},
        {"11502", "同上継手・接合材", "式", "9", "", " (811)  0.25 b"},
        {"20100", "既設撤去", "式", "5,000,000,000,000,000,000", "", " A"},
        {"20100", "既設撤去", "式", "5,000,000,000,000,000,000", "", " A"},
    });
    grid().SetCurrentCell(TFrameMu::ColSu, 4);

    EXPECT_THROW(dm1().RecalcBreakdownGrid(grid()), RangeError);

    EXPECT_EQ(Cell(TFrameMu::ColKin, 1), "9");
    EXPECT_EQ(grid().Row(), 1);
}

TEST(MaterialKind, RangeEdges) {
    const struct {
        int code, a, b;
    } cases[] = {
        {0, 0, 0},     {-11001, 0, 0}, {11000, 0, 0}, {11001, 1, 1}, {11082, 1, 1}, {11083, 0, 0},
        {11501, 1, 1}, {13412, 1, 1},  {16092, 1, 1}, {16093, 0, 0}, {11872, 0, 0}, {11873, 2, 2},
        {11891, 2, 2}, {12351, 2, 2},  {12352, 1, 1}, {16075, 2, 2}, {16076, 0, 0}, {12670, 0, 0},
        {12671, 3, 3}, {13711, 3, 3},  {13712, 0, 0}, {31000, 0, 0}, {31001, 6, 6}, {31341, 6, 6},
        {31342, 0, 0}, {31981, 6, 6},  {31530, 0, 0}, {31531, 5, 5}, {31611, 5, 5}, {31612, 0, 0},
        {31631, 0, 8}, {31785, 0, 8},  {31786, 0, 0}, {32100, 0, 0}, {32101, 0, 7}, {32371, 0, 7},
        {32400, 0, 0}, {34299, 0, 7},  {34431, 0, 7}, {34433, 0, 0}, {34490, 0, 7}, {34645, 0, 7},
        {34646, 0, 0}, {99999, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TDM1::MaterialKindOfCode(c.code), c.a) << c.code;
        EXPECT_EQ(TDM1::MaterialKindOfCodeEx(c.code), c.b) << c.code;
    }
}

TEST(SameAsAboveKind, NameAndLumpSum) {
    const struct {
        const char* name;
        bool lumpSum;
        int kind;
    } cases[] = {
        {"同上継手・接合材", true, 1},
        {"同上付属品", true, 1},
        {"同上支持材", true, 2},
        {"同上継手・接合材", false, 0},
        {"同上支持材", false, 0},
        {"継手", true, 0},
        {"支持材", true, 0},
        {"同上支持材・同上継手", true, 1},
        {"同上付属品・同上支持材", true, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDM1::SameAsAboveKind(U(c.name), c.lumpSum), c.kind) << c.name;
}

// A work item written by the line writer and recalculated without an edit: the recalculation
// follows its own rules, so a labour line may come out other than generated.
class GenerateThenRecalc : public Recalc {
protected:
    GenerateThenRecalc() {
        Zai(10321, kNoCd, "屋外給水設備工事");
        Zai(10322, kNoCd, "屋内給水設備工事");
        Zai(10930, kNoCd, "配管");
        Zai(11001, 21, "鋼管", "ｍ", 500, 0.05);
        Zai(11002, 811, "同上継手・接合材", "式");
        Zai(11003, 831, "同上支持材", "式");
        Zai(15000, 21, "止水栓", "個", 8000, 0.1);
        Zai(20100, 70, "既設撤去", "式", 30000, 0.05);
        Zai(10760, 841, "雑材消耗品", "式");
        Zai(10770, 851, "配管工", "人");
        Zai(10845, 880, "現場経費", "式");
        Zai(10850, 881, "諸経費", "式");
        Zai(10900, kNoCd, "機械設備 計");
        ClassRate(811, 0.25);
        ClassRate(831, 0.25);
        Rate(10761, 0.05);
        Rate(10760, 0.03);
        Rate(10770, 19333);
        Rate(10845, 0.05);
        Rate(10850, 0.1);
    }
};

TEST_F(GenerateThenRecalc, OnlyTheLabourLineFollowsTheRecalculationsOwnRounding) {
    Start(321);
    Write(0, 10321, 0);
    Write(0, 0, 1);
    for (const auto& [qty, code] : {std::pair{1, 10930},
                                    {40, 11001},
                                    {0, 11002},
                                    {0, 11003},
                                    {2, 15000},
                                    {1, 20100},
                                    {0, 10760},
                                    {0, 10770},
                                    {0, 10845},
                                    {0, 10850}})
        Write(qty, code);
    // Another work item of the frame, written later into the same grid, stays out of the walk.
    Start(322);
    Write(0, 10322, 0);
    Write(0, 0, 1);
    Write(100, 11001);
    grid().SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(321, false));
    const QStringList generated = {"", "20,000", "5,000", "5,000",  "16,000", "30,000", "4,000",
                                   "", "43,000", "6,000", "12,000", "",       ""};
    ASSERT_EQ(Amounts(), generated);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();

    dm1().RecalcBreakdownGrid(grid());

    // Labour 19,333 × 2.25 man-days = 43,499.25: generated from its rounding to 43,499, so
    // 43,000; recalculated from its ceiling 43,500, so 44,000. The site expenses and overheads
    // take 5 % and 10 % of 124,000 instead of 123,000 and round to the same thousands.
    QStringList recalculated = generated;
    recalculated[8] = "44,000";
    EXPECT_EQ(Amounts(), recalculated);
    EXPECT_EQ(Cell(TFrameMu::ColNin, 8), "2.25");
    // The consumables line shows the marked sums as whole numbers.
    EXPECT_EQ(Cell(TFrameMu::ColBu, 6), "30000");
    EXPECT_EQ(Cell(TFrameMu::ColNin, 6), "46000");
}

} // namespace
