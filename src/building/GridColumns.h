#pragma once

#include "platform/StringGrid.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class TFm1;

// The column-setting steps that the floor table and the trade grids' layouts share: a column's
// base settings, its template column, its looks and the colour set of the column definers.
namespace gridcolumns {

inline constexpr quint32 kBlue = 0xFF0000;
inline constexpr quint32 kMaroon = 0x000080;
inline constexpr quint32 k3DLight = 0xE3E3E3;
inline constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
inline constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// A grid and its template grid.
struct Grids {
    StringGrid* grid = nullptr;
    StringGrid* tpl = nullptr;
};

// The grid of a Tag and its template grid (920 for the floor table, Tag + 900 otherwise); none
// without the data module that finds grids by Tag.
Grids GridsOf(TFm1& f, int tag);

// Header, width, alignment, cell colour, editor, edit length, number format and column Tag.
void Col(StringGrid& g, int c, const QString& header, int width, Qt::Alignment a, quint32 color,
         TEditorType ed, int len, const QString& fmt, int tag);
// A template column that takes input: width, editor, edit length, format and alignment.
void Tpl(StringGrid* t, int c, int width, TEditorType ed, int len, const QString& fmt,
         Qt::Alignment a = kCentre);
// Fixed and read-only marks, cell and header text colours.
void Looks(StringGrid& g, int c, bool fixed, bool readOnly, quint32 fontColor, quint32 headerColor);
// Read-only in the colour set of n (1 odd, 2 even).
void ColourSet(TFm1& f, StringGrid& g, int c, int n);
// The cell colour of a column, and the column's text colour and header text colour.
void Colours(StringGrid& g, int c, quint32 color, quint32 fontColor, quint32 headerColor);
// Every ";" of the grid's headers becomes a line break, once the grid is complete.
void BreakHeaderLines(StringGrid& g);

} // namespace gridcolumns
