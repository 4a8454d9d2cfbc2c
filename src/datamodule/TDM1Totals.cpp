// Summary totals of the trades and the unit costs of their amounts per m², tsubo or dwelling.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "platform/Colors.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

namespace {

// An area of 330.58 m² therefore counts as 100 tsubo.
constexpr long double kM2PerTsubo = 3.3058L;
constexpr quint32 kTotalColor = 0x9B4E00;
constexpr quint32 kSummaryFixedFontColor = 10904144;

enum class Basis { M2, Tsubo, Dwelling };

// The unit-cost basis named by the header of column 6 of a summary grid.
Basis BasisOf(const StringGrid& grid) {
    // The tsubo sign is tested first and wins if a header holds both; a header with neither sign,
    // even an empty one, means m².
    const QString header = grid.Cells(6, 0);
    if (header.contains(QStringLiteral("坪"))) return Basis::Tsubo;
    if (header.contains(QStringLiteral("戸"))) return Basis::Dwelling;
    return Basis::M2;
}

// The outline values that unit costs are taken over.
struct Divisors {
    long double area = 0;      // m²
    long double tsubo = 0;     // the area in tsubo
    long double dwellings = 0; // the dwelling count, a whole number
};

Divisors DivisorsOf(const TFm1& fm1) {
    Divisors d;
    d.area = fm1.gEt_HoMen;
    d.tsubo = d.area / kM2PerTsubo;
    // The count is taken from the text of a label, so the caption has to be up to date before unit
    // costs are worked out.
    d.dwellings = static_cast<long double>(Round(TDM1::TextToValue(fm1.Label_ko.Caption())));
    return d;
}

// The unit cost on the basis; false when its divisor is not positive.
bool UnitCost(Basis basis, const Divisors& d, long double amount, qint64& cost) {
    // Each basis has its own rounding step: 10 per m², 100 per tsubo, 1000 per dwelling. An amount
    // of 12,345,678 over 1,000 m² is 12,345.678 and becomes 12,350. When the result is false, cost
    // keeps its earlier value.
    switch (basis) {
    case Basis::Tsubo:
        if (d.tsubo <= 0) return false;
        cost = TDM1::RoundUnitCost(100, amount / d.tsubo);
        return true;
    case Basis::Dwelling:
        if (d.dwellings <= 0) return false;
        cost = TDM1::RoundUnitCost(1000, amount / d.dwellings);
        return true;
    case Basis::M2:
        if (d.area <= 0) return false;
        cost = TDM1::RoundUnitCost(10, amount / d.area);
        return true;
    }
    return false;
}

QString Thousands(long double value) {
    return FormatFloat(QStringLiteral("#,###"), value);
}

// The summary grid of a code's thousands (3xxx, 4xxx, 5xxx); none for other codes.
StringGrid* SummaryGridOfCode(TFm1& fm1, int code) {
    switch (code / 1000) {
    case 3:
        return code >= 3000 ? &fm1.MOGrid30 : nullptr;
    case 4:
        return &fm1.MOGrid40;
    case 5:
        return &fm1.MOGrid50;
    default:
        return nullptr;
    }
}

// The first row in 1 .. RowCount - 2 whose column 0 holds the code; 0 when none.
int SummaryRowOfCode(const StringGrid& grid, int code) {
    // With fewer than three rows there is nothing between the header and the last row. Returning 0
    // for "none" is unambiguous because the search starts at row 1.
    if (grid.RowCount() < 3) return 0;
    const QString key = QString::number(code);
    for (int row = 1; row <= grid.RowCount() - 2; ++row)
        if (grid.Cells(0, row) == key) return row;
    return 0;
}

} // namespace

qint64 TDM1::RoundUnitCost(int step, long double value) {
    // Leaving early keeps a zero amount at 0; the minimum at the end would otherwise raise it to
    // step.
    if (value <= 0) return Trunc(value);
    // The factors are the double constants of the reciprocals, each a little above its exact
    // value, so that an exact half (180,500 to thousands) always rounds up.
    qint64 unit = 100000;
    double factor = 0.00001;
    if (step >= 0 && step <= 9)
        unit = 1, factor = 1;
    else if (step >= 10 && step <= 99)
        unit = 10, factor = 0.1;
    else if (step >= 100 && step <= 999)
        unit = 100, factor = 0.01;
    else if (step >= 1000 && step <= 9999)
        unit = 1000, factor = 0.001;
    else if (step >= 10000 && step <= 99999)
        unit = 10000, factor = 0.0001;
    // The unit is the power of ten at or below step, so a step of 250 rounds to hundreds. With
    // step 1000, 180,500 gives 181 after the floor, hence 181,000.
    const qint64 r = unit * Floor(value * static_cast<long double>(factor) + 0.5L);
    // A positive value never comes out below step: 3 with step 10 rounds to 0 and is returned as
    // 10.
    return r < step ? step : r;
}

void TDM1::FormatUnitCost(qint64 amount, int trade, QString& text) const {
    // This text stays in place when the trade is not 3, 4 or 5, or when the divisor is not
    // positive.
    text = QStringLiteral("0");
    const StringGrid* grid = trade == 3   ? &m_fm1.MOGrid30
                             : trade == 4 ? &m_fm1.MOGrid40
                             : trade == 5 ? &m_fm1.MOGrid50
                                          : nullptr;
    if (!grid) return;
    qint64 cost = 0;
    if (UnitCost(BasisOf(*grid), DivisorsOf(m_fm1), amount, cost)) text = Thousands(cost);
}

qint64 TDM1::CalcSummaryUnitCosts(StringGrid& grid, int column) {
    const Divisors d = DivisorsOf(m_fm1);
    // Below one tsubo, which is 3.3058 m², the grid is left untouched and the total is 0.
    if (d.area < 1 || d.tsubo < 1.0L) return 0;
    const Basis basis = BasisOf(grid);
    const auto writeCost = [&](int row, long double value) {
        qint64 cost = 0;
        if (UnitCost(basis, d, value, cost)) grid.SetCells(6, row, Thousands(cost));
    };
    // With the footer shown, the loop stops before the last row and leaves row on it. For 20 rows,
    // it covers 1 to 18 and ends with row at 19, where the total goes. Without a footer it covers
    // 1 to 19 and ends at 20, so no total is written.
    const int k = grid.FloatingFooterVisible() ? 2 : 1;
    qint64 total = 0;
    int row = 1;
    for (; row <= grid.RowCount() - k; ++row) {
        if (grid.Cells(1, row) != QLatin1String("Y")) continue;
        // Values are rounded before they are added, so the total is the sum of whole amounts.
        const qint64 value = Round(TextToValue(grid.Cells(column, row)));
        total += value;
        writeCost(row, value);
    }
    if (row == grid.RowCount() - 1) {
        grid.SetCells(7, row, Thousands(total));
        writeCost(row, total);
    }
    grid.SetFixedFontColor(ColorFromBgr(kSummaryFixedFontColor));
    return total;
}

void TDM1::SetSummaryItemYN(int code, const QString& text) {
    StringGrid* grid = SummaryGridOfCode(m_fm1, code);
    if (!grid) return;
    // Any text other than Y is stored as N, and a code that is not in the grid is ignored.
    if (const int row = SummaryRowOfCode(*grid, code))
        grid->SetCells(1, row, text == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"));
}

bool TDM1::IsSummaryItemOn(int code) const {
    const StringGrid* grid = SummaryGridOfCode(m_fm1, code);
    const int row = grid ? SummaryRowOfCode(*grid, code) : 0;
    // A row above 0 implies that the grid was found, so testing it first also guards the pointer.
    return row > 0 && grid->Cells(1, row) == QLatin1String("Y");
}

int TDM1::GetSummaryItemRow(int code) const {
    const StringGrid* grid = SummaryGridOfCode(m_fm1, code);
    const int row = grid ? SummaryRowOfCode(*grid, code) : 0;
    // Stricter than SummaryRowOfCode: the item must also be on and lie in rows 3 to 50, otherwise
    // the result is 0.
    return row >= 3 && row <= 50 && grid->Cells(1, row) == QLatin1String("Y") ? row : 0;
}

void TDM1::WriteFrameTotalRow(TFrameMu& frame) {
    StringGrid& grid = frame.tmsCGridMu;
    // The last row is overwritten, so it has to be kept free for the total.
    const int last = grid.RowCount() - 1;
    grid.SetCells(1, last, QStringLiteral(".計"));
    const long double sum = grid.ColumnSum(TFrameMu::ColKin, grid.FixedRows(), grid.LastDataRow());
    grid.SetCells(TFrameMu::ColKin, last, FormatFloat(QStringLiteral("#,##0"), sum));
    grid.SetCellFontColor(TFrameMu::ColKin, last, ColorFromBgr(kTotalColor));
    grid.SetCol(TFrameMu::ColSu);
}

void TDM1::PostFrameTotal(StringGrid& frameGrid, int frameTag, int radioIndex) {
    const qint64 total = SumGridAmount(frameGrid, TFrameMu::ColKin, -1, -1);
    // The frame's tag and radio choice give the work item; 335 leads to code 3357 and, through
    // 3357 / 1000, to trade 3.
    const int module = ModuleOfFrame(frameTag, radioIndex);
    const int code = module * 10 + 7;
    StringGrid* grid = module > 0 ? SummaryGridOfCode(m_fm1, code) : nullptr;
    if (!grid) return;
    // An item that is switched off yields row 0 here, so its total is not posted.
    const int row = GetSummaryItemRow(code);
    if (row < 3 || row > 50) return;
    QString cost;
    FormatUnitCost(total, code / 1000, cost);
    // Without a usable divisor this writes 0, whereas CalcSummaryUnitCosts leaves the old cost
    // standing.
    grid->SetCells(6, row, cost);
    grid->SetCells(7, row, QString::number(total));
}
