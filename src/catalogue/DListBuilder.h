#pragma once

#include "catalogue/DListSections.h"
#include "catalogue/TDataRecList.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The builder of the breakdown-line catalogue DList: every line a breakdown of the building use can
// show, written first as text lines into DListSource ("serial" + five code characters, a blank and
// the name) and then parsed into catalogue entries. The line routines take and return the serial
// counter: the serial of the last line appended.
namespace dlist {

// Appends the decimal counter + 1 followed by text.
int AddDListLine(QStringList& source, int counter, QStringView text);
// A blank line with the blank code of the counter's trade: 10989 up to serial 500000, else 30989.
int AddDListBlankLine(QStringList& source, int counter);
// The end mark that closes every block, with the blank code of the mechanical or electrical trade.
int AddDListEndMark(QStringList& source, int counter, bool electrical);

// Appends a material family; a size-limited family ends its size run after the line whose size is
// maxSize (0, or a size the family does not test, gives the whole family). Two families take their
// list by the building-use kind.
int AppendFamily(QStringList& source, int counter, const Family& family, int maxSize, int yotoKind);
// Appends the block of a section from its first serial (block × 1000 + 1); returns the last serial.
int AppendSection(QStringList& source, const Section& section, int yotoKind);

// The room-type titles of the sanitary fixture grid: an array of sanitaryGridColumns texts, with the
// room types at positions 2, 4, 6, … and, for the apartment house, "共用" after them. Kinds other than
// 0 and 2 give an empty array. More names than the columns hold is a RangeError.
QStringList RoomTitleArray(int yotoKind, const QStringList& roomTypes, int sanitaryGridColumns);
// Block 100: a count line and an area line per even position from 2 of the title array, their end
// lines, then the fixed variables 501 to 539.
int BuildBukenVarLines(QStringList& source, int counter, const QStringList& roomTitles);
// Clears the source and writes every line of the building use.
void BuildDListLines(QStringList& source, int yotoKind, const QStringList& roomTitles);

struct DListLine {
    int serial = 0;
    int code = 0;
    QString name;
};
// Bytes 1-6 the serial, 7-11 the code, 13-42 the name (code page 932 bytes, whole characters), each
// trimmed; a field that is not a number gives 0.
DListLine ParseDListLine(QStringView line);

// Builds the lines of the building use into source and appends one entry per line, quantity 0, to
// list; list is not cleared first.
void BuildDList(TDataRecList& list, QStringList& source, int yotoKind, const QStringList& roomTitles);

} // namespace dlist
