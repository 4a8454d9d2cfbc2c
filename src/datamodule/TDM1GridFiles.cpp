// Grid files: any grid of the main window saved to a workbook or a CSV file named after its Tag,
// and loaded back.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/DBGrid.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Services.h"
#include "platform/StringGrid.h"
#include "platform/Workbook.h"
#include "platform/XlsFile.h"
#include "platform/XlsxFile.h"

#include <QFileInfo>

namespace {

const QString kWorkbookFilter =
    QStringLiteral("Files (*.xlsx)|*.xlsx;*.xls|CSV (*.csv)|*.csv|All Files (*.*)|*.*");
const QString kCsvFilter = QStringLiteral("CSV (*.csv)|*.csv|Files (*.xlsx)|*.xlsx|All Files (*.*)|*.*");

FileDialogRequest Request(const QString& filter, const QString& ext, const QString& fileName,
                          bool overwritePrompt) {
    FileDialogRequest request;
    request.filter = filter;
    request.defaultExt = ext;
    request.fileName = fileName;
    request.overwritePrompt = overwritePrompt;
    return request;
}

int ColumnWidth(const StringGrid& grid, int col) {
    return grid.ColWidth(col);
}

int ColumnWidth(const DBGrid& grid, int col) {
    return grid.ColumnAt(col).width;
}

QString Stem(const StringGrid& grid) {
    return QStringLiteral("Grid") + QString::number(grid.Tag()) + QStringLiteral("_");
}

// The grid's own files first in the dialog's list: the pattern of its names is a filter, never a
// name, so that a save cannot take it for the file's name.
QString GridFilter(const StringGrid& grid, const QString& exts, const QString& others) {
    QStringList patterns;
    for (const QString& ext : exts.split(QLatin1Char(';')))
        patterns << Stem(grid) + QStringLiteral("*.") + ext;
    const QString mask = patterns.join(QLatin1Char(';'));
    return Stem(grid) + QStringLiteral(" (") + mask + QStringLiteral(")|") + mask + QStringLiteral("|") +
           others;
}

QString WorkbookFilter(const StringGrid& grid) {
    return GridFilter(grid, QStringLiteral("xlsx;xls"), kWorkbookFilter);
}

QString CsvFilter(const StringGrid& grid) {
    return GridFilter(grid, QStringLiteral("csv"), kCsvFilter);
}

// The first sheet of a workbook file, of either format (told by its first bytes, not its name).
// The file is read whole first, as every file the program reads: a pipe or a device chosen in the
// dialog is refused by what it is before anything waits on it.
WorkbookReadSheet ReadGridWorkbook(const QString& path) {
    const QByteArray bytes = filebytes::Read(path);
    if (bytes.startsWith("PK")) {
        std::vector<WorkbookReadSheet> sheets = xlsxfile::Parse(bytes, path);
        if (sheets.empty()) throw ConvertError(QStringLiteral("ｼｰﾄがありません｡\r\n( %1 )").arg(path));
        return std::move(sheets.front());
    }
    return xlsfile::ParseFirstSheet(bytes, path);
}

// A workbook of one sheet holding every cell of a grid as the text it is, so that the file reads
// back exactly; written through a temporary file, so that a failed write leaves an older file as
// it was. False (and the failure shown) when it could not be written.
template <class Grid> bool WriteGridWorkbook(TFm1& fm1, const Grid& grid, const QString& path) {
    Workbook book;
    WorkbookSheet& sheet = book.AddSheet(QStringLiteral("Sheet1"));
    sheet.SetWritesBlanks(true);
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            sheet.SetText(r, c, grid.Cells(c, r));
    for (int c = 0; c < grid.ColCount(); ++c)
        sheet.SetColumn(c, ColumnWidth(grid, c));
    try {
        xlsxfile::Write(book, filebytes::WithExtension(path, QStringLiteral("xlsx")));
    } catch (const VamError& e) {
        fm1.ShowMessage(QStringLiteral("書き込めませんでした｡\r\n") + e.Message(), MsgIcon::Warning,
                        {MsgButton::OK});
        return false;
    }
    return true;
}

// The file chosen in the save dialog; empty when the user cancelled, or when the name typed is a
// pattern (a "*" or "?" in it), which is refused with why rather than written as a name.
QString AskSavePath(TFm1& fm1, const FileDialogRequest& request) {
    FileDialogService* files = fm1.Svc().files;
    const QString chosen = files ? files->Save(request) : QString();
    const QString name = QFileInfo(chosen).fileName();
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        fm1.ShowMessage(QStringLiteral("ファイル名に使えない文字 ( * ? ) が有ります｡\r\n( %1 )").arg(chosen),
                        MsgIcon::Warning, {MsgButton::OK});
        return QString();
    }
    return chosen;
}

} // namespace

void TDM1::SaveGridXls(StringGrid& grid) {
    // A cancelled dialog says nothing and leaves the grid as it was.
    const QString chosen = AskSavePath(m_fm1, Request(WorkbookFilter(grid), QStringLiteral("xlsx"),
                                                      Stem(grid) + QStringLiteral(".xlsx"), true));
    if (chosen.isEmpty()) return;
    if (grid.Cells(0, 0).isEmpty()) grid.SetCells(0, 0, QStringLiteral(" "));
    if (WriteGridWorkbook(m_fm1, grid, chosen))
        m_fm1.ShowMessage(QStringLiteral("書き込みました｡"), MsgIcon::Confirmation, {MsgButton::OK});
}

void TDM1::SaveMasterGridXls(DBGrid& grid) {
    FileDialogRequest request =
        Request(QStringLiteral("XLSﾌｧｲﾙ|*.xlsx;*.xls"), QStringLiteral("xlsx"), QString(), true);
    request.initialDir = QStringLiteral(".");
    const QString chosen = AskSavePath(m_fm1, request);
    if (chosen.isEmpty()) return;
    WriteGridWorkbook(m_fm1, grid, chosen);
}

bool TDM1::LoadGridXls(StringGrid& grid, int mode) {
    FileDialogService* files = m_fm1.Svc().files;
    if (!files) return false;
    const FileDialogRequest request = Request(WorkbookFilter(grid), QStringLiteral("xlsx"), QString(), false);
    const QString path = files->Open(request);
    auto say = [this](const QString& text, MsgIcon icon) { m_fm1.ShowMessage(text, icon, {MsgButton::OK}); };
    // A cancelled dialog says nothing.
    if (path.isEmpty()) return false;
    if (!path.contains(Stem(grid))) {
        say(QStringLiteral("読込みファイルが違うようなので中止します｡"), MsgIcon::Confirmation);
        return false;
    }
    // The whole file is read before the grid changes.
    WorkbookReadSheet sheet;
    try {
        sheet = ReadGridWorkbook(path);
        if (static_cast<long long>(sheet.colCount) * static_cast<long long>(sheet.rows.size()) >
            StringGrid::MaxLoadCells)
            throw ConvertError(QStringLiteral("グリッドが大き過ぎて読み込めません｡\r\n( %1 )").arg(path));
    } catch (const VamError& e) {
        say(QStringLiteral("読み込めませんでした｡\r\n") + e.Message(), MsgIcon::Warning);
        return false;
    }
    grid.BeginUpdate();
    grid.SetFilterActive(false);
    grid.SetColCount(std::max(1, sheet.colCount));
    grid.SetRowCount(std::max(1, int(sheet.rows.size())));
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, r, sheet.Value(r, c));
    grid.EndUpdate();
    if (mode != 10) say(QStringLiteral("読み込みました｡"), MsgIcon::Confirmation);
    return true;
}

void TDM1::SaveGridCsv(StringGrid& grid) {
    const QString chosen = AskSavePath(
        m_fm1, Request(CsvFilter(grid), QStringLiteral("csv"), Stem(grid) + QStringLiteral(".csv"), true));
    if (chosen.isEmpty()) return;
    try {
        grid.SaveToCSV(filebytes::WithExtension(chosen, QStringLiteral("csv")), 1);
    } catch (const VamError& e) {
        // A text without a code page 932 form, or a file that cannot be written: the old file stays.
        m_fm1.ShowMessage(QStringLiteral("書き込めませんでした｡\r\n") + e.Message(), MsgIcon::Warning,
                          {MsgButton::OK});
    }
}

bool TDM1::LoadGridCsv(int tag, int) {
    StringGrid* target = GridByTag(tag);
    FileDialogService* files = m_fm1.Svc().files;
    if (!target || !files) return false;
    const FileDialogRequest request = Request(CsvFilter(*target), QStringLiteral("csv"), QString(), false);
    StringGrid& work = m_fm1.tmsCGridWork;
    ResetGridCells(work, false);
    const QString path = files->Open(request);
    if (path.isEmpty()) return false;
    if (!path.contains(QStringLiteral("Grid"))) {
        m_fm1.ShowMessage(QStringLiteral("読込みファイルが違うようなので中止します｡\r\n"
                                         "ファイル名に「Grid」が有りません｡\r\n( %1 )")
                              .arg(path),
                          MsgIcon::Confirmation, {MsgButton::OK});
        return false;
    }
    try {
        work.LoadFromCSV(path, 0);
    } catch (const VamError& e) {
        m_fm1.ShowMessage(QStringLiteral("読み込めませんでした｡\r\n") + e.Message(), MsgIcon::Warning,
                          {MsgButton::OK});
        return false;
    }
    // Line i of the file is row i + 1 of the grid: the grid has one row more than the file lines.
    const int rows = work.RowCount() + 1;
    if (rows != target->RowCount()) {
        qsizetype at = path.indexOf(QStringLiteral("/Grid"));
        if (at < 0) at = path.indexOf(QStringLiteral("\\Grid"));
        if (at < 0) at = path.indexOf(QStringLiteral("Grid")) - 1;
        const QString piece = path.mid(std::max<qsizetype>(0, at - 4), 20);
        const int answer =
            m_fm1.AskYesNo(QStringLiteral("《 ") + piece + QStringLiteral(" 》を") + QStringLiteral("\r\n") +
                               QStringLiteral("読み込みます｡ よろしいですか？"),
                           QStringLiteral("はい"), QStringLiteral("いいえ"), 1);
        if (answer != 6) return false;
    }
    target->BeginUpdate();
    target->SetFilterActive(false);
    target->SetRowCount(rows);
    target->SetColCount(std::max(1, work.ColCount()));
    for (int r = 1; r < target->RowCount(); ++r)
        for (int c = 0; c < target->ColCount(); ++c)
            target->SetCells(c, r, work.Cells(c, r - 1));
    target->EndUpdate();
    return true;
}
