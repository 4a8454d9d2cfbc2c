/*
 * Turns breakdown and summary grids into records of the work dataset, laid out in pages.
 * AppendSummary clears the dataset and so comes before the AppendGrid calls of the same
 * collection; both turn cells into fields through the small converters, write through Append and
 * end in PadPage. Append alone advances m_pageLines, on which the padding relies, so a record
 * posted to the dataset by other means would shift the page ends.
 */
#include "datamodule/WorkCollector.h"

#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/ClientDataSet.h"
#include "platform/GridNumber.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kRecordsPerPage = 48;
// The line key of the closing records of a trade summary.
constexpr int kClosingKno = 5998;

// Grid columns of a breakdown line.
constexpr int kColCode = 1, kColKin = 7, kColKno = 12;

const QString& SubtotalName() {
    static const QString name = QStringLiteral("          計");
    return name;
}

const QString& TotalName() {
    static const QString name = QStringLiteral("          合計");
    return name;
}

FieldValue Text(const QString& text) {
    return FieldValue(text);
}

// A number cell as the grid reads it; empty for a blank cell and for a number no field holds.
FieldValue Integer(const QString& text) {
    if (TrimText(text).isEmpty()) return {};
    const long double v = gridnumber::ReadCell(text);
    // The negated test also catches NaN, which fails the comparison; 2147483647 passes, 2147483648
    // gives an empty field.
    if (!(std::fabs(v) <= std::numeric_limits<qint32>::max())) return {};
    return FieldValue(qint32(Round(v)));
}

FieldValue Money(const QString& text) {
    if (TrimText(text).isEmpty()) return {};
    const long double v = gridnumber::ReadCell(text);
    if (!(std::fabs(v) < 1e14L)) return {};
    return FieldValue(Currency::FromLongDouble(v));
}

FieldValue Decimal(const QString& text) {
    if (TrimText(text).isEmpty()) return {};
    const long double v = gridnumber::ReadCell(text);
    // The check is made after narrowing to double, so a value too large for a double is dropped as
    // well.
    if (!std::isfinite(double(v))) return {};
    return FieldValue(double(v));
}

FieldValue Zero() {
    return FieldValue(Currency());
}

} // namespace

WorkCollector::WorkCollector(TDM1& dm1, ClientDataSet& work) : m_dm1(dm1), m_work(work) {
    // Printing before the work file was opened still has its dataset to collect into.
    if (!m_work.Active()) m_work.CreateDataSet();
    // One index serves as slot and as place in this list, so the names must keep the order of the
    // Slot enum.
    static const char* const names[SlotCount] = {"code", "kno", "sno", "mei", "siyo", "tai",
                                                 "su",   "tan", "kin", "bu",  "nin",  "biko"};
    for (int i = 0; i < SlotCount; ++i)
        m_fields[size_t(i)] = m_work.FieldByName(QLatin1String(names[i])).Index();
}

void WorkCollector::Clear() {
    m_work.CheckBrowseMode();
    m_work.SetFiltered(false);
    m_work.EmptyDataSet();
    m_pageLines = 0;
}

void WorkCollector::Append(const Record& record) {
    m_work.Append();
    for (int i = 0; i < SlotCount; ++i)
        m_work.Fields(m_fields[size_t(i)]).SetValue(record[size_t(i)]);
    m_work.Post();
    // The counter runs from 1 to 48 and then back to 1; a full page stays at 48, which PadPage
    // takes as complete just like 0.
    m_pageLines = m_pageLines % kRecordsPerPage + 1;
}

WorkCollector::Record WorkCollector::Total(const QString& name, qint64 amount) {
    Record r;
    r[Mei] = Text(name);
    r[Siyo] = Text(QStringLiteral("0"));
    r[Tai] = Text(QStringLiteral("0"));
    r[Su] = Zero();
    r[Tan] = Zero();
    r[Kin] = FieldValue(Currency::FromInteger(amount));
    return r;
}

void WorkCollector::PadPage() {
    Record blank;
    blank[Mei] = Text(QStringLiteral(" "));
    blank[Siyo] = Text(QStringLiteral(" "));
    // After 30 records this adds 18 blanks; Append moves the counter, which ends the loop.
    while (m_pageLines % kRecordsPerPage != 0)
        Append(blank);
}

void WorkCollector::AppendGrid(const StringGrid& grid) {
    // With 10 rows the lines are 1 to 8; row 0 and the last row are not copied.
    const int last = grid.RowCount() - 2;
    if (last < 1) return;
    const FieldValue headCode = Integer(grid.Cells(kColCode, 1));
    const FieldValue headKno = Integer(grid.Cells(kColKno, 1));
    const qint64 sum = last >= 3 ? m_dm1.SumGridAmount(grid, kColKin, 3, last) : 0;
    for (int row = 1; row <= last; ++row) {
        Record r;
        const QString code = grid.Cells(kColCode, row);
        // A code cell containing 計 leaves the code field empty, though the rest of the row is
        // copied.
        if (!code.contains(QStringLiteral("計"))) r[Code] = Integer(code);
        r[Kno] = Integer(grid.Cells(kColKno, row));
        r[Mei] = Text(grid.Cells(2, row));
        r[Siyo] = Text(grid.Cells(3, row));
        r[Tai] = Text(grid.Cells(4, row));
        r[Su] = Money(grid.Cells(5, row));
        r[Tan] = Money(grid.Cells(6, row));
        r[Kin] = Money(grid.Cells(7, row));
        r[Bu] = Decimal(grid.Cells(8, row));
        r[Nin] = Decimal(grid.Cells(9, row));
        r[Biko] = Text(grid.Cells(10, row));
        Append(r);
    }
    // A breakdown that fills its last page exactly keeps every line: its subtotal opens the next
    // page instead of taking the place of the last line.
    Record subtotal = Total(SubtotalName(), sum);
    subtotal[Code] = headCode;
    subtotal[Kno] = headKno;
    Append(subtotal);
    // From the top of a page, 47 lines and the subtotal need no padding; 48 lines put the subtotal
    // on the next page with 47 blanks after it.
    PadPage();
}

void WorkCollector::AppendSummary(StringGrid& summary) {
    Clear();
    // The recalculation comes first so that the loop copies the new unit costs.
    const qint64 total = m_dm1.CalcSummaryUnitCosts(summary, kColKin);
    for (int row = 1; row <= summary.RowCount() - 2; ++row) {
        const bool priced =
            summary.Cells(1, row) != QLatin1String("N") && TDM1::TextToValue(summary.Cells(kColKin, row)) > 0;
        // Rows 1 and 2 pass whatever their mark or amount; a later row marked "N" or with an
        // amount of 0 is skipped.
        if (!priced && row != 1 && row != 2) continue;
        Record r;
        r[Code] = Integer(summary.Cells(0, row));
        r[Kno] = r[Code];
        r[Mei] = Text(summary.Cells(2, row));
        r[Siyo] = Text(summary.Cells(3, row));
        r[Tai] = Text(summary.Cells(4, row));
        r[Su] = Money(summary.Cells(5, row));
        r[Tan] = Money(summary.Cells(6, row));
        r[Kin] = Money(summary.Cells(kColKin, row));
        // The remark in column 10 is copied only when column 8 holds something.
        if (!summary.Cells(8, row).isEmpty()) r[Biko] = Text(summary.Cells(10, row));
        Append(r);
    }
    Record closing;
    closing[Code] = FieldValue(qint32(0));
    closing[Kno] = FieldValue(qint32(kClosingKno));
    closing[Sno] = FieldValue(qint32(0));
    Append(closing);
    Append(closing);
    Append(Total(TotalName(), total));
    PadPage();
}
