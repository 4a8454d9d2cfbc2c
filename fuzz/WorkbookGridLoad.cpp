/*
 * Checks that loading a workbook either succeeds silently or leaves the grid untouched. A small
 * grid with one marked cell goes through the program's own load, with the file dialog answered
 * beforehand, and the load's result decides which of the two outcomes is required.
 */
#include "WorkbookGridLoad.h"

#include "FuzzProgram.h"

#include "platform/StringGrid.h"

void LoadGridWorkbook(const QString& fileName, const QByteArray& bytes) {
    FuzzProgram& program = FuzzProgram::Instance();
    StringGrid grid(QStringLiteral("MOGrid30"), 30);
    grid.SetColCount(3);
    grid.SetRowCount(2);
    grid.SetCells(1, 1, QStringLiteral("kept"));
    // Messages left from an earlier input would fail the check for a silent load.
    program.ResetServices();
    program.AnswerFileDialog(program.WriteFile(fileName, bytes));
    if (program.dm1().LoadGridXls(grid, 10)) {
        FuzzRequire(program.services().messages.Shown().empty(), "a loaded workbook says nothing");
        FuzzRequire(grid.ColCount() >= 1 && grid.RowCount() >= 1, "a loaded workbook leaves a cell");
    } else {
        FuzzRequire(grid.ColCount() == 3 && grid.RowCount() == 2 &&
                        grid.Cells(1, 1) == QStringLiteral("kept"),
                    "a refused workbook leaves the grid as it was");
    }
    program.ResetServices();
}
