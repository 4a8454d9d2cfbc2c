/*
 * Runs one complete work item, 321, through the breakdown writer and checks the amounts it arrives
 * at. The constructor loads catalogue items, rates and the section list; RunModule walks that list
 * in order and hands its lines to Write, which fills the grid and rec.Total. The test compares
 * both with the same sum, then has dm1 carry the frame total into the summary grid, so those last
 * steps depend on what RunModule left behind.
 */
#include "datamodule/WriterFixture.h"

#include "catalogue/DListAccess.h"
#include "catalogue/TDataRec.h"

namespace {

// A small outdoor water-supply work item run as the trade modules run: its section of the
// catalogue, a few quantities, and every line passed to the writer in catalogue order.
class BreakdownRun : public WriterFixture {
protected:
    BreakdownRun() {
        Zai(10321, kNoCd, "屋外給水設備工事");
        Zai(10930, kNoCd, "配管");
        Zai(11500, 11, "VP管", "ｍ", 500, 0.05, "20A");
        Zai(11873, 811, "同上継手・接合材", "式");
        Zai(11880, 812, "同上支持材", "式");
        Zai(15000, 21, "止水栓", "個", 8000, 0.2);
        Zai(20100, 70, "既設撤去", "式", 30000, 0.5);
        Zai(10600, 841, "雑材消耗品", "式");
        Zai(10770, 851, "配管工", "人");
        Zai(10835, kNoCd, "運搬費", "式");
        Zai(10843, kNoCd, "現場経費", "式");
        Zai(10850, kNoCd, "諸経費", "式");
        Zai(10900, kNoCd, "機械設備 計");
        // The factor 1.1 turns the listed 100 m of pipe into the 110 m that are priced.
        Rate(10731, 1.1);
        ClassRate(811, 0.25);
        ClassRate(812, 0.25);
        Rate(10761, 0.05);
        Rate(10760, 0.03);
        // Price of one man-day. The labour figures given to Zai for pipe, stop valves and removal
        // make 110 × 0.05 + 2 × 0.2 + 1 × 0.5 = 6.4 days, hence 128,000.
        Rate(10770, 20000);
        Rate(10835, 0.02);
        Rate(10843, 0.05);
        Rate(10850, 0.1);
        // The order matters, as RunModule goes through the entries by index. Quantity 0 alone does
        // not drop a line: 11873 has 0 and is expected in the grid, while 13000 has 0 and is not.
        const struct {
            int serial, code, qty;
            const char* name;
        } section[] = {
            {321000, 10321, 0, "屋外給水設備工事"}, {321001, 10930, 1, "配管"},
            {321002, 11500, 100, "VP管"},           {321003, 11873, 0, "同上継手・接合材"},
            {321004, 11880, 0, "同上支持材"},       {321005, 15000, 2, "止水栓"},
            {321006, 13000, 0, "量水器"},           {321007, 20100, 1, "既設撤去"},
            {321008, 10600, 0, "雑材消耗品"},       {321009, 10770, 0, "配管工"},
            {321010, 10835, 0, "運搬費"},           {321011, 10843, 0, "現場経費"},
            {321012, 10850, 0, "諸経費"},
        };
        for (const auto& e : section)
            fm1().DList.Add(TDataRec(e.serial, e.code, e.qty, QString::fromUtf8(e.name)));
        fm1().MOGrid30.SetCells(0, 3, "3217");
        fm1().MOGrid30.SetCells(1, 3, "Y");
        fm1().gEt_HoMen = 1000;
    }

    void RunModule() {
        Start(321);
        Write(0, 10321, 0);
        // Code 0 gives the second row, whose code cell is expected to be empty.
        Write(0, 0, 1);
        const TDataRecList& list = fm1().DList;
        // Starts behind the header entry, which the first Write has already covered.
        for (int i = fm1().GetDListIndex(321, 10321, 0) + 1; i < list.Count(); ++i) {
            const TDataRec& e = list.GetItem(i);
            if (dlist::IsBreakdownLine(321, e.Code, e.Qty)) Write(e.Qty, e.Code, 2, e.Serial);
            // Tested after the write, so the end entry itself can still be written before the loop
            // stops.
            if (e.Code == dlist::SectionEndCode(321)) break;
        }
        // Needs the finished rec.Total, so it has to follow the last Write.
        fm1().MOGrid30.SetCells(7, TDM1::GetModuleSummaryRow(321), QString::number(rec.Total));
        grid().SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(321, false));
    }
};

TEST_F(BreakdownRun, LinesAddUpToTheTotalOfTheWorkItem) {
    RunModule();
    // Pipe 110 m × 500 = 55,000; joints 25 % of it 13,750; supports 0; stop valves 16,000;
    // removal 30,000; consumables 4,250 (to 119,000); labour 6.4 man-days 128,000; transport
    // 2,000; site expenses 12,000; overheads 25,000.
    EXPECT_EQ(rec.Total, 286000);
    EXPECT_EQ(grid().ColumnSum(TFrameMu::ColKin, 1, grid().LastDataRow()), 286000);
    // Thirteen list entries become sixteen rows: the header is followed by a row without a code,
    // 10600 fills two rows, 10850 three and 13000 none.
    const QStringList expectedCodes = {"10321", "",      "10930", "11500", "11873", "11880",
                                       "15000", "20100", "10600", "10600", "10770", "10835",
                                       "10843", "10850", "10850", "10850"};
    QStringList codes;
    for (int row = 1; row <= grid().LastDataRow(); ++row)
        codes << grid().Cells(TFrameMu::ColCode, row);
    EXPECT_EQ(codes, expectedCodes);
    EXPECT_EQ(grid().Cells(TFrameMu::ColSu, 4), "110");
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, 5), "13,750");
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, 9), "4,250");
    EXPECT_EQ(grid().Cells(TFrameMu::ColKno, 11), "3215");
    // Row 16 carries 321015, beyond the last list serial 321012, because the extra rows are
    // numbered too.
    EXPECT_EQ(grid().Cells(TFrameMu::ColNo, grid().LastDataRow()), "321015");

    dm1().WriteFrameTotalRow(fm1().FrameMu304);
    EXPECT_EQ(grid().Cells(TFrameMu::ColKin, grid().RowCount() - 1), "286,000");
    dm1().PostFrameTotal(grid(), 304, 1);
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 3), "286000");
    // 286,000 / 1,000 is 286, which appears in tens as 290.
    EXPECT_EQ(fm1().MOGrid30.Cells(6, 3), "290"); // per m² of 1,000 m²
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
}

} // namespace
