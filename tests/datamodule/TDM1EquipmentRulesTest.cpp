/*
 * Checks the work items whose lines do not follow the plain rule of quantity times price: prices
 * from formulas, parts added into a panel, lump sums and texts taken from other grids. A test
 * registers its materials and rates, starts a run for one work item, calls Write with a quantity
 * and a code, and reads the line written last. The running record rec carries amounts and the open
 * group from one Write to the next, so the order of the calls is part of what is tested. Starting
 * another run has to clear such working values.
 */
#include "datamodule/WriterFixture.h"

#include "catalogue/TDataRec.h"
#include "datamodule/MeiLineWriter.h"

namespace {

class EquipmentRules : public WriterFixture {
protected:
    // Leaves a header and a total row, with no line between them.
    EquipmentRules() { grid().SetRowCount(2); }

    // Starts an electrical run that already has an amount, so that every line is written.
    void StartPriced(int m) {
        Start(m);
        // Line numbers count up from here: in work item 561 the first line is 561010 and the
        // fourth 561013. The 1 in Total stays in the sum and has to be allowed for when Total is
        // compared.
        rec.Count = m * 1000 + 10;
        rec.Total = 1;
    }
    // A row below zero stands for the line written last, so calls without a row must follow the
    // Write they check.
    QString Cell(int col, int row = -1) const { return grid().Cells(col, row < 0 ? LastLine() : row); }
    // A catalogue entry of the module's block.
    void Entry(int serial, int code, int qty, const char* name) {
        fm1().DList.Add(TDataRec(serial, code, qty, QString::fromUtf8(name)));
    }
};

TEST(AmplifierCircuits, ByTheFloorsOfTheBuilding) {
    // Most pairs stand on the two sides of a step: 5 floors still have 15 circuits and 6 have 40,
    // 14 have 40 and 15 have 60. No floors give no circuits.
    struct Case {
        int floors, circuits;
    } cases[] = {{0, 0}, {1, 15}, {5, 15}, {6, 40}, {14, 40}, {15, 60}, {23, 60}, {24, 60}, {30, 75}};
    for (const Case& c : cases)
        EXPECT_EQ(MeiLineWriter::AmplifierCircuits(c.floors), c.circuits) << c.floors;
}

TEST_F(EquipmentRules, AmplifierRackFromItsOutputAndCircuits) {
    Zai(38405, 60, "ｱﾝﾌﾟﾗｯｸ", "台", 0, 0);
    Zai(38414, 60, "ﾘﾓｰﾄﾏｲｸ", "台", 0, 0);
    fm1().gEt_Ukai = 4;
    fm1().gEt_Gkai = 1; // 5 floors: 15 circuits
    StartPriced(558);
    // The 240 is the output in watts, not a quantity, so the line shows 1. Times 15 circuits it
    // gives m = 3,600, and 288,000 + 3,000,000 is the price.
    Write(240, 38405); // m = 3,600: 3,600 × 80 + 3,000,000
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "ﾗｯｸ架 240w 15L");
    EXPECT_EQ(Cell(TFrameMu::ColSu), "1");
    EXPECT_EQ(Cell(TFrameMu::ColTan), "3,288,000");
    EXPECT_EQ(Cell(TFrameMu::ColBu), "58.1530"); // 3.98 × 3600^0.3275
    Write(100, 38405); // m = 1,500: Ceil((ln 1500 × 731.6 − 2889.5) × 1000) = 2,461,081
    EXPECT_EQ(Cell(TFrameMu::ColTan), "2,461,000");
    Write(2, 38414); // Ceil(15^0.3178 × 100399) = 237,296
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "壁掛型 15L");
    EXPECT_EQ(Cell(TFrameMu::ColTan), "237,000");
    // The unit price is cut to 237,000 before it is multiplied; for this code the 2 is a real
    // quantity.
    EXPECT_EQ(Cell(TFrameMu::ColKin), "474,000");
    EXPECT_EQ(Cell(TFrameMu::ColBu), "3.2551");
}

TEST_F(EquipmentRules, ZeroFloorsOrZeroPersonsGiveNoPriceInsteadOfAnError) {
    Zai(38405, 60, "ｱﾝﾌﾟﾗｯｸ", "台");
    Zai(20343, 60, "浄化槽", "基", 0, 0, "FRP");
    StartPriced(558);
    // The price formulas use logarithms and powers of the circuits or persons, which are zero
    // here. The line is still written with its text, but its amount stays blank and no message
    // appears.
    Write(240, 38405); // no floors: no circuits, no output
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "ﾗｯｸ架 240w 0L");
    EXPECT_EQ(Cell(TFrameMu::ColKin), "");
    StartPriced(354);
    Write(1, 20343); // no dwellings: no persons
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "FRP×0人槽");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(EquipmentRules, DisposerTankFromThePersonsItServes) {
    Zai(20343, 60, "浄化槽", "基", 0, 0, "FRP");
    Zai(20344, 60, "浄化槽躯体", "式");
    // 10 dwellings of type 1 (35 persons) and 20 small ones of type 5 (40 persons).
    Entry(100001, 101, 10, "type 1");
    Entry(100002, 105, 20, "type 5");
    // An area entry must not count as dwellings: the 75 persons come from 10 × 3.5 and 20 × 2
    // alone.
    Entry(100003, 305, 800, "area 5");
    EXPECT_EQ(MeiLineWriter::DisposerPersons(fm1()), 75);
    StartPriced(354);
    Write(1, 20343); // Ceil(ln 75 × 8212 − 31193) = 4,263 thousand yen
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "FRP×75人槽");
    EXPECT_EQ(Cell(TFrameMu::ColTan), "4,263,000");
    // Ceil(2.625) is 3 and 3 × 4 is 12; ln 12 × 5358 − 10944 is about 2,370.1, rounded up to 2,371
    // thousand yen.
    Write(1, 20344); // Ceil(ln(Ceil(Ceil(2.625) × 4)) × 5358 − 10944) = 2,371
    EXPECT_EQ(Cell(TFrameMu::ColKin), "2,371,000");
}

TEST_F(EquipmentRules, PanelPartsAreAddedIntoTheirPanelsLine) {
    Zai(37890, 60, "分電盤", "面", 100000, 1.5);
    Zai(37891, 60, "ﾌﾞﾚｰｶ", "個", 5000, 0.1);
    StartPriced(541);
    Write(2, 37890);
    // Kept now because LastLine moves on with each part written after the panel.
    const int panelRow = LastLine();
    Write(1, 37891);
    Write(1, 37891);
    // One panel costs 100,000 + 5,000 + 5,000, and the two panels together 220,000. Labour goes
    // the same way: 1.5 + 0.1 + 0.1 = 1.7 each, 3.4 for both.
    EXPECT_EQ(Cell(TFrameMu::ColTan, panelRow), "110,000");
    EXPECT_EQ(Cell(TFrameMu::ColKin, panelRow), "220,000");
    EXPECT_EQ(Cell(TFrameMu::ColBu, panelRow), "1.7000");
    EXPECT_EQ(Cell(TFrameMu::ColNin, panelRow), "3.400");
    // Members show their price but no amount of their own.
    EXPECT_EQ(Cell(TFrameMu::ColTan), "5,000");
    EXPECT_EQ(Cell(TFrameMu::ColKin), "");
    EXPECT_EQ(Cell(TFrameMu::ColNin), "");
    // 1 from the start, 2 × 100,000 for the panels and 2 × 2 × 5,000 for their parts. The parts
    // are counted once per panel although their own lines show no amount.
    EXPECT_EQ(rec.Total, 1 + 200000 + 20000);
    // 37890 always starts a new group.
    Write(1, 37890);
    EXPECT_EQ(rec.GroupCount, 1);
    EXPECT_EQ(Cell(TFrameMu::ColTan), "100,000");
}

TEST_F(EquipmentRules, MemberOfAnUnwrittenPanelStandsOnItsOwn) {
    Zai(37890, 60, "分電盤", "面", 0, 1.5);
    Zai(37891, 60, "ﾌﾞﾚｰｶ", "個", 5000, 0.1);
    // Start alone leaves the total at zero, which is what keeps the panel without a price from
    // being written.
    Start(541);
    rec.Count = 541010;
    Write(1, 37890); // no amount while the work item has none: not written
    Write(2, 37891);
    // With no panel line to add to, the part must not write into the header row; its 2 × 5,000
    // becomes an amount of its own.
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, 0), "金額");
    EXPECT_EQ(Cell(TFrameMu::ColKin), "10,000");
    EXPECT_EQ(rec.Total, 10000);
}

TEST_F(EquipmentRules, LightingPanelFromTheBreakersOfItsEntry) {
    Zai(38030, 60, "電灯盤", "面", 50000);
    Zai(38031, 60, "ELB", "個", 3000, 0.05);
    Zai(38032, 60, "MCB", "個", 2000, 0.04);
    Zai(38033, 60, "ﾘﾚｰ", "個", 4000, 0.06);
    Zai(38034, 60, "ﾀｲﾏ", "個", 8000, 0.1);
    Zai(37752, 60, "MCB100AF", "個", 20000);
    Zai(37753, 60, "MCB225AF", "個", 45000);
    // The text holds the counts, each before its letter: 19 MCB, 20 ELB, 2 relays and 1 timer. The
    // second entry has one MCB more, which takes the sum of both breaker kinds from 39 to 40 and
    // so over the step.
    Entry(541020, 38030, 1, "1F19M20E2R1T");
    Entry(541021, 38030, 1, "1F20M20E2R1T");
    StartPriced(541);
    // b + c = 39: 20,000 + 3,000 × 20 + 2,000 × 19 + 4,000 × 2 + 8,000 + Ceil(50,000 × 0.93)
    Write(1, 38030, 2, 541020);
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "L-1 MB-19/EB-20/Ry-2");
    // The parts come to 180,500 and are rounded to thousands. In the labour below, 1.0 is 20 ×
    // 0.05 for the ELB and 0.708 the share of the panel itself.
    EXPECT_EQ(Cell(TFrameMu::ColTan), "181,000");
    EXPECT_EQ(Cell(TFrameMu::ColBu), "2.6880"); // 1.0 + 0.708 + 0.76 + 0.12 + 0.1
    // b + c = 40: the larger breaker and 1.04
    Write(1, 38030, 2, 541021);
    EXPECT_EQ(Cell(TFrameMu::ColTan), "208,000"); // 45,000 + 60,000 + 40,000 + 8,000 + 8,000 + 47,000
    EXPECT_EQ(Cell(TFrameMu::ColBu), "3.0600");
}

TEST_F(EquipmentRules, TerminalBoardsAndRelayPanelsFromTheirSlotCounts) {
    Zai(38072, 60, "端子盤", "面", 10000, 0.5);
    Zai(38073, 60, "端子盤工", "", 2000, 0.1);
    Zai(38074, 60, "住戸端子盤", "面", 10000, 1.0);
    Zai(38075, 60, "住戸端子盤工", "", 1000, 0.05);
    Zai(39984, 60, "ﾘﾚｰ盤", "面", 30000, 0.5);
    Zai(39981, 60, "ﾘﾚｰ回路", "回路", 2000, 0.1);
    Entry(561020, 38072, 4, "3F2M0E5R6T");
    Entry(561021, 38074, 4, "1F2M0E5R6T");
    Entry(561022, 39984, 1, "2F0M0E3R0T");
    fm1().gEt_Gkai = 1;
    StartPriced(561);
    // 4^0.5 × 10,000 = 20,000; shown b = 2 boards; labour 4 × 0.1 + 2 = 2.4 each
    Write(4, 38072, 2, 561020);
    EXPECT_EQ(RowText().toStdString(),
              "38072|端子盤|T-2|面|2|20,000|40,000|2.4000|4.800| (60)  1.0 A|561010|5612");
    Write(4, 38074, 2, 561021);
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "(室内) 6T-5B");
    // The same entry written again without a basement floor loses the B at the end of its text.
    fm1().gEt_Gkai = 0;
    Write(4, 38074, 2, 561021);
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "(室内) 6T-5");
    // 30,000 + 2,000 × 3 relay circuits; labour 3 × 0.1 + 0.5
    Write(1, 39984, 2, 561022);
    EXPECT_EQ(RowText().toStdString(),
              "39984|ﾘﾚｰ盤|R-2 /Ry-3|面|1|36,000|36,000|0.8000|0.800| (60)  1.0 A|561013|5612");
}

TEST_F(EquipmentRules, RunningEquipmentSums) {
    Zai(39951, 60, "受信機", "台", 800000);
    Zai(39978, 60, "ｼｽﾃﾑﾃﾞｰﾀ作成", "式");
    Zai(25225, 60, "融雪ﾊﾟｲﾌﾟ", "ｍ", 1000);
    Zai(25230, 60, "その他配管材", "式");
    Zai(15480, 60, "申請費", "件", 1234);
    Rate(30621, 0.3);
    StartPriced(571);
    // Must come first: the next line takes its price from the receiver already written, 800,000 ×
    // 0.3 = 240,000.
    Write(1, 39951);
    Write(2, 39978); // 30 % of the receiver's price for each
    EXPECT_EQ(Cell(TFrameMu::ColTan), "240,000");
    EXPECT_EQ(Cell(TFrameMu::ColKin), "480,000");
    StartPriced(483);
    Write(100, 25225);
    Write(50, 25225);
    // The two pipe lines add up to 150,000, and 70 % of that is 105,000.
    Write(1, 25230); // 70 % of the pipes, to thousands
    EXPECT_EQ(Cell(TFrameMu::ColKin), "105,000");
    // 3 × 1,234 = 3,702 becomes 4,000, shown as quantity 1 with the same price and amount.
    Write(3, 15480); // fees are one lump sum
    EXPECT_EQ(RowText().toStdString(), "15480|申請費||件|1|4,000|4,000||| (60)  1.0 b|483013|4832");
}

TEST_F(EquipmentRules, ExchangeFromItsLineCount) {
    Zai(41320, 60, "PBX", "台", 100000, 2.0);
    StartPriced(568);
    // The 10 is the number of lines and goes into the price and the labour; the quantity shown is
    // 1.
    Write(10, 41320); // 10^1.0334 × 100,000 = 1,079,961; labour 10^0.4 × 2
    EXPECT_EQ(RowText().toStdString(),
              "41320|PBX||台|1|1,080,000|1,080,000|5.0238|5.024| (60)  1.0 A|568010|5682");
}

TEST_F(EquipmentRules, LumpSumsAndSpecificationTextsOfTheSolarParts) {
    Zai(41231, 60, "ﾊﾟﾜｺﾝ", "台", 120000, 0.5, "屋内用");
    StringGrid spec(QStringLiteral("tmsC522"), 522);
    spec.SetColCount(3);
    spec.SetRowCount(8);
    spec.SetCells(1, 1, "9.9");
    // The text is looked up in the registered grid, so this must come before Write. Cell (1, 1)
    // ends up as "9.9kw" behind the specification.
    dm1().RegisterGrid(spec);
    StartPriced(595);
    // Three units at 120,000 become one lump sum of 360,000 with 3 × 0.5 man-days, and the unit
    // changes from 台 to 式.
    Write(3, 41231);
    EXPECT_EQ(RowText().toStdString(),
              "41231|ﾊﾟﾜｺﾝ|屋内用 9.9kw|式|1|360,000|360,000|1.5000|1.500| (60)  1.0 A|595010|5952");
}

TEST_F(EquipmentRules, PumpsTakeTheFirstAndThenTheSecondPumpsText) {
    Zai(17901, 60, "給水ﾎﾟﾝﾌﾟ", "台", 300000);
    StringGrid spec(QStringLiteral("tmsC346"), 346);
    spec.SetColCount(3);
    spec.SetRowCount(16);
    spec.SetCells(1, 3, "40A×200L/min");
    spec.SetCells(1, 14, "32A×100L/min");
    spec.SetCells(2, 10, "3");
    dm1().RegisterGrid(spec);
    StartPriced(322);
    // The same code is written twice; the run remembers that the first pump's text is used up. The
    // "/min" at the end is dropped.
    Write(1, 17901);
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "40A×200L");
    Write(1, 17901);
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "32A×100L");
    // A new run starts with the first pump again.
    StartPriced(322);
    Write(1, 17901);
    EXPECT_EQ(Cell(TFrameMu::ColSiyo).toStdString(), "40A×200L");
}

TEST_F(EquipmentRules, WorkingValuesDoNotLeakIntoTheNextRun) {
    Zai(10790, 851, "消火設備工", "人");
    Zai(10840, kNoCd, "消防申請", "式");
    Zai(10835, kNoCd, "運搬費", "式");
    Zai(10600, 841, "雑材消耗品", "式");
    Rate(10790, 20000);
    Rate(10840, 0.5);
    Rate(10835, 0.1);
    Start(341);
    rec.Count = 341010;
    rec.Total = 1;
    rec.OtherManDays = 5; // 100,000 yen of fire-installation labour
    rec.OtherSum = 200000;
    // Labour and consumables go before the fee, which is worked out from them: 5 man-days × 20,000
    // × 0.5 = 50,000.
    Write(0, 10790);
    Write(0, 10600);
    Write(1, 10840);
    EXPECT_EQ(Cell(TFrameMu::ColKin), "50,000");
    // The next work item has neither labour nor consumables of its own.
    Start(342);
    rec.Count = 342010;
    // With an amount already there, a missing line below cannot be put down to a work item that
    // has none. A row more would mean that labour or consumables of 341 were still in use.
    rec.Total = 1;
    const int rows = grid().RowCount();
    Write(1, 10840);
    Write(1, 10835);
    EXPECT_EQ(grid().RowCount(), rows);
}

} // namespace
