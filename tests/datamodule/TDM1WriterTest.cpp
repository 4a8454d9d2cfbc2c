/*
 * Checks the line writer one code at a time: the rows it puts in the breakdown grid, the line
 * numbers it uses and the changes it makes to the running sums in rec. The fixture fills the
 * material master and the rates, a test sets the state of the run with Start or StartWithSums, and
 * Write then books one line against it. Later lines work from what earlier ones left in rec, so
 * the order of the calls within a test matters. Expected rows are columns 1 to 12 joined by bars:
 * code, name, specification, unit, quantity, price, amount, factor, man-days, remark, line number
 * and kind of line.
 */
#include "datamodule/WriterFixture.h"

#include <QRegularExpression>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The time stamp of a heading changes from run to run.
QString WithoutTime(QString text) {
    // Only the digits between the brackets go, so 【24.05.01 09:30】 becomes 【】 and a heading can be
    // compared as a fixed text. A stamp in another format would stay and fail the comparison.
    return text.replace(QRegularExpression(QStringLiteral("【\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d】")),
                        QStringLiteral("【】"));
}

class Dispatch : public WriterFixture {
protected:
    // Zai takes code, class, name, unit, price and man-day factor: 11500 is of class 21, costs
    // 1,000 yen and takes 0.1 man-days each. The expected amounts of the tests are worked from
    // these entries and from the rates below, so a changed figure shows up in tests far from here.
    Dispatch() {
        Zai(10321, kNoCd, "屋外給水設備工事");
        Zai(10989, kNoCd, "");
        Zai(10988, kNoCd, "");
        Zai(10300, kNoCd, "給排水衛生設備工事");
        Zai(10600, 841, "雑材消耗品", "式");
        Zai(10770, 851, "配管工", "人");
        Zai(10781, 861, "土工事", "式");
        Zai(10785, 981, "ﾏﾝﾎｰﾙ", "式");
        Zai(10786, 983, "試験費", "式");
        Zai(10500, 0, "予備", "式");
        Zai(10930, kNoCd, "配管");
        Zai(10805, kNoCd, "機器搬入費", "式");
        Zai(10815, kNoCd, "保温工事", "式");
        Zai(10822, kNoCd, "防音工事", "式");
        Zai(10843, kNoCd, "現場経費", "式");
        Zai(10850, kNoCd, "諸経費", "式");
        Zai(10900, kNoCd, "機械設備 計");
        Zai(30900, kNoCd, "電気設備 計");
        Zai(12000, 811, "継手", "式");
        Zai(12100, 831, "支持", "式");
        Zai(12200, 931, "水圧試験", "式");
        Zai(11500, 21, "止水栓", "個", 1000, 0.1);
        Zai(34440, 951, "端末処理", "式", 0, 0.05);
        Zai(34441, 811, "端末処理2", "式", 0, 0.05);
        Zai(33000, 911, "付属品", "式");
        Zai(33100, 921, "端子", "式");
        Rate(10761, 0.05);
        Rate(10760, 0.03);
        Rate(10770, 20000);
        Rate(10780, 3000);
        Rate(10785, 50000);
        Rate(10786, 1500);
        Rate(10805, 0.1);
        Rate(10843, 0.05);
        Rate(10850, 0.1);
        Rate(30781, 18000);
        // A class rate is a share for 811, 831, 911 and 921, but a price per unit for 931: three
        // units at 150 make 450 yen.
        ClassRate(811, 0.25);
        ClassRate(911, 0.25);
        ClassRate(831, 0.5);
        ClassRate(921, 0.5);
        ClassRate(931, 150);
    }

    // A run in the middle of its section, with sums to work from.
    void StartWithSums(int m) {
        Start(m);
        rec.Count = m * 1000 + 5;
        rec.Total = 100000;
        rec.OtherSum = 50000;
        rec.MaterialSum = 40000;
        rec.PercentBase1 = 20000;
        rec.PercentBase2 = 10000;
        rec.LastLabour = 30000;
        rec.OtherManDays = 2.0;
        rec.MaterialManDays = 1.0;
        rec.InsulationSum = 20000;
        rec.Comment = U("注記です");
    }
};

TEST_F(Dispatch, OneLinePerRowOfTheDispatchTable) {
    // Rows and line numbers are counted apart because they can differ: 10500 uses up a number
    // without a row, and the overheads write three rows but use four numbers. The amounts follow
    // from StartWithSums, for example labour as 2.0 man-days at 20,000 = 40,000, and termination
    // as 100 × 0.05 = 5 man-days at 18,000 = 90,000.
    struct Case {
        const char* kind;
        int module, code, qty;
        bool heading;
        int rowsAdded, lines; // rows appended, line numbers used
        const char* row;      // columns 1..12 of the first row written
    } cases[] = {
        {"1 heading", 321, 10321, 0, true, 1, 1, "10321| # 屋外給水設備工事||||||||【】|321000|3210"},
        {"2 blank", 321, 10989, 0, false, 1, 1, "10989||||||||||321005|3212"},
        {"3 comment", 321, 10988, 0, false, 1, 1, "10988|注記です|||||||||321005|3216"},
        {"4 trade heading", 321, 10300, 0, false, 1, 1, "10300|給排水衛生設備工事||||||||【】|321005|3212"},
        {"5 consumables", 321, 10600, 0, false, 2, 2,
         "10600|雑材消耗品||式|1|5,000|5,000|50000.0000|40000.000| A:0.050,B:0.030|321005|3212"},
        {"5 labour", 321, 10770, 0, false, 1, 1,
         "10770|配管工||人|1|40,000|40,000|2.0000|2.000| @ 20,000|321005|3213"},
        {"5 earthwork", 321, 10781, 10, false, 1, 1,
         "10781|土工事||式|1|30,000|30,000||10.000| @ 3,000/m|321005|3212"},
        {"5 per unit", 321, 10785, 2, false, 1, 1,
         "10785|ﾏﾝﾎｰﾙ||式|1|100,000|100,000||2.000| @ 50,000/基|321005|3212"},
        {"5 quantity", 321, 10786, 3, false, 1, 1,
         "10786|試験費||式|1|5,000|5,000||| (983)  1.0|321005|3212"},
        {"5 other class", 321, 10500, 1, false, 0, 1, ""},
        {"6 sub-heading", 321, 10930, 1, false, 1, 1, "10930|配管|||||||||321005|3212"},
        {"7 rate cost", 321, 10805, 1, false, 1, 1,
         "10805|機器搬入費||式|1|3,000|3,000|||　　 0.100|321005|3212"},
        {"8 insulation", 321, 10815, 0, false, 1, 1,
         "10815|保温工事||式|1|20,000|20,000|||　　 1.0|321005|3212"},
        {"9 sound insulation", 321, 10822, 0, false, 1, 1,
         "10822|防音工事||式|1|20,000|20,000|||　　 1.0|321005|3212"},
        {"10 site expenses", 321, 10843, 1, false, 1, 1,
         "10843|現場経費||式|1|5,000|5,000|||　　 0.050|321005|3212"},
        {"11 overheads", 321, 10850, 1, false, 3, 4,
         "10850|諸経費||式|1|1,000|1,000|||　　 0.100|321005|3212"},
        {"12 termination", 541, 34441, 100, false, 1, 1,
         "34441|端末処理2||式|1|90,000|90,000|5.0000|2.000| @ 18,000|541005|5413"},
        {"5 termination", 541, 34440, 100, false, 1, 1,
         "34440|端末処理||式|1|90,000|90,000|5.0000|2.000| @ 18,000|541005|5413"},
        {"13 percentage 811", 321, 12000, 1, false, 1, 1,
         "12000|継手||式|1|5,000|5,000||| (811)  0.25 b|321005|3212"},
        {"14 percentage 911", 541, 33000, 1, false, 1, 1,
         "33000|付属品||式|1|5,000|5,000||| (911)  0.25 b|541005|5412"},
        {"15 percentage 831", 321, 12100, 1, false, 1, 1,
         "12100|支持||式|1|5,000|5,000||| (831)  0.50 b|321005|3212"},
        {"16 percentage 921", 541, 33100, 1, false, 1, 1,
         "33100|端子||式|1|5,000|5,000||| (921)  0.50 b|541005|5412"},
        {"17 quantity x rate", 321, 12200, 3, false, 1, 1,
         "12200|水圧試験||式|1|450|450||| (931)  150.00 b|321005|3212"},
        {"18 priced item", 321, 11500, 3, false, 1, 1,
         "11500|止水栓||個|3|1,000|3,000|0.1000|0.300| (21)  1.0 b|321005|3212"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Two rows are the header and one blank row. The sums are set afresh as well, so no case
        // depends on the one before it.
        grid().SetRowCount(2);
        StartWithSums(c.module);
        // A heading opens its section, so its number is the module times 1000 with nothing added:
        // 321000.
        if (c.heading) rec.Count = c.module * 1000;
        const int countBefore = rec.Count;
        const int rowsBefore = grid().RowCount();
        Write(c.qty, c.code, c.heading ? 0 : 2);
        EXPECT_EQ(grid().RowCount() - rowsBefore, c.rowsAdded);
        EXPECT_EQ(rec.Count - countBefore, c.lines);
        if (c.rowsAdded > 0) {
            // The writer fills the blank last row and adds a new one below it, so the first row
            // written stands at the old row count less one.
            EXPECT_EQ(WithoutTime(RowText(rowsBefore - 1)).toStdString(), c.row);
        }
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
}

TEST_F(Dispatch, TheSecondLineCarriesTheLegendOfTheRemarks) {
    grid().SetRowCount(2);
    Start(321);
    Write(0, 10321, 0);
    Write(0, 0, 1);
    EXPECT_EQ(RowText().toStdString(), "||||||||| (cd)､掛率､他|321001|3211");
}

TEST_F(Dispatch, LinesThatWriteNothingGiveTheirNumberBack) {
    grid().SetRowCount(2);
    StartWithSums(321);
    // The material man-days stay at 1.0, and still the labour line finds nothing to write: before
    // the consumables line it looks at the other man-days alone.
    rec.OtherManDays = 0;
    const int count = rec.Count;
    Write(0, 10930); // a sub-heading without quantity
    Write(0, 10770); // labour with no man-days and no quantity
    Write(0, 10781); // earthwork without quantity
    EXPECT_EQ(rec.Count, count);
    EXPECT_EQ(grid().RowCount(), 2);
    // The labour line replaces the last labour of 30,000 by 0 even though it writes no row.
    EXPECT_EQ(rec.LastLabour, 0);
}

TEST_F(Dispatch, PercentageLinesResetTheirBases) {
    grid().SetRowCount(2);
    StartWithSums(321);
    // Half of base 2, 10,000, is 5,000. It is booked as material, 40,000 to 45,000, and in the
    // total, 100,000 to 105,000.
    Write(1, 12100); // 831: both bases
    EXPECT_EQ(rec.PercentBase1, 0);
    EXPECT_EQ(rec.PercentBase2, 0);
    EXPECT_EQ(rec.MaterialSum, 45000);
    EXPECT_EQ(rec.Total, 105000);
    StartWithSums(541);
    // A quarter of base 1, 20,000, is again 5,000. Base 2 must survive, since a 921 line may still
    // follow and take its share of it.
    Write(1, 33000); // 911: base 1 only, material by the electrical range
    EXPECT_EQ(rec.PercentBase1, 0);
    EXPECT_EQ(rec.PercentBase2, 10000);
    EXPECT_EQ(rec.MaterialSum, 45000);
    StartWithSums(321);
    Write(1, 10930); // a shown sub-heading starts new bases
    EXPECT_EQ(rec.PercentBase1, 0);
    EXPECT_EQ(rec.PercentBase2, 0);
}

TEST_F(Dispatch, OverheadsWithoutSiteExpensesTakeTheManDaysSinceTheLabourLine) {
    grid().SetRowCount(2);
    StartWithSums(321);
    // The field is used here as an amount in yen: 10 % of 123,456 is 12,345.6, which rounds to
    // 12,000 and takes the total from 100,000 to 112,000. The overheads line is the first of three
    // rows, hence LastLine() - 2 below.
    rec.OtherManDays = 123456; // base of the overheads line: 10 % rounded to thousands
    Write(1, 10850);
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, LastLine() - 2), "12,000");
    EXPECT_EQ(rec.Total, 112000);
    EXPECT_EQ(grid().Cells(TFrameMu::ColKno, LastLine()), "3216");
}

TEST_F(Dispatch, RateTextOfAPercentageLine) {
    // Replaces the 0.25 of the constructor: 0.15 of base 1, 20,000, is 3,000.
    ClassRate(811, 0.15);
    grid().SetRowCount(2);
    StartWithSums(321);
    Write(1, 12000);
    EXPECT_TRUE(RowText().contains(U("| (811)  0.15 b|"))) << RowText().toStdString();
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, LastLine()), "3,000");
}

TEST_F(Dispatch, ADecimalRateGivesTheExactPercentage) {
    // 10 % of 20,000 is 2,000: the binary form of 0.1 must not round it up to 2,010.
    ClassRate(811, 0.1);
    grid().SetRowCount(2);
    StartWithSums(321);
    Write(1, 12000);
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, LastLine()), "2,000");
}

TEST_F(Dispatch, ConsumablesPadTheRunToAWholeThousand) {
    // Items of class 70 count towards OtherSum, not MaterialSum. With no material in the run, the
    // consumables are 5 % of 123,456 alone. After rounding to 6,000 the run stands at 129,456, and
    // the missing 544 go into the same line to reach 130,000.
    Zai(20100, 70, "撤去費", "式", 100000);
    Zai(20101, 70, "撤去費2", "式", 23456);
    grid().SetRowCount(2);
    Start(321);
    rec.Count = 321002;
    Write(1, 20100);
    Write(1, 20101);
    EXPECT_EQ(rec.OtherSum, 123456);
    Write(0, 10600);
    // raw 6,173, rounded 6,000, padded by 544 to the next whole thousand
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, LastLine() - 1), "6,544");
    EXPECT_EQ(rec.Total, 130000);
    EXPECT_EQ(rec.MarkFlag, -1);
    // The sum the consumables were taken of is kept here.
    EXPECT_EQ(rec.ConsumablesBase, 123456);
    // Lines after the consumables line carry no mark.
    Write(1, 20100);
    EXPECT_TRUE(RowText().contains(U("| (70)  1.0|"))) << RowText().toStdString();
}

TEST_F(Dispatch, InsulationItemsAreWrittenByTheirHeader) {
    Zai(14712, 31, "保温材", "ｍ", 5000, 0.25);
    grid().SetRowCount(2);
    Start(321);
    rec.Count = 321002;
    // With a total of 1 the writer doesn't hold back rows merely because the run is still empty,
    // so the missing rows below are due to the insulation class alone.
    rec.Total = 1;
    // Each item: (5,000 + 0.25 × 20,000) × 1 = 10,000; nothing shown yet.
    Write(1, 14712);
    Write(1, 14712);
    EXPECT_EQ(grid().RowCount(), 2);
    EXPECT_EQ(rec.Count, 321002);
    Write(0, 10815);
    EXPECT_EQ(grid().RowCount(), 3);
    EXPECT_EQ(RowText().toStdString(), "10815|保温工事||式|1|20,000|20,000|||　　 1.0|321002|3212");
    // The items reach the total only through their header, which then clears their sum. A second
    // header would find nothing left to book.
    EXPECT_EQ(rec.Total, 20001);
    EXPECT_EQ(rec.InsulationSum, 0);
}

TEST_F(Dispatch, LabourRoundsToThousands) {
    grid().SetRowCount(2);
    StartWithSums(321);
    rec.OtherManDays = 2.345; // 46,900 yen
    Write(0, 10770);
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, LastLine()), "47,000");
    EXPECT_EQ(rec.LastLabour, 47000);
    EXPECT_EQ(rec.OtherManDays, 0);
    // After the consumables line the labour takes the material man-days as well.
    rec.MarkFlag = -1;
    rec.OtherManDays = 0.5;
    rec.MaterialManDays = 1.0;
    Write(0, 10770);
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, LastLine()), "30,000");
    EXPECT_EQ(grid().Cells(TFrameMu::ColKno, LastLine()), "3215");
}

TEST_F(Dispatch, PricedItemWithoutAmountWaitsForTheTotal) {
    Zai(11600, 21, "無償品", "個", 0);
    grid().SetRowCount(2);
    Start(321);
    rec.Count = 321002;
    Write(1, 11600);
    EXPECT_EQ(grid().RowCount(), 2);
    EXPECT_EQ(rec.Count, 321003); // the line number is used all the same
    // Any total other than 0 is enough for the item to be shown, with its price and amount left
    // blank.
    rec.Total = 1;
    Write(1, 11600);
    EXPECT_EQ(RowText().toStdString(), "11600|無償品||個|1||||| (21)  1.0 b|321003|3212");
}

TEST_F(Dispatch, MissingCodeIsReportedAndWrittenEmpty) {
    grid().SetRowCount(2);
    StartWithSums(321);
    Write(2, 11999);
    // The line is still written, with its code and quantity but no name or price. The module
    // decides which master the message names, and messages pile up over the test, so the second
    // one is at index 1.
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].toStdString(), "機械設備 材料データファイル Code= 11999 でアクセスエラー");
    EXPECT_EQ(RowText().toStdString(), "11999||||2||||| 1.0 b|321005|3212");
    StartWithSums(541);
    Write(1, 39999);
    EXPECT_EQ(Messages()[1].toStdString(), "電気設備 材料データファイル Code= 39999 でアクセスエラー");
}

// The amounts and sums of a run are 64-bit yen: a line of billions books, and the site expenses
// and overheads are taken of the whole.
TEST_F(Dispatch, AmountsBeyondTwoToThe31Book) {
    Zai(11700, 21, "大型機器", "個", 900000000);
    grid().SetRowCount(2);
    StartWithSums(322);
    Write(10, 11700);
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, LastLine()), "9,000,000,000");
    EXPECT_EQ(rec.MaterialSum, 9000040000);
    EXPECT_EQ(rec.Total, 9000100000);
    Write(1, 10843); // 5 % of 9,000,100,000 to thousands
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, LastLine()), "450,005,000");
    Write(1, 10850); // 10 % of the total before the site expenses
    // The site expenses just booked are left out of the base: 10 % of 9,000,100,000 is
    // 900,010,000. The final total is 9,000,100,000 + 450,005,000 + 900,010,000.
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, LastLine() - 2), "900,010,000");
    EXPECT_EQ(rec.Total, 10350115000);
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(Dispatch, FailingLineIsReportedAndLeavesTheRunAsItWas) {
    Zai(11700, 21, "巨大品", "個", 900000000000000);
    grid().SetRowCount(2);
    StartWithSums(322);
    // A copy of the whole state, taken before the write. A 64-bit amount ends near 9.2 × 10^18, so
    // the product fails, and neither the line number nor a sum may have moved by then.
    const TDataWriteRec before = rec;
    Write(100000, 11700); // 9 × 10^19 yen does not fit the amount
    EXPECT_EQ(grid().RowCount(), 2);
    EXPECT_EQ(rec.Count, before.Count);
    EXPECT_EQ(rec.Total, before.Total);
    EXPECT_EQ(rec.MaterialSum, before.MaterialSum);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(
        Messages()[0].toStdString(),
        "申し訳ございません。\r\n  書き込みエラーです。\r\n\r\n ( 322005 / # 屋内給水設備工事         )");
}

} // namespace

namespace {

TEST_F(Dispatch, FieldsOfAMaterialForTheFramesCellCheck) {
    // Starting values that no lookup returns, so a field left untouched would show. The second
    // lookup must likewise clear what the first one filled in, and it reports the miss in the
    // status bar, not as a message.
    int cd = -1;
    QString mei, siyo, tai, biko;
    double tan = -1, bu = -1;
    dm1().LookupZaiFields(11500, 321, cd, mei, siyo, tai, tan, bu, biko);
    EXPECT_EQ(cd, 21);
    EXPECT_EQ(mei.toStdString(), "止水栓");
    EXPECT_EQ(tan, 1000);
    EXPECT_EQ(bu, 0.1);
    // A mechanical code asked for an electrical work item is looked up in the electrical master.
    dm1().LookupZaiFields(11500, 541, cd, mei, siyo, tai, tan, bu, biko);
    EXPECT_EQ(cd, 0);
    EXPECT_EQ(mei, "");
    EXPECT_EQ(fm1().StatusBar1.SimpleText().toStdString(), " 該当するデータが有りません");
    EXPECT_TRUE(Messages().isEmpty());
}

} // namespace
