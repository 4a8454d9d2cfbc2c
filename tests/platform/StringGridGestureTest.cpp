/*
 * Drives the grid the way a user does, by typing, clicking, pressing keys and resizing, and checks
 * which handlers run, in what order, and what they can change or refuse. The logged fixture
 * installs handlers that write to one shared log, so a test compares the whole sequence; a flag
 * makes its selection handler refuse. The other tests use a bare grid with handlers of their own.
 * The last part checks how settings and events combine into the look of a cell.
 */
#include "platform/StringGrid.h"

#include "GridTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A grid that writes every event into a log, in the order the events run.
class LoggedGrid : public ::testing::Test {
protected:
    void SetUp() override {
        g.SetRowCount(6);
        g.OnEnter = [this] { log << "enter"; };
        g.OnSelectCell = [this](int c, int r, bool& ok) {
            log << QString("select %1,%2").arg(c).arg(r);
            // Can add a refusal but never lifts one that was already made.
            ok = ok && !refuseSelect;
        };
        g.OnCellChanging = [this](int oc, int orow, int c, int r, bool&) {
            log << QString("changing %1,%2>%3,%4").arg(oc).arg(orow).arg(c).arg(r);
        };
        g.OnCanEditCell = [this](int c, int r, bool&) { log << QString("canEdit %1,%2").arg(c).arg(r); };
        g.OnGetEditorType = [this](int c, int r, TEditorType&) {
            log << QString("editor %1,%2").arg(c).arg(r);
        };
        // Logs the cell's text beside the passed value, which shows whether the typed text is
        // already in the cell when the handler runs.
        g.OnCellValidate = [this](int c, int r, QString& value, bool&) {
            log << QString("validate %1,%2 cell=%3 value=%4").arg(c).arg(r).arg(g.Cells(c, r), value);
        };
        g.OnComboChange = [this](int c, int r, int i, const QString& t) {
            log << QString("combo %1,%2 #%3 %4 cell=%5").arg(c).arg(r).arg(i).arg(t, g.Cells(c, r));
        };
        g.OnClickCell = [this](int c, int r) { log << QString("click %1,%2").arg(c).arg(r); };
    }

    StringGrid g{"tmsC345", 345};
    QStringList log;
    bool refuseSelect = false;
};

TEST_F(LoggedGrid, TypedTextLandsBeforeTheValidationSeesIt) {
    // Cell 1,1 is current at first, so the edit passes through focus, selection and the change of
    // current cell before permission and editor kind are asked for.
    EXPECT_TRUE(g.UserEditCell(2, 3, "abc"));
    EXPECT_EQ(log, QStringList({"enter", "select 2,3", "changing 1,1>2,3", "canEdit 2,3", "editor 2,3",
                                "validate 2,3 cell=abc value=abc"}));
    EXPECT_EQ(g.Cells(2, 3), "abc");
    EXPECT_EQ(std::make_pair(g.Col(), g.Row()), std::make_pair(2, 3));
    EXPECT_TRUE(g.Focused());
}

TEST_F(LoggedGrid, TheValidationCanChangeOrRefuseTheValue) {
    g.SetCells(2, 2, "old");
    g.OnCellValidate = [](int, int, QString& value, bool& valid) {
        if (value == "bad")
            valid = false;
        else
            value = value.toUpper();
    };
    EXPECT_TRUE(g.UserEditCell(2, 2, "new"));
    EXPECT_EQ(g.Cells(2, 2), "NEW");
    // The typed text is already in the cell when it is refused, so the grid has to put the earlier
    // NEW back.
    EXPECT_FALSE(g.UserEditCell(2, 2, "bad"));
    EXPECT_EQ(g.Cells(2, 2), "NEW");
}

TEST_F(LoggedGrid, CellsThatTakeNoTyping) {
    g.SetCellReadOnly(1, 2, true);
    g.SetColumnReadOnly(3, true);
    g.SetColumnEditor(4, edNone);
    g.SetColumnEditor(2, edComboList);
    // Says yes outside column 1 and keeps the proposed answer in it. The cells in columns 0, 2, 3
    // and 4 must refuse typing despite that yes.
    g.OnCanEditCell = [](int c, int, bool& ok) { ok = c != 1 || ok; };
    struct Case {
        int col, row;
        const char* why;
    } cases[] = {{0, 2, "fixed column"},     {1, 0, "fixed row"}, {1, 2, "read-only cell"},
                 {3, 2, "read-only column"}, {4, 2, "no editor"}, {2, 2, "choice-only list"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(g.UserEditCell(c.col, c.row, "x")) << c.why;
        EXPECT_EQ(g.Cells(c.col, c.row), "") << c.why;
    }
    g.OnCanEditCell = [](int, int, bool& ok) { ok = false; };
    EXPECT_FALSE(g.UserEditCell(1, 3, "x")) << "refused by the owner";
    g.OnCanEditCell = nullptr;
    refuseSelect = true;
    EXPECT_FALSE(g.UserEditCell(1, 4, "x")) << "the cell could not become current";
    // Reset so that the last refusal comes from the disabled grid alone.
    refuseSelect = false;
    g.SetEnabled(false);
    EXPECT_FALSE(g.UserEditCell(1, 4, "x")) << "disabled grid";
    EXPECT_EQ(g.Cells(1, 3) + g.Cells(1, 4), "");
}

// Characters the editor kind does not take are dropped and the edit still succeeds: 12a-3 becomes
// 123, and the spin edit keeps the minus sign in front but not the one at the end. A length of 0
// sets no limit. Otherwise a digit counts one and a Japanese character two, so 配管工事 in length 4
// keeps two characters, and 配管 in length 3 keeps one because half a character does not fit.
TEST(StringGridEditor, KeepsWhatTheEditorKindLetsTheUserType) {
    struct Case {
        TEditorType kind;
        int length;
        const char* typed;
        const char* kept;
    } cases[] = {
        {edPositiveNumeric, 0, "12a-3", "123"},
        {edSpinEdit, 0, "-5x-", "-5"},
        {edFloat, 0, "1.5kg", "1.5"},
        {edNormal, 4, "配管工事", "配管"},
        {edNormal, 3, "配管", "配"},
        {edComboEdit, 0, "2.2kw", "2.2kw"},
        {edPositiveNumeric, 3, "12345", "123"},
    };
    for (const auto& c : cases) {
        StringGrid g;
        g.SetColumnEditor(1, c.kind);
        g.SetColumnEditLength(1, c.length);
        EXPECT_TRUE(g.UserEditCell(1, 1, U(c.typed))) << c.typed;
        EXPECT_EQ(g.Cells(1, 1), U(c.kept)) << c.typed;
    }
}

// A request empties the in-place list, asks the owner, and after that reads the column's flag and
// items, so changes made inside the handler already count for the same request.
TEST(StringGridEditor, TheOwnerRefillsTheInPlaceListForEveryRequest) {
    StringGrid g;
    g.SetColumnEditor(1, edComboList);
    g.SetColumnComboItems(1, {"0", "1", "2", "3"});
    g.SetColumnSpin(2, 0, 200, 5);
    g.SetColumnEditor(2, edSpinEdit);
    g.SetColumnReadOnly(1, true);

    // Without a handler: the column's kind and design-time items; the read-only column gets nothing.
    StringGrid::EditorRequest e = g.RequestEditor(1, 1);
    EXPECT_FALSE(e.editable);
    EXPECT_EQ(e.items, QStringList({"0", "1", "2", "3"}));

    QStringList seenAtRequest;
    g.OnGetEditorType = [&](int col, int row, TEditorType& kind) {
        // A list left over from the request before would show here: after row 2 it would still
        // hold 0.4 and 0.75.
        seenAtRequest = g.EditorItems();
        g.SetColumnReadOnly(1, false); // the owner's handler resets these on every request
        g.SetColumnComboItems(1, {});
        if (col == 1 && row == 2) {
            kind = edComboEdit;
            g.AddEditorItem("0.4");
            g.AddEditorItem("0.75");
        }
    };
    e = g.RequestEditor(1, 2);
    EXPECT_TRUE(e.editable) << "the read-only flag is judged after the owner's answer";
    EXPECT_EQ(e.kind, edComboEdit);
    EXPECT_EQ(e.items, QStringList({"0.4", "0.75"}));
    e = g.RequestEditor(1, 3);
    EXPECT_TRUE(seenAtRequest.isEmpty()) << "the list is emptied before the owner is asked";
    EXPECT_EQ(e.kind, edComboList);
    EXPECT_TRUE(e.items.isEmpty()) << "design-time items emptied by the owner never show";
    e = g.RequestEditor(2, 1);
    EXPECT_EQ(std::make_tuple(e.kind, e.spinMin, e.spinMax, e.spinStep),
              std::make_tuple(edSpinEdit, 0, 200, 5));
    bool asked = false;
    g.OnGetEditorType = [&](int, int, TEditorType&) { asked = true; };
    EXPECT_FALSE(g.RequestEditor(0, 1).editable);
    EXPECT_FALSE(asked) << "fixed cells raise no request";
}

TEST_F(LoggedGrid, PickingAChoiceRunsTheComboEventThenTheValidation) {
    g.SetColumnEditor(1, edComboList);
    g.SetColumnComboItems(1, {U("直結"), U("増圧")});
    EXPECT_TRUE(g.UserSelectCombo(1, 2, 1));
    // The first five entries are the focus, selection and editor steps already checked for typing.
    EXPECT_EQ(log.mid(5),
              QStringList({U("combo 1,2 #1 増圧 cell=増圧"), U("validate 1,2 cell=増圧 value=増圧")}));
    EXPECT_FALSE(g.UserSelectCombo(1, 2, 2)) << "no such item";
    EXPECT_FALSE(g.UserSelectCombo(2, 2, 0)) << "a plain text cell has no choices";
    g.OnCellValidate = [](int, int, QString&, bool& valid) { valid = false; };
    // The refused choice is in the cell before the validation runs, so the earlier one must
    // return.
    EXPECT_FALSE(g.UserSelectCombo(1, 2, 0));
    EXPECT_EQ(g.Cells(1, 2), U("増圧"));
}

TEST(StringGridGestures, CheckBoxesAndButtons) {
    StringGrid g;
    // One list for both handlers, so the order between them is checked too. The check box entry
    // reads the cell, which must already hold Y or N when the event runs.
    std::vector<std::pair<QString, bool>> events;
    g.OnCheckBoxClick = [&](int, int, bool checked) { events.push_back({g.Cells(1, 1), checked}); };
    g.OnButtonClick = [&](int c, int r) { events.push_back({QString("button %1,%2").arg(c).arg(r), true}); };
    g.AddCheckBox(1, 1, false);
    g.AddButton(2, 1, 34, 26, U("↑"));
    g.UserClickCheckBox(1, 1);
    g.UserClickCheckBox(1, 1);
    g.UserClickCheckBox(1, 2); // no check box there
    g.UserClickButton(2, 1);
    g.UserClickButton(2, 2); // no button there
    const std::vector<std::pair<QString, bool>> expected{{"Y", true}, {"N", false}, {"button 2,1", true}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(g.CellAt(2, 1).buttonCaption, U("↑"));
}

// A click refused in column 4 leaves neither a select nor a click entry. A refused selection is
// different: the click event still runs, but no changing event does and the current cell stays at
// 3,2.
TEST_F(LoggedGrid, ClicksMoveTheCurrentCellUnlessRefused) {
    g.OnCanClickCell = [](int c, int, bool& allow) { allow = c != 4; };
    g.UserClickCell(4, 2);
    g.UserClickCell(2, 0); // a header: clicked, not current
    g.UserClickCell(3, 2);
    refuseSelect = true;
    g.UserClickCell(2, 4);
    EXPECT_EQ(log, QStringList({"enter", "click 2,0", "select 3,2", "changing 1,1>3,2", "click 3,2",
                                "select 2,4", "click 2,4"}));
    EXPECT_EQ(std::make_pair(g.Col(), g.Row()), std::make_pair(3, 2));
}

TEST(StringGridGestures, MouseCoordinatesFollowTheShownColumnsAndRows) {
    StringGrid g;
    g.SetDefaultColWidth(40);
    g.SetDefaultRowHeight(20);
    g.SetColWidth(2, 0);
    g.SetRowHeight(2, 0);
    // A shown column takes its width plus one pixel for the grid line, a hidden one takes nothing.
    // Column 0 covers x 0 to 40, column 1 covers 41 to 81, and column 3 starts at 82 because
    // column 2 has width 0. Rows work alike with 21 pixels each. A point outside the cells gives
    // -1 for both indexes, even if one coordinate alone would hit.
    struct Case {
        int x, y, col, row;
    } cases[] = {{0, 0, 0, 0},   {40, 20, 0, 0},   {41, 21, 1, 1},  {82, 42, 3, 3},
                 {29, 45, 0, 3}, {205, 5, -1, -1}, {-1, 5, -1, -1}, {5, 200, -1, -1}};
    for (const auto& c : cases) {
        int col = 9, row = 9;
        EXPECT_EQ(g.MouseToCell(c.x, c.y, col, row), c.col >= 0) << c.x << "," << c.y;
        EXPECT_EQ(std::make_pair(col, row), std::make_pair(c.col, c.row)) << c.x << "," << c.y;
    }
    EXPECT_EQ(g.CellRect(3, 3), QRect(82, 42, 40, 20));
    EXPECT_TRUE(g.CellRect(2, 1).isNull());
    int topLeft = 0;
    g.OnTopLeftChanged = [&] { ++topLeft; };
    // Column 0 and row 0 take 41 and 21 pixels, so the cell that scrolls next to them starts at
    // 41,21.
    g.SetTopLeft(3, 3);
    EXPECT_EQ(topLeft, 1);
    EXPECT_EQ(g.CellRect(3, 3), QRect(41, 21, 40, 20)) << "scrolled next to the fixed column and row";
    EXPECT_TRUE(g.CellRect(1, 1).isNull()) << "scrolled away";
    std::vector<int> pressed;
    g.OnMouseDown = [&](StringGrid::MouseButton b, StringGrid::ShiftState s, int x, int y) {
        pressed = {int(b), int(s), x, y};
    };
    g.UserMouseDown(StringGrid::MouseButton::Right, StringGrid::ssShift, 29, 45);
    EXPECT_EQ(pressed,
              std::vector<int>({int(StringGrid::MouseButton::Right), int(StringGrid::ssShift), 29, 45}));
}

TEST(StringGridGestures, KeysMoveToTheNextCellThatCanBeCurrent) {
    StringGrid g;
    g.SetRowCount(7);
    g.SetRowHeight(2, 0);
    g.SetRowSelectable(3, false);
    // Row 2 is hidden and row 3 cannot be selected, so one Down goes from row 1 to row 4, and Up
    // goes back the same way.
    g.UserKeyDown(Qt::Key_Down, 0);
    EXPECT_EQ(g.Row(), 4);
    g.UserKeyDown(Qt::Key_Up, 0);
    EXPECT_EQ(g.Row(), 1);
    g.UserKeyDown(Qt::Key_Up, 0); // row 0 is fixed
    EXPECT_EQ(g.Row(), 1);
    g.OnKeyDown = [](int& key, StringGrid::ShiftState) { key = 0; };
    g.UserKeyDown(Qt::Key_Down, 0);
    EXPECT_EQ(g.Row(), 1) << "swallowed";
    // Enter moves on instead of editing: the handler swallows it and sends a Down key.
    g.OnKeyDown = nullptr;
    // The Down key is sent from inside the press handler, so the current cell has moved by the
    // time UserKeyPress returns the emptied character.
    g.OnKeyPress = [&](QChar& key) {
        if (key == QLatin1Char('\r')) {
            key = QChar();
            g.UserKeyDown(Qt::Key_Down, 0);
        }
    };
    EXPECT_EQ(g.UserKeyPress(QLatin1Char('\r')), QChar());
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.UserKeyPress(QLatin1Char('a')), QLatin1Char('a'));

    // Tab walks along the rows over the cells that cannot be current, Shift+Tab walks back;
    // Alt+Down stays on the cell (it drops the cell's list down).
    g.SetColWidth(3, 0);
    // Each key starts where the one before ended, first at 1,4, so the order matters. Column 3 is
    // hidden: Tab goes from column 2 to 4, then to column 1 of row 5, since column 0 is fixed. On
    // the last cell, 4,6, Tab stays.
    const struct {
        int key;
        StringGrid::ShiftState shift;
        int col, row;
    } keys[] = {{Qt::Key_Tab, 0, 2, 4},
                {Qt::Key_Tab, 0, 4, 4},
                {Qt::Key_Tab, 0, 1, 5},
                {Qt::Key_Backtab, 0, 4, 4},
                {Qt::Key_Tab, StringGrid::ssShift, 2, 4},
                {Qt::Key_Down, StringGrid::ssAlt, 2, 4},
                {Qt::Key_Down, 0, 2, 5},
                {Qt::Key_Down, 0, 2, 6},
                {Qt::Key_Right, 0, 4, 6},
                {Qt::Key_Tab, 0, 4, 6}};
    for (const auto& k : keys) {
        g.UserKeyDown(k.key, k.shift);
        EXPECT_EQ(std::make_pair(g.Col(), g.Row()), std::make_pair(k.col, k.row)) << k.key << " " << k.shift;
    }
}

TEST(StringGridGestures, ARowSwitchedOffForSelectionGivesUpTheCurrentCell) {
    StringGrid g;
    g.SetRowCount(6);
    g.SetCurrentCell(2, 3);
    // With row 4 hidden, the search below row 3 ends at row 5. Once row 5 is switched off too, it
    // turns upward past 4 and 3 to row 2.
    g.SetRowHeight(4, 0);
    g.SetRowSelectable(3, false);
    EXPECT_EQ(g.Row(), 5);
    g.SetRowSelectable(5, false);
    EXPECT_EQ(g.Row(), 2) << "none below: the next one above";
    EXPECT_FALSE(g.SetCurrentCell(2, 3));
}

TEST(StringGridGestures, FocusAndLeaving) {
    StringGrid g;
    int enter = 0, exit = 0;
    g.OnEnter = [&] { ++enter; };
    g.OnExit = [&] { ++exit; };
    // A hidden grid takes no focus. Repeated calls of SetFocus and UserLeave raise no second
    // event, so both counts end at 1.
    g.SetVisible(false);
    g.SetFocus();
    EXPECT_FALSE(g.Focused());
    g.SetVisible(true);
    g.SetFocus();
    g.SetFocus();
    g.UserLeave();
    g.UserLeave();
    EXPECT_EQ(std::make_pair(enter, exit), std::make_pair(1, 1));
}

TEST(StringGridGestures, ResizingAColumnLetsTheOwnerFollow) {
    StringGrid g, twin;
    // The width comes by reference and the grid uses what the handler leaves in it: 12 is raised
    // to 20 here, and the twin gets the same figure.
    g.OnUpdateColumnSize = [&](int col, int& width) {
        width = std::max(width, 20);
        twin.SetColWidth(col, width);
    };
    g.UserResizeColumn(2, 12);
    EXPECT_EQ(g.ColWidth(2), 20);
    EXPECT_EQ(twin.ColWidth(2), 20);
}

TEST(StringGridLook, SettingsThenTheColourEventsDecide) {
    StringGrid g;
    g.SetColumnColor(2, Qt::yellow);
    g.SetColumnFontColor(2, Qt::blue);
    g.SetColumnHeaderFontColor(2, QColor(0x00, 0x40, 0x80));
    g.SetColumnHeaderAlignment(2, Qt::AlignHCenter);
    g.SetColumnAlignment(2, Qt::AlignRight);
    // A cell's own colour wins over its column's, so row 3 is light gray while row 1 keeps the
    // column's yellow.
    g.SetCellColor(2, 3, Qt::lightGray);
    g.SetCellFontStyle(2, 3, StringGrid::fsBold);
    StringGrid::CellLook header = g.Look(2, 0), plain = g.Look(2, 1), own = g.Look(2, 3);
    EXPECT_TRUE(header.fixed);
    EXPECT_EQ(header.fontColor, QColor(0x00, 0x40, 0x80));
    EXPECT_EQ(header.alignment, Qt::AlignHCenter);
    EXPECT_EQ(plain.brush, QColor(Qt::yellow));
    EXPECT_EQ(plain.fontColor, QColor(Qt::blue));
    EXPECT_EQ(plain.alignment, Qt::AlignRight);
    EXPECT_EQ(own.brush, QColor(Qt::lightGray));
    EXPECT_EQ(own.fontStyle, StringGrid::fsBold);
    // Events come after the settings: in row 3 this gray replaces the column's blue font, while
    // row 1, not divisible by 3, is passed over.
    g.OnGetCellColor = [](int, int row, QColor&, QColor& font, StringGrid::FontStyles&) {
        if (row % 3 == 0) font = Qt::gray;
    };
    g.OnGetCellBorder = [](int, int row, StringGrid::CellBorders& b) {
        b.bottom = {row % 3 == 0, Qt::gray, 2};
    };
    own = g.Look(2, 3);
    EXPECT_EQ(own.fontColor, QColor(Qt::gray));
    EXPECT_TRUE(own.borders.bottom.shown);
    EXPECT_EQ(own.borders.bottom.width, 2);
    EXPECT_FALSE(g.Look(2, 1).borders.bottom.shown);
}

} // namespace
