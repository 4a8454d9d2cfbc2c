// The HVAC page's grid handlers driven as the user drives them: a press on a grid or its strip, a
// typed count, a transfer button with its undo and its question, a choice in a list, a click on
// the settings; and the floor count of the air conditioners that the trunk lines and the power
// wiring read.
#include "trades/sanitary/SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

class HvacGridHandlers : public SanitarySampleFixture {
protected:
    // A routine of the page that this build does not carry yet stops the handler with its message;
    // what the handler did before it stays, and the tests look at that.
    template <typename Gesture> void Run(Gesture gesture) {
        try {
            gesture();
        } catch (const NotBuiltError& e) {
            notBuilt << e.Message();
        }
    }
    // A press of the mouse at a point of a grid, as the grid hears it from the window.
    void PressAt(StringGrid& grid, int x, int y, StringGrid::MouseButton button) {
        Run([&] { grid.UserMouseDown(button, 0, x, y); });
    }
    void Press(StringGrid& grid, int col, int row, StringGrid::MouseButton button) {
        const QRect cell = grid.CellRect(col, row);
        ASSERT_FALSE(cell.isEmpty()) << grid.Name().toStdString() << " " << col << "/" << row;
        PressAt(grid, cell.center().x(), cell.center().y(), button);
    }
    // The office sample with its per-floor grids holding at least rows floor rows.
    void CommitOffice(int rows = 3) {
        CommitSample(1);
        for (StringGrid* g : {&fm1().MOGrid42, &fm1().MOGrid43, &fm1().MOGrid44, &fm1().MOGrid45})
            g->SetRowCount(std::max(g->RowCount(), rows + 1));
    }
    static QStringList Column(const StringGrid& g, int col) {
        QStringList cells;
        for (int r = 1; r < g.RowCount(); ++r)
            cells << g.Cells(col, r);
        return cells;
    }
    static QStringList AllTexts(const StringGrid& g) {
        QStringList cells;
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColCount(); ++c)
                cells << g.Cells(c, r);
        return cells;
    }
    QStringList notBuilt;
};

// Where a press goes: the grid menu on a right press into a main grid's cells, a column filled
// from the strip on Shift + right press into a strip, the equipment picker on any other press.
TEST_F(HvacGridHandlers, APressOpensTheMenuFillsAColumnOrAsksForThePicker) {
    CommitOffice();
    TFm1& f = fm1();
    int menus = 0;
    f.OnPopupMenu1 = [&](int, int) { ++menus; };
    using B = StringGrid::MouseButton;
    f.MOGrid44_b.SetCells(12, 1, U("22787 ﾋﾞﾙﾏﾙ天ｶｾ 5.6kw/6.3kw"));
    const struct {
        StringGrid* grid;
        int col, row;
        B button;
        bool shift;
        int menus;
        bool picker;
    } cases[] = {
        {&f.MOGrid44, 12, 1, B::Right, false, 1, false},  {&f.MOGrid44, 3, 0, B::Right, false, 0, false},
        {&f.MOGrid45, 5, 0, B::Right, false, 0, false},   {&f.MOGrid42, 7, 1, B::Left, false, 0, true},
        {&f.MOGrid43, 5, 1, B::Middle, false, 0, true},   {&f.MOGrid44_b, 12, 1, B::Right, false, 0, true},
        {&f.MOGrid44_b, 12, 1, B::Right, true, 0, false}, {&f.MOGrid43_b, 5, 1, B::Left, true, 0, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.grid->Name().toStdString() + " " + std::to_string(k.col) + "/" +
                     std::to_string(k.row));
        menus = 0;
        notBuilt.clear();
        f.gGrdTag = -1;
        f.gCalTag = -1;
        services().keyboard.SetDown(KeyModifier::Shift, k.shift);
        Press(*k.grid, k.col, k.row, k.button);
        EXPECT_EQ(f.gGrdTag, k.grid->Tag());
        EXPECT_EQ(menus, k.menus);
        // The picker of the office grids notes the grid that asked for it.
        EXPECT_EQ(!notBuilt.isEmpty() || f.gCalTag == k.grid->Tag(), k.picker);
    }
    services().keyboard.ReleaseAll();
    // The Shift + right press filled the model column of every floor from the strip.
    for (const QString& cell : Column(f.MOGrid44, 12))
        EXPECT_EQ(cell, U("22787 ﾋﾞﾙﾏﾙ天ｶｾ 5.6kw/6.3kw"));

    // Within 30 pixels of the left edge a press is nobody's; from there on it is the grid's.
    const int y = f.MOGrid42.CellRect(0, 1).center().y();
    const auto pickerAsked = [&] { return !notBuilt.isEmpty() || f.gCalTag == 42; };
    f.gGrdTag = -1;
    f.gCalTag = -1;
    notBuilt.clear();
    PressAt(f.MOGrid42, 29, y, B::Left);
    EXPECT_EQ(f.gGrdTag, -1);
    EXPECT_FALSE(pickerAsked());
    PressAt(f.MOGrid42, 30, y, B::Left);
    EXPECT_EQ(f.gGrdTag, 42);
    EXPECT_TRUE(pickerAsked());
    // A right press on the row captions opens no menu.
    menus = 0;
    PressAt(f.MOGrid44, 35, y, B::Right);
    EXPECT_EQ(f.gGrdTag, 44);
    EXPECT_EQ(menus, 0);
}

// A count of none typed into the dwellings' equipment grid takes the model beside it away; the
// rows of choices keep theirs.
TEST_F(HvacGridHandlers, ACountOfNoneClearsTheModelBesideIt) {
    CommitSample(0);
    TFm1& f = fm1();
    // The sample's dwellings are all 3LDK (the pair in columns 6/7; the pairs of absent types are
    // hidden and take no typing).
    const struct {
        StringGrid* grid;
        int col, row;
        const char* typed;
        bool cleared;
    } cases[] = {
        {&f.MOGrid41, 6, 1, "0", true},
        {&f.MOGrid41, 6, 2, "2", false},
        {&f.MOGrid41b, 2, 1, "0", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.grid->Name().toStdString() + " " + std::to_string(k.row));
        k.grid->SetCells(k.col, k.row, U("24283 壁掛 2.8kw"));
        k.grid->SetCells(k.col + 1, k.row, QStringLiteral("1"));
        ASSERT_TRUE(k.grid->UserEditCell(k.col + 1, k.row, QString::fromUtf8(k.typed)));
        EXPECT_EQ(k.grid->Cells(k.col, k.row).isEmpty(), k.cleared);
    }
    // The rows of choices are no model/count pairs.
    for (auto [grid, row] : {std::pair{&f.MOGrid41, 8}, std::pair{&f.MOGrid41b, 3}}) {
        grid->SetCells(2, row, QStringLiteral("1"));
        QString value = QStringLiteral("0");
        bool valid = true;
        grid->OnCellValidate(3, row, value, valid);
        EXPECT_EQ(grid->Cells(2, row), QStringLiteral("1")) << grid->Name().toStdString();
    }
}

// A transfer button of a ventilation strip writes the strip's model into the floors that have
// rooms and a need of air, remembers the columns it changed and puts them back on Alt + click.
TEST_F(HvacGridHandlers, ATransferFillsTheFloorsInUseAndAltClickUndoesIt) {
    CommitOffice();
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid42;
    // Floor 1 has area and rate, floor 2 no rate, floor 3 no area.
    const QStringList area{"120", "80", ""}, rate{"6.0", "0", "6.0"};
    for (int r = 1; r <= 3; ++r) {
        g.SetCells(5, r, area[r - 1]);
        g.SetCells(6, r, rate[r - 1]);
        g.SetCells(7, r, QStringLiteral("old%1").arg(r));
    }
    f.MOGrid42_b.SetCells(7, 1, U(" 25412 天井換気扇 "));
    f.MOGrid42_b.UserClickButton(6, 1);
    EXPECT_EQ(f.gCalTag, 42);
    EXPECT_EQ(f.gCol, 7);
    EXPECT_EQ(g.Cells(7, 1), U("25412 天井換気扇"));
    EXPECT_EQ(g.Cells(7, 2), QStringLiteral("old2"));
    EXPECT_EQ(g.Cells(7, 3), QStringLiteral("old3"));
    EXPECT_TRUE(services().messages.Shown().empty());

    services().keyboard.SetDown(KeyModifier::Alt, true);
    f.MOGrid42_b.UserClickButton(6, 1);
    services().keyboard.ReleaseAll();
    EXPECT_EQ(g.Cells(7, 1), QStringLiteral("old1"));
}

// An empty strip model asks first; on Yes it empties the group's model and count of every floor
// (and in the private-room grid its second model and count too).
TEST_F(HvacGridHandlers, AnEmptyTransferAsksAndClearsTheGroupOnYes) {
    CommitOffice();
    TFm1& f = fm1();
    const QString question =
        U("『 空白』　の転写です。\r\n　よろしいですか？。\r\n\r\n《1世代アンドゥは、Alt＋クリック》");
    const struct {
        StringGrid* strip;
        StringGrid* grid;
        int button;
        int lastCleared;
    } cases[] = {{&f.MOGrid42_b, &f.MOGrid42, 14, 18}, {&f.MOGrid43_b, &f.MOGrid43, 20, 22}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.strip->Name().toStdString());
        for (int r = 1; r <= 3; ++r)
            for (int c = k.button + 1; c <= k.button + 5; ++c)
                k.grid->SetCells(c, r, QStringLiteral("x"));
        services().messages.Clear();
        services().messages.QueueAnswer(ModalResult::No);
        k.strip->UserClickButton(k.button, 1);
        ASSERT_EQ(services().messages.Texts(), QStringList{question});
        EXPECT_EQ(services().messages.Shown().front().icon, MsgIcon::Warning);
        EXPECT_EQ(k.grid->Cells(k.button + 1, 1), QStringLiteral("x"));

        services().messages.QueueAnswer(ModalResult::Yes);
        k.strip->UserClickButton(k.button, 1);
        for (int r = 1; r <= 3; ++r)
            for (int c = k.button + 1; c <= k.button + 5; ++c)
                EXPECT_EQ(k.grid->Cells(c, r).isEmpty(), c <= k.lastCleared) << c << "/" << r;
    }
}

// The drain pipe material chooses no air-conditioner: a click on it keeps the floors' models (the
// user's picks among them) and shows the capacity basis of RBtn_CH in the load headers.
TEST_F(HvacGridHandlers, TheDrainMaterialKeepsTheModelsAndTheHeadersShowTheCapacityBasis) {
    CommitOffice();
    TFm1& f = fm1();
    Run([&] { f.RBtn_CH.SetItemIndex(1); });
    f.MOGrid44.SetHeader(19, U("熱負荷\nC:w/m2"));
    f.MOGrid45.SetHeader(15, U("共用部\nC:w/m2"));
    f.MOGrid44.SetCells(12, 1, U("24335 PAC 5.6kw/6.3kw"));
    notBuilt.clear();
    f.RBtn_drn.UserClick(1);
    EXPECT_TRUE(notBuilt.isEmpty());
    EXPECT_EQ(f.MOGrid44.Cells(12, 1), U("24335 PAC 5.6kw/6.3kw"));
    EXPECT_EQ(f.MOGrid44.Header(19), U("熱負荷\nH:w/m2"));
    EXPECT_EQ(f.MOGrid45.Header(15), U("共用部\nH:w/m2"));
    for (const StringGrid* g : {&f.MOGrid44, &f.MOGrid45})
        for (int c = 0; c < g->ColCount(); ++c)
            EXPECT_FALSE(g->Header(c).contains(QStringLiteral("C:"))) << g->Name().toStdString() << " " << c;
}

// The settings of the floors' air conditioners choose their models afresh and the load headers
// show the capacity basis of RBtn_CH.
TEST_F(HvacGridHandlers, TheSettingsChooseTheFloorsModelsAfresh) {
    CommitOffice();
    TFm1& f = fm1();
    const auto marks = [&](const QString& mark) {
        int n = 0;
        for (const StringGrid* g : {&f.MOGrid44, &f.MOGrid45})
            for (int c = 0; c < g->ColCount(); ++c)
                n += g->Header(c).count(mark);
        return n;
    };
    const int loadColumns = marks(QStringLiteral("C:"));
    ASSERT_GT(loadColumns, 0);
    f.RBtn_CH.SetItemIndex(1);
    f.RBtn_CHClick();
    EXPECT_EQ(marks(QStringLiteral("C:")), 0);
    EXPECT_EQ(marks(QStringLiteral("H:")), loadColumns);
    const QString chosen = f.MOGrid44.Cells(12, 1);
    ASSERT_FALSE(chosen.isEmpty());

    f.MOGrid44.SetCells(12, 1, U("24335 PAC 5.6kw/6.3kw"));
    f.RBtn_cold.SetItemIndex(1);
    f.RBtn_CHClick();
    EXPECT_EQ(f.MOGrid44.Cells(12, 1), chosen);
    EXPECT_EQ(marks(QStringLiteral("H:")), loadColumns);
    f.RBtn_CH.SetItemIndex(0);
    f.RBtn_CHClick();
    EXPECT_EQ(marks(QStringLiteral("C:")), loadColumns);
}

// A choice in the automatic-control grid writes its index where the work item reads it, then
// the specification worker runs.
TEST_F(HvacGridHandlers, AControlChoiceWritesItsIndexBeforeTheWorker) {
    CommitOffice();
    TFm1& f = fm1();
    StringGrid& g = f.tmsC461;
    int row = -1, items = 0;
    for (int r = 1; r < g.RowCount() && row < 0; ++r) {
        const StringGrid::EditorRequest editor = g.RequestEditor(1, r);
        if (editor.editable && editor.kind == edComboList && editor.items.size() > 1) {
            row = r;
            items = int(editor.items.size());
        }
    }
    ASSERT_GT(row, 0);
    Run([&] { g.UserSelectCombo(1, row, items - 1); });
    EXPECT_EQ(g.Cells(2, row), QString::number(items - 1));
    EXPECT_EQ(g.Cells(4, row), QString::number(items - 1));
}

// An edit of a ventilation group's volume column sizes the group's fan again; a volume of none
// leaves its model and count as they are.
TEST_F(HvacGridHandlers, AVolumeOfNoneLeavesTheFanAsItIs) {
    CommitOffice();
    TFm1& f = fm1();
    const struct {
        StringGrid* grid;
        int volumeCol;
    } cases[] = {{&f.MOGrid42, 14}, {&f.MOGrid43, 8}, {&f.MOGrid43, 24}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.grid->Name().toStdString() + " " + std::to_string(k.volumeCol));
        StringGrid& g = *k.grid;
        g.SetCells(k.volumeCol - 1, 1, QStringLiteral("2"));
        g.SetCells(k.volumeCol, 1, QStringLiteral("0"));
        g.SetCells(k.volumeCol + 1, 1, U("25412 天井換気扇"));
        g.SetCells(k.volumeCol + 2, 1, QStringLiteral("3"));
        notBuilt.clear();
        Run([&] { f.RecalcAcGridRow(g.Tag(), k.volumeCol, 1, false); });
        EXPECT_TRUE(notBuilt.isEmpty());
        EXPECT_EQ(g.Cells(k.volumeCol + 1, 1), U("25412 天井換気扇"));
        EXPECT_EQ(g.Cells(k.volumeCol + 2, 1), QStringLiteral("3"));
    }
}

// The units of a floor: the counts after every model of its rooms (MOGrid44) and of its common
// areas (MOGrid45); its result is the load of the floor's own "空調" trunk line, matched by the
// whole caption.
TEST_F(HvacGridHandlers, TheFloorCountsItsUnitsAndReadsItsOwnTrunkLine) {
    CommitOffice(11);
    TFm1& f = fm1();
    for (StringGrid* g : {&f.MOGrid44, &f.MOGrid45})
        for (int r = 1; r < g->RowCount(); ++r)
            for (int c = 3; c < g->ColCount(); ++c)
                g->SetCells(c, r, QString());
    for (int c : {13, 15, 21, 23, 29, 31, 37, 39, 45, 47, 53, 55})
        f.MOGrid44.SetCells(c, 1, QString::number(c % 3)); // 1+0+0+2+2+1+1+0+0+2+2+1 = 12
    f.MOGrid44.SetCells(12, 1, QStringLiteral("99"));      // a model, not a count
    for (int c : {6, 10, 14, 17})
        f.MOGrid45.SetCells(c, 1, QStringLiteral("2"));
    f.MOGrid45.SetCells(5, 1, QStringLiteral("99"));
    StringGrid& trunk = f.MOGrid55;
    trunk.SetRowCount(5);
    trunk.SetColCount(std::max(trunk.ColCount(), 8));
    const QStringList captions{"空調10", "空調1", "空調2", "電灯1"}, loads{"40", "12", "x", "7"};
    for (int r = 1; r <= 4; ++r) {
        trunk.SetCells(0, r, captions[r - 1]);
        trunk.SetCells(2, r, loads[r - 1]);
    }
    QStringList lighting;
    for (int c = 0; c < trunk.ColCount(); ++c)
        lighting << trunk.Cells(c, 4);

    const struct {
        int row, load, privateUnits, commonUnits;
    } cases[] = {{1, 12, 12, 8}, {10, 40, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}};
    for (const auto& k : cases) {
        int p = -1, c = -1;
        EXPECT_EQ(f.CountAcUnitsOfFloor(k.row, p, c), k.load) << k.row;
        EXPECT_EQ(p, k.privateUnits) << k.row;
        EXPECT_EQ(c, k.commonUnits) << k.row;
    }
    // Each floor's own line is laid out again with its load, found by its whole caption ("空調1"
    // is not "空調10"); the other lines stay as they were.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(trunk.Cells(0, r), captions[r - 1]) << r;
        EXPECT_EQ(trunk.Cells(2, r), loads[r - 1]) << r;
    }
    EXPECT_EQ(trunk.Cells(8, 1), QStringLiteral("40"));
    EXPECT_EQ(trunk.Cells(8, 2), QStringLiteral("12"));
    for (int c = 0; c < trunk.ColCount(); ++c)
        EXPECT_EQ(trunk.Cells(c, 4), lighting[c]) << c;
}

} // namespace
