// The specification grids and load lists of the electrical page as the window is designed, and the
// showing and hiding of rows that the specification rows ask for.
#include "app/TFm1.h"

#include <algorithm>

namespace {

// The electrical specification grids by name, with the rows and columns they are designed with.
struct SpecGridDesign {
    const char* name;
    int rows;
    int cols;
};

constexpr SpecGridDesign kElectricalSpecGrids[] = {
    {"tmsC511", 15, 5}, {"tmsC512", 17, 7}, {"tmsC521", 4, 5},  {"tmsC522", 7, 7},  {"tmsC541", 16, 5},
    {"tmsC542", 5, 5},  {"tmsC551", 10, 5}, {"tmsC552", 15, 5}, {"tmsC555", 10, 5}, {"tmsC556", 14, 5},
    {"tmsC561", 15, 5}, {"tmsC562", 3, 5},  {"tmsC565", 11, 5}, {"tmsC566", 10, 5}, {"tmsC571", 7, 5},
};

constexpr const char* kMotorRatings =
    "0.4 0.5 0.75 1.0 1.5 2.2 3.7 5.5 7.5 11 15 18.5 22 30 37 45 55 75 90 110";

} // namespace

void TFm1::SetUpElectricalGridDesign() {
    for (const SpecGridDesign& design : kElectricalSpecGrids) {
        StringGrid* grid = m_registry.FindAs<StringGrid>(QString::fromLatin1(design.name));
        if (!grid) continue;
        grid->SetColCount(design.cols);
        grid->SetRowCount(design.rows);
        grid->SetDefaultRowHeight(21);
        grid->SetFixedRowHeight(8);
        // Column 0 the row caption, column 1 the shown value; columns 2 to 4 hold the item index
        // and the program's numbers out of sight (column 4 stays a sliver in two grids).
        grid->SetColWidth(0, 100);
        grid->SetColWidth(1, 180);
        for (int col = 2; col <= 4; ++col) {
            const bool sliver = col == 4 && (grid->Tag() == 512 || grid->Tag() == 555);
            grid->SetColWidth(col, sliver ? 2 : 0);
            grid->SetColumnFixed(col, true);
            grid->SetColumnReadOnly(col, true);
        }
    }
    tmsC511.SetColumnComboItems(
        1, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // The kW of a load is picked from the motor ratings or typed; the cell keeps the text itself.
    const QStringList ratings = QString::fromLatin1(kMotorRatings).split(QLatin1Char(' '));
    for (StringGrid* loads : {&MOGrid54, &MOGridGE}) {
        loads->SetColumnEditor(1, edComboEdit);
        loads->SetColumnComboItems(1, ratings);
    }
    MOGrid54.SetColumnEditLength(1, 4);
}

void TFm1::HideShow(StringGrid* grid, int firstRow, bool show, int count) {
    if (!grid || firstRow < 1 || firstRow > grid->RowCount() - 1) return;
    // Several rows stop before the last row, which the grid keeps for its totals and notes.
    const long long last =
        count < 2 ? firstRow
                  : std::min<long long>(static_cast<long long>(firstRow) + count - 1, grid->RowCount() - 2);
    for (int row = firstRow; row <= last; ++row) {
        grid->SetRowHeight(row, show ? grid->DefaultRowHeight() : 0);
        grid->SetRowSelectable(row, show);
    }
}
