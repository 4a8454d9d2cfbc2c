#pragma once

#include <QString>

class StringGrid;

// The totals footer of a grid: the total label in column 0 of the last row, padded to the width
// and alignment of that column, and the sum of every column whose column Tag is 1 beside it; the
// footer cells of the other columns are emptied. Run again after the cells change.
void InitGridFooter(StringGrid& grid);
// ".計" padded with n blanks, n = (width - 14) / 14 for a width of 27 or more: before it for kind
// 1 (left), after it for kind 3 (right), none for kinds 2 and 4 (centre).
QString FooterTotalLabel(int width, int kind);
