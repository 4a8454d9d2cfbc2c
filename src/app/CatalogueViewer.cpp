/*
 * Lays out the catalogue grid, fills it from DList and exports what it holds. LayoutDListGrid sets
 * the headers, widths and drawing handlers, which ShowDListPage does not set again, so the layout
 * has to come first. ShowDListPage sizes the grid through DListGridRowCount and writes the entries
 * page by page. The two button handlers read the grid rather than DList, so they export whatever
 * the last fill left there, mask rows included.
 */
#include "app/CatalogueViewer.h"

#include "app/GridWorkbook.h"
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Errors.h"

#include <QDir>

#include <algorithm>

namespace {

// The light face of three-dimensional elements, the grid's background.
constexpr quint32 kLight3D = 0xE3E3E3;
const QColor kCurrentCell(231, 231, 231);

// The colour handler in LayoutDListGrid knows a mask row by the text "xxx", so each mask needs at
// least three x in a row to be drawn blue.
const QString kMaskIndex = QStringLiteral("xxxxxx");
const QString kMaskNumber = QStringLiteral("xxxxxxxxx");
const QString kMaskName = QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxxxxxx");

FileDialogRequest SaveDialogZai(const QString& fileName, const QString& filter, const QString& ext) {
    FileDialogRequest request;
    request.filter = filter;
    request.defaultExt = ext;
    request.initialDir = QStringLiteral(".");
    request.fileName = fileName;
    request.overwritePrompt = true;
    return request;
}

} // namespace

void LayoutDListGrid(TFm1& fm1) {
    static const char* const headers[] = {"Num", "nid", "cod",  "suu", "mei", "Num2", "nid", "cod",
                                          "suu", "mei", "Num3", "nid", "cod", "suu",  "mei"};
    static const int widths[] = {35, 45, 40, 45, 170};
    StringGrid& grid = fm1.tmsCGridHai;
    grid.BeginUpdate();
    grid.SetColCount(3 * kDListGroupCols);
    grid.SetRowCount(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetDefaultRowHeight(15);
    for (int c = 0; c < grid.ColCount(); ++c) {
        grid.SetHeader(c, QString::fromLatin1(headers[c]));
        // The five widths repeat for each group: column 7 takes widths[2], which is 40. The
        // headers are listed for all 15 columns instead, so a change of the column count needs
        // that list changed too.
        grid.SetColWidth(c, widths[c % kDListGroupCols]);
        grid.SetColumnColor(c, ColorFromBgr(kLight3D));
    }
    grid.EndUpdate();
    // The colour is worked out from the cell's present text, so refilling the grid needs no new
    // handler.
    grid.OnGetCellColor = [&grid](int col, int row, QColor& brush, QColor& fontColor,
                                  StringGrid::FontStyles& style) {
        // The mask rows stand out in blue.
        fontColor =
            ColorFromBgr(grid.Cells(col, row).contains(QStringLiteral("xxx")) ? 0xFF0000 : clWindowText);
        if (col == grid.Col() && row == grid.Row()) {
            brush = kCurrentCell;
            style |= StringGrid::fsBold;
        }
    };
    // Only the look passed in for drawing is changed; the cell keeps its "0", and the workbook
    // export, which reads the cells, still writes it.
    grid.OnDrawCell = [](int col, int, StringGrid::CellLook& look) {
        // Zero values show as empty cells; the index column keeps its "0".
        if (col != 0 && look.text == QStringLiteral("0")) look.text.clear();
    };
}

int DListGridRowCount(int entries) {
    // Rounds up to whole pages: 280 entries give (280 + 278) / 279 = 2 pages and 2 * 94 + 1 = 189
    // rows. An empty list gives 0 pages, and the lower limit of 2 keeps a row under the header.
    const int pages =
        std::min(kDListMaxPages, (std::max(0, entries) + kDListPageEntries - 1) / kDListPageEntries);
    return std::max(2, pages * (kDListPageRows + 1) + 1);
}

void ShowDListPage(TFm1& fm1) {
    StringGrid& grid = fm1.tmsCGridHai;
    const int n = fm1.DList.Count();
    grid.BeginUpdate();
    grid.SetColCount(3 * kDListGroupCols);
    grid.SetRowCount(DListGridRowCount(n));
    // Cells past the last entry are skipped by the fill below, so texts of an earlier, longer list
    // would stay without this. Row 0 keeps its headers.
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, r, QString());
    for (int p = 0; p < kDListMaxPages && p * kDListPageEntries < n; ++p) {
        const int top = p * (kDListPageRows + 1) + 1;
        for (int i = 0; i < kDListPageRows; ++i)
            for (int g = 0; g < 3; ++g) {
                // Entries run down a group before moving to the next one. Entry 100 is page 0,
                // group 1, i = 7, so it lands in row 8 from column 5; entry 279 starts page 1 in
                // row 95.
                const int k = p * kDListPageEntries + g * kDListPageRows + i;
                if (k >= n) continue;
                const TDataRec& rec = fm1.DList.GetItem(k);
                const int col = g * kDListGroupCols;
                grid.SetCells(col, top + i, QString::number(k));
                grid.SetCells(col + 1, top + i, QString::number(rec.Serial));
                grid.SetCells(col + 2, top + i, QString::number(rec.Code));
                grid.SetCells(col + 3, top + i, QString::number(rec.Qty));
                grid.SetCells(col + 4, top + i, rec.Name);
            }
        // The mask row has a fixed place even when the page is part empty: row 94 for the first
        // page, 188 for the second.
        const int mask = top + kDListPageRows;
        for (int g = 0; g < 3; ++g) {
            const int col = g * kDListGroupCols;
            grid.SetCells(col, mask, kMaskIndex);
            for (int j = 1; j <= 3; ++j)
                grid.SetCells(col + j, mask, kMaskNumber);
            grid.SetCells(col + 4, mask, kMaskName);
        }
    }
    grid.EndUpdate();

    if (!grid.CanFocus()) return;
    // The title line of the work item whose breakdown was shown last.
    const int module = TDM1::ModuleOfFrame(fm1.ShownFrameTag, fm1.ShownFrameIndex);
    int foundCol = 1, foundRow = 1;
    if (module > 0) {
        // The title line's serial is the module number followed by 001, so module 12 looks for
        // "12001". Without a match the cell stays at (1, 1).
        const QString serial = QString::number(module * 1000 + 1);
        bool found = false;
        for (int r = 1; r < grid.RowCount() && !found; ++r)
            for (int c = 0; c < grid.ColCount() && !found; ++c)
                if (grid.Cells(c, r) == serial) {
                    foundCol = c;
                    foundRow = r;
                    found = true;
                }
    }
    grid.SetCurrentCell(foundCol, foundRow);
    grid.SetFocus();
}

void TFm1::plXLSbtnClick() {
    if (!m_services.files) return;
    const QString path = m_services.files->Save(
        SaveDialogZai(QDir(m_programFolder).filePath(QStringLiteral("DL［］data.xlsx")),
                      QStringLiteral("XLSXファイル|*.xlsx"), QStringLiteral("xlsx")));
    if (path.isEmpty()) return;
    std::vector<int> widths;
    // Widths are taken for every column, hidden or not, because Write matches them to the columns
    // by position.
    for (int c = 0; c < tmsCGridHai.ColCount(); ++c)
        widths.push_back(tmsCGridHai.ColWidth(c));
    try {
        gridworkbook::Write(gridworkbook::RowsOf(tmsCGridHai), widths, path);
    } catch (const VamError& e) {
        ShowMessage(QStringLiteral("書き込めませんでした｡\r\n") + e.Message(), MsgIcon::Warning,
                    {MsgButton::OK});
    }
}

void TFm1::plCSVbtnClick() {
    if (!m_services.files) return;
    const QString path =
        m_services.files->Save(SaveDialogZai(QDir(m_programFolder).filePath(QStringLiteral("DL［］data.csv")),
                                             QStringLiteral("CSVファイル|*.csv"), QStringLiteral("csv")));
    if (path.isEmpty()) return;
    try {
        tmsCGridHai.SaveToCSV(path);
    } catch (const VamError& e) {
        ShowMessage(QStringLiteral("書き込めませんでした｡\r\n") + e.Message(), MsgIcon::Warning,
                    {MsgButton::OK});
    }
}
