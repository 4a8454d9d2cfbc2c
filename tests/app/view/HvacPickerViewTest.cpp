// The real window, offscreen: on the HVAC page a press on an equipment cell opens the picker of
// the cell's family beside the grid, and a double click on a record writes it into the cell.
#include "PickerWalk.h"

#include <QLabel>

namespace {

class HvacPickerWalk : public PickerWalk {
protected:
    // The sample walked to the HVAC page's tab.
    void OpenHvacTab(int kind, int tab) {
        WalkSample(kind);
        Press("shBtn4");
        ASSERT_TRUE(fm1().PageControl4.UserSelectTab(tab));
        QApplication::processEvents();
    }
    QString Name(int code) {
        QString text;
        dm1().LookupZaiPmei(code, true, text);
        return text;
    }
};

TEST_F(HvacPickerWalk, ADwellingCellOpensItsFamilyAndADoubleClickWritesTheRecord) {
    OpenHvacTab(0, 1);
    TFm1& f = fm1();
    auto* picker = window->findChild<FrameMgView*>(QStringLiteral("FrameMg401"));
    ASSERT_NE(picker, nullptr);
    // The bath dryer of the 3LDK dwellings.
    ClickCell("MOGrid41", 6, 9);
    ASSERT_FALSE(picker->isHidden());
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("LabelM1"))->text(),
              QString::fromUtf8("浴室換気乾燥機"));
    DoubleClickRecord(*picker, 25052);
    EXPECT_EQ(f.MOGrid41.Cells(6, 9), Name(25052));
    EXPECT_EQ(f.MOGrid41.Cells(7, 9), "1");
    EXPECT_TRUE(services().messages.Shown().empty()) << services().messages.Texts().join('\n').toStdString();
}

TEST_F(HvacPickerWalk, AnOfficeIndoorUnitCellOpensTheMultiSeriesOfItsModel) {
    OpenHvacTab(1, 4);
    TFm1& f = fm1();
    auto* picker = window->findChild<FrameMgView*>(QStringLiteral("FrameMg404"));
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(f.MOGrid44.Cells(12, 2).left(5), "22839");
    ClickCell("MOGrid44", 12, 2);
    ASSERT_FALSE(picker->isHidden());
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("LabelM1"))->text(),
              QString::fromUtf8("ﾋﾞﾙﾏﾙ天ｶｾｯﾄ"));
    EXPECT_EQ(f.FrameMg404.RadioGrp.ItemIndex(), 0);
    // The list stands on the model of the cell.
    EXPECT_EQ(dm1().CDSetNewM.FieldByName(QStringLiteral("code")).AsInteger(), 22839);
    // The model column takes no typing; the pick goes in, with the units it needs.
    ASSERT_TRUE(f.MOGrid44.ColumnAt(12).readOnly);
    // Each of the three 112 m² offices needs Ceil(112 × 146) = 16352 W: two 11.2 kW units.
    DoubleClickRecord(*picker, 22847);
    EXPECT_EQ(f.MOGrid44.Cells(12, 2), Name(22847));
    EXPECT_EQ(f.MOGrid44.Cells(13, 2), "6");
    EXPECT_TRUE(services().messages.Shown().empty()) << services().messages.Texts().join('\n').toStdString();
}

} // namespace
