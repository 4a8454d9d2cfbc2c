// The real window, offscreen: on the electrical page's lighting tab a press on a fixture cell opens
// the picker on the fixture's kind, and a double click on a record writes the fixture with its count.
#include "PickerWalk.h"

#include <QLabel>

namespace {

using ElectricalPickerWalk = PickerWalk;

TEST_F(ElectricalPickerWalk, AFixtureCellOpensItsKindAndADoubleClickWritesTheFixture) {
    WalkSample(1);
    Press("shBtn5");
    ASSERT_TRUE(fm1().PageControl5.UserSelectTab(2));
    QApplication::processEvents();
    TFm1& f = fm1();
    int row = -1;
    for (int r = 1; r < f.MOGrid52.RowCount() && row < 0; ++r)
        if (f.MOGrid52.Cells(7, r).left(5).toInt() > 0) row = r;
    ASSERT_GE(row, 1);
    auto* picker = window->findChild<FrameMgView*>(QStringLiteral("FrameMg502"));
    ASSERT_NE(picker, nullptr);
    ClickCell("MOGrid52", 7, row);
    ASSERT_FALSE(picker->isHidden());
    ASSERT_EQ(f.gRow, row);
    const QString caption = picker->findChild<QLabel*>(QStringLiteral("LabelM1"))->text();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("埋込器具")) ||
                caption.startsWith(QStringLiteral("直付器具")) ||
                caption.startsWith(QStringLiteral("ﾀﾞｳﾝﾗｲﾄ")))
        << caption.toStdString();
    // The recessed kind, then a recessed fixture of its list.
    f.FrameMg502.RadioGrp.UserClick(0);
    QApplication::processEvents();
    DoubleClickRecord(*picker, 36603);
    EXPECT_EQ(f.MOGrid52.Cells(7, row).left(5), QStringLiteral("36603"));
    EXPECT_GT(f.MOGrid52.Cells(8, row).toInt(), 0);
    EXPECT_TRUE(services().messages.Shown().empty()) << services().messages.Texts().join('\n').toStdString();
}

} // namespace
