#pragma once

#include <QString>

#include <optional>

class Workbook;

// The formulas of a workbook as a spreadsheet computes them: each referenced cell at the value it is
// written with (a formula cell at its cached result), so a formula is checked against the values
// around it, not against what they would compute. Knows what the program's workbooks use: numbers,
// texts, cell references and ranges (also of another sheet, 'name'!$A$1:$H$9), + - * / & and the
// comparisons, SUM, SUMIF (with * ? ~ patterns), ROUND, ROUNDDOWN, ROUNDUP, MOD, IF, ISERROR and
// VLOOKUP.
namespace workbookformula {

struct Value {
    enum class Kind { Empty, Number, Text, Error };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
};

// The value of a formula (with or without its leading "=") written on the sheet of that index;
// nothing when the formula uses what this reader does not know or cannot be read.
std::optional<Value> Evaluate(const Workbook& book, int sheet, const QString& formula);

// Every formula whose value is not the cached result it is written with (a price the program made
// otherwise than the master's list price at the project rate, a name or specification the program
// wrote otherwise than the master's, a man-days figure summed otherwise) becomes that cached value,
// a number or a text: a spreadsheet that recalculates shows what the program showed. Formulas
// written as allowed to stray are left as they are. Returns how many formulas became values.
int SettleFormulas(Workbook& book);

} // namespace workbookformula
