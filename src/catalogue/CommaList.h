#pragma once

#include <QString>

// Items of the comma lists the trade pages keep in one text ("5L,4L,3L,2L,1L,1R,管,集,事,店"). Both
// compare after removing every half-width and full-width blank from the item and the list.
namespace commalist {

// The 1-based position of the element equal to item (letter case ignored), -1 when absent or when
// either text is empty.
int IndexOf(const QString& item, const QString& commaList);

// The 1-based number of the element in which item occurs, found by its byte position in the list
// with its commas removed; -1 when it does not occur.
int IndexByPos(const QString& item, const QString& commaList);

} // namespace commalist
