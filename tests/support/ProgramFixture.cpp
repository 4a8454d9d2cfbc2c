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

StartedProgramFixture::StartedProgramFixture(bool start) {
    QDir().mkpath(dataPath(QString()));
    for (const QString& name : {QStringLiteral("ZaiDatM.xml"), QStringLiteral("ZaiDatE.xml")})
        QFile::copy(TestFolder::sourcePath(QStringLiteral("data/Vam_Data/") + name), dataPath(name));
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
