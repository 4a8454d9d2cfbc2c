#pragma once

#include "platform/Errors.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The grid's own text file (the area files of the floor table are kept in it), lines of code
// page 932 ended by CR LF:
//   1. the column count and the row count, joined by ",";
//   2. one line per column: "cw " + column + "," + width in pixels;
//   3. one line per non-empty cell, rows outer, columns inner: column + "," + row + "," + text.
// A text with a line break in it is stored with every CR as a tab (#9), every LF as a backspace
// (#8) and every NUL as #1, and turned back on reading when it holds a #8.
namespace gridtextfile {

struct Content {
    int cols = 0;
    int rows = 0;
    std::vector<int> widths; // per column; -1 where the file gives none
    struct Cell {
        int col = 0;
        int row = 0;
        QString text;
    };
    std::vector<Cell> cells; // non-empty cells, rows outer
};

// ConvertError naming the cell when a text has no code page 932 form, or would not come back as
// it is: a CR without an LF, a backspace, or a tab or #1 in a text with a break.
QByteArray Build(const Content& content);
// ConvertError for bytes that are not code page 932 (naming the line that holds them), a size above maxCells
// cells (a grid of no column counting as one), and, naming the path and line, a line that is not of the
// format, a cell outside the stated size or more columns than the file has lines.
Content Parse(const QByteArray& bytes, const QString& path, long long maxCells);

// The error of a file that is not of the format, naming the path and the line where it fails.
ConvertError DamagedError(const QString& path, int line);

} // namespace gridtextfile
