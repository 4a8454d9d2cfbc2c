// The real window, offscreen: the office sample's areas committed through the step buttons give the
// receiving loads, the substation and its transformers, and "明細 生成" then books the high-voltage
// entrance and the substation from them, with nothing set by hand.
#include "SampleWalkFixture.h"

#include "app/TFm1.h"

namespace {

TEST_F(SampleWalk, TheOfficeSampleReceivesAtHighVoltageFromItsOwnLoads) {
    WalkSample(1);
    Press("shBtn5");
    TFm1& f = fm1();
    // 260 kW of lighting and 240 kW of power: a cubicle, work item 522 switched on.
    EXPECT_EQ(f.tmsC511.Cells(1, 4), QStringLiteral("500"));
    EXPECT_EQ(f.tmsC511.Cells(1, 9), QStringLiteral("設置する"));
    EXPECT_EQ(f.MOGrid50.Cells(1, 4), QStringLiteral("Y"));
    EXPECT_EQ(f.MOGrid54.Cells(3, 16), QStringLiteral("240"));

    StringGrid& summary = f.MOGrid50;
    for (int row = 3; row <= summary.RowCount() - 2; ++row)
        if (row != 3 && row != 4) summary.SetCells(1, row, QStringLiteral("N"));
    Press("ShBtn500");
    EXPECT_EQ(summary.Cells(8, 3), QStringLiteral("高圧引込み(電柱受) /埋設部:20[m]"));
    EXPECT_EQ(summary.Cells(9, 4), QStringLiteral("1φ(油)100kvA×3/3φ(油)300kvA×1"));
    EXPECT_GT(TFm1::NumTextToInt(summary.Cells(7, 4)), 0);
}

} // namespace
