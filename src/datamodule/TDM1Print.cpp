// Printing of the breakdowns: one breakdown grid, or a trade summary with the breakdowns of its
// priced work items, collected into the work dataset and drawn from it page by page.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/PrintPage.h"
#include "datamodule/WorkCollector.h"
#include "platform/ClientDataSet.h"
#include "platform/Format.h"
#include "platform/GridFilterKeeper.h"
#include "platform/PrintDocument.h"
#include "platform/Services.h"
#include "platform/StringGrid.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

using Align = PrintDocument::Align;

// The row filters of the frame grids that a trade collection passes through, put back as they
// were: a frame shared by several work items keeps showing the one its choice names.
class FrameFilterKeeper {
public:
    void Keep(StringGrid& grid) {
        for (const GridFilterKeeper& k : m_kept)
            if (&k.Grid() == &grid) return;
        m_kept.emplace_back(grid);
    }

private:
    std::deque<GridFilterKeeper> m_kept;
};

// --- Drawing -------------------------------------------------------------------------------------

constexpr int kLine = printpage::BreakdownLineHeight;
constexpr int kRows = printpage::DataRowsPerPage(kLine);
constexpr int kLeft = printpage::BreakdownRules[0];
constexpr int kRight = printpage::BreakdownRules[std::size(printpage::BreakdownRules) - 1];
// After one of these lines (the labour and overhead sections) the specification and unit-price
// cells of the page hold rates, which are not printed.
constexpr int kRateSectionCodes[] = {10100, 10300, 30200};

enum Cell { CCode, CMei, CSiyo, CTai, CSu, CTan, CKin, CBu, CNin, CBiko, CellCount };

const char* const kTitles[CellCount] = {"code", "名 称", "仕 様", "単位", "数量",
                                        "単価", "金額",  "歩掛",  "人工", "備 考"};

int LineBottom(int line) {
    return printpage::Top + line * kLine;
}

void DrawCell(PrintDocument& doc, int cell, int line, const QString& text, Align align) {
    printpage::CellText(doc, printpage::BreakdownRules[cell], printpage::BreakdownRules[cell + 1],
                        LineBottom(line), text, align);
}

QString Number(const FieldValue& value, const char* pattern) {
    if (value.IsNull()) return {};
    const long double v = value.GetKind() == FieldValue::Kind::Currency
                              ? value.AsCurrency().ToLongDouble()
                              : static_cast<long double>(value.AsFloat());
    return v == 0 ? QString() : FormatFloat(QString::fromLatin1(pattern), v);
}

// The field positions of the work dataset, in the order of the printed cells.
struct WorkFields {
    explicit WorkFields(ClientDataSet& work) {
        static const char* const names[CellCount] = {"code", "mei", "siyo", "tai", "su",
                                                     "tan",  "kin", "bu",   "nin", "biko"};
        for (int i = 0; i < CellCount; ++i)
            index[i] = work.FieldByName(QLatin1String(names[i])).Index();
    }
    int index[CellCount];
};

void DrawBreakdownRows(PrintDocument& doc, const ClientDataSet& work, const WorkFields& f, int first,
                       int last) {
    doc.FillRect(kLeft, printpage::Top, kRight, LineBottom(1), printpage::TitleBandColor());
    doc.SetFont(printpage::MinchoFace(), 3.0);
    for (int c = 0; c < CellCount; ++c)
        DrawCell(doc, c, 1, QString::fromUtf8(kTitles[c]), Align::Center);
    bool ratesFollow = false;
    for (int rec = first; rec <= last; ++rec) {
        const int line = 2 + rec - first;
        const auto value = [&](int c) { return work.ViewValue(rec, f.index[c]); };
        const FieldValue code = value(CCode);
        if (!code.IsNull() && code.AsInteger() != 0)
            DrawCell(doc, CCode, line, code.AsString(), Align::Center);
        DrawCell(doc, CMei, line, value(CMei).AsString(), Align::Left);
        // The specification is drawn as stored, also the "0" of a subtotal or total line; only
        // the code and unit cells leave a "0" blank.
        if (!ratesFollow) DrawCell(doc, CSiyo, line, value(CSiyo).AsString(), Align::Left);
        const QString tai = value(CTai).AsString();
        if (tai != QLatin1String("0")) DrawCell(doc, CTai, line, tai, Align::Center);
        DrawCell(doc, CSu, line, Number(value(CSu), "#,###"), Align::Right);
        if (!ratesFollow) DrawCell(doc, CTan, line, Number(value(CTan), "#,###"), Align::Right);
        if (!tai.isEmpty()) DrawCell(doc, CKin, line, Number(value(CKin), "#,###"), Align::Right);
        // The labour factor and the man-days with the decimals the breakdown shows them with: a
        // man-days figure of 0.030 is not 0.
        DrawCell(doc, CBu, line, Number(value(CBu), "0.0000"), Align::Right);
        DrawCell(doc, CNin, line, Number(value(CNin), "0.000"), Align::Right);
        DrawCell(doc, CBiko, line, value(CBiko).AsString(), Align::Left);
        if (!code.IsNull() && std::find(std::begin(kRateSectionCodes), std::end(kRateSectionCodes),
                                        code.AsInteger()) != std::end(kRateSectionCodes))
            ratesFollow = true;
    }
}

void DrawBreakdownFrame(PrintDocument& doc, const QString& header, int page) {
    printpage::DrawPropertyHeader(doc, header, 50, 1780);
    const int lines = printpage::LinesPerPage(kLine);
    for (int i = 0; i <= lines; ++i)
        doc.Line(kLeft, LineBottom(i), kRight, LineBottom(i), i <= 1 || i == lines ? 3 : 1);
    const int rules = int(std::size(printpage::BreakdownRules));
    for (int i = 0; i < rules; ++i) {
        const int x = printpage::BreakdownRules[i];
        doc.Line(x, printpage::Top, x, LineBottom(lines), i == 0 || i == rules - 1 ? 3 : 1);
    }
    doc.SetFontPt(printpage::MinchoFace(), 8);
    printpage::TextFromTop(doc, kRight - 60, printpage::Bottom + 20, QString::number(page), Align::Right);
}

} // namespace

void TDM1::PrintBreakdown(StringGrid& grid, int mode) {
    PrintRowsPerPage = kRows;
    WorkCollector collector(*this, cdsWork);
    if (mode == 4 || mode >= 300) {
        FrameFilterKeeper filters;
        collector.AppendSummary(grid);
        for (int row = 3; row <= grid.RowCount() - 2; ++row) {
            if (grid.Cells(1, row) != QLatin1String("Y") || TextToValue(grid.Cells(7, row)) <= 0) continue;
            const int module = GetCellNum(grid, row, 0) / 10;
            StringGrid* breakdown = BreakdownGridOfModule(module);
            if (!breakdown || breakdown == &grid) continue;
            filters.Keep(*breakdown);
            breakdown->SetFilterCondition(TFrameMu::ColKno, KnoFilterText(module, false));
            breakdown->SetFilterActive(true);
            collector.AppendGrid(*breakdown);
        }
    } else {
        collector.Clear();
        collector.AppendGrid(grid);
    }
    if (mode >= 300) {
        ExportTradeWorkbook(mode);
        return;
    }

    PrintDocument doc = printpage::NewDocument(m_fm1, QStringLiteral("印刷"));
    const QString header = printpage::PropertyHeaderText(m_fm1, GetYotoKind());
    const WorkFields fields(cdsWork);
    const int count = cdsWork.RecordCount();
    int first = 1;
    int page = 1;
    do {
        doc.NewPage();
        DrawBreakdownRows(doc, cdsWork, fields, first, std::min(count, first + kRows - 1));
        DrawBreakdownFrame(doc, header, page);
        first += kRows;
        ++page;
    } while (first <= count);
    if (m_fm1.Svc().printer) m_fm1.Svc().printer->Preview(doc);
}
