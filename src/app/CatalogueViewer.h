#pragma once

#include <QString>

class StringGrid;
class TFm1;

// The hidden catalogue page of the debug mode (WizTb7tmp): the whole catalogue of the building
// use in tmsCGridHai, in pages of 93 rows of three entries side by side, each page closed by a
// mask row; written out as a workbook or CSV file by the page's two buttons.

// Entries a page holds, the rows of its entries and the columns of one entry.
inline constexpr int kDListPageEntries = 279;
inline constexpr int kDListPageRows = 93;
inline constexpr int kDListGroupCols = 5;
// At most this many pages are shown.
inline constexpr int kDListMaxPages = 100;

// The grid's design, colour and drawing handlers; the view adds the font.
void LayoutDListGrid(TFm1& fm1);
// Rows the grid needs for n entries: every page's rows and its mask row, at least the header and
// one row.
int DListGridRowCount(int entries);
// Fills tmsCGridHai from DList and puts the current cell on the title line of the work item last
// shown in a breakdown frame (on cell (1, 1) without one).
void ShowDListPage(TFm1& fm1);
