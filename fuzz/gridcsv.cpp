// Grid CSV files: any bytes load into a grid or are refused, with the grid kept as it was.
#include "FuzzProgram.h"

#include "platform/Errors.h"
#include "platform/StringGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = WriteInputFile(QStringLiteral("Grid30_.csv"), data, size);
    if (path.isEmpty()) return 0;
    StringGrid grid(QStringLiteral("MOGrid30"), 30);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetCells(1, 1, QStringLiteral("kept"));
    try {
        grid.LoadFromCSV(path, size % 3);
    } catch (const VamError&) {
        FuzzRequire(grid.ColCount() == 3 && grid.RowCount() == 4 &&
                        grid.Cells(1, 1) == QStringLiteral("kept"),
                    "a refused file leaves the grid as it was");
        return 0;
    }
    try {
        grid.SaveToCSV(path + QStringLiteral(".saved.csv"), 1);
    } catch (const VamError&) {
    }
    return 0;
}
