// Handlers that the input grids of the three trade pages share: Enter moves on, the choice
// editors of the per-dwelling grids, their borders, and releasing the pickers.
#include "app/TFm1.h"

#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "building/SpecEditors.h"

namespace {

// The grids whose Enter key moves to the next cell instead of editing.
// The floor table's strip MOGrid1_b shares the handler, bound with the strip's own handlers.
const char* const kEnterMovesOn[] = {
    "MOGrid31", "MOGrid32", "MOGrid33",   "MOGrid34", "MOGrid36", "MOGridBou", "tmsC345",  "tmsC346",
    "tmsC351",  "tmsC352",  "tmsC361",    "tmsC362",  "tmsC381",  "MOGrid41",  "MOGrid42", "MOGrid43",
    "MOGrid44", "MOGrid45", "MOGrid41b",  "tmsC461",  "tmsC471",  "MOGrid51",  "MOGrid52", "MOGrid53",
    "MOGrid54", "MOGridGE", "MOGridKaho", "tmsC511",  "tmsC512",  "tmsC521",   "tmsC522",  "tmsC541",
    "tmsC542",  "tmsC551",  "tmsC552",    "tmsC555",  "tmsC556",  "tmsC561",   "tmsC562",  "tmsC565",
    "tmsC566",  "tmsC571",  "tmsC573",    "tmsC575",  "tmsC578",  "tmsC581"};
// These grids must stay out of the two spec editor lists below: the three lists assign the same
// OnGetEditorType, so for a grid named twice the later loop would replace the earlier handler.
const char* const kPerDwellingGrids[] = {"MOGrid31", "MOGrid41", "MOGrid41b", "MOGrid51"};
// MOGrid52 is also among the spec editor grids. That does not clash, since this list sets
// OnGetCellBorder only.
const char* const kBorderedGrids[] = {"MOGrid31", "MOGrid41", "MOGrid41b", "MOGrid51",
                                      "MOGrid52", "MOGrid53", "MOGrid55"};
const char* const kSpecEditorGrids[] = {"tmsC345", "tmsC346",  "tmsC351",    "tmsC352",  "tmsC361",
                                        "tmsC362", "tmsC371",  "tmsC372",    "tmsC381",  "tmsC461",
                                        "tmsC471", "MOGrid44", "MOGrid44_b", "MOGrid45", "MOGrid52"};
const char* const kElectricalSpecGrids[] = {"tmsC511", "tmsC512", "tmsC521", "tmsC522", "tmsC541", "tmsC542",
                                            "tmsC551", "tmsC552", "tmsC555", "tmsC556", "tmsC561", "tmsC562",
                                            "tmsC565", "tmsC566", "tmsC571", "tmsC573", "tmsC575", "tmsC581"};

// Sets the bottom edge alone, one pixel wide, and leaves the other edges as the caller had them. A
// caller that wants no other edge clears the borders first.
void Bottom(StringGrid::CellBorders& b, quint32 color) {
    b.bottom = {true, ColorFromBgr(color), 1};
}

} // namespace

// Finds the grids by name in the registry and skips a name that yields no StringGrid, so a
// misspelt or renamed grid loses its handler without a message. The handlers keep the raw grid
// pointer and this form, so both must outlive them.
void TFm1::BindSharedInputGridHandlers() {
    auto find = [this](const char* name) { return m_registry.FindAs<StringGrid>(QString::fromLatin1(name)); };
    for (const char* name : kEnterMovesOn)
        if (StringGrid* g = find(name)) g->OnKeyPress = [this, g](QChar& key) { tmsC511KeyPress(*g, key); };
    for (const char* name : kPerDwellingGrids)
        if (StringGrid* g = find(name)) {
            g->OnGetEditorType = [this, g](int col, int row, TEditorType& kind) {
                MOGrid51GetEditorType(*g, col, row, kind);
            };
            // The key and shift state are dropped: the handler looks only at the column the grid
            // stands on after the key is released.
            g->OnKeyUp = [this, g](int&, StringGrid::ShiftState) { MOGrid51KeyUp(*g); };
            g->OnResize = [this, g] { MOGrid51Resize(*g); };
        }
    for (const char* name : kBorderedGrids)
        if (StringGrid* g = find(name))
            g->OnGetCellBorder = [this, g](int col, int row, StringGrid::CellBorders& borders) {
                MOGrid51GetCellBorder(*g, col, row, borders);
            };
    // This grid is not among the per-dwelling ones because its columns follow the opposite parity,
    // so it gets a key handler of its own.
    MOGrid53.OnKeyUp = [this](int&, StringGrid::ShiftState) { MOGrid53KeyUp(MOGrid53); };
    for (const char* name : kSpecEditorGrids)
        if (StringGrid* g = find(name))
            g->OnGetEditorType = [this, g](int col, int row, TEditorType& kind) {
                tmsC345GetEditorType(*g, col, row, kind);
            };
    for (const char* name : kElectricalSpecGrids)
        if (StringGrid* g = find(name))
            g->OnGetEditorType = [this, g](int col, int row, TEditorType& kind) {
                tmsC511GetEditorType(*g, col, row, kind);
            };
    MOGridKaho.OnGetEditorType = [this](int col, int row, TEditorType& kind) {
        MOGridKahoGetEditorType(col, row, kind);
    };
    // Design-time settings of choice columns: the spin range of the solar array output and battery
    // capacity, and the items the receiving grid was designed with (the editor request empties them).
    tmsC522.SetColumnSpin(1, 0, 200, 5);
    tmsC511.SetColumnComboItems(
        1, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
}

void TFm1::tmsC511KeyPress(StringGrid& grid, QChar& key) {
    if (key != QLatin1Char('\r')) return;
    key = QChar();
    // The floor table's strip of an apartment house runs along its dwellings.
    const bool alongRow = DM1 && DM1->GetYotoKind() == 0 && grid.Name().contains(QStringLiteral("_b"));
    // The test is for "_b" with the underscore: MOGrid1_b moves right when the use kind is 0,
    // while MOGrid41b still moves down. Without a data module Enter also moves down.
    grid.UserKeyDown(alongRow ? Qt::Key_Right : Qt::Key_Down, 0);
}

// The grid's tag selects the rule. The editor is set to plain first, so each early return leaves a
// plain one, and a tag without a case, such as 31, never gets a choice list here.
void TFm1::MOGrid51GetEditorType(StringGrid& grid, int col, int row, TEditorType& kind) {
    kind = edNormal;
    const bool even = col % 2 == 0;
    switch (grid.Tag()) {
    case 41:
        if (row == 8 && even && col >= 2 && col <= 12) FillSpecComboEditor(*this, grid, col, row, kind);
        break;
    case 412:
        if (row == 3 && even && col >= 2 && col <= 10) FillSpecComboEditor(*this, grid, col, row, kind);
        break;
    case 51: {
        // Row 0 and odd columns stay plain.
        const int realRow = grid.RealRowIndex(grid.Row());
        if (!even || realRow < 1 || !DM1) return;
        const int yotoKind = DM1->GetYotoKind();
        if (yotoKind == 0) {
            // For use kind 0, real rows 4 to 17 offer no choice in any column.
            if (realRow >= 4 && realRow <= 17) return;
            // These three columns offer a choice only on the listed rows, and row 1 only in column
            // 14. Column 16 thus passes on row 2 but returns on row 1. Other even columns, such as
            // 4, skip this test.
            if (col == 14 || col == 16 || col == 22) {
                const int rows[] = {1, 2, 18, 27, 28, 32, 41, 42};
                if (std::find(std::begin(rows), std::end(rows), row) == std::end(rows)) return;
                if (row == 1 && col != 14) return;
            }
        } else if (yotoKind == 2) {
            if (realRow >= 3 && realRow <= 6) return;
        } else {
            // Use kinds other than 0 and 2 keep the plain editor.
            return;
        }
        FillDeviceComboEditor(*this, grid, col, realRow, kind);
        break;
    }
    default:
        break;
    }
}

// The borders come in from the grid and are changed in place, so a cell that matches no rule keeps
// what it had. The use kind is tested first, then the tag, because one grid is ruled differently
// for different uses.
void TFm1::MOGrid51GetCellBorder(const StringGrid& grid, int col, int row, StringGrid::CellBorders& borders) {
    if (!DM1) return;
    const int tag = grid.Tag();
    switch (DM1->GetYotoKind()) {
    case 0:
        if (tag == 31) {
            // The tests for this tag add up: column 24 on row 2 gets both the thick left line and
            // the silver bottom line.
            if (col == 24) borders.left = {true, ColorFromBgr(1341154), 2};
            if (row == 2 || row == 5 || row == 7 || row == 9 || row == 12) Bottom(borders, clSilver);
            if (row == 15 || row == grid.RowCount() - 1) Bottom(borders, 1341154);
        } else if (tag == 51) {
            // The incoming edges are wiped before the group line is set, so these rows show the
            // bottom line alone.
            if (row == 3 || row == 17 || row == 31) {
                borders = {};
                Bottom(borders, row == 3 ? 10904144 : row == 17 ? 1341154 : 5225276);
            }
        } else if (tag == 53) {
            if (col == 12) borders = {{}, {}, {true, ColorFromBgr(clBlack), 1}, {}};
        } else if (tag == 55) {
            // The line above the first primary feeder (or the last line) closes the dwelling feeders.
            int first = -1;
            // Column 0 is searched from row 3 for the first matching caption. Found at row 12, the
            // line goes under row 11; not found in a grid of 20 rows, it goes under row 19. The
            // search runs again for each cell, so the line follows changes in the rows.
            for (int r = 3; r < grid.RowCount(); ++r)
                if (grid.Cells(0, r).contains(QStringLiteral("1次"))) {
                    first = r;
                    break;
                }
            const int closing = first >= 0 ? first - 1 : grid.RowCount() - 1;
            if (row == closing) {
                borders = {};
                Bottom(borders, 5225276);
            }
        }
        break;
    case 1:
        if ((tag == 52 && col == 55) || (tag == 53 && col == 18))
            borders.right = {true, ColorFromBgr(1341154), 2};
        if (tag == 53 && col == 24) borders.right = {true, ColorFromBgr(5167721), 2};
        break;
    case 2:
        if (tag != 51) break;
        if (row == 2) Bottom(borders, 10904144);
        if (row == 6 || row == 8) Bottom(borders, 1341154);
        if (row == 11 || row == 14 || row == 19) Bottom(borders, 5225276);
        break;
    default:
        break;
    }
}

// Only odd columns release the picker; the even ones are where MOGrid51GetEditorType may offer a
// choice.
void TFm1::MOGrid51KeyUp(StringGrid& grid) {
    if (DM1 && grid.Col() % 2 == 1) DM1->UnbindFrameMg(grid.Tag());
}

// Here it is the even columns 2 to 14 that release the picker, the reverse of MOGrid51KeyUp.
void TFm1::MOGrid53KeyUp(StringGrid& grid) {
    const int col = grid.Col();
    if (DM1 && col >= 2 && col <= 14 && col % 2 == 0) DM1->UnbindFrameMg(53);
}

void TFm1::MOGrid51Resize(StringGrid& grid) {
    if (DM1) DM1->FitJuukoChoiceColumns(grid.Tag());
}

void TFm1::tmsC345GetEditorType(StringGrid& grid, int col, int row, TEditorType& kind) {
    const int tag = grid.Tag();
    // Column 1 is a choice column in each grid bound here; tags 44, 944 and 945 add columns 3 to
    // 7.
    const bool choiceColumn = col == 1 || ((tag == 44 || tag == 944 || tag == 945) && col >= 3 && col <= 7);
    // The editor kind is left untouched here, unlike in MOGrid51GetEditorType, so other columns
    // keep the one they came with.
    if (!choiceColumn) return;
    kind = edNormal;
    FillSpecComboEditor(*this, grid, col, row, kind);
}

void TFm1::tmsC511GetEditorType(StringGrid& grid, int col, int row, TEditorType& kind) {
    if (col == 1) {
        kind = edNormal;
        FillSpecComboEditor(*this, grid, col, row, kind);
    }
    // Set for every column, not only for the choice column.
    gEdtTypAct = true;
}

void TFm1::MOGridKahoGetEditorType(int col, int row, TEditorType& kind) {
    // Only an office chooses a panel per floor; other uses keep the column's own editor.
    if (col == 2 && DM1 && DM1->GetYotoKind() == 1) {
        kind = edNormal;
        FillSpecComboEditor(*this, MOGridKaho, col, row, kind);
    }
    gEdtTypAct = true;
}
