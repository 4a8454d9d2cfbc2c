// The real window, offscreen: the apartment sample walked to the HVAC page, where "明細 生成"
// books the air-conditioning piping (463) into its frame and its summary row.
#include "app/view/MainWindow.h"
#include "datamodule/TDM1.h"
#include "SampleWalkFixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using HvacPipingWalk = SampleWalk;

TEST_F(HvacPipingWalk, ApartmentSampleBooksTheAirConditioningPiping) {
    WalkSample(0);
    Press("shBtn4");
    TFm1& f = fm1();
    StringGrid& summary = f.MOGrid40;
    // The equipment work item is built apart; the piping generates it first.
    dm1().SetModuleRoutine(462, [] {});
    // The estimator leaves only the piping on.
    for (int row = 3; row < summary.RowCount() - 1; ++row)
        if (summary.Cells(1, row) == QLatin1String("Y") && summary.Cells(0, row) != QLatin1String("4637"))
            summary.UserClickCheckBox(1, row);
    Press("ShBtn400");

    const int row = TDM1::GetModuleSummaryRow(463);
    ASSERT_EQ(summary.Cells(0, row), QStringLiteral("4637"));
    EXPECT_EQ(summary.Cells(1, row), QStringLiteral("Y"));
    EXPECT_GT(TFm1::NumTextToInt(summary.Cells(7, row)), 0);
    EXPECT_TRUE(summary.Cells(8, row).startsWith(QString::fromUtf8("液管9.5×")))
        << summary.Cells(8, row).toStdString();
    // The frame shows the piping's lines on its piping choice.
    f.FrameMu401.RadioGroupMu.UserClick(1);
    StringGrid& frame = f.FrameMu401.tmsCGridMu;
    EXPECT_EQ(frame.Cells(1, 1), QStringLiteral("10315"));
    EXPECT_TRUE(services().messages.Texts().isEmpty())
        << services().messages.Texts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
