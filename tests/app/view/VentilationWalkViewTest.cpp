// The real window, offscreen: the apartment sample walked from the outline to the HVAC page,
// where "明細 生成" books the ventilation equipment (471) into the HVAC frame and its summary row.
#include "app/view/MainWindow.h"
#include "SampleWalkFixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using VentilationWalk = SampleWalk;

TEST_F(VentilationWalk, ApartmentSampleBooksTheVentilationEquipment) {
    WalkSample(0);
    Press("shBtn4");
    TFm1& f = fm1();
    const int row = 5;
    ASSERT_EQ(f.MOGrid40.Cells(0, row), QStringLiteral("4717"));
    ASSERT_EQ(f.MOGrid40.Cells(1, row), QStringLiteral("Y")); // on by default
    Press("ShBtn400");

    // The frame holds the work item's lines among those of the other work items it shares:
    // heading, both sections, the overheads.
    StringGrid& frame = f.FrameMu401.tmsCGridMu;
    frame.SetFilterActive(false);
    QStringList codes;
    qint64 sum = 0;
    for (int r = 1; r < frame.RowCount() - 1; ++r) {
        if (!frame.Cells(12, r).startsWith(QStringLiteral("471")) ||
            frame.Cells(12, r) == QStringLiteral("4717"))
            continue;
        codes << frame.Cells(1, r);
        sum += QString(frame.Cells(7, r)).remove(u',').toLongLong();
    }
    EXPECT_EQ(codes.value(0), QStringLiteral("10330"));
    for (const char* code : {"10926", "25051", "10927", "24623", "10850"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(code))) << code;
    EXPECT_GT(sum, 0);
    EXPECT_EQ(TFm1::NumTextToInt(f.MOGrid40.Cells(7, row)), sum);
    EXPECT_TRUE(f.MOGrid40.Cells(8, row).contains(QStringLiteral("UB(電気乾燥)×43")))
        << f.MOGrid40.Cells(8, row).toStdString();
}

} // namespace
