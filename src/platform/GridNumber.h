#pragma once

#include <QString>

// How a string grid reads a cell as a number. Cell texts carry decorations ("(1,200)", "¥-300",
// "20A"); the grid reads the number in them the same way for a single cell and for column sums.
namespace gridnumber {

// The grid's own numeric reading: the text is trimmed; text in parentheses, or with a minus sign
// among the characters before the number, is negative; characters that cannot start a number are
// skipped; thousands separators (",") are skipped; reading stops at the first character that is
// not a digit, "E", "e" or the decimal point "."; what was read must form a number, else the cell
// reads 0. An empty text and "-" read 0, and so does a number too large to be finite.
long double ReadCell(const QString& text);

// A whole text as a plain decimal number: optional sign, digits with an optional decimal point,
// optional exponent ("1.5E-3"). Blanks around it are allowed, nothing else. Returns false (and
// leaves value alone) when the text is not such a number or does not fit.
bool ParseDecimal(const QString& text, long double& value);

} // namespace gridnumber
