// The real window, offscreen: the apartment sample walked from the outline to the electrical page,
// where "明細 生成" writes the automatic fire alarm (571) into its frame and its summary row.
#include "SampleWalkFixture.h"
#include "building/BuildingModel.h"

namespace {

using FireAlarmWalk = SampleWalk;

TEST_F(FireAlarmWalk, ApartmentSampleGeneratesTheFireAlarm) {
    WalkSample(0);
    Press("shBtn5");
    TFm1& f = fm1();
    // The counts stand as the areas commit worked them out; the estimator chooses the "全階" system.
    dm1().SetCellCode(f.tmsC561, 1, 1, 2);
    StringGrid& summary = f.MOGrid50;
    for (int row = 3; row <= summary.RowCount() - 2; ++row)
        summary.SetCells(1, row, row == 20 ? QStringLiteral("Y") : QStringLiteral("N"));

    Press("ShBtn500");

    EXPECT_GT(TFm1::NumTextToInt(summary.Cells(7, 20)), 0);
    EXPECT_EQ(summary.Cells(8, 20),
              QStringLiteral("(共住自火報)全階 /複合受信機 P-1級 壁掛 25L(壁掛形 25L 消防認定品)"));
    EXPECT_EQ(summary.Cells(9, 20), QStringLiteral("共用:差動式×25 /煙式×2 /住戸:差動式×215 /定温式×86 "));
    StringGrid& lines = f.FrameMu512.tmsCGridMu;
    EXPECT_EQ(lines.Cells(1, 1).trimmed(), QStringLiteral("30310"));
    QStringList codes;
    for (int r = 1; r < lines.RowCount() - 1; ++r)
        codes << lines.Cells(1, r).trimmed();
    for (const char* code : {"40164", "40622", "40261", "40262", "40625", "31751"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(code))) << code;
}

} // namespace
