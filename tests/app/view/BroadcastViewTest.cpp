// The real window, offscreen: the office sample walked from the outline to the electrical page,
// where the areas commit has counted the broadcast speakers and "明細 生成" writes the broadcast
// work item (558) into the broadcast and AV frame and its summary row; the apartment sample has no
// broadcast work item to write.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/WorkItemChecks.h"

#include "SampleWalkFixture.h"

namespace {

class BroadcastWalk : public SampleWalk {
protected:
    // Only the broadcast switched on, then "明細 生成".
    void GenerateBroadcast() {
        Press("shBtn5");
        StringGrid& summary = fm1().MOGrid50;
        const int row = TDM1::GetModuleSummaryRow(558);
        for (int r = 3; r <= summary.RowCount() - 2; ++r)
            summary.SetCells(1, r, r == row ? QStringLiteral("Y") : QStringLiteral("N"));
        Press("ShBtn500");
    }
    void ExpectNoNotBuiltMessage() {
        for (const MessageRequest& m : services().messages.Shown())
            EXPECT_FALSE(m.text.contains(QStringLiteral("558"))) << m.text.toStdString();
    }
};

TEST_F(BroadcastWalk, OfficeSampleBooksTheBroadcast) {
    WalkSample(1);
    TFm1& f = fm1();
    EXPECT_EQ(f.tmsC555.Cells(1, 1), QStringLiteral("壁掛型 20局 180w"));
    GenerateBroadcast();
    const int row = TDM1::GetModuleSummaryRow(558);
    StringGrid& grid = f.FrameMu511.tmsCGridMu;
    EXPECT_EQ(grid.Cells(1, 1).trimmed(), QStringLiteral("30275"));
    const qint64 amount = SumOfShownAmounts(grid);
    EXPECT_GT(amount, 0);
    EXPECT_EQ(TFm1::NumTextToInt(f.MOGrid50.Cells(7, row)), amount);
    EXPECT_EQ(f.MOGrid50.Cells(8, row),
              QStringLiteral("非常兼AMP(壁掛20局180w)/RM(壁掛15L)/天SP(69ｹ)/壁SP(2ｹ)"));
    ExpectNoNotBuiltMessage();
}

TEST_F(BroadcastWalk, ApartmentSampleWritesNoBroadcast) {
    WalkSample(0);
    GenerateBroadcast();
    const int row = TDM1::GetModuleSummaryRow(558);
    EXPECT_TRUE(fm1().MOGrid50.Cells(8, row).isEmpty());
    EXPECT_EQ(SumOfShownAmounts(fm1().FrameMu511.tmsCGridMu), 0);
    ExpectNoNotBuiltMessage();
}

} // namespace
