// Page data files: the input grids of one trade page, saved to keep a set of specification inputs
// and loaded into another project of the same building use. The file is a list of named items:
// per grid a header (name, column and row count) and then its cells without the caption row and
// column, row by row.
#include "app/TFm1.h"

#include "catalogue/TDataList.h"
#include "datamodule/BuildingUse.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"

#include <QBuffer>
#include <QDir>

#include <vector>

namespace {

const QString kPageFileFilter = QStringLiteral("Files (*.dat)|*.dat|All Files(*.*)|*.*");

struct PageFile {
    int tag;
    const char* saveName[2]; // apartment house, other uses
    const char* openName[2];
    std::vector<const char*> grids;
};

const PageFile kPages[] = {
    {30,
     {"GrdDat_P_Ju_.dat", "GrdDat_P_.dat"},
     {"GrdDat_P_Ju", "GrdDat_P"},
     {"MOGrid30", "MOGrid31", "MOGrid34", "tmsC345", "tmsC346", "tmsC351", "tmsC352", "MOGrid36", "tmsC362",
      "tmsC361", "MOGridBou", "tmsC371", "tmsC372"}},
    {40,
     {"GrdDat_K_Ju_.dat", "GrdDat_K_.dat"},
     {"GrdDat_K_Ju", "GrdDat_K"},
     {"MOGrid40", "MOGrid41", "MOGrid41b", "MOGrid42", "MOGrid43", "MOGrid44", "MOGrid45", "tmsC461",
      "tmsC471"}},
    {50,
     {"GrdDat_E_Ju_.dat", "GrdDat_E_.dat"},
     {"GrdDat_E_Ju", "GrdDat_E"},
     {"MOGrid50", "MOGrid51", "MOGrid52",   "MOGrid53", "MOGrid54", "tmsC511", "tmsC512", "MOGridGE",
      "tmsC521",  "tmsC522",  "MOGrid55",   "tmsC541",  "tmsC542",  "tmsC551", "tmsC552", "tmsC555",
      "tmsC556",  "tmsC561",  "MOGridKaho", "tmsC562",  "tmsC565",  "tmsC566", "tmsC571"}},
};

const PageFile* PageOf(int grdTag) {
    for (const PageFile& p : kPages)
        if (p.tag == grdTag) return &p;
    return nullptr;
}

int NameColumn(const TFm1& fm1) {
    return BuildingUse::KindOfCaption(fm1.Panel_yoto.Caption()) == 0 ? 0 : 1;
}

// One grid as the file holds it, checked whole before any grid is touched.
struct StoredGrid {
    StringGrid* grid;
    int cols;
    int rows;
    QStringList cells; // rows 1.., columns 1.., row by row
};

std::vector<StoredGrid> Decode(TFm1& fm1, const PageFile& page, const TDataList& list) {
    std::vector<StoredGrid> stored;
    for (const char* name : page.grids) {
        const QString gridName = QString::fromLatin1(name);
        StringGrid* grid = fm1.Registry().FindAs<StringGrid>(gridName);
        const int at = list.IndexOfName(gridName);
        if (!grid || at < 0) continue; // not in the file: the grid keeps its content
        TDataItem header;
        list.GetItem(at, header);
        const int cols = header.Int2, rows = header.Int3;
        if (cols < 1 || rows < 1 || qint64(cols) * rows > StringGrid::MaxLoadCells)
            throw StreamError(
                QStringLiteral("%1 の大きさが不正です (%2 × %3)").arg(gridName).arg(cols).arg(rows));
        const qint64 count = qint64(cols - 1) * (rows - 1);
        if (at + count >= list.Count())
            throw StreamError(QStringLiteral("%1 のセルが途中で終わっています").arg(gridName));
        StoredGrid g{grid, cols, rows, {}};
        g.cells.reserve(int(count));
        for (qint64 i = 1; i <= count; ++i) {
            TDataItem cell;
            list.GetItem(int(at + i), cell);
            // A cell of another grid here means the grid was cut short when it was written.
            if (cell.Name != gridName)
                throw StreamError(QStringLiteral("%1 のセルが途中で終わっています").arg(gridName));
            g.cells << (cell.Value.IsText()      ? cell.Value.TextValue()
                        : cell.Value.IsInteger() ? QString::number(cell.Value.IntValue())
                                                 : QString());
        }
        stored.push_back(std::move(g));
    }
    return stored;
}

// A failure names the file and then says why, as the project file's messages do.
QString PageFileMessage(const QString& head, const QString& path, const QString& reason) {
    return QStringLiteral("%1\r\n( %2 )\r\n\r\n%3").arg(head, QDir::toNativeSeparators(path), reason);
}

} // namespace

void TFm1::Grid2Click() {
    ProjectDataList.Clear();
    FileDialogRequest request;
    request.defaultExt = QStringLiteral("dat");
    request.filter = kPageFileFilter;
    request.overwritePrompt = true;
    if (const PageFile* page = PageOf(gGrdTag)) {
        request.fileName = QString::fromLatin1(page->saveName[NameColumn(*this)]);
        for (const char* name : page->grids) {
            const QString gridName = QString::fromLatin1(name);
            const StringGrid* grid = Registry().FindAs<StringGrid>(gridName);
            if (!grid) continue;
            const int cols = grid->ColCount(), rows = grid->RowCount();
            ProjectDataList.Add({gridName, Variant::FromInt(0), 0, cols, rows});
            for (int r = 1; r < rows; ++r)
                for (int c = 1; c < cols; ++c)
                    ProjectDataList.Add({gridName, Variant::FromText(grid->Cells(c, r)), 0, cols, rows});
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProjectDataList.SaveToStream(buffer);
    if (!m_services.files) return;
    const QString path = m_services.files->Save(request);
    if (path.isEmpty()) return;
    const QString reason = filebytes::TryWrite(path, buffer.data());
    if (!reason.isEmpty())
        ShowMessage(PageFileMessage(QStringLiteral("保存ファイルを書き込めませんでした｡"), path, reason),
                    MsgIcon::Warning, {MsgButton::OK});
}

void TFm1::Grid3Click() {
    FileDialogRequest request;
    request.defaultExt = QStringLiteral("dat");
    request.filter = kPageFileFilter;
    const PageFile* page = PageOf(gGrdTag);
    if (page) request.fileName = QString::fromLatin1(page->openName[NameColumn(*this)]);
    if (!m_services.files) return;
    const QString path = m_services.files->Open(request);
    if (path.isEmpty()) return;
    // The whole file is read and checked first: a damaged file changes no grid.
    QByteArray bytes;
    QString reason = filebytes::TryRead(path, bytes);
    TDataList list;
    std::vector<StoredGrid> stored;
    if (reason.isEmpty()) {
        try {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            list.LoadFromStream(buffer);
            if (page) stored = Decode(*this, *page, list);
        } catch (const VamError& e) {
            reason = e.Message();
        }
    }
    if (!reason.isEmpty()) {
        ShowMessage(PageFileMessage(QStringLiteral("保存ファイルを読み込めませんでした｡"), path, reason),
                    MsgIcon::Custom, {MsgButton::OK});
        return;
    }
    ProjectDataList = list;
    for (const StoredGrid& g : stored) {
        g.grid->SetColCount(g.cols);
        g.grid->SetRowCount(g.rows);
        int i = 0;
        for (int r = 1; r < g.rows; ++r)
            for (int c = 1; c < g.cols; ++c)
                g.grid->SetCells(c, r, g.cells[i++]);
    }
}
