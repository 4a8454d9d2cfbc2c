#pragma once

#include <QString>

#include <vector>

class StringGrid;

// One line of a breakdown grid as the summary texts of an electrical work item read it back: code,
// name, specification, unit and quantity (columns 1 to 5).
struct BreakdownRow {
    int code = 0;
    QString name;
    QString spec;
    QString unit;
    int qty = 0;
};

// The lines a breakdown grid shows (its filter as it stands), without the footer row.
std::vector<BreakdownRow> ShownBreakdownRows(const StringGrid& grid);

// The text without its last n characters (a trailing separator); empty stays empty.
QString CutTail(const QString& text, int n);

// The conduit of a weak-current run on a floor by its wiring class: PF-S 16 (31161) in a ceiling
// or wall (classes 0 and 1), exposed E 19 (31081) for classes 2 and 3, none (0) for any other.
int FloorConduitCode(int wiringClass);
