#include "support/ProgramFixture.h"

#include "app/ProgramStart.h"

#include <QDir>
#include <QFile>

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
    for (const QString& name : shipped.entryList({QStringLiteral("Pump*.csv")}, QDir::Files))
        QFile::copy(shipped.filePath(name), folder().filePath(QStringLiteral("Vam_Data/") + name));
}

StartedProgramFixture::StartedProgramFixture(bool start) {
    QDir().mkpath(dataPath(QString()));
    // Every shipped file of Vam_Data: the masters and the pump tables.
    const QDir shipped(TestFolder::sourcePath(QStringLiteral("data/Vam_Data")));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), dataPath(name));
    if (start) startProgram();
}

StartedProgramFixture::~StartedProgramFixture() {
    dm1().DataModuleDestroy();
}

void StartedProgramFixture::startProgram(const QString& commandLineProject,
                                         const std::function<void()>& showWindow) {
    // As the program starts: the window is shown before the data module exists.
    fm1().DM1 = nullptr;
    StartProgram(
        fm1(), showWindow, [this]() -> TDM1& { return dm1(); }, commandLineProject);
}

QString StartedProgramFixture::workPath(const QString& fileName) {
    return folder().filePath(QStringLiteral("Vam_Work/") + fileName);
}

QString StartedProgramFixture::dataPath(const QString& fileName) {
    return folder().filePath(QStringLiteral("Vam_Data/") + fileName);
}
