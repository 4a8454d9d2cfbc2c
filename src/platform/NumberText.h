#pragma once

#include <QString>

// The program's reading of numbers out of the texts of cells and catalogue names. Stateless, so
// that the catalogue reads names the way the data module reads cells (TDM1::TextToValue and
// TDM1::SplitTextNum are these routines under the program's names).
namespace numbertext {
// The number a cell text means: units and decorations stripped in a fixed order, then the number
// read; 0 when there is none or it is not above 0.
double TextToValue(const QString& text);
// "name $3": head := "name", result 3. Without the separator: head := the trimmed text, 0.
// An empty text or separator: 0 and head untouched.
int SplitTextNum(const QString& text, const QString& separator, QString& head);
} // namespace numbertext
