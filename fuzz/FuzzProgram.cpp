/*
 * Keeps one started program for a whole fuzzing process and gives the fuzz targets their shared
 * helpers. The first call of Instance() prepares a folder, starts the program in it, commits a
 * sample property and generates three trades, so that inputs meet filled grids. That state carries
 * over from one input to the next; ResetServices() renews the service doubles alone. The other
 * functions turn raw input into bytes or a file, cut a saved project down to a small seed, and end
 * the process when a property fails.
 */
#include "FuzzProgram.h"

#include "app/ProgramStart.h"
#include "building/BuildingModel.h"
#include "catalogue/TDataList.h"
#include "catalogue/TDataRecList.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Built on the first call, after LLVMFuzzerInitialize has made the application, and therefore
// destroyed before it at exit.
FuzzProgram& FuzzProgram::Instance() {
    static FuzzProgram program;
    return program;
}

FuzzProgram::FuzzProgram() {
    QDir().mkpath(m_folder.filePath(QStringLiteral("Vam_Data")));
    // Every shipped file of Vam_Data: the masters and the pump tables.
    const QDir shipped(TestFolder::sourcePath(QStringLiteral("data/Vam_Data")));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), m_folder.filePath(QStringLiteral("Vam_Data/") + name));
    m_fm1 = std::make_unique<TFm1>(m_folder.path(), m_services.services());
    StartProgram(*m_fm1, {},
                 [this]() -> TDM1& {
                     // The member owns the data module, while the start routine only gets a
                     // reference to it.
                     m_dm1 = std::make_unique<TDM1>(*m_fm1);
                     return *m_dm1;
                 },
                 {});
    // The outline has to be committed before the areas, and both before the three trades are
    // generated.
    SetSampleBuken(*m_fm1, 0);
    m_fm1->shBtn2.Click();
    m_fm1->shBtn3.Click();
    for (Button* generate : {&m_fm1->ShBtn300, &m_fm1->ShBtn400, &m_fm1->ShBtn500})
        m_fm1->ShBtn500Click(*generate);
    m_fm1->GoToStep(1);
    // Drops whatever the setup left in the doubles, so the first input starts with fresh ones.
    ResetServices();
}

FuzzProgram::~FuzzProgram() {
    // As the program ends: the data module saves and goes first.
    if (m_dm1) m_dm1->DataModuleDestroy();
    // The form outlives the data module by a moment and must not keep a pointer to it.
    m_fm1->DM1 = nullptr;
    m_dm1.reset();
    m_fm1.reset();
}

QString FuzzProgram::WriteFile(const QString& name, const QByteArray& bytes) const {
    return m_folder.writeFile(name, bytes);
}

void FuzzProgram::ResetServices() {
    // Each double is assigned afresh in place: the program keeps pointers to them.
    m_services.messages = FakeMessages();
    m_services.files = FakeFileDialogs();
    m_services.shell = FakeShell();
    m_services.waits = FakeWaits();
    m_services.printer = FakePrinter();
    m_services.application = FakeApplication();
}

// Copies two named entries of the saved list into a new one and writes an empty record list behind
// it, keeping the two-part layout. Both names are expected in the saved bytes, as the index found
// goes straight to GetItem.
QByteArray LeastProject(const QByteArray& saved) {
    QBuffer in;
    in.setData(saved);
    in.open(QIODevice::ReadOnly);
    TDataList whole, least;
    whole.LoadFromStream(in);
    for (const QString& key : {QStringLiteral("Label_ver"), QStringLiteral("Panel_yoto")}) {
        TDataItem item;
        whole.GetItem(whole.IndexOfName(key), item);
        least.Add(item);
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    least.SaveToStream(out);
    TDataRecList().SaveToStream(out);
    return out.data();
}

QByteArray InputBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The folder lasts for the process, and a repeated name overwrites the earlier file. A failed open
// or short write returns an empty path.
QString WriteInputFile(const QString& name, const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(InputBytes(data, size)) != qint64(size)) return {};
    return path;
}

// Aborts instead of returning an error, because libFuzzer then reports the current input as a
// crash and keeps it.
void FuzzRequire(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A core application, so that Qt's text codecs and files work as in the program.
    static QCoreApplication application(*argc, *argv);
    // The set-up hook is optional and runs after the application exists, so it may already use Qt.
    if (FuzzTargetSetUp) FuzzTargetSetUp();
    return 0;
}
