// The data module's creation and destruction: the material masters, the breakdown datasets and the
// work dataset, and their files in Vam_Data and Vam_Work beside the program.
#include "datamodule/TDM1.h"

#include "app/ProjectFile.h"
#include "app/TFm1.h"
#include "datamodule/PumpTables.h"
#include "datamodule/ZaiPriceGrids.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kBreakdownFileM = QStringLiteral("UchiNew_Pip.xml");
const QString kBreakdownFileE = QStringLiteral("UchiNew_Den.xml");
const QString kWorkFile = QStringLiteral("UchiWork.xml");

// The widths of the texts of a breakdown line in bytes of code page 932: a master's 30 in the
// breakdown datasets; in the work dataset, which prints and exports the lines of the window, as
// long as a field can hold, so that a heading or remark the window shows whole prints whole. The
// work file is the program's scratch copy: one of another layout is simply replaced.
constexpr int kLineTextWidth = 30;
constexpr int kWorkTextWidth = 32767;

// The stored fields of a breakdown line, shared by the breakdown datasets and the work dataset.
void DefineBreakdownFields(ClientDataSet& dataSet, bool withCalculated, int textWidth = kLineTextWidth) {
    dataSet.ClearFieldDefs();
    dataSet.AddFieldDef(QStringLiteral("No"), FieldType::Integer);
    dataSet.AddFieldDef(QStringLiteral("code"), FieldType::Integer);
    dataSet.AddFieldDef(QStringLiteral("kno"), FieldType::Integer);
    dataSet.AddFieldDef(QStringLiteral("sno"), FieldType::Integer);
    dataSet.AddFieldDef(QStringLiteral("mei"), FieldType::String, textWidth);
    dataSet.AddFieldDef(QStringLiteral("siyo"), FieldType::String, textWidth);
    dataSet.AddFieldDef(QStringLiteral("tai"), FieldType::String,
                        textWidth == kLineTextWidth ? 6 : textWidth);
    dataSet.AddFieldDef(QStringLiteral("su"), FieldType::Currency);
    dataSet.AddFieldDef(QStringLiteral("tan"), FieldType::Currency);
    dataSet.AddFieldDef(QStringLiteral("kin"), FieldType::Currency);
    dataSet.AddFieldDef(QStringLiteral("bu"), FieldType::Float);
    dataSet.AddFieldDef(QStringLiteral("nin"), FieldType::Float);
    dataSet.AddFieldDef(QStringLiteral("biko"), FieldType::String, textWidth);
    if (!withCalculated) return;
    dataSet.AddCalculatedField(QStringLiteral("kin2"), FieldType::Currency);
    dataSet.AddCalculatedField(QStringLiteral("nin2"), FieldType::Float);
}

// The fields a file brought, without the calculated ones.
std::vector<FieldDef> StoredDefs(const ClientDataSet& dataSet) {
    std::vector<FieldDef> stored;
    for (const FieldDef& def : dataSet.FieldDefs())
        if (!def.calculated) stored.push_back(def);
    return stored;
}

QString Quoted(const QString& path) {
    return QStringLiteral("\"") + QDir::toNativeSeparators(path) + QStringLiteral("\"");
}

} // namespace

void TDM1::InitDatasets() {
    for (ClientDataSet* master : {&CDSetNewM, &CDSetNewE}) {
        master->SetIndexFieldNames(QStringLiteral("code"));
        // Records are changed in place; a master never grows.
        master->BeforeInsert = [](ClientDataSet&) { return false; };
    }
    CDSetNewM.AfterScroll = [this](ClientDataSet& ds) { CDSetNewMAfterScroll(ds); };
    CDSetNewE.AfterScroll = [this](ClientDataSet& ds) { CDSetNewEAfterScroll(ds); };
    DSocNewM.SetDataSet(&CDSetNewM);
    DSocNewE.SetDataSet(&CDSetNewE);
    DSocNewM.OnDataChange = [this](DataSource& s, Field* f) { DSocNewMDataChange(s, f); };
    DSocNewE.OnDataChange = [this](DataSource& s, Field* f) { DSocNewEDataChange(s, f); };

    for (ClientDataSet* uchi : {&CDSUchiNewM, &CDSUchiNewE}) {
        DefineBreakdownFields(*uchi, true);
        uchi->SetIndexFieldNames(QStringLiteral("No"));
        uchi->OnCalcFields = [this](ClientDataSet& ds) { CDSUchiNewMCalcFields(ds); };
    }
    CDSUchiNewM.AddAggregate(QStringLiteral("SumKeiPi"), QStringLiteral("SUM(kin2)")).OnUpdate =
        [this](DataSetAggregate& a) { CDSUchiNewMAggregates0Update(a); };
    CDSUchiNewE.AddAggregate(QStringLiteral("SumKeiPi"), QStringLiteral("SUM(kin2)")).OnUpdate =
        [this](DataSetAggregate& a) { CDSUchiNewEAggregates0Update(a); };
    DefineBreakdownFields(cdsWork, false, kWorkTextWidth);
    cdsWork.SetIndexFieldNames(QStringLiteral("No"));

    DSocUchiNewM.SetDataSet(&CDSUchiNewM);
    DSocUchiNewE.SetDataSet(&CDSUchiNewE);
    DSocWork.SetDataSet(&cdsWork);
    for (DataSource* source : {&DSocUchiNewM, &DSocUchiNewE, &DSocWork})
        source->OnUpdateData = [this](DataSource& s) { DSocUchiNewMUpdateData(s); };
}

QString TDM1::MasterPathM() const {
    return QDir(m_fm1.ProgramFolder()).filePath(QStringLiteral("Vam_Data/ZaiDatM.xml"));
}

QString TDM1::MasterPathE() const {
    return QDir(m_fm1.ProgramFolder()).filePath(QStringLiteral("Vam_Data/ZaiDatE.xml"));
}

void TDM1::DataModuleCreate(const QString& commandLineProject) {
    m_workFolder = QDir(m_fm1.ProgramFolder()).filePath(QStringLiteral("Vam_Work")) + QLatin1Char('/');
    QDir().mkpath(m_workFolder);

    OpenMasterM();
    OpenMasterE();
    OpenPumpTables();
    OpenBreakdownM();
    OpenBreakdownE();
    OpenWork();

    if (!m_fm1.ProjectOpened) FillZaiPriceGrids(m_fm1, *this, 0);

    // The import dataset of the materials page holds the master layout, closed until an import.
    ClientDataSet& work = m_fm1.ClientDataSet3;
    work.Close();
    work.ClearFieldDefs();
    work.AddFieldDef(QStringLiteral("code"), FieldType::Integer);
    work.AddFieldDef(QStringLiteral("cd"), FieldType::Integer);
    work.AddFieldDef(QStringLiteral("pmei"), FieldType::String, 30);
    work.AddFieldDef(QStringLiteral("mei"), FieldType::String, 30);
    work.AddFieldDef(QStringLiteral("siyo"), FieldType::String, 30);
    work.AddFieldDef(QStringLiteral("tai"), FieldType::String, 6);
    work.AddFieldDef(QStringLiteral("tan"), FieldType::Currency);
    work.AddFieldDef(QStringLiteral("bu"), FieldType::Float);
    work.AddFieldDef(QStringLiteral("biko"), FieldType::String, 30);
    work.AddFieldDef(QStringLiteral("gazo"), FieldType::Blob);
    work.SetIndexFieldNames(QStringLiteral("code"));
    work.CreateDataSet();
    work.Close();

    SubMatchList = std::make_unique<QStringList>();
    SharedRegExp = std::make_unique<RegExp>();

    m_fm1.g1thFlgP = m_fm1.g1thFlgA = m_fm1.g1thFlgE = 0;
    m_fm1.gCore = false;
    m_fm1.gEVrit = 95;
    m_fm1.gJuko2 = false;
    m_fm1.gGrdTag = -1;
    m_fm1.gEdtTypAct = false;
    RunModuleFrameTag = 0;
    ConsumablesBase = FireInstallLabour = EquipmentSum = SecondPumpFlag = 0;
    m_fm1.SpinEdit_kw.SetValue(m_fm1.gMaxkw);

    if (!commandLineProject.isEmpty()) {
        if (FileCommand(m_fm1, 3, commandLineProject)) m_fm1.ProjectOpened = true;
    }
}

void TDM1::DataModuleDestroy() {
    FreeSharedRegExp();
    CloseMasterE();
    CloseMasterM();
    SaveWork();
    SaveBreakdownE();
    SaveBreakdownM();
}

void TDM1::FreeSharedRegExp() {
    SharedRegExp.reset();
    SubMatchList.reset();
}

// --- masters ----------------------------------------------------------------------------------

// The application-wide handler ends the program on a failure whose message begins with the
// master's name, so every failure to open leaves here named that way.
void TDM1::OpenMaster(ClientDataSet& master, const QString& path) {
    try {
        master.Close();
        master.SetFileName(path);
        master.Open();
        master.SetLogChanges(false);
    } catch (const VamError& e) {
        throw DatabaseError(NamedAfter(master, e.Message()));
    }
}

QString TDM1::NamedAfter(const ClientDataSet& dataSet, const QString& message) {
    const QString prefix = dataSet.Name() + QStringLiteral(": ");
    return message.startsWith(prefix) ? message : prefix + message;
}

void TDM1::OpenMasterM() {
    OpenMaster(CDSetNewM, MasterPathM());
}

void TDM1::OpenMasterE() {
    OpenMaster(CDSetNewE, MasterPathE());
}

void TDM1::OpenPumpTables() {
    PumpModelTables tables;
    for (const PumpTableKind kind : {PumpTableKind::Booster, PumpTableKind::Parallel, PumpTableKind::UnitCtrl,
                                     PumpTableKind::Lift, PumpTableKind::Fire}) {
        const QString name = PumpTableFileName(kind);
        const QString path = QDir(m_fm1.ProgramFolder()).filePath(QStringLiteral("Vam_Data/") + name);
        // One table that cannot be read leaves the others their data.
        const QString error = GuardedPumpTableRead([&] {
            QString reason;
            ReadPumpTableFile(kind, path, tables, reason);
            return reason;
        });
        if (!error.isEmpty())
            m_fm1.ShowMessage(QStringLiteral("ﾎﾟﾝﾌﾟ性能ﾃﾞｰﾀ ") + name + QStringLiteral(" を読込めません｡\n") +
                                  error +
                                  QStringLiteral("\nこの表の機種は性能ﾃﾞｰﾀ未登録として選定から外します｡"),
                              MsgIcon::Warning, {MsgButton::OK});
    }
    *m_pumps = std::move(tables);
}

// Edits that the materials page did not write are dropped with the master.
void TDM1::CloseMasterM() {
    CDSetNewM.CancelUpdates();
    CDSetNewM.Close();
}

void TDM1::CloseMasterE() {
    CDSetNewE.CancelUpdates();
    CDSetNewE.Close();
}

// --- work-folder datasets ---------------------------------------------------------------------

void TDM1::OpenBreakdownM() {
    OpenWorkDataSet(CDSUchiNewM, kBreakdownFileM, true);
}

void TDM1::OpenBreakdownE() {
    OpenWorkDataSet(CDSUchiNewE, kBreakdownFileE, true);
}

void TDM1::OpenWork() {
    OpenWorkDataSet(cdsWork, kWorkFile, false);
}

// A missing file gives an empty dataset, written at once. A file that cannot be read, or that
// holds other fields than a breakdown line's, gives an empty dataset too; a breakdown file is then
// kept beside under a backup name (the estimator's lines may be saved from it) and the user told
// where, while the scratch work file is simply replaced.
void TDM1::OpenWorkDataSet(ClientDataSet& dataSet, const QString& fileName, bool reportFailure) {
    const QString path = m_workFolder + fileName;
    const bool withCalculated = &dataSet != &cdsWork;
    const int textWidth = &dataSet == &cdsWork ? kWorkTextWidth : kLineTextWidth;
    m_keepFile.erase(&dataSet);
    dataSet.Close();
    dataSet.SetFileName(path);
    bool created = !QFileInfo::exists(path);
    if (!created) {
        QString failure;
        try {
            dataSet.Open();
            std::vector<FieldDef> expected;
            {
                ClientDataSet layout;
                DefineBreakdownFields(layout, false, textWidth);
                expected = layout.FieldDefs();
            }
            if (StoredDefs(dataSet) != expected) failure = QStringLiteral("内訳の項目がそろっていません");
        } catch (const VamError& e) {
            // The message below names the file already.
            failure = e.Message();
            for (const QString& named : {QStringLiteral("\"%1\": ").arg(path),
                                         QStringLiteral("ファイル \"%1\" を読めません: ").arg(path)})
                if (failure.startsWith(named)) failure.remove(0, named.size());
        }
        if (!failure.isEmpty()) {
            dataSet.Close();
            DefineBreakdownFields(dataSet, withCalculated, textWidth);
            created = true;
            if (reportFailure) {
                const QString backup = filebytes::KeepAside(path);
                QString where;
                if (!backup.isEmpty()) {
                    where =
                        QStringLiteral("元のﾌｧｲﾙは ") + Quoted(backup) + QStringLiteral(" として残しました｡");
                } else {
                    // Without a copy the file stays untouched, also at exit.
                    m_keepFile.insert(&dataSet);
                    created = false;
                    where = QStringLiteral("元のﾌｧｲﾙはそのまま残し､終了時にも書き換えません｡");
                }
                m_fm1.ShowMessage(Quoted(path) + QStringLiteral(" 内訳ﾌｧｲﾙの読込みに失敗しました｡\r\n") +
                                      failure + QStringLiteral("\r\n\r\n  ") + where,
                                  MsgIcon::Confirmation, {MsgButton::OK});
            } else {
                QFile::remove(path);
            }
        }
    }
    if (!dataSet.Active()) dataSet.CreateDataSet();
    dataSet.SetLogChanges(false);
    if (created) {
        // Written now so that the file is there from the start; a failure is reported at exit.
        try {
            dataSet.SaveToFile(path);
        } catch (const VamError&) {
        }
    }
}

void TDM1::SaveBreakdownM() {
    SaveWorkDataSet(CDSUchiNewM);
}

void TDM1::SaveBreakdownE() {
    SaveWorkDataSet(CDSUchiNewE);
}

void TDM1::SaveWork() {
    SaveWorkDataSet(cdsWork);
}

void TDM1::SaveWorkDataSet(ClientDataSet& dataSet) {
    if (!dataSet.Active()) return;
    dataSet.CancelUpdates();
    dataSet.MergeChangeLog();
    if (!m_keepFile.count(&dataSet)) {
        try {
            dataSet.SaveToFile(dataSet.FileName());
        } catch (const VamError& e) {
            m_fm1.ShowMessage(Quoted(dataSet.FileName()) +
                                  QStringLiteral(" ﾌｧｲﾙの書込みに失敗しました｡\r\n\r\n  ") + e.Message(),
                              MsgIcon::Confirmation, {MsgButton::OK});
        }
    }
    dataSet.Close();
}
