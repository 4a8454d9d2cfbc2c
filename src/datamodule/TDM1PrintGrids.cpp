// Printing of plain tables: any grid as it stands (the rate tables of the materials page), and the
// listing of a material master.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "datamodule/PrintPage.h"
#include "platform/ClientDataSet.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/PrintDocument.h"
#include "platform/Services.h"
#include "platform/StringGrid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using Align = PrintDocument::Align;

Align AlignOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return Align::Center;
    if (alignment & Qt::AlignRight) return Align::Right;
    return Align::Left;
}

// Thin rules along the edges `ys` of the lines (top first) and around every column.
void DrawTableRules(PrintDocument& doc, const std::vector<int>& xs, const std::vector<int>& ys) {
    if (xs.empty() || ys.size() < 2) return;
    for (int y : ys)
        doc.Line(xs.front(), y, xs.back(), y, 1);
    for (size_t i = 0; i < xs.size(); ++i)
        if (i == 0 || xs[i] != xs[i - 1]) doc.Line(xs[i], ys.front(), xs[i], ys.back(), 1);
}

// The edges of `lines` lines of the given height from the page model's top.
std::vector<int> LineEdges(int lines, int lineHeight) {
    std::vector<int> ys;
    for (int i = 0; i <= lines; ++i)
        ys.push_back(printpage::Top + i * lineHeight);
    return ys;
}

// --- Grid pages --------------------------------------------------------------------------------

// Where a grid stands on its pages: the column rules from the left edge, the edges of every line
// a page holds from its top, and the height of the cell texts.
struct GridPageLayout {
    std::vector<int> xs;
    std::vector<int> ys;
    double fontMm = 3.0;
};

// The grid's rows page by page, each cell by its column's alignment on the bottom edge of its line;
// "0" is left blank. `header` draws what stands above the table of every page.
void DrawGridPages(PrintDocument& doc, const StringGrid& grid, const GridPageLayout& layout,
                   const std::function<void()>& header) {
    const int perPage = int(layout.ys.size()) - 1;
    if (perPage <= 0) return;
    const int rows = grid.RowCount();
    int first = 0;
    do {
        doc.NewPage();
        if (header) header();
        doc.SetFont(printpage::MinchoFace(), layout.fontMm);
        const int count = std::min(perPage, rows - first);
        for (int i = 0; i < count; ++i) {
            const int bottom = layout.ys[size_t(i) + 1];
            for (int col = 0; col < grid.ColCount(); ++col) {
                const QString text = grid.Cells(col, first + i);
                if (text == QLatin1String("0")) continue;
                printpage::CellText(doc, layout.xs[size_t(col)], layout.xs[size_t(col) + 1], bottom, text,
                                    AlignOf(grid.ColumnAt(col).alignment));
            }
        }
        DrawTableRules(doc, layout.xs, std::vector<int>(layout.ys.begin(), layout.ys.begin() + count + 1));
        first += perPage;
    } while (first < rows);
}

// The printed width of each column: its screen width × 2.3 in 0.1 mm.
std::vector<qint64> PrintedColumnWidths(const StringGrid& grid) {
    std::vector<qint64> widths;
    for (int col = 0; col < grid.ColCount(); ++col)
        widths.push_back(Ceil(grid.ColWidth(col) * 2.3L));
    return widths;
}

// The grid print of the popup menus: margins of 10 mm left and right, a header of 10 mm with the
// title below it at the right margin, and 3 mm between the title and the table.
constexpr int kFitMargin = 100;
constexpr int kFitHeader = 100;
constexpr int kFitTitleSpacing = 30;
constexpr double kFitTitlePt = 9;

// --- Master listing ----------------------------------------------------------------------------

struct ListColumn {
    const char* field;
    const char* caption;
    int width;
    Align align;
};

// The listing's columns with their widths in 0.1 mm: the name and the remarks are the widest.
constexpr ListColumn kListColumns[] = {
    {"code", "code", 90, Align::Center},    {"cd", "cd", 60, Align::Center},
    {"pmei", "code名称", 220, Align::Left}, {"mei", "名 称", 380, Align::Left},
    {"siyo", "仕 様", 380, Align::Left},    {"tai", "単位", 80, Align::Center},
    {"tan", "単価", 140, Align::Right},     {"bu", "歩掛", 110, Align::Right},
    {"biko", "備 考", 380, Align::Left},
};
constexpr int kListRowsByDesign = 48;
constexpr int kFooterMargin = 80;

QString ListText(const FieldValue& value, const char* field) {
    if (value.IsNull()) return {};
    const QString name = QLatin1String(field);
    if (name == QLatin1String("tan"))
        return FormatFloat(QStringLiteral("#,##0"), value.AsCurrency().ToLongDouble());
    if (name == QLatin1String("bu")) return FormatFloat(QStringLiteral("0.0000"), value.AsFloat());
    return value.AsString();
}

} // namespace

void TDM1::PrintGrid(StringGrid& grid) {
    constexpr int line = printpage::BreakdownLineHeight;
    PrintRowsPerPage = printpage::DataRowsPerPage(line);
    GridPageLayout layout;
    layout.xs.push_back(70);
    for (qint64 width : PrintedColumnWidths(grid))
        layout.xs.push_back(layout.xs.back() + CheckedInt32(width));
    layout.ys = LineEdges(printpage::LinesPerPage(line), line);

    PrintDocument doc = printpage::NewDocument(m_fm1, QStringLiteral("印刷"));
    DrawGridPages(doc, grid, layout, {});
    if (m_fm1.Svc().printer) m_fm1.Svc().printer->Preview(doc);
}

void TDM1::PrintGridFitted(StringGrid& grid, const QString& title) {
    // A table wider than the page between its margins is shrunk to that width, its lines and
    // texts with it; a narrower one prints at its own size. Pages still break by rows.
    const std::vector<qint64> widths = PrintedColumnWidths(grid);
    qint64 total = 0;
    for (qint64 width : widths)
        total += width;
    constexpr int usable = PrintDocument::PageWidth - 2 * kFitMargin;
    const long double scale = total > usable ? static_cast<long double>(usable) / total : 1.0L;

    GridPageLayout layout;
    qint64 run = 0;
    layout.xs.push_back(kFitMargin);
    for (qint64 width : widths) {
        run += width;
        layout.xs.push_back(kFitMargin + CheckedInt32(Round(run * scale)));
    }
    const int titleHeight = int(std::lround(kFitTitlePt * 0.35278 * 10.0));
    const int top = kFitHeader + titleHeight + kFitTitleSpacing;
    const long double line = printpage::BreakdownLineHeight * scale;
    const int lines = std::max(1, int(Floor((printpage::Bottom - top) / line)));
    for (int i = 0; i <= lines; ++i)
        layout.ys.push_back(top + CheckedInt32(Round(i * line)));
    layout.fontMm = double(3.0L * scale);

    PrintDocument doc = printpage::NewDocument(m_fm1, QStringLiteral("印刷"));
    DrawGridPages(doc, grid, layout, [&doc, &title] {
        if (title.isEmpty()) return;
        doc.SetFontPt(printpage::MinchoFace(), kFitTitlePt);
        printpage::TextFromTop(doc, PrintDocument::PageWidth - kFitMargin, kFitHeader, title,
                               PrintDocument::Align::Right);
    });
    if (m_fm1.Svc().printer) m_fm1.Svc().printer->Preview(doc);
}

ClientDataSet* TDM1::DatasetOfTag(int kind) {
    switch (kind) {
    case 83:
        return &CDSetNewM;
    case 84:
        return &CDSetNewE;
    default:
        return nullptr;
    }
}

void TDM1::PreviewUchiDataSet(int kind) {
    ClientDataSet* master = DatasetOfTag(kind);
    if (!master) return;
    // The rows a page of the last print held; before any print the listing's own 48.
    const int rows = PrintRowsPerPage > 0 ? PrintRowsPerPage : kListRowsByDesign;
    const int line = (printpage::Bottom - printpage::Top) / (rows + 1);
    const int columns = int(std::size(kListColumns));
    int width = 0;
    for (const ListColumn& c : kListColumns)
        width += c.width;
    std::vector<int> xs{(PrintDocument::PageWidth - width) / 2};
    for (const ListColumn& c : kListColumns)
        xs.push_back(xs.back() + c.width);
    std::vector<int> fields(size_t(columns), -1);
    const int count = master->Active() ? master->RecordCount() : 0;
    if (master->Active())
        for (int c = 0; c < columns; ++c)
            if (Field* f = master->FindField(QLatin1String(kListColumns[c].field)))
                fields[size_t(c)] = f->Index();

    PrintDocument doc = printpage::NewDocument(m_fm1, QStringLiteral("プレビュー印刷"));
    const auto bottomOf = [&](int i) { return printpage::Top + (i + 1) * line; };
    // The records, then the total line; each page starts with the captions.
    const int lines = count + 1;
    int first = 0;
    int page = 1;
    do {
        doc.NewPage();
        doc.SetFont(printpage::MinchoFace(), 3.0);
        for (int c = 0; c < columns; ++c)
            printpage::CellText(doc, xs[size_t(c)], xs[size_t(c) + 1], bottomOf(0),
                                QString::fromUtf8(kListColumns[c].caption), Align::Center);
        const int shown = std::min(rows, lines - first);
        for (int i = 0; i < shown; ++i) {
            const int rec = first + i + 1;
            if (rec > count) {
                printpage::CellText(doc, xs[0], xs[1], bottomOf(i + 1), QStringLiteral("計　"),
                                    Align::Center);
                printpage::CellText(doc, xs[2], xs[3], bottomOf(i + 1),
                                    FormatFloat(QStringLiteral("#,##0"), count) + QStringLiteral(" 件"),
                                    Align::Right);
                continue;
            }
            for (int c = 0; c < columns; ++c) {
                if (fields[size_t(c)] < 0) continue;
                printpage::CellText(
                    doc, xs[size_t(c)], xs[size_t(c) + 1], bottomOf(i + 1),
                    ListText(master->ViewValue(rec, fields[size_t(c)]), kListColumns[c].field),
                    kListColumns[c].align);
            }
        }
        DrawTableRules(doc, xs, LineEdges(shown + 1, line));
        doc.SetFontPt(printpage::MinchoFace(), 8);
        printpage::TextFromTop(doc, xs.back(), PrintDocument::PageHeight - kFooterMargin - 30,
                               QString::number(page), Align::Right);
        first += rows;
        ++page;
    } while (first < lines);
    if (m_fm1.Svc().printer) m_fm1.Svc().printer->Preview(doc);
}
