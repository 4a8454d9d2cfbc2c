// The floor-area page driven as the estimator drives it: cell checks, the transfer row and its
// shortcuts, and the area files (.men) that save and load the floor table.
#include "building/BuildingModel.h"
#include "building/FloorGridLayout.h"
#include "support/ProgramFixture.h"

namespace {

// Status bar text checked next to kFlgMe after an edit or a transfer. CommitSample blanks the bar,
// so finding this text shows that the step under test wrote it.
const QString kStatusChanged = QStringLiteral("変更あり");

// Drives the main form through simulated user input. The main table has its headings in row 0, the
// storeys below them and the totals in its last row; the strip holds its values in row 1, under
// the same column numbers as the table. File dialogs are answered from a queue of paths, and
// messages are collected for comparison.
class TFm1AreasTest : public StartedProgramFixture {
protected:
    // The sample property of the use committed to a floor table, with the given basements.
    void CommitSample(int kind, int basements = 0) {
        // The outline has to be complete before the grid and the table are built from it, so the
        // basements are set in between. Sample 0 has nine storeys and its totals in row 10; one
        // basement puts B1 in row 1 and moves 1F to row 2 and the totals to row 11.
        SetSampleBuken(fm1(), kind);
        fm1().gEt_Gkai = basements;
        BuildFloorGrid(fm1());
        ASSERT_TRUE(BuildFloorTableFromOutline(fm1()));
        // Building the table is not the edit under test: with the flag and the status text
        // cleared, a later change mark comes from the test's own steps.
        fm1().kFlgMe = false;
        fm1().StatusBar1.SetSimpleText(QString());
    }
    StringGrid& table() { return fm1().MOGrid1; }
    StringGrid& strip() { return fm1().MOGrid1_b; }

    // Cells of rows fromRow..toRow and columns fromCol..toCol, row by row.
    static QStringList Block(const StringGrid& g, int fromRow, int toRow, int fromCol, int toCol) {
        // Each entry carries its column and row, so a failed comparison names the cell. The order
        // is row by row, which lets callers cut out a storey by position: with columns 8 to 12 a
        // row takes five entries, so mid(10, 5) is row 3.
        QStringList cells;
        for (int r = fromRow; r <= toRow; ++r)
            for (int c = fromCol; c <= toCol; ++c)
                cells << QStringLiteral("%1,%2:%3").arg(c).arg(r).arg(g.Cells(c, r));
        return cells;
    }
    QStringList StoreyRows(int fromCol, int toCol) {
        // Leaves out the heading row and the total row, the first and the last of the grid.
        return Block(table(), 1, table().RowCount() - 2, fromCol, toCol);
    }
    // Everything of the floor-area page that a refused or failed load must leave as it was.
    QStringList PageState() {
        // Gathers sizes, building type, texts, cell controls and column widths into one list, so
        // that a single comparison shows whether a load touched the page. Taken before and after
        // the load, it must be equal.
        TFm1& f = fm1();
        QStringList state{QStringLiteral("%1x%2").arg(table().ColCount()).arg(table().RowCount()),
                          QStringLiteral("strip %1").arg(strip().ColCount()),
                          QStringLiteral("type %1 kai %2").arg(f.gKentyp).arg(f.ChkBx_kai.Checked())};
        state << Block(table(), 0, table().RowCount() - 1, 0, table().ColCount() - 1)
              << Block(strip(), 1, 1, 0, strip().ColCount() - 1);
        // A cell without a control adds no entry, so a check box or button that appears or
        // disappears changes the list just as a changed tick does.
        for (int r = 0; r < table().RowCount(); ++r)
            for (int c = 0; c < table().ColCount(); ++c)
                if (table().HasCheckBox(c, r) || table().HasButton(c, r))
                    state << QStringLiteral("control %1,%2 %3").arg(c).arg(r).arg(table().IsChecked(c, r));
        for (int c = 0; c < table().ColCount(); ++c)
            state << QString::number(table().ColWidth(c));
        return state;
    }

    QString SaveAreaFile(const QString& name) {
        // The path is queued before the click because the save dialog takes its answer from the
        // queue while menSaveClick runs.
        const QString path = folder().filePath(name);
        services().files.QueuePath(path);
        fm1().menSaveClick();
        return path;
    }
    void LoadAreaFile(const QString& path) {
        // Works like SaveAreaFile, with the path queued first. The result is left to the caller,
        // who looks at the messages and the page, since a load may be meant to fail.
        services().files.QueuePath(path);
        fm1().menLoadClick();
    }
    // The outline fields of the trailer, without the building-use field in front.
    QString OutlineFields() {
        // The order is the one in the file: total floor area 120, 1 storey above ground, 0
        // basements, site 200, sides 12 and 10 and height 4 give "120,1,0,200,12,10,4".
        const TFm1& f = fm1();
        QStringList fields;
        for (int v :
             {f.gEt_HoMen, f.gEt_Ukai, f.gEt_Gkai, f.gEt_SikiMen, f.gEt_ChoHen, f.gEt_TanHen, f.gEt_Noki})
            fields << QString::number(v);
        return fields.join(QLatin1Char(','));
    }
    // The file with the cell line of (col, row) replaced by one with the text, or removed.
    static QByteArray WithCell(QByteArray bytes, int col, int row, const QByteArray* text) {
        // The search includes the line end in front, so that "8,10," is not found inside "28,10,".
        // A missing cell gives -1 + 2 = 1, which the check below reports. The size line at the
        // start of the file has no line end before it and cannot be matched.
        const QByteArray head = QByteArray::number(col) + ',' + QByteArray::number(row) + ',';
        const qsizetype at = bytes.indexOf("\r\n" + head) + 2;
        EXPECT_GT(at, 1) << head.toStdString();
        const qsizetype end = bytes.indexOf("\r\n", at) + 2;
        // The replaced span includes the line's own CR LF, so a null text removes the line without
        // leaving a blank one behind.
        return bytes.replace(at, end - at, text ? head + *text + "\r\n" : QByteArray());
    }
    QStringList Shown() { return services().messages.Texts(); }
};

// --- Cell checks ---

TEST_F(TFm1AreasTest, ACountCheckRewritesTheFloorAreaTheTotalsAndTheDwellingPlan) {
    // Without a basement the row number equals the storey number, and row 10 holds the totals.
    CommitSample(0);
    // 3F: 5 dwellings "3LDK" of 361 m², corridor 54 m, entrance 12 m² (floor area 427).
    ASSERT_EQ(StoreyRows(8, 12).mid(10, 5),
              (QStringList{"8,3:54", "9,3:12", "10,3:3LDK", "11,3:5", "12,3:361"}));
    // Column 11 is the dwelling count of slot 1. Editing it reworks the corridor in column 8, and
    // from there the floor area in column 1, the totals and the dwelling plan from column 31 on.
    ASSERT_TRUE(table().UserEditCell(11, 3, QStringLiteral("4")));
    // Room sides of 4 dwellings of 90.25 m²: 4 × 1.5 × √(0.56 × 90.25) = 42.66, up to 43 m.
    EXPECT_EQ(table().Cells(8, 3), QStringLiteral("43"));
    EXPECT_EQ(table().Cells(1, 3), QStringLiteral("416")); // 43 + 12 + 361
    EXPECT_EQ(table().Cells(1, 10), QStringLiteral("3,910"));
    // 1F has 3 dwellings and the eight storeys above had 5 each, 43 in all; one fewer on 3F leaves
    // 42.
    EXPECT_EQ(table().Cells(11, 10), QStringLiteral("42"));
    // The storey shows 4 dwellings, centred under the widest storeys of 5.
    EXPECT_EQ(Block(table(), 3, 3, 31, 35),
              (QStringList{"31,3:3LDK", "32,3:3LDK", "33,3:3LDK", "34,3:3LDK", "35,3:"}));
    EXPECT_TRUE(fm1().kFlgMe);
    EXPECT_EQ(fm1().StatusBar1.SimpleText(), kStatusChanged);
    // The caption is compared after this handler has run, and has to agree with the 42 in the
    // total row.
    fm1().MOGrid1CellsChanged();
    EXPECT_EQ(fm1().Label_ko.Caption(), QStringLiteral("42"));
}

// Column 2 holds the storey heights. The total takes in the basement, while the building height
// counts from the ground: 31 - 3 = 28.
TEST_F(TFm1AreasTest, StoreyHeightsGiveTheirTotalAndTheBuildingHeight) {
    CommitSample(0, 1);
    // B1 and eight storeys of 3.1 m and one of 3.2 m above ground: 28 m, although the sum of the
    // binary forms of 3.1 lies just above 28.
    table().SetCells(2, 1, QStringLiteral("3.0"));
    // These heights are put straight into the cells and the last one goes in as an edit, so the
    // check of that single edit has to add up the whole column: 3.0 + 8 × 3.1 + 3.2 = 31.
    for (int r = 2; r <= 9; ++r)
        table().SetCells(2, r, QStringLiteral("3.1"));
    ASSERT_TRUE(table().UserEditCell(2, 10, QStringLiteral("3.2")));
    EXPECT_EQ(table().Cells(2, 11), QStringLiteral("31"));
    // Rounding the raw binary sum up to whole metres would give 29, so the tiny excess must be
    // dropped before any rounding up.
    EXPECT_EQ(fm1().gEt_Noki, 28);
    EXPECT_EQ(fm1().tmsCGrid0.Cells(1, 12), QStringLiteral("28"));
    EXPECT_TRUE(fm1().kFlgMe);
}

TEST_F(TFm1AreasTest, OfficeRoomsGetTheirMeanShortSide) {
    CommitSample(1);
    // 1F: one "事務所 A" of 282 m², short side √(282 × 0.6) = 13.0.
    ASSERT_EQ(Block(table(), 1, 1, 15, 18),
              (QStringList{"15,1:事務所 A", "16,1:1", "17,1:282", "18,1:13.0"}));
    // The side is that of an average room, so the area is first divided by the count: 282 / 2 =
    // 141 m².
    ASSERT_TRUE(table().UserEditCell(16, 1, QStringLiteral("2")));
    EXPECT_EQ(table().Cells(18, 1), QStringLiteral("9.2")); // √(141 × 0.6) = 9.198
    // A change of area acts twice: on the mean side in column 18 and on the storey's floor area,
    // which grows by the same 301 - 282 = 19 m².
    ASSERT_TRUE(table().UserEditCell(17, 1, QStringLiteral("301")));
    EXPECT_EQ(table().Cells(18, 1), QStringLiteral("9.5")); // √(Ceil(150.5) × 0.6) = 9.518
    EXPECT_EQ(table().Cells(1, 1), QStringLiteral("461"));  // 442 + 19
}

TEST_F(TFm1AreasTest, ABlankRoomTypeEmptiesItsSlot) {
    for (int kind : {0, 1}) {
        CommitSample(kind);
        // ggYt gives the column in which each slot starts with its room type, so the cells from
        // type + 1 up to next - 1 are the rest of slot 1. The two building uses lay their slots
        // out differently, hence the lookup instead of fixed columns.
        const int type = fm1().ggYt[1], next = fm1().ggYt[2];
        const QString nextType = table().Cells(next, 2);
        // Entry 0 of the list is the blank type. Choosing it must empty the rest of the slot in
        // that row and stop short of the next slot, whose type is compared with the one read
        // before.
        ASSERT_TRUE(table().UserSelectCombo(type, 2, 0)) << kind;
        for (int c = type + 1; c < next; ++c)
            EXPECT_EQ(table().Cells(c, 2), QString()) << kind << " " << c;
        EXPECT_EQ(table().Cells(next, 2), nextType) << kind;
    }
}

// --- The transfer row ---

TEST_F(TFm1AreasTest, ATransferFillsTheStoreysAboveTheFirstAndAltPutsThemBack) {
    CommitSample(0, 1); // B1, 1F .. 9F
    const QStringList before = StoreyRows(0, 27);
    // Column 12 belongs to slot 1 and columns 13 to 15 are slot 2, so the comparison after the Alt
    // click also covers the neighbour of the restored slot.
    const QStringList slotColumns = Block(table(), 1, 10, 12, 15);
    // Slot 2: "2LDK" of 130 m², Round(130 / 65) = 2 dwellings a storey.
    strip().SetCells(13, 1, QStringLiteral("2LDK"));
    strip().SetCells(15, 1, QStringLiteral("130"));
    // The button sits in the count column of the transfer row. The strip supplies label and area,
    // and the count is worked out from them. The fill starts at row 3, which is 2F here because B1
    // and 1F take rows 1 and 2.
    strip().UserClickButton(14, 1);
    for (int r = 3; r <= 10; ++r)
        EXPECT_EQ(Block(table(), r, r, 13, 15),
                  (QStringList{QStringLiteral("13,%1:2LDK").arg(r), QStringLiteral("14,%1:2").arg(r),
                               QStringLiteral("15,%1:130").arg(r)}));
    // A storey takes 28 entries for columns 0 to 27, so the first 2 × 28 are rows 1 and 2.
    EXPECT_EQ(Block(table(), 1, 2, 0, 27), before.mid(0, 2 * 28)) << "B1 and 1F keep their slots";
    // 3F: 4 "3LDK" and 2 "2LDK" of 65 m², with the corridor and the floor area that follow them.
    EXPECT_EQ(Block(table(), 4, 4, 35, 37), (QStringList{"35,4:2LDK", "36,4:2LDK", "37,4:"}));
    // 59 + 11 + 325 + 130 = 525: the transferred area joins the floor area together with the
    // corridor and entrance.
    EXPECT_EQ(table().Cells(1, 4), QStringLiteral("525")); // corridor 59, entrance 11, 325 + 130
    EXPECT_TRUE(fm1().kFlgMe);
    EXPECT_EQ(fm1().StatusBar1.SimpleText(), kStatusChanged);

    // With Alt held, the same button restores what the table held before the last transfer instead
    // of filling it again. The key is released afterwards so that it does not act on later input.
    services().keyboard.SetDown(KeyModifier::Alt, true);
    strip().UserClickButton(14, 1);
    services().keyboard.ReleaseAll();
    EXPECT_EQ(Block(table(), 1, 10, 12, 15), slotColumns);
}

TEST_F(TFm1AreasTest, ATransferWithoutLabelOrAreaChangesNothingButRemembers) {
    CommitSample(0);
    const QStringList before = StoreyRows(0, 27);
    // A missing label, a missing area and an area of zero each stop the transfer. The storeys are
    // compared after each case, so a partial fill would show in the case that caused it.
    for (auto [label, area] : {std::pair{"", "130"}, std::pair{"2LDK", ""}, std::pair{"2LDK", "0"}}) {
        strip().SetCells(13, 1, QString::fromUtf8(label));
        strip().SetCells(15, 1, QString::fromUtf8(area));
        strip().UserClickButton(14, 1);
        EXPECT_EQ(StoreyRows(0, 27), before) << label << " " << area;
    }
    // What the last transfer remembered comes back over a change made since.
    table().SetCells(14, 1, QStringLiteral("9"));
    // The 9 was written after the last refused transfer. That it disappears shows that a transfer
    // takes its snapshot even when it then fills nothing.
    services().keyboard.SetDown(KeyModifier::Alt, true);
    strip().UserClickButton(14, 1);
    EXPECT_EQ(StoreyRows(0, 27), before);
}

// The click lands on the transfer row, but the counts change in the main table. Ctrl takes one
// room away and Shift adds one; without either key nothing changes.
TEST_F(TFm1AreasTest, RightClicksOnACountColumnStepTheRoomsOfEveryStorey) {
    CommitSample(0);
    // Slot 1 has 3 dwellings on 1F and 5 above; slot 2 the management room, 1 on 1F only.
    struct Case {
        // The cases run on one table, each starting from the counts the previous one left, so
        // their order matters.
        int col;
        StringGrid::ShiftState shift;
        // The counts expected on 1F and 2F after the click. The first case shows the limits: a
        // count of 1 is not lowered further, and a blank cell stays blank. Later, Shift raises the
        // 1 to 2 but still leaves the blank storey alone.
        QString first, second;
    } cases[] = {
        {14, StringGrid::ssCtrl, "1", ""},
        {11, StringGrid::ssCtrl, "2", "4"},
        {11, StringGrid::ssShift, "3", "5"},
        {11, 0, "3", "5"},
        {14, StringGrid::ssShift, "2", ""},
        {14, StringGrid::ssCtrl, "1", ""},
        {11, StringGrid::ssCtrl | StringGrid::ssAlt, "3", "5"}, // Alt belongs to other shortcuts
    };
    for (const Case& c : cases) {
        // The mouse event takes pixel positions, so the column is turned into the middle of its
        // cell in the strip's row 1.
        const QPoint at = strip().CellRect(c.col, 1).center();
        strip().UserMouseDown(StringGrid::MouseButton::Right, c.shift, at.x(), at.y());
        EXPECT_EQ(table().Cells(c.col, 1), c.first) << c.col << " " << c.shift;
        EXPECT_EQ(table().Cells(c.col, 2), c.second) << c.col << " " << c.shift;
    }
    EXPECT_TRUE(fm1().kFlgMe);
}

TEST_F(TFm1AreasTest, ARoomCountIsEstimatedFromTheAreaByTheDwellingType) {
    // With 65 m² to a "2LDK", 97 m² is 1.49 dwellings and gives 1, while 98 m² is 1.51 and gives
    // 2. An area of 0 still gives one room, and the management room stays a single one even at 500
    // m².
    struct Case {
        int kind;
        const char* label;
        long double area;
        int rooms;
    } cases[] = {
        {0, "1LDK", 46, 2},  {0, "2LDK", 97, 1},       {0, "2LDK", 98, 2},     {0, "3LDK", 300, 4},
        {0, "4LDK", 170, 2}, {0, "5LDK", 285, 3},      {0, "3LDK", 187.5L, 2}, {0, "管理室", 500, 1},
        {0, "1LDK", 0, 1},   {1, "事務所 A", 1200, 8}, {1, "会議室", 60, 1},
    };
    for (const Case& c : cases) {
        // The same estimate serves both building uses, so the use is set before each call. No
        // floor table is built for it.
        SetSampleBuken(fm1(), c.kind);
        EXPECT_EQ(fm1().EstimateRoomCount(QString::fromUtf8(c.label), c.area), c.rooms)
            << c.label << " " << double(c.area);
    }
}

TEST_F(TFm1AreasTest, TheDwellingPlanShiftsByItsButtonsAndKeys) {
    CommitSample(0);
    // 1F: three dwellings from column 32.
    const QStringList plan{"31,1:", "32,1:3LDK", "33,1:3LDK", "34,1:3LDK", "35,1:"};
    ASSERT_EQ(Block(table(), 1, 1, 31, 35), plan);
    // The keys act on the row of the current cell, so the cell is placed in the plan of 1F first.
    // Ctrl+Space then moves the dwellings one column to the left, from 32..34 to 31..33.
    ASSERT_TRUE(table().SetCurrentCell(31, 1));
    table().UserKeyDown(Qt::Key_Space, StringGrid::ssCtrl);
    EXPECT_EQ(Block(table(), 1, 1, 31, 35),
              (QStringList{"31,1:3LDK", "32,1:3LDK", "33,1:3LDK", "34,1:", "35,1:"}));
    EXPECT_TRUE(fm1().kFlgMe);
    // The button in column 30 moves the row one column to the right, which undoes the key above.
    // Shift+Space does the same once more, so the last dwelling reaches column 35.
    table().UserClickButton(30, 1);
    EXPECT_EQ(Block(table(), 1, 1, 31, 35), plan);
    table().UserKeyDown(Qt::Key_Space, StringGrid::ssShift);
    EXPECT_EQ(table().Cells(35, 1), QStringLiteral("3LDK"));
    // Enter stays in the plan and moves down elsewhere.
    EXPECT_EQ(table().UserKeyPress(QLatin1Char('\r')), QChar());
    EXPECT_EQ(table().Row(), 1);
    ASSERT_TRUE(table().SetCurrentCell(11, 1));
    table().UserKeyPress(QLatin1Char('\r'));
    EXPECT_EQ(table().Row(), 2);
    // A dwelling's run length shows in the total row.
    ASSERT_TRUE(strip().UserEditCell(33, 1, QStringLiteral("12")));
    // The length is entered in the strip, and the table repeats it with its unit in the total row
    // of the same column.
    EXPECT_EQ(table().Cells(33, 10), QStringLiteral("12m"));
}

// Both grids use the same column numbers, so they must stay aligned. Scrolling is passed on in
// both directions; the width is checked from the table to the strip.
TEST_F(TFm1AreasTest, TheTransferRowFollowsTheTablesScrollAndWidths) {
    CommitSample(0);
    table().SetTopLeft(12, 1);
    EXPECT_EQ(strip().LeftCol(), 12);
    strip().SetTopLeft(20, 1);
    EXPECT_EQ(table().LeftCol(), 20);
    table().UserResizeColumn(13, 90);
    EXPECT_EQ(strip().ColWidth(13), 90);
}

// --- Area files ---

TEST_F(TFm1AreasTest, AnAreaFileBringsTheTableBackAsItWasSaved) {
    CommitSample(0);
    // Gives the five dwelling columns the distinct lengths 11 to 15, so that a length loaded into
    // the wrong column would be noticed.
    for (int c = 31; c <= 35; ++c)
        strip().SetCells(c, 1, QString::number(c - 20));
    // The total row is left out: after loading it shows the trailer that the file carries in that
    // row, so it cannot equal the row before saving.
    const QStringList storeys = Block(table(), 0, table().RowCount() - 2, 0, table().ColCount() - 1);
    const QStringList runs = Block(strip(), 1, 1, 31, strip().ColCount() - 1);
    const QString path = SaveAreaFile(QStringLiteral("a.men"));
    ASSERT_EQ(services().files.Requests().size(), 1u);
    const FileDialogRequest& save = services().files.Requests()[0].request;
    EXPECT_EQ(save.filter, QStringLiteral("面積概要 Files (*.men)|*.men|All Files (*.*)|*.*"));
    EXPECT_EQ(save.defaultExt, QStringLiteral("men"));
    EXPECT_EQ(save.fileName, QStringLiteral("Name.men"));
    EXPECT_TRUE(save.overwritePrompt);

    // One area, one storey name and one run length are spoiled, and the flag is cleared, so the
    // checks below can only pass if the load itself puts the values back and marks the project as
    // changed.
    table().SetCells(12, 3, QStringLiteral("999"));
    table().SetCells(0, 1, QStringLiteral("X"));
    strip().SetCells(31, 1, QString());
    fm1().kFlgMe = false;
    LoadAreaFile(path);
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(services().files.Requests()[1].request.fileName, QString());
    EXPECT_EQ(Block(table(), 0, table().RowCount() - 2, 0, table().ColCount() - 1), storeys);
    EXPECT_EQ(Block(strip(), 1, 1, 31, strip().ColCount() - 1), runs);
    EXPECT_TRUE(table().HasButton(29, 1));
    EXPECT_TRUE(fm1().kFlgMe);
}

TEST_F(TFm1AreasTest, AClearedRunLengthOfADwellingIsSavedAsZeroAndLoads) {
    // The file ends with the last dwelling's run length, so that a file cut before it is damaged:
    // a run length cleared by the estimator is written as 0.
    CommitSample(0);
    ASSERT_TRUE(strip().UserEditCell(35, 1, QString()));
    // The total row is blank here, so the 0 in the file comes from the saving and not from the
    // cell.
    ASSERT_EQ(table().Cells(35, 10), QString());
    const QString path = SaveAreaFile(QStringLiteral("a.men"));
    EXPECT_TRUE(TestFolder::readFile(path).endsWith("\r\n34,10,0\r\n35,10,0\r\n"));
    CommitSample(0);
    LoadAreaFile(path);
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(strip().Cells(35, 1), QStringLiteral("0"));
}

TEST_F(TFm1AreasTest, AnOfficeAreaFileMarksTheWindowlessStoreys) {
    CommitSample(1);
    // Column 6 marks a storey as windowless, here 2F, with the text "Y".
    table().SetCells(6, 2, QStringLiteral("Y"));
    const QStringList storeys = Block(table(), 0, table().RowCount() - 2, 0, table().ColCount() - 1);
    const QString path = SaveAreaFile(QStringLiteral("o.men"));
    CommitSample(1);
    LoadAreaFile(path);
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(Block(table(), 0, table().RowCount() - 2, 0, table().ColCount() - 1), storeys);
    // Each storey must have a check box after loading, with the one in row 2 ticked, in line with
    // the saved "Y".
    for (int r = 1; r <= table().RowCount() - 2; ++r) {
        EXPECT_TRUE(table().HasCheckBox(6, r)) << r;
        EXPECT_EQ(table().IsChecked(6, r), r == 2) << r;
    }
}

TEST_F(TFm1AreasTest, AnAreaFileKeepsEveryDwellingColumn) {
    CommitSample(0);
    // The return value is the last column. No1 stands in column 31, so No60 is 31 + 59 = 90.
    ASSERT_EQ(AddJuukoNoColumns(fm1(), 40), 90); // No1 .. No60
    table().SetCells(90, 2, QStringLiteral("3LDK"));
    strip().SetCells(90, 1, QStringLiteral("77"));
    const QString path = SaveAreaFile(QStringLiteral("wide.men"));
    CommitSample(0);
    // The table has to be back at its usual 51 columns, otherwise the load would not have to widen
    // it to 91 and the checks below would prove nothing.
    ASSERT_EQ(table().ColCount(), 51);
    LoadAreaFile(path);
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(table().ColCount(), 91);
    EXPECT_EQ(strip().ColCount(), 91);
    EXPECT_EQ(table().Header(90), QStringLiteral("No60"));
    EXPECT_EQ(table().Cells(90, 2), QStringLiteral("3LDK"));
    EXPECT_EQ(table().ColWidth(90), 33);
    EXPECT_EQ(strip().Cells(90, 1), QStringLiteral("77"));
    EXPECT_EQ(strip().ColumnAt(90).editor, edPositiveNumeric) << "the added columns are dwelling columns";
}

TEST_F(TFm1AreasTest, ARefusedAreaFileLeavesThePageAsItWas) {
    // Each preparation leaves a well-formed file and a page that does not fit it. The file must be
    // refused for the stated reason, before anything on the page is altered.
    struct Case {
        const char* name;
        std::function<QString()> prepare; // saves the file, sets the page up and gives the file
        QString message;
    } cases[] = {
        {"storeys differ from the outline",
         [&] {
             CommitSample(0);
             const QString path = SaveAreaFile(QStringLiteral("9F.men"));
             // Just the outline is changed; the table still has nine storeys. The refusal
             // therefore has to come from comparing the file with the outline.
             fm1().gEt_Ukai = 10;
             return path;
         },
         QStringLiteral(" 読込データの用途と､現在用途(集合住宅)に\r\n 相違が有り､読込みできませんでした｡")},
        {"the trailer not where the building use keeps it",
         [&] {
             CommitSample(0);
             const QByteArray bytes = TestFolder::readFile(SaveAreaFile(QStringLiteral("a.men")));
             // The trailer is correct in itself, with use 0 in front, but is moved from column 28
             // to column 27: the inner call removes the old line and the outer one overwrites its
             // neighbour.
             const QByteArray trailer = "0," + OutlineFields().toLatin1();
             return folder().writeFile(QStringLiteral("moved.men"),
                                       WithCell(WithCell(bytes, 28, 10, nullptr), 27, 10, &trailer));
         },
         QStringLiteral(" 読込データと現在の用途に相違が有り\r\n データを読み込めませんでした｡")},
        {"an apartment file on an office table",
         [&] {
             CommitSample(0);
             const QString path = SaveAreaFile(QStringLiteral("a.men"));
             CommitSample(1);
             return path;
         },
         QStringLiteral(" 読込データと現在の用途に相違が有り\r\n データを読み込めませんでした｡")},
        {"storeys differ from the table",
         [&] {
             CommitSample(1);
             const QString path = SaveAreaFile(QStringLiteral("7F.men"));
             fm1().gEt_Ukai = 8;
             // Here the table is rebuilt with the new outline, unlike in the first case, so the
             // refusal can state both storey counts, 7 and 8.
             BuildFloorGrid(fm1());
             EXPECT_TRUE(BuildFloorTableFromOutline(fm1()));
             return path;
         },
         QStringLiteral(" 読込データの階層と､現在物件の階層に\r\n 相違が有り､読込みできませんでした｡\r\n   ( "
                        "読込階層: 7  / 現在階層: 8 )")},
        {"an office file of the old kind",
         [&] {
             CommitSample(1);
             const QByteArray bytes = TestFolder::readFile(SaveAreaFile(QStringLiteral("o.men")));
             // A trailer without the building use in front is taken for an apartment house's, so
             // an office file of this form is refused. The office keeps its trailer in its last
             // column, 39, of total row 8.
             const QByteArray old = OutlineFields().toLatin1();
             return folder().writeFile(QStringLiteral("old.men"), WithCell(bytes, 39, 8, &old));
         },
         QStringLiteral(" 読込データは､『集合住宅』です｡\r\n 建物用途に相違があります｡")},
    };
    for (const Case& c : cases) {
        const QString path = c.prepare();
        // A ticked box is added so that a load which clears the cell controls before it refuses
        // the file would show up in PageState.
        table().AddCheckBox(6, 2, true);
        const QStringList before = PageState();
        // The preparation may have produced messages of its own; after this, the single message
        // expected comes from the load.
        services().messages.Clear();
        LoadAreaFile(path);
        EXPECT_EQ(Shown(), QStringList{c.message}) << c.name;
        EXPECT_EQ(PageState(), before) << c.name;
    }
}

TEST_F(TFm1AreasTest, AnApartmentFileOfTheOldKindLoads) {
    CommitSample(0);
    const QByteArray bytes = TestFolder::readFile(SaveAreaFile(QStringLiteral("a.men")));
    const QByteArray old = OutlineFields().toLatin1();
    // Makes sure the saved file does carry the use in front of the outline, so that the
    // replacement below really is a different, shorter trailer.
    ASSERT_TRUE(bytes.contains("\r\n28,10,0," + old + "\r\n"));
    table().SetCells(12, 3, QStringLiteral("999"));
    // The 999 written just before must give way to the file's 361, which shows that the file was
    // loaded and not merely accepted without a message.
    LoadAreaFile(folder().writeFile(QStringLiteral("old.men"), WithCell(bytes, 28, 10, &old)));
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(table().Cells(12, 3), QStringLiteral("361"));
}

TEST_F(TFm1AreasTest, EveryCutOfAnAreaFileIsDamagedAndChangesNothingWhileWholeFilesLoad) {
    // The samples' own files as the estimator saves them: the apartment house's with its outline
    // and areas committed through the step buttons, its last row ending in the trailer and the run
    // lengths of the five dwellings in use, the last of them 26 m; the office's ending in the
    // trailer.
    for (int kind : {0, 1}) {
        if (kind == 0) {
            for (TShineBtn* step : {&fm1().shBtn2, &fm1().shBtn3, &fm1().shBtn2})
                step->Click();
        } else {
            // Also clears kFlgMe, which the loads of the first round have set and which has to be
            // off for the checks of the refused cuts.
            CommitSample(kind);
        }
        const QByteArray whole = TestFolder::readFile(SaveAreaFile(QStringLiteral("sample%1.men").arg(kind)));
        // An apartment house has its trailer three columns before the first dwelling column, 31 -
        // 3 = 28, and run lengths after it. An office has it in the last column, where it ends the
        // file.
        const int trailerCol = kind == 0 ? 28 : table().ColCount() - 1, last = table().RowCount() - 1;
        const QByteArray trailer = QByteArray::number(kind) + ',' + OutlineFields().toLatin1();
        if (kind == 0)
            ASSERT_TRUE(whole.endsWith("\r\n28,10," + trailer +
                                       "\r\n31,10,13\r\n32,10,26\r\n33,10,38\r\n34,10,13\r\n35,10,26\r\n"));
        else
            ASSERT_TRUE(whole.endsWith(QStringLiteral("\r\n%1,%2,").arg(trailerCol).arg(last).toLatin1() +
                                       trailer + "\r\n"));
        const QStringList before = PageState();
        // A refused load must not mark the project as changed, which can be seen only if the flag
        // is off to begin with.
        ASSERT_FALSE(fm1().kFlgMe);

        // Every line end, and within every line its middle and the byte before its LF: refused,
        // naming the line the file breaks off in.
        std::vector<qsizetype> cuts{0};
        for (qsizetype from = 0, end; (end = whole.indexOf('\n', from)) >= 0; from = end + 1)
            cuts.insert(cuts.end(), {(from + end) / 2, end, end + 1});
        cuts.pop_back(); // the whole file
        const QString path = folder().filePath(QStringLiteral("cut.men"));
        for (const qsizetype length : cuts) {
            const QByteArray cut = whole.left(length);
            folder().writeFile(QStringLiteral("cut.men"), cut);
            services().messages.Clear();
            LoadAreaFile(path);
            ASSERT_EQ(
                Shown(),
                QStringList{QStringLiteral(" 面積概要ファイルを読み込めませんでした｡\r\n"
                                           "グリッドファイルの形式が正しくありません｡\r\n( %1 : %2 行目 )")
                                .arg(path)
                                .arg(cut.count('\n') + 1)})
                << kind << " " << length;
            ASSERT_EQ(PageState(), before) << kind << " " << length;
            ASSERT_FALSE(fm1().kFlgMe) << kind << " " << length;
        }

        // Whole files load as the file the program wrote, and so do files of earlier versions,
        // whose apartment trailer lacked the building use.
        LoadAreaFile(SaveAreaFile(QStringLiteral("whole.men")));
        // This state is the reference for the variants. It must differ from the state before, or
        // else a load that does nothing would pass.
        const QStringList loaded = PageState();
        ASSERT_NE(loaded, before);
        QByteArray lf = whole;
        lf.replace("\r\n", "\n");
        struct Variant {
            const char* name;
            QByteArray bytes;
            QByteArray trailer; // as the table's total row shows it after loading
        };
        std::vector<Variant> variants{
            {"as written", whole, trailer},
            {"LF line ends", lf, trailer},
            {"blank lines after the end", whole + "\r\n\r\n", trailer},
            {"LF, blank lines after the end", lf + "\n\n", trailer},
        };
        const QByteArray old = OutlineFields().toLatin1();
        if (kind == 0)
            variants.push_back({"an earlier version's trailer", WithCell(whole, 28, 10, &old), old});
        // Two cells are spoiled before each variant, so each file has to restore the page itself
        // and cannot profit from the load before it.
        for (const Variant& v : variants) {
            table().SetCells(12, 3, QStringLiteral("999"));
            strip().SetCells(35, 1, QString());
            services().messages.Clear();
            LoadAreaFile(folder().writeFile(QStringLiteral("variant.men"), v.bytes));
            EXPECT_EQ(Shown(), QStringList()) << kind << " " << v.name;
            QStringList expected = loaded;
            // The variants may differ from the reference in a single entry, the trailer in the
            // total row. For an earlier version's file it appears without the leading use; for the
            // others the replacement puts the same text back.
            expected.replaceInStrings(
                QStringLiteral("%1,%2:%3").arg(trailerCol).arg(last).arg(QLatin1String(trailer)),
                QStringLiteral("%1,%2:%3").arg(trailerCol).arg(last).arg(QLatin1String(v.trailer)));
            EXPECT_EQ(PageState(), expected) << kind << " " << v.name;
        }
    }
}

// These files fail on their form, not on a mismatch with the building. Each must give one message
// and leave the page as it was.
TEST_F(TFm1AreasTest, AnUnreadableAreaFileIsReportedAndChangesNothing) {
    CommitSample(0);
    const QStringList before = PageState();
    // The third file states three columns, 0 to 2, and then has a cell in column 5. The second
    // promises sixty columns but goes straight to a cell without giving any width.
    const QByteArray cases[] = {
        "no area file",
        "60,11\r\n0,0,x\r\n", // sixty columns stated by a few bytes
        "3,11\r\ncw 0,1\r\ncw 1,1\r\ncw 2,1\r\n5,2,x\r\n",
        "3,11\r\ncw 0,1\r\ncw 1,1\r\ncw 2,1\r\n0,2,\x82\r\n", // a lead byte with no second byte
    };
    for (const QByteArray& bytes : cases) {
        services().messages.Clear();
        LoadAreaFile(folder().writeFile(QStringLiteral("bad.men"), bytes));
        // Stops here on a wrong number of messages, because the next check reads the first one.
        ASSERT_EQ(Shown().size(), 1) << bytes.toStdString();
        EXPECT_TRUE(Shown()[0].startsWith(QStringLiteral(" 面積概要ファイルを読み込めませんでした｡\r\n")))
            << bytes.toStdString();
        EXPECT_EQ(PageState(), before) << bytes.toStdString();
    }
    services().messages.Clear();
    LoadAreaFile(folder().filePath(QStringLiteral("missing.men")));
    EXPECT_EQ(Shown().size(), 1);
    EXPECT_EQ(PageState(), before);
}

TEST_F(TFm1AreasTest, AnAreaFileWithABytePastCodePage932IsRefusedByItsLine) {
    CommitSample(0);
    // Splitting at LF leaves the CR at the end of each piece, and joining with LF later restores
    // the file exactly except for the inserted byte.
    QList<QByteArray> lines = TestFolder::readFile(SaveAreaFile(QStringLiteral("sample.men"))).split('\n');
    const QStringList before = PageState();
    // The number counts from 1, as in the message, so the piece it stands for is lines[line - 1].
    const int line = int(lines.size()) / 2;
    ASSERT_TRUE(lines[line - 1].endsWith('\r'));
    // Goes in before the CR, so the line end stays intact and the byte itself is the one thing
    // wrong with the file.
    lines[line - 1].insert(lines[line - 1].size() - 1, '\xFF');
    const QString path = folder().writeFile(QStringLiteral("bad.men"), lines.join('\n'));
    LoadAreaFile(path);
    EXPECT_EQ(Shown(), QStringList{QStringLiteral(" 面積概要ファイルを読み込めませんでした｡\r\n"
                                                  "読み込めない文字が有ります｡\r\n( %1 : %2 行目 )")
                                       .arg(path)
                                       .arg(line)});
    EXPECT_EQ(PageState(), before);
    EXPECT_FALSE(fm1().kFlgMe);
}

TEST_F(TFm1AreasTest, AnAreaFileIsWrittenByteForByte) {
    // A table of one storey laid out by hand: dwelling columns from column 5, so that the trailer
    // stands in column 2 of the total row.
    TFm1& f = fm1();
    f.Panel_yoto.SetCaption(QStringLiteral("【集合住宅】"));
    StringGrid& g = table();
    // The size is set before the widths and cells are filled, since they address columns up to 6
    // and rows up to 2.
    g.SetColCount(7);
    g.SetRowCount(3);
    g.Clear();
    // Columns 3 and 4 have width 0 and no texts. Their widths are still written to the file, while
    // blank cells get no line.
    const int widths[] = {40, 45, 36, 0, 0, 33, 33};
    for (int c = 0; c < 7; ++c)
        g.SetColWidth(c, widths[c]);
    const char* cells[3][7] = {{"階", "床面積", "階高\r\nm", "", "", "No1", "No2"},
                               {"1 F", "120", "3.5", "", "", "3LDK", ""},
                               {" .計", "120", "", "", "", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            g.SetCells(c, r, QString::fromUtf8(cells[r][c]));
    // The strip needs the table's column count, because its run length is stored under the same
    // column number, here 5.
    strip().SetColCount(7);
    strip().SetCells(5, 1, QStringLiteral("12"));
    // The trailer's place follows from the first dwelling column: 5 - 3 = 2, as 31 - 3 = 28 in the
    // sample.
    f.ggNo1 = 5;
    f.gEt_HoMen = 120, f.gEt_Ukai = 1, f.gEt_Gkai = 0, f.gEt_SikiMen = 200;
    f.gEt_ChoHen = 12, f.gEt_TanHen = 10, f.gEt_Noki = 4;
    const QString path = SaveAreaFile(QStringLiteral("small.men"));
    // The order is size, widths, then the cells row by row, with texts in code page 932. The line
    // break inside the heading of column 2 is written as tab and backspace, so each cell stays on
    // one line. The total row takes the trailer in column 2 and the strip's 12 in column 5; the
    // unused dwelling column 6 gets no run length.
    EXPECT_EQ(TestFolder::readFile(path),
              QByteArray("7,3\r\n"
                         "cw 0,40\r\ncw 1,45\r\ncw 2,36\r\ncw 3,0\r\ncw 4,0\r\ncw 5,33\r\ncw 6,33\r\n"
                         "0,0,\x8A\x4B\r\n"
                         "1,0,\x8F\xB0\x96\xCA\x90\xCF\r\n"
                         "2,0,\x8A\x4B\x8D\x82\t\bm\r\n"
                         "5,0,No1\r\n6,0,No2\r\n"
                         "0,1,1 F\r\n1,1,120\r\n2,1,3.5\r\n5,1,3LDK\r\n"
                         "0,2, .\x8C\x76\r\n1,2,120\r\n"
                         "2,2,0,120,1,0,200,12,10,4\r\n"
                         "5,2,12\r\n"));
    EXPECT_EQ(g.Cells(2, 2), QString()) << "the trailer goes into the copy only";
}

} // namespace
