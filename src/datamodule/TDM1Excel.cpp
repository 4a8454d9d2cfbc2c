// The Excel workbooks of the summaries and breakdowns: the summary sheet of a trade, the
// breakdown workbook of a trade (its material master and every switched-on breakdown) and the
// breakdown sheet of one frame.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "datamodule/BreakdownFormulas.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Services.h"
#include "platform/StringGrid.h"
#include "platform/Workbook.h"
#include "platform/WorkbookFormula.h"
#include "platform/XlsxFile.h"

#include <map>

namespace {

// Turns a grid into an in-memory workbook and saves it where the file dialog says.
// ExportTradeWorkbook copies the work dataset into a temporary grid and hands it to ExportExcel,
// which also takes grids directly and picks one of three layouts from the grid's name and the tag:
// a summary, a whole trade or a single frame. For the breakdown layouts the grid is first read
// into rows of strings; the same rows fill the sheet and then drive BreakdownFormulas, so row
// numbers agree between the two. Formulas are settled and columns widened only once all sheets are
// filled, and the dialog comes last.
const QString kMasterSheet = QStringLiteral("材料 2");
const QString kBreakdownSheet = QStringLiteral("明細 1");
const QString kSummarySheet = QStringLiteral("中項目");

// Columns 1..12 of the breakdown sheets (sheet columns A..L): widths in pixels.
constexpr int kBreakdownWidths[12] = {30, 138, 138, 30, 50, 70, 80, 37, 44, 107, 0, 0};

// Sheet column c takes the width and style at index c, which belong to grid column c + 1. Columns
// K and L, the No and kno of a line, get width 0 here. The master sheet shares this layout, so its
// unit prices and factors fall under the same number formats as those of the breakdown.
void SetBreakdownColumns(Workbook& book, WorkbookSheet& sheet) {
    WorkbookStyle code;
    code.fontSize = 7;
    code.fontColor = QColor(0x80, 0x80, 0x80);
    code.align = WorkbookStyle::Align::Center;
    WorkbookStyle amount;
    amount.numFormat = QStringLiteral("#,##0");
    WorkbookStyle factor;
    factor.numFormat = QStringLiteral("0.0000");
    WorkbookStyle manDays;
    manDays.numFormat = QStringLiteral("0.000");
    WorkbookStyle remarks;
    remarks.fontSize = 8;
    const int styles[12] = {book.AddStyle(code),
                            -1,
                            -1,
                            -1,
                            book.AddStyle(amount),
                            book.AddStyle(amount),
                            book.AddStyle(amount),
                            book.AddStyle(factor),
                            book.AddStyle(manDays),
                            book.AddStyle(remarks),
                            -1,
                            -1};
    for (int c = 0; c < 12; ++c)
        sheet.SetColumn(c, kBreakdownWidths[c], styles[c]);
}

void SetHeaders(WorkbookSheet& sheet, const QStringList& headers) {
    for (int c = 0; c < headers.size(); ++c)
        sheet.SetText(0, c, headers[c]);
}

// The order is that of grid columns 1 to 12 and has to stay in step with the field list in
// ExportTradeWorkbook, since headings and values are matched by position alone.
const QStringList& FinalHeaders() {
    static const QStringList headers{
        QStringLiteral("code"),  QStringLiteral("名 称"), QStringLiteral("仕 様"), QStringLiteral("単位"),
        QStringLiteral("数 量"), QStringLiteral("単 価"), QStringLiteral("金 額"), QStringLiteral("歩掛"),
        QStringLiteral("人工"),  QStringLiteral("備 考"), QStringLiteral("No"),    QStringLiteral("kno")};
    return headers;
}

// The rows of a breakdown sheet from a grid: columns 1..12, row 0 the header.
std::vector<QStringList> RowsOfGrid(const StringGrid& grid) {
    std::vector<QStringList> rows;
    rows.reserve(size_t(std::max(0, grid.RowCount())));
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        cells.reserve(13);
        // Column 0 is copied although no sheet shows it, so that an index into the list equals the
        // grid column.
        for (int c = 0; c <= 12; ++c)
            cells << grid.Cells(c, r);
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Row 0 of the input is skipped, and the fixed headings take its place. Other rows keep their
// number while columns move one to the left: grid column 5, the quantity, lands in sheet column
// index 4, which is E.
void FillBreakdownSheet(WorkbookSheet& sheet, const std::vector<QStringList>& rows, int rowHeight) {
    for (int r = 1; r < int(rows.size()); ++r) {
        for (int c = 1; c <= 12; ++c)
            sheet.SetData(r, c - 1, rows[size_t(r)].value(c));
        sheet.SetRowHeight(r, rowHeight);
    }
    SetHeaders(sheet, FinalHeaders());
}

// Ignores case and gives the position of the first matching field, or -1 if there is none.
int FieldIndex(const ClientDataSet& ds, const QString& name) {
    const auto& defs = ds.FieldDefs();
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

} // namespace

// The "DB" in the temporary grid's name is what ExportExcel tests to recognise a breakdown; under
// a name without it or "Mu" the export would take the summary layout. An inactive dataset gives a
// grid with only its header row.
void TDM1::ExportTradeWorkbook(int tag) {
    // The work records as the rows of the data-aware work grid, which the export reads.
    StringGrid tmsDBGridWork(QStringLiteral("tmsDBGridWork"), tag);
    // Entry i fills grid column i + 1, so "su" at index 4 becomes column 5, the quantity. A field
    // the dataset lacks gets index -1 and its column stays blank.
    static const char* const fields[] = {"code", "mei", "siyo", "tai",  "su", "tan",
                                         "kin",  "bu",  "nin",  "biko", "No", "kno"};
    int index[12];
    for (int i = 0; i < 12; ++i)
        index[i] = cdsWork.Active() ? FieldIndex(cdsWork, QString::fromLatin1(fields[i])) : -1;
    const int count = cdsWork.Active() ? cdsWork.RecordCount() : 0;
    tmsDBGridWork.BeginUpdate();
    tmsDBGridWork.SetColCount(13);
    // Records count from 1 and row 0 is the header, so record n sits in row n.
    tmsDBGridWork.SetRowCount(count + 1);
    for (int rec = 1; rec <= count; ++rec)
        for (int i = 0; i < 12; ++i)
            if (index[i] >= 0)
                tmsDBGridWork.SetCells(i + 1, rec, cdsWork.ViewValue(rec, index[i]).AsString());
    tmsDBGridWork.EndUpdate();
    ExportExcel(tmsDBGridWork, tag);
}

void TDM1::ExportExcel(StringGrid& grid, int tag) {
    Workbook book;
    // Both the name and the tag must fit. A "DB" grid with tag 500 gives the trade workbook, a
    // "Mu" grid with tag 523 gives the sheet of one frame, and a tag below 300 gives the summary
    // whatever the name.
    const bool breakdown =
        (grid.Name().contains(QStringLiteral("DB")) || grid.Name().contains(QStringLiteral("Mu"))) &&
        tag >= 300;
    // In this branch the grid passed in serves only for the choice above; the cells come from the
    // main form's work grid, which must already hold the summary.
    if (!breakdown) {
        // The summary as PrintSummary laid it out in the work grid: columns 1..4.
        const StringGrid& work = m_fm1.tmsCGridWork;
        WorkbookSheet& sheet = book.AddSheet(kSummarySheet);
        WorkbookStyle left, right, white;
        left.align = WorkbookStyle::Align::Left;
        right.align = WorkbookStyle::Align::Right;
        right.numFormat = QStringLiteral("#,##0");
        white.fill = QColor(Qt::white);
        sheet.SetColumn(0, 160, book.AddStyle(left));
        sheet.SetColumn(1, 70, book.AddStyle(right));
        sheet.SetColumn(2, 95, book.AddStyle(right));
        sheet.SetColumn(3, 300, book.AddStyle(left));
        for (int r = 1; r < work.RowCount(); ++r)
            for (int c = 1; c <= 4; ++c)
                sheet.SetData(r, c - 1, work.Cells(c, r));
        // The second heading is taken from the work grid's own header cell, so it follows whatever
        // that summary put there.
        SetHeaders(sheet, {QStringLiteral("名 称"), work.Cells(2, 0), QStringLiteral("金額[円]"),
                           QStringLiteral("概 要")});
        // Rows beyond the usual 51 (long summaries) keep their lines too.
        const int whiteStyle = book.AddStyle(white);
        for (int r = 0; r < std::max(51, work.RowCount()); ++r)
            sheet.SetRowHeight(r, 23, whiteStyle);
    } else if (tag % 100 == 0) {
        // A trade: its material master, then the summary and the breakdowns.
        ClientDataSet& master = tag >= 500 ? CDSetNewE : CDSetNewM;
        WorkbookSheet& zai = book.AddSheet(kMasterSheet);
        SetBreakdownColumns(book, zai);
        SetHeaders(zai, {QStringLiteral("code"), QStringLiteral("名  称"), QStringLiteral("仕  様"),
                         QStringLiteral("単位"), QStringLiteral("数量"), QStringLiteral("単価"),
                         QStringLiteral("金額"), QStringLiteral("歩掛"), QStringLiteral("人工"),
                         QStringLiteral("備  考")});
        // Maps a material code to its cd value. It is filled while the master is written and read
        // later by both callbacks of the formulas.
        std::map<int, int> classOfCode;
        int records = 0;
        if (master.Active()) {
            // The filter is lifted so that the sheet gets the whole master. The record number was
            // read under the old filter state, so the filter must be restored before the record
            // number is set again.
            const bool filtered = master.Filtered();
            const int recNo = master.RecNo();
            master.SetFiltered(false);
            const int iCode = FieldIndex(master, QStringLiteral("code")),
                      iCd = FieldIndex(master, QStringLiteral("cd"));
            const int cols[] = {
                FieldIndex(master, QStringLiteral("mei")), FieldIndex(master, QStringLiteral("siyo")),
                FieldIndex(master, QStringLiteral("tai")), FieldIndex(master, QStringLiteral("tan")),
                FieldIndex(master, QStringLiteral("bu")),  FieldIndex(master, QStringLiteral("biko"))};
            // Pairs with cols by position: tan goes to F, bu to H, biko to J. Quantity, amount and
            // man-days stay empty, as a master record has none of them.
            const int sheetCols[] = {1, 2, 3, 5, 7, 9};
            records = master.RecordCount();
            for (int rec = 1; rec <= records; ++rec) {
                // Zero-based, so record 1 goes to index 3, which a spreadsheet shows as row 4.
                const int row = 2 + rec;
                const FieldValue code = master.ViewValue(rec, iCode);
                zai.SetData(row, 0, code.AsString());
                // A record with a null code gets no class entry, and for a repeated code emplace
                // keeps the class of the first record.
                if (!code.IsNull())
                    classOfCode.emplace(code.AsInteger(), master.ViewValue(rec, iCd).AsInteger());
                for (int i = 0; i < 6; ++i) {
                    const FieldValue v = master.ViewValue(rec, cols[i]);
                    if (v.IsNull()) continue;
                    // Only tan and bu are written as numbers; the other four fields go in as text.
                    if (i == 3 || i == 4)
                        zai.SetNumber(row, sheetCols[i], v.AsFloat());
                    else
                        zai.SetText(row, sheetCols[i], v.AsString());
                }
            }
            if (filtered) master.SetFiltered(true);
            master.SetRecNo(recNo);
        }
        // One-based sheet rows, unlike the indexes used for writing. With 200 records the data
        // runs from 4 to 203; with none, last is 3 and falls below first.
        const int first = 4, last = 3 + records;
        const QString bar9 = QStringLiteral("|||||||||"), bar12 = QStringLiteral("||||||||||||");
        const QString marker = QStringLiteral("||||||| 以下材料 ﾃﾞｰﾀ |||||||");
        // A divider row between the headings and the data. The row after it stays empty, which is
        // why the data begins at sheet row 4.
        zai.SetText(1, 0, bar9);
        zai.SetText(1, 3, bar9);
        zai.SetText(1, 4, bar9);
        zai.SetText(1, 1, marker);
        zai.SetText(1, 2, marker);
        zai.SetText(1, 5, bar12);
        zai.SetText(1, 8, bar12);
        zai.SetText(1, 7, QStringLiteral("|||||||||||||||||||||||"));
        // Shows the data's bounds to the reader of the sheet, for example "||set:4 /end:203||||"
        // for 200 records.
        zai.SetText(1, 9,
                    QStringLiteral("||set:") + QString::number(first) + QStringLiteral(" /end:") +
                        QString::number(last) + QStringLiteral("||||"));
        for (int r = 0; r < std::max(10, last); ++r)
            zai.SetRowHeight(r, 20);

        WorkbookSheet& mei = book.AddSheet(kBreakdownSheet);
        SetBreakdownColumns(book, mei);
        const std::vector<QStringList> rows = RowsOfGrid(grid);
        FillBreakdownSheet(mei, rows, 23);
        // The callbacks below hold this map and classOfCode by reference, so Run has to finish
        // inside this block.
        std::map<int, double> rates;
        BreakdownFormulas::Options options;
        options.trade = true;
        options.inRowOnly = SecondPumpFlag != 0;
        options.masterSheet = kMasterSheet;
        options.first = first;
        // Keeps the range from running backwards when the master is empty: first and last are then
        // both 4.
        options.last = std::max(first, last);
        // The priced line's project rate, as the line writer priced it.
        options.rateOfCode = [&](int code) {
            // Each code is priced once and then served from the map. A code absent from the master
            // is priced with class 0, and a price of 0 is stored as 1.0.
            auto it = rates.find(code);
            if (it != rates.end()) return it->second;
            const auto cd = classOfCode.find(code);
            double rate = GetProjectPrice(code, cd == classOfCode.end() ? 0 : cd->second);
            if (rate == 0) rate = 1.0;
            rates.emplace(code, rate);
            return rate;
        };
        options.classOfCode = [&](int code) {
            const auto cd = classOfCode.find(code);
            return cd == classOfCode.end() ? 0 : cd->second;
        };
        BreakdownFormulas(rows, mei, options).Run();
    } else {
        // One frame: the lines it shows.
        WorkbookSheet& mei = book.AddSheet(kBreakdownSheet);
        // No master sheet is added here, so neither its name and bounds nor the two callbacks are
        // set in the options.
        SetBreakdownColumns(book, mei);
        const std::vector<QStringList> rows = RowsOfGrid(grid);
        FillBreakdownSheet(mei, rows, 23);
        BreakdownFormulas::Options options;
        options.inRowOnly = SecondPumpFlag != 0;
        BreakdownFormulas(rows, mei, options).Run();
    }

    // A spreadsheet that recalculates the workbook shows the program's amounts: a line the program
    // priced, named or counted otherwise than its formula would keeps the program's value.
    workbookformula::SettleFormulas(book);
    // Each figure and text whole, as the window shows it: a column too narrow for what it holds
    // is widened.
    book.WidenColumnsToContents();

    // Without a file service the finished workbook is dropped and no message appears.
    FileDialogService* files = m_fm1.Svc().files;
    if (!files) return;
    FileDialogRequest request;
    request.filter = QStringLiteral("XLSXﾌｧｲﾙ (*.xlsx)|*.xlsx");
    request.defaultExt = QStringLiteral("xlsx");
    request.fileName = ExcelFileName.isEmpty() ? QString() : ExcelFileName + QStringLiteral(".xlsx");
    request.overwritePrompt = true;
    // A cancelled dialog writes nothing and says nothing: nothing failed.
    const QString chosen = files->Save(request);
    if (chosen.isEmpty()) return;
    try {
        xlsxfile::Write(book, filebytes::WithExtension(chosen, QStringLiteral("xlsx")));
    } catch (const VamError& e) {
        // The return after this message keeps the success message from following a failed write.
        // Errors of types other than VamError pass on to the caller.
        m_fm1.ShowMessage(QStringLiteral("書き込めませんでした｡\r\n") + e.Message(), MsgIcon::Warning,
                          {MsgButton::OK});
        return;
    }
    m_fm1.ShowMessage(QStringLiteral("書き込みました｡"), MsgIcon::Confirmation, {MsgButton::OK});
}
