// The fixture pickers of the sanitary page: a press on a fixture cell opens the grid's picker on
// the fixture kind of the cell, a pick writes the record into the cell, a model left without a
// count goes as the user moves on, and the strips' transfer buttons copy a model down its column.
#include "SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"
#include "trades/sanitary/SanitaryPage.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

class FixturePicker : public SanitarySampleFixture {
protected:
    // A press of the mouse in the middle of a cell, as the grid hears it from the window.
    void Press(StringGrid& grid, int col, int row,
               StringGrid::MouseButton button = StringGrid::MouseButton::Left) {
        const QRect cell = grid.CellRect(col, row);
        ASSERT_FALSE(cell.isEmpty()) << grid.Name().toStdString() << " " << col << "/" << row;
        grid.UserMouseDown(button, 0, cell.center().x(), cell.center().y());
    }
    // The first dwelling pair the sample shows: its model column.
    int ShownModelColumn() {
        for (int c = 2; c <= 22; c += 2)
            if (fm1().MOGrid31.ColWidth(c) > 0) return c;
        return -1;
    }
    // Picks the record of a code in the shown picker by a double click on its line.
    void PickByDoubleClick(TFrameMg& picker, int code) {
        ClientDataSet& master = dm1().CDSetNewM;
        ASSERT_TRUE(master.Locate("code", code)) << code;
        picker.tmsDBGridMg.UserDblClickCell(1, master.RecNo());
    }
    std::vector<int> CodesOffered() {
        std::vector<int> codes;
        ClientDataSet& master = dm1().CDSetNewM;
        for (master.First(); !master.Eof(); master.Next())
            codes.push_back(master.FieldByName("code").AsInteger());
        return codes;
    }
    void OpenApartmentFixtures() {
        CommitSample(0);
        ASSERT_TRUE(fm1().PageControl3.UserSelectTab(1));
    }
    // The hot-water tab of the apartment sample, with the hot-water work item switched on.
    void OpenApartmentHeaters() {
        CommitSample(0);
        dm1().SetSummaryItemYN(3257, QStringLiteral("Y"));
        SetEiseiTabs(fm1());
        ASSERT_TRUE(fm1().PageControl3.UserSelectTab(6));
    }
};

QString Filter(int lo, int hi) {
    return QStringLiteral("(([Code]>=%1) and ([Code]<=%2) and ([cd]>1)) OR ([Code]='10989')").arg(lo).arg(hi);
}

TEST_F(FixturePicker, APressOnADwellingFixtureCellOffersItsKind) {
    OpenApartmentFixtures();
    const int c = ShownModelColumn();
    ASSERT_GE(c, 2);
    const struct {
        int col, row;
        const char* caption;
        int lo, hi;
    } cases[] = {
        {c, 1, "洋風大便器1", 20011, 20018},   {c, 3, "紙巻器     ", 20000, 20004},
        {c, 11, "台所水栓   ", 20150, 20158},  {c, 12, "ｽﾛｯﾌﾟｼﾝｸ   ", 20120, 20123},
        {c, 15, "その他     ", 20301, 20312},  {24, 16, "散水栓     ", 20281, 20288},
        {24, 20, "その他3    ", 20321, 20339},
    };
    TFm1& f = fm1();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.caption);
        Press(f.MOGrid31, k.col, k.row);
        EXPECT_TRUE(f.FrameMg1.Visible());
        EXPECT_EQ(f.FrameMg1.LabelM1.Caption(), U(k.caption));
        EXPECT_EQ(dm1().CDSetNewM.Filter(), Filter(k.lo, k.hi));
        EXPECT_TRUE(dm1().CDSetNewM.Filtered());
        EXPECT_EQ(f.gCalTag, 31);
        EXPECT_EQ(f.gCol, k.col);
        EXPECT_EQ(f.gRow, k.row);
        EXPECT_EQ(f.gOk, 1);
        // Only the kind's models with a class of their own, and the blank record to clear a model.
        for (int code : CodesOffered())
            EXPECT_TRUE(code == 10989 || (code >= k.lo && code <= k.hi)) << code;
        EXPECT_EQ(CodesOffered().front(), 10989);
        EXPECT_GT(CodesOffered().size(), 1u);
    }
}

TEST_F(FixturePicker, ADoubleClickWritesTheRecordAndTheBlankRecordEmptiesTheCount) {
    OpenApartmentFixtures();
    TFm1& f = fm1();
    const int c = ShownModelColumn();
    f.MOGrid31.SetCells(c + 1, 8, QStringLiteral("2"));
    Press(f.MOGrid31, c, 8);
    PickByDoubleClick(f.FrameMg1, 20131);
    EXPECT_EQ(f.MOGrid31.Cells(c, 8), Name(20131));
    EXPECT_EQ(f.MOGrid31.Cells(c + 1, 8), "2");

    // "選択" with the blank record: the model is cleared and so is its count.
    ASSERT_TRUE(dm1().CDSetNewM.Locate("code", 10989));
    f.FrameMg1.ShineBtnMg1.UserClick();
    EXPECT_EQ(f.MOGrid31.Cells(c, 8).trimmed(), "10989");
    EXPECT_EQ(f.MOGrid31.Cells(c + 1, 8), "");
}

TEST_F(FixturePicker, ACountCellOpensNoPickerAndCountsWithoutModelGo) {
    OpenApartmentFixtures();
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid31;
    const int c = ShownModelColumn();
    Press(g, c, 1);
    ASSERT_TRUE(f.FrameMg1.Visible());
    // A count with no model, in the first pair and in a later one.
    g.SetCells(2, 13, QString());
    g.SetCells(3, 13, QStringLiteral("4"));
    g.SetCells(24, 13, QString());
    g.SetCells(25, 13, QStringLiteral("3"));
    g.SetCells(c, 14, Name(20301));
    g.SetCells(c + 1, 14, QStringLiteral("1"));

    Press(g, c + 1, 1);
    EXPECT_FALSE(f.FrameMg1.Visible());
    EXPECT_EQ(f.gOk, 0);
    EXPECT_EQ(f.gCol, c + 1);
    EXPECT_EQ(g.Cells(25, 13), "");
    EXPECT_EQ(g.Cells(3, 13), "4"); // the tidy pass starts at column 4
    EXPECT_EQ(g.Cells(c + 1, 14), "1");
    EXPECT_EQ(g.Cells(c, 14), Name(20301));
}

TEST_F(FixturePicker, AModelWithoutACountGoesWhenTheUserMovesToAnotherRow) {
    OpenApartmentFixtures();
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid31;
    const int c = ShownModelColumn();
    g.SetCells(c + 1, 9, QString());
    Press(g, c, 9);
    PickByDoubleClick(f.FrameMg1, 20137);
    ASSERT_EQ(g.Cells(c, 9), Name(20137));
    // Within the pair the model stays, also while its count is still empty.
    Press(g, c + 1, 9);
    EXPECT_EQ(g.Cells(c, 9), Name(20137));
    g.UserEditCell(c + 1, 9, QStringLiteral("0"));
    Press(g, c, 10);
    EXPECT_EQ(g.Cells(c, 9), "");

    // With a count the model stays when the user moves on.
    PickByDoubleClick(f.FrameMg1, 20161);
    g.SetCells(c + 1, 10, QStringLiteral("1"));
    Press(g, c, 11);
    EXPECT_EQ(g.Cells(c, 10), Name(20161));
}

TEST_F(FixturePicker, RightPressOnACaptionNotesTheGridButOpensNoMenu) {
    OpenApartmentFixtures();
    int menus = 0;
    fm1().OnPopupMenu1 = [&menus](int, int) { ++menus; };
    fm1().gGrdTag = -1;
    Press(fm1().MOGrid31, 0, 3, StringGrid::MouseButton::Right);
    EXPECT_EQ(fm1().gGrdTag, 31);
    EXPECT_EQ(menus, 0);
    Press(fm1().MOGrid31, ShownModelColumn(), 3, StringGrid::MouseButton::Right);
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(fm1().FrameMg1.Visible());
}

TEST_F(FixturePicker, TheHeaterOfADwellingTypeIsAWaterHeaterOtherRoomsGetAnElectricHeater) {
    OpenApartmentHeaters();
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid36;
    int dwelling = -1, other = -1;
    for (int r = 1; r < g.RowCount() - 1; ++r) {
        const int type = dm1().GetRoomTypeIndex(g.Cells(0, r));
        if (type >= 1 && type <= 6 && dwelling < 0) dwelling = r;
        if ((type < 1 || type > 6) && !g.Cells(0, r).trimmed().isEmpty() && other < 0) other = r;
    }
    ASSERT_GT(dwelling, 0);
    Press(g, 2, dwelling);
    EXPECT_EQ(f.FrameMg6.LabelM1.Caption(), U("給湯機   "));
    EXPECT_EQ(dm1().CDSetNewM.Filter(), Filter(19311, 19344));
    PickByDoubleClick(f.FrameMg6, 19311);
    EXPECT_EQ(g.Cells(2, dwelling), Name(19311));
    if (other > 0) {
        Press(g, 2, other);
        EXPECT_EQ(f.FrameMg6.LabelM1.Caption(), U("温水器   "));
    }
    // The heater's place: a dwelling's may stand in the meter box or outdoors.
    Press(g, 3, dwelling);
    EXPECT_FALSE(f.FrameMg6.Visible());
    EXPECT_EQ(g.ColumnAt(3).comboItems.size(), 3);

    Press(f.MOGrid36_b, 2, 1);
    EXPECT_EQ(f.FrameMg6.LabelM1.Caption(), U("給湯機"));
    EXPECT_EQ(
        dm1().CDSetNewM.Filter(),
        U("((([Code]>=19311) and ([Code]<=19344) and ([cd]>1)) OR (([Code]>=19160) and ([Code]<=19165) and "
          "([cd]>1))) OR ([Code]='10989')"));
}

TEST_F(FixturePicker, AnOfficesToiletFixturesAreOfferedByTheirColumn) {
    CommitSample(1);
    TFm1& f = fm1();
    ASSERT_TRUE(f.PageControl3.UserSelectTab(3));
    const struct {
        int col;
        const char* caption;
        const char* filter;
    } cases[] = {
        {1, "洋風便器  ", "(([Code]>=20351) and ([Code]<=20355) and ([cd]>1)) OR ([Code]='10989')"},
        {9, "ﾊﾝﾄﾞﾄﾞﾗｲﾔ ", "(([Code]>=20381) and ([Code]<=20385) and ([cd]>1)) OR ([Code]='10989')"},
        {13, "散水栓    ",
         "((([Code]>=20281) and ([Code]<=20288) and ([cd]>1)) OR (([Code]>=20303) and ([Code]<=20312) and "
         "([cd]>1))) OR ([Code]='10989')"},
    };
    for (const auto& k : cases) {
        Press(f.MOGrid33, k.col, 1);
        EXPECT_TRUE(f.FrameMg3.Visible()) << k.col;
        EXPECT_FALSE(f.FrameMg3.RadioGrp.Visible());
        EXPECT_EQ(f.FrameMg3.LabelM1.Caption(), U(k.caption));
        EXPECT_EQ(dm1().CDSetNewM.Filter(), U(k.filter));
    }
    PickByDoubleClick(f.FrameMg3, 20282);
    EXPECT_EQ(f.MOGrid33.Cells(13, 1), Name(20282));
    // A count column opens nothing.
    Press(f.MOGrid33, 2, 1);
    EXPECT_FALSE(f.FrameMg3.Visible());
}

// The transfer buttons of the toilet strip: the model goes down into the rows with a count, Alt +
// click puts the last transfer back, and an empty model clears the column after a question.
TEST_F(FixturePicker, TheToiletStripCopiesItsModelIntoTheCountedRowsAndAltUndoes) {
    CommitSample(1);
    TFm1& f = fm1();
    ASSERT_TRUE(f.PageControl3.UserSelectTab(3));
    StringGrid& g = f.MOGrid33;
    StringGrid& strip = f.MOGrid33_b;
    ASSERT_GE(g.RowCount(), 4);
    const struct {
        const char *women, *men, *model;
    } rows[] = {{"0", "2", "old1"}, {"", "", "old2"}, {"1", "", ""}};
    for (int r = 1; r <= 3; ++r) {
        g.SetCells(2, r, U(rows[r - 1].women));
        g.SetCells(3, r, U(rows[r - 1].men));
        g.SetCells(1, r, U(rows[r - 1].model));
    }
    Press(strip, 1, 1);
    PickByDoubleClick(f.FrameMg3, 20352);
    ASSERT_EQ(strip.Cells(1, 1), Name(20352));

    strip.UserClickButton(0, 1);
    EXPECT_EQ(g.Cells(1, 1), Name(20352));
    EXPECT_EQ(g.Cells(1, 2), "old2");
    EXPECT_EQ(g.Cells(1, 3), Name(20352));
    EXPECT_TRUE(services().messages.Shown().empty());

    services().keyboard.SetDown(KeyModifier::Alt, true);
    strip.UserClickButton(0, 1);
    services().keyboard.SetDown(KeyModifier::Alt, false);
    EXPECT_EQ(g.Cells(1, 1), "old1");
    EXPECT_EQ(g.Cells(1, 3), "");
    EXPECT_EQ(g.Cells(3, 1), "2");

    // The urinals' model is empty: the column is cleared only when the user says yes. Answered
    // No, nothing changes, not even what Alt puts back of the transfer before.
    g.SetCells(4, 1, QStringLiteral("u"));
    g.SetCells(5, 1, QStringLiteral("3"));
    strip.SetCells(4, 1, QStringLiteral("m"));
    strip.UserClickButton(3, 1);
    ASSERT_EQ(g.Cells(4, 1), "m");
    strip.SetCells(4, 1, QString());
    services().messages.QueueAnswer(ModalResult::No);
    strip.UserClickButton(3, 1);
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    const MessageRequest& asked = services().messages.Shown().front();
    EXPECT_EQ(asked.text,
              U("『 空白』　の転写です。\r\n　よろしいですか？。\r\n\r\n《1世代アンドゥは、Alt＋クリック》"));
    EXPECT_EQ(asked.icon, MsgIcon::Warning);
    EXPECT_EQ(g.Cells(4, 1), "m");
    services().keyboard.SetDown(KeyModifier::Alt, true);
    strip.UserClickButton(3, 1);
    services().keyboard.SetDown(KeyModifier::Alt, false);
    EXPECT_EQ(g.Cells(4, 1), "u");
    services().messages.QueueAnswer(ModalResult::Yes);
    strip.UserClickButton(3, 1);
    EXPECT_EQ(g.Cells(4, 1), "");
    EXPECT_EQ(g.Cells(5, 1), "");
    services().keyboard.SetDown(KeyModifier::Alt, true);
    strip.UserClickButton(3, 1);
    services().keyboard.SetDown(KeyModifier::Alt, false);
    EXPECT_EQ(g.Cells(4, 1), "u");
    EXPECT_EQ(g.Cells(5, 1), "3");
}

TEST_F(FixturePicker, TheHeaterStripCopiesItsModelIntoTheRowsWithHeaters) {
    OpenApartmentHeaters();
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid36;
    ASSERT_GE(g.RowCount(), 4);
    g.SetCells(1, 1, QStringLiteral("3"));
    g.SetCells(2, 1, QStringLiteral("old"));
    g.SetCells(1, 2, QStringLiteral("0"));
    g.SetCells(2, 2, QStringLiteral("keep"));
    const QString total = g.Cells(2, g.RowCount() - 1);
    f.MOGrid36_b.SetCells(2, 1, Name(19312));
    f.MOGrid36_b.UserClickButton(1, 1);
    EXPECT_EQ(g.Cells(2, 1), Name(19312));
    EXPECT_EQ(g.Cells(2, 2), "keep");
    EXPECT_EQ(g.Cells(2, g.RowCount() - 1), total);
    services().keyboard.SetDown(KeyModifier::Alt, true);
    f.MOGrid36_b.UserClickButton(1, 1);
    services().keyboard.SetDown(KeyModifier::Alt, false);
    EXPECT_EQ(g.Cells(2, 1), "old");
}

} // namespace
