#pragma once

#include <QColor>
#include <QString>

#include <vector>

// A workbook as the program writes it: named sheets of typed cells, with column widths and looks
// and row heights. Texts stay texts: only SetFormula makes a formula, so a name or remark that
// begins with "=" is written as the text it is.
struct WorkbookStyle {
    enum class Align { Default, Left, Center, Right };
    QString numFormat;   // empty: general
    double fontSize = 0; // points; 0: the workbook's default
    QColor fontColor;    // invalid: the default colour
    QColor fill;         // invalid: no fill
    Align align = Align::Default;
    bool operator==(const WorkbookStyle&) const = default;
};

struct WorkbookCell {
    enum class Kind { Empty, Text, Number, Formula };
    Kind kind = Kind::Empty;
    // Text: the text; Formula: the formula, beginning with "=".
    QString text;
    // Number: the value; Formula: the cached result when it is a number.
    double number = 0;
    // Formula: the cached result when it is a text.
    bool cachedIsText = false;
    QString cachedText;
    // Formula: left as it is even where a recalculation strays from the cached result (formulas
    // across rows that a user chose knowing they may).
    bool mayStray = false;
    // An index into the workbook's styles; -1: the column's.
    int style = -1;
};

class WorkbookSheet {
public:
    explicit WorkbookSheet(const QString& name) : m_name(name) {}
    QString Name() const { return m_name; }

    // Rows and columns from 0 (row 0 is sheet row 1, column 0 is A). Writing beyond the used range
    // extends it; negative positions are ignored.
    void SetText(int row, int col, const QString& text);
    void SetNumber(int row, int col, double value);
    // A data text: a number when it reads as a plain decimal number (grouping commas allowed, no
    // leading zeros), an empty cell when empty, otherwise the text as it stands.
    void SetData(int row, int col, const QString& text);
    void SetFormula(int row, int col, const QString& formula, double cached, bool mayStray = false);
    void SetFormulaText(int row, int col, const QString& formula, const QString& cached);
    void ClearCell(int row, int col);
    void SetCellStyle(int row, int col, int style);
    // An empty cell outside the used range.
    const WorkbookCell& Cell(int row, int col) const;
    int RowCount() const { return int(m_rows.size()); }
    int ColCount() const { return m_colCount; }

    // Column width in screen pixels (0 hides the column) and the style of its cells.
    void SetColumn(int col, int widthPx, int style = -1);
    // Height of a row in screen pixels; style -1 leaves the row's look alone.
    void SetRowHeight(int row, int heightPx, int style = -1);

    struct Column {
        int widthPx = -1; // -1: the default width
        int style = -1;
    };
    struct Row {
        int heightPx = -1;
        int style = -1;
    };
    const std::vector<Column>& Columns() const { return m_columns; }
    const std::vector<Row>& RowLooks() const { return m_rowLooks; }

    // The number a data text means for SetData; false when it is no plain number.
    static bool ReadNumber(const QString& text, double& value);

    // Whether the empty cells of the used range are written too, so that the file reads back with
    // the sheet's full size (files of whole grids); otherwise only the cells with content.
    bool WritesBlanks() const { return m_writeBlanks; }
    void SetWritesBlanks(bool on) { m_writeBlanks = on; }

private:
    WorkbookCell& At(int row, int col);

    QString m_name;
    std::vector<std::vector<WorkbookCell>> m_rows;
    int m_colCount = 0;
    std::vector<Column> m_columns;
    std::vector<Row> m_rowLooks;
    bool m_writeBlanks = false;
};

class Workbook {
public:
    // Sheets keep the order they were added in; the first is the one a viewer opens on.
    WorkbookSheet& AddSheet(const QString& name);
    std::vector<WorkbookSheet>& Sheets() { return m_sheets; }
    const std::vector<WorkbookSheet>& Sheets() const { return m_sheets; }
    // The index of an equal style, added when new.
    int AddStyle(const WorkbookStyle& style);
    const std::vector<WorkbookStyle>& Styles() const { return m_styles; }
    // Widens every shown column of every sheet whose width is set to its widest cell, as a
    // spreadsheet shows the cell in its number format and font size: a figure too wide for its
    // column would show as "###", a text would be cut by the cell beside it.
    void WidenColumnsToContents();

private:
    std::vector<WorkbookSheet> m_sheets;
    std::vector<WorkbookStyle> m_styles;
};

// A sheet as read back from a file: its name and, per row, its cells' values as texts (numbers in
// their shortest decimal form) and their formulas without the leading "=" (empty for plain values).
// The rows and columns reach as far as the last cell the file holds, written or blank.
struct WorkbookReadCell {
    QString value;
    QString formula;
};
struct WorkbookReadSheet {
    QString name;
    std::vector<std::vector<WorkbookReadCell>> rows;
    int colCount = 0;
    // The value at (row, col); empty outside.
    QString Value(int row, int col) const;
    QString Formula(int row, int col) const;
    // A number as a cell text: whole numbers without a decimal point, others to 15 digits.
    static QString NumberText(double v);
};
