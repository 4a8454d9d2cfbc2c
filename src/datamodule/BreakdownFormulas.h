#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class WorkbookSheet;

// The live formulas of a breakdown sheet: amounts, man-days, the consumables, fittings, percentage
// and overhead lines and the totals follow the quantities and prices a user changes in the
// workbook. The rows are the sheet's texts (row 0 the header; columns 1..12 go to sheet columns
// A..L) and already stand in the sheet; the writer puts its formulas over them, each with the
// program's value as its cached result.
class BreakdownFormulas {
public:
    struct Options {
        // A trade's workbook: the summary part in sheet rows 2..31, then the breakdowns, with the
        // names and prices looked up in the master sheet. Otherwise the lines of one frame.
        bool trade = false;
        // Only the formulas that refer to their own row.
        bool inRowOnly = false;
        // The master sheet's name and the sheet rows of its first and last record.
        QString masterSheet;
        int first = 4, last = 4;
        // The project rate of a priced line, by its material code (trade workbooks).
        std::function<double(int code)> rateOfCode;
        // The master's class of a material code (trade workbooks); 0 when it has none.
        std::function<int(int code)> classOfCode;
    };

    BreakdownFormulas(const std::vector<QStringList>& rows, WorkbookSheet& sheet, Options options);
    void Run();

private:
    QString Text(int row, int col) const;
    double Num(int row, int col) const;
    int Code(int row) const;
    // Formula and value writes at grid row r (sheet row r + 1), grid column col (1 = A).
    void Formula(int r, int col, const QString& formula);
    void FormulaText(int r, int col, const QString& formula);
    // A formula across the rows of a block (the consumables, fittings, percentage, site-expense
    // and overhead lines of the all-formulas workbook), which may come to another amount than the
    // program's and stays a formula all the same.
    void CrossFormula(int r, int col, const QString& formula);
    void Value(int r, int col, double value);
    void Clear(int r, int col);
    QString Lookup(int e, int n) const;
    void LinkSummary(int totalRow);
    void AddToList(QString& list, bool& open, int e, bool closing);

    const std::vector<QStringList>& m_rows;
    WorkbookSheet& m_sheet;
    Options m_opt;
};
