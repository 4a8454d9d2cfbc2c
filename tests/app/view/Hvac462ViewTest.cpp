// The real window, offscreen: the apartment sample walked to the HVAC page, where "明細 生成" books
// the air-conditioning equipment, and a count typed into the common-room grid changes its lines.
#include "SampleWalkFixture.h"

#include "app/TFrameMu.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using HvacEquipmentWalk = SampleWalk;

// The lines of 462 that FrameMu401 shows with a quantity: "code:quantity".
QStringList CountedLines(const StringGrid& g) {
    QStringList lines;
    for (int r = 1; r < g.RowCount() - 1; ++r)
        if (g.Cells(TFrameMu::ColKno, r) == QLatin1String("4622") && !g.Cells(TFrameMu::ColSu, r).isEmpty() &&
            g.Cells(TFrameMu::ColCode, r).toInt() > 10850)
            lines << g.Cells(TFrameMu::ColCode, r) + u':' + g.Cells(TFrameMu::ColSu, r);
    return lines;
}

TEST_F(HvacEquipmentWalk, ApartmentSampleBooksItsUnitsAndFollowsATypedCount) {
    WalkSample(0);
    Press("shBtn4");
    TFm1& f = fm1();
    StringGrid& summary = f.MOGrid40;
    // The estimator leaves only the air-conditioning equipment ticked.
    for (int row = 4; row < summary.RowCount() - 1; ++row)
        if (summary.Cells(1, row) == QLatin1String("Y")) summary.UserClickCheckBox(1, row);
    ASSERT_EQ(summary.Cells(1, 3), QStringLiteral("Y"));
    Press("ShBtn400");
    // The management room's wall unit and the entrance hall's cassette.
    EXPECT_EQ(CountedLines(f.FrameMu401.tmsCGridMu), (QStringList{"24281:1", "24363:1"}));
    EXPECT_GT(TFm1::NumTextToInt(summary.Cells(7, 3)), 0);
    EXPECT_EQ(summary.Cells(8, 3), QStringLiteral("ENT:同時3天ｶｾ2 22.4k×1 /RC実装(管:1ｹ)"));

    // Three cassettes typed into the entrance hall's count.
    f.MOGrid41b.UserEditCell(3, 1, QStringLiteral("3"));
    Press("ShBtn400");
    EXPECT_EQ(CountedLines(f.FrameMu401.tmsCGridMu), (QStringList{"24281:1", "24363:3"}));
    EXPECT_TRUE(services().messages.Texts().isEmpty())
        << services().messages.Texts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
