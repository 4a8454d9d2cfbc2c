// Printing of the trade summaries: the switched-on work items of one or two summary grids with
// their unit costs, laid out in the work grid and drawn from it, and the work grid as CSV.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "datamodule/PrintPage.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/PrintDocument.h"
#include "platform/Services.h"
#include "platform/StringGrid.h"

#include <algorithm>

namespace {

using Align = PrintDocument::Align;

constexpr int kLine = printpage::SummaryLineHeight;
constexpr int kRows = printpage::DataRowsPerPage(kLine);
constexpr int kWorkRows = 90;
constexpr int kWorkCols = 5;
constexpr long double kM2PerTsubo = 3.3058L;
// The grand total of two summaries stands in this row, or below the last item when they reach it.
constexpr int kGrandTotalRow = 54;
constexpr int kLeft = printpage::SummaryRules[0];
constexpr int kRight = printpage::SummaryRules[std::size(printpage::SummaryRules) - 1];

bool IsPairMode(int mode) {
    return mode == 11 || mode == 12 || mode == 21 || mode == 22;
}

int LineBottom(int line) {
    return printpage::Top + line * kLine;
}

// The last row of the work grid that holds a text; 0 when none below the title row does.
int LastFilledRow(const StringGrid& work) {
    for (int row = work.RowCount() - 1; row > 0; --row)
        for (int col = 0; col < work.ColCount(); ++col)
            if (!work.Cells(col, row).isEmpty()) return row;
    return 0;
}

void DrawSummaryRow(PrintDocument& doc, const StringGrid& work, int row, int line, bool title) {
    static const Align aligns[kWorkCols] = {Align::Center, Align::Left, Align::Right, Align::Right,
                                            Align::Left};
    for (int col = 0; col < kWorkCols; ++col) {
        const QString text = work.Cells(col, row);
        if (text == QLatin1String("0")) continue;
        printpage::CellText(doc, printpage::SummaryRules[col], printpage::SummaryRules[col + 1],
                            LineBottom(line), text, title ? Align::Center : aligns[col]);
    }
}

// Page `page` (from 0) shows the title row and the work rows 1 + 56 × page onwards.
void DrawSummaryPage(PrintDocument& doc, const StringGrid& work, const QString& header, int page) {
    doc.FillRect(kLeft, printpage::Top, kRight, LineBottom(1), printpage::TitleBandColor());
    doc.SetFont(printpage::GothicFace(), 3.0);
    DrawSummaryRow(doc, work, 0, 1, true);
    doc.SetFont(printpage::MinchoFace(), 3.0);
    for (int line = 1; line <= kRows; ++line)
        DrawSummaryRow(doc, work, page * kRows + line, line + 1, false);

    printpage::DrawPropertyHeader(doc, header, 80, 1750);
    // Every item takes two lines: rules above the title, below it and above every odd line.
    const int lines = printpage::LinesPerPage(kLine);
    for (int i = 0; i <= lines; ++i)
        if (i <= 1 || i % 2 == 1) doc.Line(kLeft, LineBottom(i), kRight, LineBottom(i), 1);
    for (int x : printpage::SummaryRules)
        doc.Line(x, printpage::Top, x, LineBottom(lines), 1);
}

} // namespace

void TDM1::PrintSummary(StringGrid& grid, int mode) {
    StringGrid& work = m_fm1.tmsCGridWork;
    work.SetFilterActive(false);
    work.Clear();
    work.SetRowCount(kWorkRows);
    work.SetColCount(kWorkCols);
    // Summaries longer than the work grid make it longer instead of losing their last rows.
    const auto put = [&work](int col, int row, const QString& text) {
        if (row >= work.RowCount()) work.SetRowCount(row + 1);
        work.SetCells(col, row, text);
    };
    put(0, 0, QStringLiteral(" "));
    put(1, 0, QStringLiteral("名 称 "));
    put(2, 0, CleanText(grid.Cells(6, 0), 0));
    put(3, 0, QStringLiteral("金 額[円]"));
    put(4, 0, QStringLiteral("概 要"));
    put(1, 1, grid.Cells(2, 1));

    const auto thousands = [](qint64 amount) { return FormatFloat(QStringLiteral("#,###"), amount); };
    // The unit costs of the totals follow the basis named in the work grid's header: per tsubo and
    // per m² to the 100 yen, per dwelling to the 1,000 yen. The printed m² cost is coarser than the
    // 10 yen of the summary grid's own total row; "0" (drawn blank) without a divisor.
    const QString basis = work.Cells(2, 0);
    const long double area = m_fm1.gEt_HoMen;
    const long double dwellings = static_cast<long double>(Round(TextToValue(m_fm1.Label_ko.Caption())));
    const auto unitCost = [&](qint64 amount) {
        int step = 100;
        long double divisor = area;
        if (basis.contains(QStringLiteral("坪"))) {
            divisor = area / kM2PerTsubo;
        } else if (basis.contains(QStringLiteral("戸"))) {
            step = 1000;
            divisor = dwellings;
        }
        if (divisor <= 0) return QStringLiteral("0");
        return thousands(RoundUnitCost(step, static_cast<long double>(amount) / divisor));
    };
    const bool pair = IsPairMode(mode);
    int row = 3;
    int item = 1;
    qint64 grandTotal = 0;
    const auto writeSummary = [&](const StringGrid& g, bool second) {
        if (second) {
            put(1, row, g.Cells(2, 1));
            row += 2;
        }
        // The total is that of the items printed, as the summary's own total row adds them.
        qint64 total = 0;
        for (int r = 3; r <= g.RowCount() - 2; ++r) {
            if (g.Cells(1, r) != QLatin1String("Y")) continue;
            const qint64 amount = GetCellAmount(g, r, 7);
            put(0, row, FormatFloat(QStringLiteral("##"), item));
            put(1, row, g.Cells(2, r));
            put(2, row, g.Cells(6, r));
            put(3, row, thousands(amount));
            put(4, row, g.Cells(8, r));
            put(4, row + 1, g.Cells(9, r));
            total += amount;
            row += 2;
            ++item;
        }
        row += pair ? 1 : 3;
        put(1, row, QStringLiteral("　　　　　計"));
        put(3, row, thousands(total));
        put(2, row, unitCost(total));
        grandTotal += total;
        row += 3;
    };
    writeSummary(grid, false);
    StringGrid* second = mode == 11 || mode == 21   ? &m_fm1.MOGrid40
                         : mode == 12 || mode == 22 ? &m_fm1.MOGrid30
                                                    : nullptr;
    if (second) {
        writeSummary(*second, true);
        const int at = std::max(kGrandTotalRow, row + 1);
        put(1, at, QStringLiteral("　　　　　合　計"));
        put(3, at, thousands(grandTotal));
        put(2, at, unitCost(grandTotal));
    }

    if (mode == 8) {
        ExportExcel(work, 8);
        return;
    }

    PrintRowsPerPage = kRows;
    PrintDocument doc = printpage::NewDocument(m_fm1, QStringLiteral("印刷"));
    const QString header = printpage::PropertyHeaderText(m_fm1, GetYotoKind());
    const int pages = std::max(1, (LastFilledRow(work) + kRows - 1) / kRows);
    for (int page = 0; page < pages; ++page) {
        doc.NewPage();
        DrawSummaryPage(doc, work, header, page);
    }
    const Services& svc = m_fm1.Svc();
    if (svc.printer) svc.printer->Preview(doc);

    if (mode < 21 || mode > 23 || !svc.files) return;
    FileDialogRequest request;
    request.filter = QStringLiteral("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
    request.defaultExt = QStringLiteral("csv");
    request.fileName = mode == 21   ? QStringLiteral("PPAA.csv")
                       : mode == 22 ? QStringLiteral("AAPP.csv")
                                    : QStringLiteral("EEEE.csv");
    request.overwritePrompt = true;
    QString path = svc.files->Save(request);
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) path += QStringLiteral(".csv");
    try {
        work.SaveToCSV(path);
    } catch (const VamError& e) {
        m_fm1.ShowMessage(QStringLiteral(" CSVﾌｧｲﾙを保存できませんでした｡\r\n") + e.Message(),
                          MsgIcon::Warning, {MsgButton::OK});
    }
}
