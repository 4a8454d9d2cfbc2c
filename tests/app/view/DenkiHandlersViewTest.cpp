// The electrical page's choices in the real window, offscreen: another service-entrance type chosen
// in the list of its cell is what the next "明細 生成" books for the service entrance.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"

#include "SampleWalkFixture.h"

namespace {

class DenkiHandlersView : public SampleWalk {
protected:
    // Only the service entrance switched on, then "明細 生成"; its summary texts.
    QString GenerateServiceEntrance() {
        StringGrid& summary = fm1().MOGrid50;
        const int row = TDM1::GetModuleSummaryRow(521);
        for (int r = 3; r <= summary.RowCount() - 2; ++r)
            summary.SetCells(1, r, r == row ? QStringLiteral("Y") : QStringLiteral("N"));
        Press("ShBtn500");
        return summary.Cells(7, row) + QLatin1Char('|') + summary.Cells(8, row) + QLatin1Char('|') +
               summary.Cells(9, row);
    }
};

TEST_F(DenkiHandlersView, AnotherIntakeTypeChangesWhatTheServiceEntranceBooks) {
    WalkSample(0);
    Press("shBtn5");
    TFm1& f = fm1();
    const QString before = GenerateServiceEntrance();
    const int type = f.DM1->GetCellInt(f.tmsC511, 5, 2);
    const int other = type == 4 ? 0 : 4; // the leased room, or the low-voltage wall intake
    ASSERT_TRUE(f.PageControl5.UserSelectTab(f.TabE_jHenden.PageIndex()));
    QApplication::processEvents();
    ASSERT_TRUE(f.tmsC511.UserSelectCombo(1, 5, other));
    QApplication::processEvents();
    EXPECT_EQ(f.tmsC511.Cells(2, 5), QString::number(other));
    ASSERT_TRUE(f.PageControl5.UserSelectTab(0));
    QApplication::processEvents();
    const QString after = GenerateServiceEntrance();
    EXPECT_NE(after, before) << before.toStdString() << " / " << after.toStdString();
}

} // namespace
