// The header captions edited in place, the service-entrance pictures and the hidden debug mode.
#include "building/BuildingModel.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from the started program that the base fixture provides, so a test that needs
// filled grids has to call CommitAreas first.
class HeaderAndDebug : public StartedProgramFixture {
protected:
    // Reads column 2 of the given tmsC511 row as an integer. The tests compare this number rather
    // than the cell's displayed text.
    int Choice(int row) { return dm1().GetCellInt(fm1().tmsC511, row, 2); }
    // Leaving the area page gives the specification grids their rows and choices.
    void CommitAreas() {
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
    }
};

TEST_F(HeaderAndDebug, ACaptionLabelTakesTheTextOfTheOpenEditor) {
    TFm1& f = fm1();
    f.Label2.UserDblClick();
    // Fatal on failure, because the following lines dereference the editor.
    ASSERT_NE(f.InlineEditor, nullptr);
    EXPECT_EQ(f.InlineEditorLabel, &f.Label2);
    EXPECT_EQ(f.InlineEditor->Text(), f.Label2.Caption());
    f.InlineEditor->UserEditText(QStringLiteral("新しい物件"));
    // Label3 is the caption of the value in Label2. Its double-click writes the editor's text into
    // Label2 and closes the editor, which is why the pointer is null again afterwards.
    f.Label3.UserDblClick();
    EXPECT_EQ(f.Label2.Caption(), QStringLiteral("新しい物件"));
    EXPECT_EQ(f.InlineEditor, nullptr);

    // Opening another value's editor replaces the open one; its caption label writes into it.
    f.Label227.UserDblClick();
    // Label227's editor is still open here, so InlineEditorLabel has to move to Label229.
    // Otherwise "12" would end up in the wrong label.
    f.Label229.UserDblClick();
    EXPECT_EQ(f.InlineEditorLabel, &f.Label229);
    f.InlineEditor->UserEditText(QStringLiteral("12"));
    f.Label228.UserDblClick();
    EXPECT_EQ(f.Label229.Caption(), QStringLiteral("12"));
}

TEST_F(HeaderAndDebug, LabelsThatOpenOrTakeNothing) {
    TFm1& f = fm1();
    const QString name = f.Label2.Caption();
    f.Label_ko.UserDblClick();
    EXPECT_EQ(f.InlineEditor, nullptr);
    f.Label3.UserDblClick(); // no editor open: nothing changes
    EXPECT_EQ(f.Label2.Caption(), name);
    f.Label2.UserDblClick();
    f.InlineEditor->UserEditText(QStringLiteral("x"));
    // The typed "x" is dropped, not written: Label2 still shows the name read at the start.
    f.Label96.UserDblClick(); // only closes the editor
    EXPECT_EQ(f.InlineEditor, nullptr);
    EXPECT_EQ(f.Label2.Caption(), name);
}

TEST_F(HeaderAndDebug, ApartmentPicturesChooseTheirServiceEntrance) {
    CommitAreas();
    TFm1& f = fm1();
    // Each case gives the numbers expected in rows 5, 7 and 8 after one double-click. The cases
    // share one grid, so their order matters: Image51_1 leaves 1 in rows 7 and 8, and Image51_2
    // must bring both back to 0.
    const struct {
        Image* picture;
        int type, row7, row8;
    } cases[] = {{&f.Image51_1, 1, 1, 1},
                 {&f.Image51_2, 2, 0, 0},
                 {&f.Image51_3, 0, 0, 0},
                 {&f.Image51_5, 6, 0, 0},
                 {&f.Image51_6, 8, 1, 0}};
    for (const auto& c : cases) {
        c.picture->UserDblClick();
        EXPECT_EQ(Choice(5), c.type) << c.picture->Name().toStdString();
        EXPECT_EQ(Choice(7), c.row7) << c.picture->Name().toStdString();
        EXPECT_EQ(Choice(8), c.row8) << c.picture->Name().toStdString();
    }
    EXPECT_EQ(f.Panel40.Tag(), -1);
}

TEST_F(HeaderAndDebug, OfficePicturesOnlyResetTheServiceEntrance) {
    // The sample is chosen before the commit, so that the grids are filled for this building.
    SetSampleBuken(fm1(), 1);
    CommitAreas();
    dm1().SetCellCode(fm1().tmsC511, 5, 1, 2);
    // Taken just before the double-click, so the check needs no fixed number: row 7 must merely
    // stay as it was while row 5 goes to 0.
    const int row7 = Choice(7);
    fm1().Image51_1.UserDblClick();
    EXPECT_EQ(Choice(5), 0);
    EXPECT_EQ(Choice(7), row7);
}

TEST_F(HeaderAndDebug, TheDebugModeOpensOnlyToAltCtrlRightDoubleClick) {
    TFm1& f = fm1();
    services().messages.Clear();
    const std::initializer_list<Component*> hidden{&f.Memo1,      &f.Memo2,     &f.ShineBtn8,  &f.SaNumEdit1,
                                                   &f.SaNumEdit2, &f.ShineBtn7, &f.ShineBtn10, &f.ShineBtnZ};
    for (Component* c : hidden)
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    // Three near misses, each failing one condition: Alt is missing, the press is not a double
    // one, the button is the left one.
    f.ImageQX_vam.UserMouseDown(Qt::RightButton, Qt::ControlModifier, true);
    f.ImageQX_vam.UserMouseDown(Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, false);
    f.ImageQX_vam.UserMouseDown(Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, true);
    EXPECT_TRUE(services().messages.Shown().empty());
    EXPECT_FALSE(f.Memo1.Visible());

    // With the areas committed the dwelling types are known, and the memo lists them.
    CommitAreas();
    // Cleared again after the commit, so that the exact comparison below sees only what the press
    // itself shows.
    services().messages.Clear();
    f.ImageQX_vam.UserMouseDown(Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, true);
    EXPECT_EQ(services().messages.Texts(), QStringList{QStringLiteral("デバッグモード設定中！！")});
    EXPECT_TRUE(f.Memo1.Text().contains(QStringLiteral("  JuA[i=")))
        << f.Memo1.Text().left(200).toStdString();
    for (Component* c : hidden)
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    EXPECT_EQ(f.SaNumEdit1.Text(), QStringLiteral("10"));
    EXPECT_EQ(f.SaNumEdit2.Text(), QStringLiteral("11"));
}

TEST_F(HeaderAndDebug, TheTestButtons) {
    TFm1& f = fm1();
    services().messages.Clear();
    f.Memo1.AddLine(QStringLiteral("old"));
    // Queued before the click, because the first message offers three buttons and is answered
    // while the click is still running.
    services().messages.QueueAnswer(ModalResult::OK);
    f.ShineBtn7.Click();
    EXPECT_TRUE(f.Memo1.Lines().isEmpty());
    EXPECT_EQ(services().messages.Texts(), (QStringList{QStringLiteral("Bbbb2"), QStringLiteral("tmpB=1")}));
    EXPECT_EQ(services().messages.Shown().front().buttons.size(), 3);

    CommitAreas();
    // Texts are placed in two grids before the clearing button is pressed. The one in tmsC578 must
    // survive, the one in tmsCGridMu must not.
    f.tmsC578.SetCells(0, 1, QStringLiteral("kept"));
    f.FrameMu304.tmsCGridMu.SetCells(4, 1, QStringLiteral("line"));
    // Without text here beforehand, the empty cell expected after the click would prove nothing.
    ASSERT_FALSE(f.tmsC511.Cells(0, 5).isEmpty());
    f.ShineBtn10.Click();
    EXPECT_EQ(f.MOGrid1.RowCount(), 2);
    EXPECT_EQ(f.MOGrid1.Cells(0, 0), QString());
    EXPECT_EQ(f.tmsC511.Cells(0, 5), QString());
    EXPECT_EQ(f.FrameMu304.tmsCGridMu.Cells(4, 1), QString());
    EXPECT_EQ(f.tmsC578.Cells(0, 1), QStringLiteral("kept"));
}

} // namespace
