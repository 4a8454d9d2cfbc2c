// The trunk-line tab's hidden primary-feeder button and the box that follows the grid's width.
#include "trades/electrical/ElectricalFixture.h"

#include "trades/electrical/common/ApartmentTrunkLines.h"

#include <gtest/gtest.h>

namespace {

class TrunkLineTabControls : public ElectricalFixture {
protected:
    void SetUp() override {
        ElectricalFixture::SetUp();
        startProgram();
    }
    int ColumnsWidth() {
        int width = 0;
        for (int c = 0; c < fm1().MOGrid55.ColCount(); ++c)
            width += fm1().MOGrid55.ColWidth(c);
        return width;
    }
};

TEST_F(TrunkLineTabControls, TheHiddenButtonWorksOutThePrimaryFeedersAlone) {
    Commit(0);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid55;
    EXPECT_FALSE(f.ShineBtn3.Visible());
    EXPECT_EQ(f.ShineBtn3.Hint(),
              QStringLiteral(" 現在幹線グリッドの条件で､ 1次側引込幹線のみ再計算をします｡"));
    const int primary = g.ColumnTag(0);
    ASSERT_GT(primary, 1);
    ASSERT_LT(primary, g.RowCount());
    // A generated feeder above the primary ones (not a dwelling system's) keeps what it shows.
    int generated = -1;
    for (int r = 1; r < primary && generated < 0; ++r)
        if (!g.Cells(0, r).isEmpty() && !apartmenttrunk::IsDwellingName(g.Cells(0, r))) generated = r;
    ASSERT_GT(generated, 0);
    const QString primaryLoad = g.Cells(1, primary);
    g.SetCells(1, generated, QStringLiteral("999"));
    g.SetCells(1, primary, QStringLiteral("999"));
    f.ShineBtn3.Click();
    EXPECT_EQ(g.Cells(1, generated), QStringLiteral("999"));
    EXPECT_EQ(g.Cells(1, primary), primaryLoad);
}

TEST_F(TrunkLineTabControls, TheGridsBoxTakesTheWidthOfItsColumns) {
    Commit(1);
    TFm1& f = fm1();
    f.ShineBtn_kw.Click();
    EXPECT_EQ(f.GroupBox25.Width(), ColumnsWidth() + 30);
    // The box follows a column made wider when the bar beside it moves and when the tab shows.
    f.MOGrid55.SetColWidth(0, f.MOGrid55.ColWidth(0) + 40);
    f.Splitter508.UserMove(300);
    EXPECT_EQ(f.GroupBox25.Width(), ColumnsWidth() + 30);
    f.MOGrid55.SetColWidth(0, f.MOGrid55.ColWidth(0) + 40);
    f.PageControl5.UserSelectTab(0);
    ASSERT_TRUE(f.PageControl5.UserSelectTab(8));
    EXPECT_EQ(f.GroupBox25.Width(), ColumnsWidth() + 30);
}

} // namespace
