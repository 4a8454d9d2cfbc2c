// The master CSV files of the materials page: a master written out as CSV, and a CSV file read
// back and merged into the master by material code.
#include "app/TFm1.h"

#include "datamodule/MasterCsv.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Currency.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Numbers.h"

#include <QDir>

#include <algorithm>
#include <limits>

namespace {

// The colour of "材csv 読込" while an import waits for its merge.
constexpr quint32 kMergePending = 0xFAD5FF;

FileDialogRequest CsvRequest(const QString& programFolder, const QString& baseName) {
    FileDialogRequest request;
    request.filter = QStringLiteral("ファイル (*.csv)|*.csv");
    request.defaultExt = QStringLiteral("csv");
    request.fileName = QDir(programFolder).filePath(baseName + QStringLiteral(".csv"));
    return request;
}

// Holds the wait cursor and the datasets' controls for a scope, and gives both back however the
// scope ends.
class BusyScope {
public:
    BusyScope(WaitService* waits, std::initializer_list<ClientDataSet*> dataSets)
        : m_waits(waits), m_dataSets(dataSets) {
        if (m_waits) m_waits->BeginWait();
        for (ClientDataSet* d : m_dataSets)
            d->BeginUpdate();
    }
    ~BusyScope() { Release(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    void Release() {
        if (m_released) return;
        m_released = true;
        for (ClientDataSet* d : m_dataSets)
            d->EndUpdate();
        if (m_waits) m_waits->EndWait();
    }

private:
    WaitService* m_waits;
    std::vector<ClientDataSet*> m_dataSets;
    bool m_released = false;
};

qint32 IntegerOrZero(const QString& text) {
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

void TFm1::ExportMasterCsv(ClientDataSet& master, const QString& baseName) {
    if (!master.Active() || !m_services.files) return;
    const QString path = m_services.files->Save(CsvRequest(m_programFolder, baseName));
    if (path.isEmpty()) return;
    std::vector<QStringList> rows;
    QString failure;
    {
        BusyScope busy(m_services.waits, {&master});
        try {
            master.CheckBrowseMode();
            for (master.First(); !master.Eof(); master.Next())
                rows.push_back(mastercsv::RecordTexts(master));
            // The file replaces an earlier one only once it is complete.
            filebytes::Write(path, mastercsv::Build(rows));
        } catch (const VamError& e) {
            failure = e.Message();
        }
        master.First();
    }
    if (!failure.isEmpty()) {
        ShowMessage(QStringLiteral("CSVファイルへ保存できませんでした。\r\n") + failure, MsgIcon::Warning,
                    {MsgButton::OK});
        return;
    }
    ShowMessage(QStringLiteral("CSVファイルへ保存しました。"), MsgIcon::Confirmation, {MsgButton::OK});
}

void TFm1::ImportMasterCsv(ClientDataSet& master, const QString& baseName) {
    if (!m_services.files) return;
    const QString path = m_services.files->Open(CsvRequest(m_programFolder, baseName));
    TDM1::ResetGridCells(tmsCGridWork, false);
    if (path.isEmpty()) return;

    // The whole file is read and checked before anything of it is used.
    std::vector<QStringList> rows;
    try {
        rows = mastercsv::Parse(filebytes::Read(path), path);
        qsizetype width = 1;
        for (const QStringList& r : rows)
            width = std::max(width, r.size());
        if (static_cast<long long>(width) * static_cast<long long>(rows.size()) > StringGrid::MaxLoadCells)
            throw ConvertError(QStringLiteral("ファイルが大き過ぎて読み込めません｡\r\n( %1 )").arg(path));
        tmsCGridWork.BeginUpdate();
        tmsCGridWork.SetColCount(int(width));
        tmsCGridWork.SetRowCount(std::max<int>(1, int(rows.size())));
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[size_t(r)].size(); ++c)
                tmsCGridWork.SetCells(c, r, rows[size_t(r)][c]);
        tmsCGridWork.EndUpdate();
    } catch (const VamError& e) {
        ShowMessage(QStringLiteral("CSVファイルを読み込めませんでした。\r\n") + e.Message(), MsgIcon::Warning,
                    {MsgButton::OK});
        return;
    }

    const long double first = TDM1::TextToValue(tmsCGridWork.Cells(0, 0));
    const qint64 c = first < 2147483647.5L ? Round(first) : std::numeric_limits<qint32>::max();
    if (ZaiBtnDown == 2 && c > 30000) {
        ShowMessage(QStringLiteral("機械データと不一致なので中止します"), MsgIcon::Confirmation,
                    {MsgButton::OK});
        return;
    }
    if (ZaiBtnDown == 3 && c < 30000) {
        ShowMessage(QStringLiteral("電気データと不一致なので中止します"), MsgIcon::Confirmation,
                    {MsgButton::OK});
        return;
    }

    ClientDataSet& work = ClientDataSet3;
    {
        BusyScope busy(m_services.waits, {&work});
        try {
            if (!work.Active()) work.CreateDataSet();
            // Only the rows of the file just read.
            work.EmptyDataSet();
            for (const QStringList& row : rows) {
                const auto cell = [&row](int i) { return i < row.size() ? row[i] : QString(); };
                work.Append();
                work.FieldByName(QStringLiteral("code")).SetAsInteger(IntegerOrZero(cell(0)));
                work.FieldByName(QStringLiteral("cd")).SetAsInteger(IntegerOrZero(cell(1)));
                work.FieldByName(QStringLiteral("pmei")).SetAsString(cell(2));
                work.FieldByName(QStringLiteral("mei")).SetAsString(cell(3));
                work.FieldByName(QStringLiteral("siyo")).SetAsString(cell(4));
                work.FieldByName(QStringLiteral("tai")).SetAsString(cell(5));
                Currency price;
                if (!Currency::TryFromText(cell(6).trimmed(), &price)) price = Currency();
                work.FieldByName(QStringLiteral("tan")).SetAsCurrency(price);
                bool ok = false;
                const double factor = cell(7).trimmed().toDouble(&ok);
                work.FieldByName(QStringLiteral("bu")).SetAsFloat(ok ? factor : 0.0);
                work.FieldByName(QStringLiteral("biko")).SetAsString(cell(8));
                work.Post();
            }
        } catch (const VamError& e) {
            if (work.Active()) work.Cancel();
            busy.Release();
            ShowMessage(QStringLiteral("CSVファイルを読み込めませんでした。\r\n") + e.Message(),
                        MsgIcon::Warning, {MsgButton::OK});
            return;
        }
        work.First();
    }
    SpBtnZaiCsI.SetColorsColor(ColorFromBgr(kMergePending));
    MergeMasterRecords(master, work);
}

void TFm1::MergeMasterRecords(ClientDataSet& master, ClientDataSet& source) {
    const auto restoreButton = [this] { SpBtnZaiCsI.SetColorsColor(ColorFromBgr(clBtnFace)); };
    if (!master.Active() || !source.Active() || master.IsEmpty() || source.IsEmpty()) {
        restoreButton();
        return;
    }
    if (m_services.messages) {
        // Centred by the window system.
        MessageRequest request;
        request.text = QStringLiteral(
            " 材料データの更新を実行します。\r\n  （更新前『材料データ』のバックアップはＯＫですか）"
            "\r\n\r\n           実行しても、よろしいですか。？");
        request.icon = MsgIcon::Confirmation;
        request.buttons = {MsgButton::Yes, MsgButton::No};
        if (m_services.messages->Show(request) != ModalResult::Yes) {
            restoreButton();
            return;
        }
    }
    static const char* const kReplaced[] = {"cd", "pmei", "mei", "siyo", "tai", "tan", "bu", "biko"};
    int skipped = 0;
    bool written = false;
    {
        BusyScope busy(m_services.waits, {&master, &source});
        for (source.First(); !source.Eof(); source.Next()) {
            const qint32 code = source.FieldByName(QStringLiteral("code")).AsInteger();
            if (code <= 1000) continue;
            // A master takes no new records: a code it lacks is skipped and counted.
            if (!master.Locate(QStringLiteral("code"), code)) {
                ++skipped;
                continue;
            }
            try {
                master.Edit();
                for (const char* name : kReplaced)
                    master.FieldByName(QString::fromLatin1(name))
                        .SetValue(source.FieldByName(QString::fromLatin1(name)).Value());
                master.Post();
            } catch (const VamError&) {
                master.Cancel();
                ++skipped;
            }
        }
        master.First();
        source.First();
        written = WriteMaster(true);
    }
    if (written) {
        QString text = QStringLiteral("更新処理を完了しました。");
        if (skipped > 0)
            text +=
                QStringLiteral("\r\n\r\n  材料データに無いコードの %1 件は、更新していません。").arg(skipped);
        ShowMessage(text, MsgIcon::Confirmation, {MsgButton::OK});
    }
    restoreButton();
}
