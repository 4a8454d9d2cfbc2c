// The master CSV files of the materials page: a master written out as CSV, and a CSV file read
// back and merged into the master by material code.
#include "app/TFm1.h"

#include "datamodule/MasterCsv.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// The lowest code that the merge changes: the codes below are none of the masters'.
constexpr qint32 kLowestMaterialCode = 1001;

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

// The import dataset takes every text as wide as the master's field of the same name keeps it,
// so that a text the master keeps whole reaches it whole.
void MatchTextWidths(ClientDataSet& work, const ClientDataSet& master) {
    std::vector<FieldDef> defs = work.FieldDefs();
    bool changed = false;
    for (FieldDef& def : defs) {
        if (def.type != FieldType::String || def.calculated) continue;
        for (const FieldDef& m : master.FieldDefs())
            if (m.type == FieldType::String && m.name.compare(def.name, Qt::CaseInsensitive) == 0 &&
                m.size != def.size) {
                def.size = m.size;
                changed = true;
            }
    }
    if (!changed) return;
    work.Close();
    work.ClearFieldDefs();
    for (const FieldDef& def : defs)
        def.calculated ? work.AddCalculatedField(def.name, def.type, def.size)
                       : work.AddFieldDef(def.name, def.type, def.size);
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

    // The whole file is read and checked before anything of it is used: a row that cannot be read
    // is refused by its line number and leaves its record alone, a file without one record that
    // can be read changes nothing.
    std::vector<mastercsv::Row> rows;
    std::vector<std::vector<FieldValue>> records;
    QList<int> refusedLines;
    QStringList reasons;
    try {
        rows = mastercsv::Parse(filebytes::Read(path), path);
        qsizetype width = 1;
        for (const mastercsv::Row& r : rows)
            width = std::max(width, r.fields.size());
        if (static_cast<long long>(width) * static_cast<long long>(rows.size()) > StringGrid::MaxLoadCells)
            throw ConvertError(QStringLiteral("ファイルが大き過ぎて読み込めません｡\r\n( %1 )").arg(path));
        if (rows.empty()) throw ConvertError(QStringLiteral("ファイルが空です｡\r\n( %1 )").arg(path));
        // A code is taken from its first line only, whether that line was taken or refused: a later
        // line of the same code is refused, so that no record is changed twice, none from a line
        // after its own was refused, and the count is of records. A line that the master could not
        // keep as it is (a text longer than its field, a character its file refuses) is refused
        // rather than cut, and every refused line says why.
        QHash<qint32, int> firstLines;
        for (const mastercsv::Row& r : rows) {
            mastercsv::Reading reading = mastercsv::ReadRecord(r);
            const auto refuse = [&](const QString& reason) {
                refusedLines << r.line;
                reasons << QStringLiteral("行 %1: ").arg(r.line) + reason;
            };
            if (reading.code) {
                if (const auto first = firstLines.constFind(*reading.code); first != firstLines.cend()) {
                    refuse(
                        QStringLiteral("コード %1 は行 %2 と重複しています").arg(*reading.code).arg(*first));
                    continue;
                }
                firstLines.insert(*reading.code, r.line);
            }
            if (!reading.refusal.isEmpty()) {
                refuse(reading.refusal);
                continue;
            }
            if (*reading.code < kLowestMaterialCode) {
                refuse(QStringLiteral("コード %1 は材料データのコードではありません (%2 以上)")
                           .arg(*reading.code)
                           .arg(kLowestMaterialCode));
                continue;
            }
            if (const std::optional<mastercsv::LongText> tooLong =
                    mastercsv::FirstLongText(reading.values, master.FieldDefs())) {
                refuse(QStringLiteral("「%1」が長過ぎます (全角 %2 文字・半角 %3 文字まで)")
                           .arg(mastercsv::FieldCaption(tooLong->field))
                           .arg(tooLong->width / 2)
                           .arg(tooLong->width));
                continue;
            }
            if (const std::optional<mastercsv::ControlCharacter> control =
                    mastercsv::FirstControlCharacter(reading.values)) {
                refuse(QStringLiteral("「%1」に制御文字 (コード %2) が有ります")
                           .arg(mastercsv::FieldCaption(control->field))
                           .arg(control->code));
                continue;
            }
            records.push_back(std::move(reading.values));
        }
        if (records.empty())
            throw ConvertError(
                QStringLiteral("材料データのCSVファイルではありません｡ 読み込める行が有りません｡"
                               "\r\n( %1 )")
                    .arg(path));
        tmsCGridWork.BeginUpdate();
        tmsCGridWork.SetColCount(int(width));
        tmsCGridWork.SetRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[size_t(r)].fields.size(); ++c)
                tmsCGridWork.SetCells(c, r, rows[size_t(r)].fields[c]);
        tmsCGridWork.EndUpdate();
    } catch (const VamError& e) {
        ShowMessage(QStringLiteral("CSVファイルを読み込めませんでした。\r\n") + e.Message(), MsgIcon::Warning,
                    {MsgButton::OK});
        return;
    }

    // Which master the file belongs to, by the code of its first record.
    const qint32 c = records.front().front().AsInteger();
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
            MatchTextWidths(work, master);
            if (!work.Active()) work.CreateDataSet();
            // Only the records of the file just read.
            work.EmptyDataSet();
            for (const std::vector<FieldValue>& values : records) {
                work.Append();
                for (int i = 0; i < mastercsv::kFieldCount; ++i)
                    work.FieldByName(mastercsv::FieldNames()[i]).SetValue(values[size_t(i)]);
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
    MergeMasterRecords(master, work, refusedLines, reasons);
}

void TFm1::MergeMasterRecords(ClientDataSet& master, ClientDataSet& source, const QList<int>& refusedLines,
                              const QStringList& reasons) {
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
    int updated = 0;
    bool written = false;
    {
        BusyScope busy(m_services.waits, {&master, &source});
        for (source.First(); !source.Eof(); source.Next()) {
            const qint32 code = source.FieldByName(QStringLiteral("code")).AsInteger();
            if (code < kLowestMaterialCode) continue;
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
                ++updated;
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
        // The first few lines are enough to find the place in the file.
        constexpr int kNamedLines = 5;
        constexpr int kNamedReasons = 5;
        QString text = QStringLiteral("更新処理を完了しました。\r\n更新 %1 件、読み込めない行 %2 件")
                           .arg(updated)
                           .arg(refusedLines.size());
        if (!refusedLines.isEmpty()) {
            QStringList named;
            for (int i = 0; i < std::min<int>(kNamedLines, int(refusedLines.size())); ++i)
                named << QString::number(refusedLines[i]);
            if (refusedLines.size() > kNamedLines) named << QStringLiteral("...");
            text += QStringLiteral(" (行 %1)").arg(named.join(QStringLiteral(", ")));
        }
        for (int i = 0; i < std::min<int>(kNamedReasons, int(reasons.size())); ++i)
            text += QStringLiteral("\r\n  ") + reasons[i];
        if (reasons.size() > kNamedReasons) text += QStringLiteral("\r\n  ...");
        if (skipped > 0)
            text +=
                QStringLiteral("\r\n\r\n  材料データに無いコードの %1 件は、更新していません。").arg(skipped);
        ShowMessage(text, MsgIcon::Confirmation, {MsgButton::OK});
    }
    restoreButton();
}
