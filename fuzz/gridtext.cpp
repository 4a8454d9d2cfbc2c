// The grid's own text file: any bytes load into a grid or are refused, with the grid kept as it
// was; a loaded grid saves to a file that loads back the same, or the save is refused.
#include "FuzzProgram.h"

#include "platform/Errors.h"
#include "platform/StringGrid.h"

#include <cstdio>

namespace {

QStringList Texts(const StringGrid& grid) {
    QStringList texts{QString::number(grid.ColCount()), QString::number(grid.RowCount())};
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            texts << grid.Cells(col, row);
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = WriteInputFile(QStringLiteral("Name.men"), data, size);
    if (path.isEmpty()) return 0;
    const QString savedPath = path + QStringLiteral(".saved.men");
    StringGrid grid(QStringLiteral("MOGrid1"), 20);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetCells(1, 1, QStringLiteral("kept"));
    const QStringList before = Texts(grid);
    try {
        grid.LoadFromFile(path);
    } catch (const VamError&) {
        FuzzRequire(Texts(grid) == before, "a refused file leaves the grid as it was");
        return 0;
    }
    try {
        grid.SaveToFile(savedPath);
    } catch (const ConvertError&) {
        return 0; // a text the file cannot carry back: refused with a message
    }
    StringGrid again(QStringLiteral("MOGrid1"), 20);
    try {
        again.LoadFromFile(savedPath);
    } catch (const VamError&) {
        FuzzRequire(false, "a saved grid loads again");
    }
    const QStringList a = Texts(again), b = Texts(grid);
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            std::fprintf(stderr, "cell %d: [%s] / [%s]\n", i, a[i].toUtf8().toHex(' ').constData(),
                         b[i].toUtf8().toHex(' ').constData());
    FuzzRequire(a == b, "a saved grid loads back the same");
    return 0;
}
