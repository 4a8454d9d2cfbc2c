/*
 * Sets up a program in a temporary folder, bare or started with the shipped data. ProgramFixture
 * builds the window object and the data module and links them; StartedProgramFixture then copies
 * the data and runs StartProgram over the same two objects. Files a start depends on must be in
 * the folder before startProgram is called.
 */
#include "support/ProgramFixture.h"

#include "app/ProgramStart.h"
#include "building/SampleBuken.h"
#include "platform/ByteText.h"

#include <QDir>
#include <QFile>

// TDM1 is built on a reference to TFm1, so TFm1 comes first here and goes last in the destructor.
ProgramFixture::ProgramFixture() {
    m_fm1 = std::make_unique<TFm1>(m_folder.path(), m_services.services());
    m_dm1 = std::make_unique<TDM1>(*m_fm1);
    m_fm1->DM1 = m_dm1.get();
}

ProgramFixture::~ProgramFixture() {
    // The data module goes first, as at the program's end.
    m_fm1->DM1 = nullptr;
    m_dm1.reset();
    m_fm1.reset();
}

void ProgramFixture::copyShippedPumpTables() {
    QDir().mkpath(folder().filePath(QStringLiteral("Vam_Data")));
    const QDir shipped(TestFolder::sourcePath(QStringLiteral("data/Vam_Data")));
    // QFile::copy does not overwrite, so a table that a test has already written under the same
    // name stays.
    for (const QString& name : shipped.entryList({QStringLiteral("Pump*.csv")}, QDir::Files))
        QFile::copy(shipped.filePath(name), folder().filePath(QStringLiteral("Vam_Data/") + name));
}

void CopyShippedData(const QString& programFolder) {
    const QDir data(QDir(programFolder).filePath(QStringLiteral("Vam_Data")));
    QDir().mkpath(data.path());
    const QDir shipped(TestFolder::sourcePath(QStringLiteral("data/Vam_Data")));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), data.filePath(name));
}

bool WriteIniUse(const QString& iniPath, int kind) {
    const SampleBuken* sample = SampleBukenOf(kind);
    if (!sample) return false;
    QFile ini(iniPath);
    if (!ini.open(QIODevice::WriteOnly)) return false;
    // The text is encoded as CP932 with CR LF line ends; for kind 1 the last line is Tag=1.
    const QByteArray text = cp932::Encode(QStringLiteral("[Yoto]\r\nCap=%1\r\nTag=%2\r\n")
                                              .arg(QString::fromUtf8(sample->panelCaption))
                                              .arg(kind));
    // A short write counts as a failure too.
    return ini.write(text) == text.size();
}

StartedProgramFixture::StartedProgramFixture(bool start) {
    CopyShippedData(folder().path());
    if (start) startProgram();
}

// This body runs before the base destructor, while both objects still exist. It also runs for a
// test that never started the program.
StartedProgramFixture::~StartedProgramFixture() {
    dm1().DataModuleDestroy();
}

void StartedProgramFixture::startProgram(const QString& commandLineProject,
                                         const std::function<void()>& showWindow) {
    // As the program starts: the window is shown before the data module exists.
    fm1().DM1 = nullptr;
    // The data module already exists from the base constructor; the callback only hands it over
    // when StartProgram asks for it.
    StartProgram(
        fm1(), showWindow, [this]() -> TDM1& { return dm1(); }, commandLineProject);
}

QString StartedProgramFixture::workPath(const QString& fileName) {
    return folder().filePath(QStringLiteral("Vam_Work/") + fileName);
}

QString StartedProgramFixture::dataPath(const QString& fileName) {
    return folder().filePath(QStringLiteral("Vam_Data/") + fileName);
}
