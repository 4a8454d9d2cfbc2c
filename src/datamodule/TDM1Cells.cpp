// Reading and writing the cells of the main window's grids, and the number and text routines that
// go with them.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Currency.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Only the row is checked. The column goes to the grid as given, so each caller must pass a valid
// one.
bool RowInGrid(const StringGrid& grid, int row) {
    return row >= 0 && row < grid.RowCount();
}

// The Tags that shared routines look a grid up by. Breakdown grids are never among them: two of
// them carry the Tags of the electrical specification grids 511 and 512.
bool IsLookupTag(int tag) {
    static constexpr int kTags[] = {10,  20,  31,  32,  33,  34,  36,  37,  41,  42,  43,  44,  45,  51,  52,
                                    53,  54,  55,  57,  59,  81,  82,  99,  345, 346, 351, 352, 361, 362, 371,
                                    372, 412, 461, 471, 511, 512, 521, 522, 541, 542, 551, 552, 555, 556, 561,
                                    562, 565, 566, 571, 920, 933, 942, 943, 944, 945, 952, 953};
    return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
}

// Empty and Null both become an empty text, so writing either one clears the cell. Kinds not named
// in the switch are read as whole numbers.
QString VariantText(const Variant& value) {
    using Kind = Variant::Kind;
    switch (value.GetKind()) {
    case Kind::Empty:
    case Kind::Null:
        return QString();
    case Kind::Bool:
        return value.BoolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Currency:
        // A currency's integer value is its raw scaled form, not whole units: with four decimals,
        // raw 12500 stands for 1.25. It must go through FromRaw before it is turned into text.
        return Currency::FromRaw(value.IntValue()).ToText();
    case Kind::Double:
    case Kind::Single:
    case Kind::Date:
        return FloatToStr(value.DoubleValue());
    case Kind::AnsiText:
    case Kind::WideText:
        return value.TextValue();
    default:
        return IntToStr(value.IntValue());
    }
}

// 10^abs(digits). Beyond 10^30 every value the rounding sees lies below half a step, so the
// exponent is capped there and a huge step never becomes infinite.
long double StepOf(int digits) {
    // The sign is dropped, so 2 and -2 both give a step of 100. Widening to long long first keeps
    // the absolute value of the smallest int from overflowing.
    const long long n = std::min(std::llabs(static_cast<long long>(digits)), 30LL);
    return std::pow(10.0L, static_cast<long double>(n));
}

// The value as the program's fixed-point currency holds it: four decimals, half to even.
long double ToFourDecimals(long double value) {
    return Currency::FromLongDouble(value).ToLongDouble();
}

// The text as code page 932 holds it: a character that has no code there becomes "?", as the
// conversion to the program's code page writes it.
QString InCodePage932(const QString& text) {
    bool ok = true;
    const QString round = cp932::Decode(cp932::Encode(text, &ok));
    // A text that encodes completely is returned at once. The slower walk below runs only to find
    // which characters failed.
    if (ok) return round;
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character, so it yields a single "?" and not one for
        // each half.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, length);
        cp932::Encode(one, &ok);
        out += ok ? cp932::Decode(cp932::Encode(one)) : QStringLiteral("?");
        i += length - 1;
    }
    return out;
}

} // namespace

// --- Grids by Tag ---

void TDM1::RegisterGrid(StringGrid& grid) {
    // Breakdown grids carry their frame's number, which two specification grids share; they are
    // reached through their frames.
    if (grid.Name() == QLatin1String("tmsCGridMu")) return;
    // The map keeps a plain pointer and does not own the grid, which must outlive its use here. A
    // second grid with the same Tag replaces the first.
    m_gridsByTag[grid.Tag()] = &grid;
}

// Gives null both for a Tag outside the lookup list, even if a grid registered with it, and for a
// listed Tag with no grid. Callers must test the result.
StringGrid* TDM1::GridByTag(int tag) const {
    if (!IsLookupTag(tag)) return nullptr;
    const auto it = m_gridsByTag.find(tag);
    return it == m_gridsByTag.end() ? nullptr : it->second;
}

// --- Reading ---

int TDM1::GetCellNum(const StringGrid& grid, int row, int col) const {
    // A row outside the grid reads as 0, so the result can't be told from a cell that holds zero.
    // GetCellInt answers -1 in that case.
    if (!RowInGrid(grid, row)) return 0;
    return RoundInt(TextToValue(grid.Cells(col, row)));
}

qint64 TDM1::GetCellAmount(const StringGrid& grid, int row, int col) const {
    if (!RowInGrid(grid, row)) return 0;
    return Round(TextToValue(grid.Cells(col, row)));
}

int TDM1::GetCellInt(const StringGrid& grid, int row, int col) const {
    if (!RowInGrid(grid, row)) return -1;
    return grid.Ints(col, row);
}

QString TDM1::GetCellText(const StringGrid& grid, int row, int col) const {
    return RowInGrid(grid, row) ? grid.Cells(col, row) : QString();
}

Variant TDM1::GetCellVar(const StringGrid& grid, int row, int col) const {
    return RowInGrid(grid, row) ? Variant::FromText(grid.Cells(col, row)) : Variant();
}

QString TDM1::GetCellTextShow(const StringGrid& grid, int row, int col) const {
    if (!RowInGrid(grid, row)) return QString();
    const QString text = grid.Cells(col, row);
    // The listener is optional and is told only about rows inside the grid. For other rows the
    // status text stays as it was.
    if (OnStatusText) OnStatusText(text);
    return text;
}

// The first and the last column are refused and give 0. The search starts from 0 as well, so a
// column holding only negative numbers also gives 0. Cells are compared after rounding to whole
// numbers.
int TDM1::MaxGridColumn(const StringGrid& grid, int col) const {
    if (col <= 0 || col >= grid.ColCount() - 1) return 0;
    int best = 0;
    for (int row = 1; row <= grid.LastDataRow(); ++row)
        best = std::max(best, GetCellNum(grid, row, col));
    return best;
}

namespace {

// Picks the rows to add up. From 3 to 7 sums those rows, and from 3 to -1 runs to the last data
// row. With innerRows set, -2 and -2 leave out the first and last data rows. Every other pair,
// such as 0 and 5 or 3 and 0, falls through to the whole column from row 1.
long double ColumnRangeSum(const StringGrid& grid, int col, int fromRow, int toRow, bool innerRows) {
    const int last = grid.LastDataRow();
    if (fromRow >= 1 && toRow >= 1) return grid.ColumnSum(col, fromRow, toRow);
    if (fromRow >= 1 && toRow == -1) return grid.ColumnSum(col, fromRow, last);
    if (innerRows && fromRow == -2 && toRow == -2) return grid.ColumnSum(col, 2, last - 1);
    return grid.ColumnSum(col, 1, last);
}

} // namespace

int TDM1::SumGridColumn(const StringGrid& grid, int col, int fromRow, int toRow) const {
    return TruncInt(ColumnRangeSum(grid, col, fromRow, toRow, true));
}

qint64 TDM1::SumGridAmount(const StringGrid& grid, int col, int fromRow, int toRow) const {
    return Trunc(ColumnRangeSum(grid, col, fromRow, toRow, true));
}

// Passes false for innerRows, so -2 and -2 sum the whole column here, unlike in the two integer
// versions.
double TDM1::SumGridColumnF(const StringGrid& grid, int col, int fromRow, int toRow) const {
    return double(ColumnRangeSum(grid, col, fromRow, toRow, false));
}

// --- Writing ---

namespace {

// A writable cell holding zero shows it in white, hidden; a value the program writes there later
// must show.
void ShowWrittenValue(StringGrid& grid, int col, int row) {
    // The text is read back from the grid, so this must run after the cell is written. A cell with
    // another background or another font colour keeps its look, and a zero stays hidden.
    if (grid.CellFontColor(col, row) == ColorFromBgr(clWhite) &&
        grid.CellColor(col, row) == ColorFromBgr(clWindow) && !TDM1::IsZeroText(grid.Cells(col, row)))
        grid.SetCellFontColor(col, row, ColorFromBgr(clWindowText));
}

} // namespace

void TDM1::SetCellText(StringGrid& grid, int row, const QString& text, int col) {
    if (!RowInGrid(grid, row)) return;
    grid.SetCells(col, row, text);
    ShowWrittenValue(grid, col, row);
}

void TDM1::SetCellVar(StringGrid& grid, int row, const Variant& value, int col) {
    if (RowInGrid(grid, row)) grid.SetCells(col, row, VariantText(value));
}

void TDM1::SetCellTextRange(StringGrid& grid, int row, const QString& text, int count, int col) {
    if (!RowInGrid(grid, row)) return;
    // A count below 1 still writes the one cell at the given row.
    if (count < 1) {
        grid.SetCells(col, row, text);
        return;
    }
    // The end is worked out in 64 bits so that a huge count can't overflow, then cut at the last
    // grid row. With 10 rows, row 8 and count 5 give min(12, 9) = 9, so rows 8 and 9 are written.
    const long long end = std::min<long long>(static_cast<long long>(row) + count - 1, grid.RowCount() - 1);
    for (int r = row; r <= end; ++r)
        grid.SetCells(col, r, text);
}

void TDM1::SetCellInt(StringGrid& grid, int row, int value, int col) {
    if (!RowInGrid(grid, row)) return;
    // A merged cell sits in a row whose choice cell is greyed out: open it for the write.
    const bool merged = grid.IsBaseCell(col, row);
    if (merged) SetChoiceRowState(grid.Tag(), row, true, 0, 1);
    // Column 2 is read before the write, because its old content decides the branch. Empty or a
    // number from 0 up marks a choice row, where a new index also renews the text in column 1. If
    // it held "-1" or a word, only the number is written.
    const QString index = grid.Cells(2, row);
    const bool choiceRow = index.isEmpty() || StrToIntDef(index, -1) >= 0;
    if (col == 2 && choiceRow) {
        grid.SetCells(2, row, QString::number(value));
        grid.SetCells(1, row, SpecIndexToText(grid, row, value));
    } else {
        grid.SetCells(col, row, QString::number(value));
        ShowWrittenValue(grid, col, row);
    }
    // Uses the state noted before the write, so a row is closed again exactly when it was opened
    // above.
    if (merged) SetChoiceRowState(grid.Tag(), row, false, 0, 1);
}

void TDM1::AddCellInt(StringGrid& grid, int row, int add, int col) {
    if (!RowInGrid(grid, row)) return;
    const bool merged = grid.IsBaseCell(col, row);
    if (merged) SetChoiceRowState(grid.Tag(), row, true, 0, 1);
    // Added in 64 bits, so the sum can't wrap before CheckedInt32 sees it. The old content is
    // rounded first: a cell with 2.6 plus 3 becomes 6.
    const int sum = CheckedInt32(qint64(add) + GetCellNum(grid, row, col));
    grid.SetCells(col, row, QString::number(sum));
    ShowWrittenValue(grid, col, row);
    if (merged) SetChoiceRowState(grid.Tag(), row, false, 0, 1);
}

void TDM1::SetCellCode(StringGrid& grid, int row, int value, int col) {
    if (!RowInGrid(grid, row)) return;
    grid.SetCells(col, row, QString::number(value));
    // The text belonging to the code goes into the column to the left, so col must be at least 1.
    grid.SetCells(col - 1, row, SpecIndexToText(grid, row, value));
}

void TDM1::WriteTotalRow(StringGrid& grid, int kind) {
    try {
        const int last = grid.RowCount() - 1;
        // The whole row is emptied first, since the loop below fills only columns with a nonzero
        // Tag and would leave old content in the others.
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, last, QString());
        const QColor totalColor = ColorFromBgr(0x9B4E00);
        for (int c = 1; c < grid.ColCount(); ++c) {
            if (grid.ColumnTag(c) == 0) continue;
            // Decimals are kept while summing and rounded only for display: 12345.6 shows as
            // 12,346.
            grid.SetCells(c, last,
                          FormatFloat(QStringLiteral("#,##0"), grid.ColumnSum(c, 1, grid.LastDataRow())));
            grid.SetCellFontColor(c, last, totalColor);
        }
        QString caption = QStringLiteral(".計");
        if (kind == 54) caption = QStringLiteral("　　　動力 計 [kw]");
        if (kind == 57) caption = QStringLiteral("　　　負荷 計 [kw]");
        grid.SetCells(0, last, caption);
    } catch (const VamError&) {
        // The error ends here and does not reach the caller. Cells already written stay, and the
        // caption may be absent.
        m_fm1.ShowMessage(QStringLiteral("Over Col"), MsgIcon::Confirmation, {MsgButton::OK});
    }
}

// A null grid is ignored. The texts of the last row go, including the caption in column 0, but the
// font colours set by WriteTotalRow stay.
void TDM1::ClearTotalRow(StringGrid* grid) {
    if (!grid) return;
    const int last = grid->RowCount() - 1;
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetCells(c, last, QString());
    grid->SetCurrentCell(5, 1);
}

// --- Numbers and texts ---

int TDM1::RoundToDigits(int digits, long double value) {
    // Halves go away from zero, because the magnitude is rounded and the sign put back: with
    // digits 2, 1250 gives 12.5 + 0.5 = 13 and so 1300, and -1250 gives -1300. The cut to four
    // decimals comes first and can decide the result: 0.49996 becomes 0.5 and rounds to 1.
    const long double step = StepOf(digits), v = ToFourDecimals(value);
    const long double q = std::trunc(std::fabs(v) / step + 0.5L);
    return RoundInt(v < 0 ? -(q * step) : q * step);
}

int TDM1::RoundDownToDigits(int digits, long double value) {
    // Cuts toward zero, so with digits 2 both 1290 and -1290 lose their 90 and give 1200 and
    // -1200.
    const long double step = StepOf(digits), v = ToFourDecimals(value);
    return RoundInt(std::trunc(v / step) * step);
}

int TDM1::RoundUpToDigits(int digits, long double value) {
    const long double step = StepOf(digits), v = ToFourDecimals(value);
    // Nine tenths added: a remainder of less than a tenth of the step is not worth another step.
    const long double q = v >= 0 ? std::trunc(v / step + 0.9L) : std::trunc(v / step);
    return RoundInt(q * step);
}

// Strict leaves out both ends, otherwise both belong to the range. If lo is above hi, nothing is
// in range.
bool TDM1::InRange(double x, double lo, double hi, bool strict) {
    return strict ? (lo < x && x < hi) : (lo <= x && x <= hi);
}

QString TDM1::CleanText(const QString& text, int mode) {
    QString t = InCodePage932(text);
    // Mode 1 trims the left end, mode 2 the right, any other value both. Line breaks inside the
    // text are then removed with nothing in their place, so two lines run together.
    t = mode == 1 ? TrimLeftText(t) : mode == 2 ? TrimRightText(t) : TrimText(t);
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}

QString TDM1::FormatNumber(long double value, int decimals) {
    if (decimals == 0) {
        // Zero is tested after rounding here, so 0.4 gives an empty text. With 1 to 5 decimals the
        // unrounded value is tested, and only an exact zero is left blank.
        const qint64 whole = Round(value);
        return whole == 0 ? QString() : QString::number(whole);
    }
    if (decimals >= 1 && decimals <= 5) return value == 0 ? QString() : FormatF(value, decimals);
    // Any other count, negative ones included, gives six decimals, and here a zero is written out.
    return FormatF(value, 6);
}

// Counts runs of the digits 0 to 9, starting at 1: in "A12-345", n = 2 gives 345. Signs and
// decimal points only separate runs, so "3.5" holds two numbers. If there is no such run, or n is
// below 1, the result is 0.
int TDM1::NthNumberInText(const QString& text, int n) {
    QString digits;
    int runs = 0;
    bool inRun = false;
    for (const QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digit && !inRun) ++runs;
        inRun = digit;
        if (digit && runs == n) digits += c;
    }
    return digits.isEmpty() ? 0 : RoundInt(TextToValue(digits));
}

double TDM1::TextToValue(const QString& text) {
    return numbertext::TextToValue(text);
}

int TDM1::SplitTextNum(const QString& text, const QString& separator, QString& head) {
    return numbertext::SplitTextNum(text, separator, head);
}

int TDM1::GetCodeOfText(const QString& text) {
    // The leading "0" turns an empty text into a valid zero and leaves the value of plain digits
    // unchanged. A text that does not parse as a whole, such as "12ab", gives 0.
    return StrToIntDef(QStringLiteral("0") + bytetext::Left(text, 5), 0);
}
