// The real window, offscreen: the apartment sample walked from the outline to the sanitary page,
// where "明細 生成" writes the indoor water supply into its frame and its summary row.
#include "app/view/MainWindow.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "SampleWalkFixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using SanitaryWalk = SampleWalk;

TEST_F(SanitaryWalk, ApartmentSampleGeneratesTheIndoorWaterSupply) {
    WalkSample(0);
    MainWindow& window = *this->window;
    TFm1& f = fm1();
    ASSERT_EQ(f.MOGrid30.Cells(1, 4), QStringLiteral("Y")); // 322 is on by default

    auto* generate = window.findChild<QPushButton*>(QStringLiteral("ShBtn300"));
    ASSERT_NE(generate, nullptr);
    generate->click();
    QApplication::processEvents();

    EXPECT_GT(TFm1::NumTextToInt(f.MOGrid30.Cells(7, 4)), 0);
    EXPECT_TRUE(f.MOGrid30.Cells(9, 4).startsWith(QString::fromUtf8("住戸/架橋ﾎﾟﾘｴﾁﾚﾝ管×")))
        << f.MOGrid30.Cells(9, 4).toStdString();
    // The breakdown stands in the water-supply frame: heading, dwelling pipes, overheads.
    StringGrid& frame = f.FrameMu304.tmsCGridMu;
    QStringList codes;
    for (int r = 1; r < frame.RowCount() - 1; ++r)
        codes << frame.Cells(1, r).trimmed();
    EXPECT_EQ(codes.value(0), QStringLiteral("10110"));
    for (const char* code : {"10934", "11002", "15402", "10850"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(code))) << code;
}

TEST_F(SanitaryWalk, ApartmentSampleBooksTheWholeSanitaryTrade) {
    WalkSample(0);
    MainWindow& window = *this->window;
    TFm1& f = fm1();
    StringGrid& summary = f.MOGrid30;
    const QStringList items = {"3217", "3227", "3257", "3277", "3317", "3327", "3357", "3547"};
    // The estimator ticks every work item of the page that is not on yet.
    for (int row = 1; row < summary.RowCount() - 1; ++row)
        if (items.contains(summary.Cells(0, row)) && summary.Cells(1, row) != QLatin1String("Y"))
            summary.UserClickCheckBox(1, row);
    window.findChild<QPushButton*>(QStringLiteral("ShBtn300"))->click();
    QApplication::processEvents();

    for (int row = 1; row < summary.RowCount() - 1; ++row) {
        if (!items.contains(summary.Cells(0, row))) continue;
        EXPECT_EQ(summary.Cells(1, row), QStringLiteral("Y")) << summary.Cells(0, row).toStdString();
        EXPECT_GT(TFm1::NumTextToInt(summary.Cells(7, row)), 0) << summary.Cells(0, row).toStdString();
    }
    // The fire-protection items the sample switches on are booked too, and nothing is refused.
    for (const char* fireItem : {"3417", "3427", "3497"}) {
        const int row = TDM1::GetModuleSummaryRow(QString::fromLatin1(fireItem).left(3).toInt());
        EXPECT_EQ(summary.Cells(1, row), QStringLiteral("Y")) << fireItem;
        EXPECT_GT(TFm1::NumTextToInt(summary.Cells(7, row)), 0) << fireItem;
    }
    EXPECT_TRUE(services().messages.Texts().isEmpty())
        << services().messages.Texts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
