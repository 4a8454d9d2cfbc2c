#include "support/ProgramFixture.h"
#include "support/ReadOnlyFolder.h"

namespace {

// The outline page of the apartment sample, the window activated.
class Outline : public StartedProgramFixture {
protected:
    StringGrid& grid() { return fm1().tmsCGrid0; }
    QString cell(int row) { return grid().Cells(1, row); }
    // Types a value into the value column of a row, as the user does.
    bool type(int row, const QString& text) { return grid().UserEditCell(1, row, text); }
};

TEST_F(Outline, EachCheckedRowKeepsTheUserInItUntilTheValueFits) {
    struct Case {
        int row;
        const char* value;
        bool ok;
    } cases[] = {
        {6, "10", false},   {6, "10.5", true}, {6, "99998", true}, {6, "99999", false}, {7, "0", false},
        {7, "1", true},     {7, "98", true},   {7, "99", false},   {8, "0", true},      {8, "1", true},
        {8, "2", false},    {9, "10", false},  {9, "11", true},    {10, "2", false},    {10, "3", true},
        {10, "999", false}, {11, "3", true},   {11, "998", true},  {12, "1", false},    {12, "2", true},
        {12, "300", false}, {3, "", true},     {14, "0", true},
    };
    for (const Case& c : cases) {
        fm1().gExitFlg = true;
        grid().SetCurrentCell(1, c.row);
        type(c.row, QString::fromUtf8(c.value));
        EXPECT_EQ(fm1().gExitFlg, c.ok) << "row " << c.row << " value " << c.value;
        // While a value is out of range no other cell can be selected.
        const bool moved = grid().SetCurrentCell(1, c.row == 3 ? 4 : 3);
        EXPECT_EQ(moved, c.ok) << "row " << c.row;
    }
}

TEST_F(Outline, TheFloorAreaAndStoreysDeriveTheirRows) {
    type(7, "10");
    type(6, "5000");
    // Site area: Ceil(5000 / 10 / 0.4) = 1250 to hundreds; the label shows the area.
    EXPECT_EQ(cell(9), "1300");
    EXPECT_EQ(fm1().Label227.Caption(), "5,000.00");
    EXPECT_FALSE(cell(10).isEmpty());
    EXPECT_FALSE(cell(14).isEmpty());
    // A failed check writes nothing.
    type(7, "0");
    EXPECT_EQ(cell(9), "1300");
    EXPECT_EQ(fm1().Label229.Caption(), "10");
    // Apartment houses of 24 storeys are core buildings; 23 storeys go back to the first type.
    type(7, "24");
    EXPECT_TRUE(fm1().RBtn_4.Checked());
    EXPECT_EQ(fm1().gKentyp, 4);
    type(7, "23");
    EXPECT_TRUE(fm1().RBtn_1.Checked());
    EXPECT_EQ(fm1().Label229.Caption(), "23");
}

TEST_F(Outline, ParkingDecidesTheFoamWorkItem) {
    fm1().MOGrid30.SetCells(1, 14, "N");
    type(16, "10");
    ASSERT_TRUE(grid().UserSelectCombo(1, 15, 3));
    EXPECT_EQ(grid().Cells(2, 15), "3");
    EXPECT_EQ(fm1().MOGrid30.Cells(1, 14), "Y");
    type(16, "9");
    EXPECT_EQ(fm1().MOGrid30.Cells(1, 14), "N");
    type(16, "12");
    EXPECT_EQ(fm1().MOGrid30.Cells(1, 14), "Y");
    ASSERT_TRUE(grid().UserSelectCombo(1, 15, 1)); // outdoor parking needs no foam
    EXPECT_EQ(fm1().MOGrid30.Cells(1, 14), "N");
}

TEST_F(Outline, ChoiceListsHoldExactlyTheirRowsEntries) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid().RequestEditor(1, 18).items.size(), 6);
    EXPECT_EQ(grid().RequestEditor(1, 5).items,
              (QStringList{"RC", "SRC", "S", "W", QString::fromUtf8("S(耐火)")}));
    EXPECT_EQ(grid().RequestEditor(1, 7).kind, edPositiveNumeric);
    EXPECT_EQ(grid().RequestEditor(1, 7).editLength, 2);
    EXPECT_EQ(grid().RequestEditor(1, 6).kind, edFloat);
}

TEST_F(Outline, AnotherBuildingUseAsksForTheRestart) {
    services().messages.Clear();
    const QString use = grid().Cells(1, 1), code = grid().Cells(2, 1);
    ASSERT_TRUE(grid().UserSelectCombo(1, 1, 0)); // the current use: nothing asked, nothing changed
    EXPECT_TRUE(services().messages.Shown().empty());
    EXPECT_EQ(grid().Cells(1, 1), use);
    EXPECT_EQ(grid().Cells(2, 1), code);
    services().messages.QueueAnswer(ModalResult::No);
    grid().UserSelectCombo(1, 1, 1);
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    EXPECT_TRUE(services().messages.Texts().first().contains(QString::fromUtf8("再起動します")));
    // Declined, the row shows the use it showed.
    EXPECT_EQ(grid().Cells(1, 1), use);
    EXPECT_EQ(grid().Cells(2, 1), code);
    EXPECT_EQ(fm1().gYotoIdx, 0);
    EXPECT_TRUE(services().application.terminated.empty());
    services().messages.QueueAnswer(ModalResult::Yes);
    grid().UserSelectCombo(1, 1, 1);
    EXPECT_EQ(services().application.terminated, std::vector<int>{0});
    ASSERT_EQ(services().shell.StartedPrograms().size(), 1u);
}

// The new instance would read the old use from an ini that could not be written, and ask again:
// the restart is dropped and the outline keeps its use.
TEST_F(Outline, ARestartThatTheIniCannotTakeKeepsTheUse) {
    services().messages.Clear();
    const QString use = grid().Cells(1, 1), code = grid().Cells(2, 1);
    {
        const ReadOnlyFolder locked(folder().path());
        if (!locked.Effective()) GTEST_SKIP() << "this machine lets a read-only folder be written";
        services().messages.QueueAnswer(ModalResult::Yes);
        grid().UserSelectCombo(1, 1, 1);
    }
    EXPECT_TRUE(services().application.terminated.empty());
    EXPECT_TRUE(services().shell.StartedPrograms().empty());
    ASSERT_EQ(services().messages.Shown().size(), 2u);
    EXPECT_TRUE(
        services().messages.Texts()[1].startsWith(QString::fromUtf8("設定ファイルを保存できませんでした")));
    EXPECT_EQ(grid().Cells(1, 1), use); // as when the restart is declined
    EXPECT_EQ(grid().Cells(2, 1), code);
    EXPECT_EQ(fm1().gYotoIdx, 0);
    EXPECT_EQ(fm1().Panel_yoto.Tag(), 0);
}

TEST_F(Outline, LeavingTheGridCopiesTheOutline) {
    type(6, "4321.6");
    ASSERT_TRUE(grid().UserSelectCombo(1, 4, 1));
    grid().SetFocus();
    grid().UserLeave();
    EXPECT_EQ(fm1().gEt_HoMen, 4322);
    EXPECT_EQ(fm1().gKanrei, 1);
    EXPECT_EQ(fm1().DwellingPersonsBase, 4.0);
    EXPECT_EQ(fm1().RBtn_cold.ItemIndex(), 1);
    EXPECT_EQ(fm1().gEt_kaiSo, fm1().gEt_Ukai + fm1().gEt_Gkai);
}

class OutlineBeforeActivation : public StartedProgramFixture {
protected:
    OutlineBeforeActivation() : StartedProgramFixture(false) {}
};

TEST_F(OutlineBeforeActivation, FillingTheGridRaisesNoFlag) {
    // Shown and filled, but not yet activated (the program's start stops short of it).
    fm1().FormCreate();
    fm1().FormShow();
    fm1().kFlgMd = false;
    fm1().tmsCGrid0.UserEditCell(1, 7, "0");
    EXPECT_FALSE(fm1().kFlgMd);
    EXPECT_TRUE(fm1().gExitFlg);
    fm1().FormActivate();
    fm1().tmsCGrid0.UserEditCell(1, 7, "0");
    EXPECT_TRUE(fm1().kFlgMd);
    EXPECT_FALSE(fm1().gExitFlg);
}

} // namespace
