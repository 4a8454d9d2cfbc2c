#pragma once

#include <QString>
#include <QStringList>

class StringGrid;

// The items of one choice list in order, indexed from 0. An item may be empty or blanks only and
// still holds its index; item texts are kept exactly, blanks and half-width characters included.
using TComboArray = QStringList;

// Hands out one item of a list, or fills a grid's drop-down with all of them.
// index 0 or more: text := the item at that index, empty past the end of the list.
// index below 0: every item is appended to the grid's in-place drop-down list, after what is
// already there, and text stays empty.
void PickComboItem(StringGrid& grid, const TComboArray& items, int index, QString& text);
