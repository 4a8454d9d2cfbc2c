#pragma once

#include "app/ProgramStart.h"
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "building/SampleBuken.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

// A program folder as the program is shipped: the masters in Vam_Data. use >= 0 is the building
// use its ini file names (0 the apartment house, 1 the office, 2 elderly care), as the program
// restarts after a change of use; else there is no ini file, as on a first start.
inline void PrepareProgramFolder(const TestFolder& folder, int use) {
    if (use >= 0)
        folder.writeFile(QStringLiteral("QX_vam.ini"),
                         cp932::Encode(QStringLiteral("[Yoto]\r\nCap=%1\r\nTag=%2\r\n")
                                           .arg(QString::fromUtf8(SampleBukenOf(use)->panelCaption))
                                           .arg(use)));
    const QString data = folder.filePath(QStringLiteral("Vam_Data"));
    QDir().mkpath(data);
    for (const QString& name : {QStringLiteral("ZaiDatM.xml"), QStringLiteral("ZaiDatE.xml")})
        QFile::copy(TestFolder::sourcePath(QStringLiteral("data/Vam_Data/") + name), data + u'/' + name);
}

// The program started in such a folder, as main() starts it but without a window.
struct ShippedProgram {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1{folder.path(), services.services()};
    TDM1 dm1{fm1};
    explicit ShippedProgram(int use = -1) {
        PrepareProgramFolder(folder, use);
        StartProgram(
            fm1, {}, [this]() -> TDM1& { return dm1; }, QString());
    }
    ~ShippedProgram() { dm1.DataModuleDestroy(); }
};

// A sample property (0 the apartment house, 1 the office, 2 elderly care) on the started program,
// with its outline and areas committed; storeys above 0 are typed into the outline first.
struct ShippedSample : ShippedProgram {
    explicit ShippedSample(int kind, int storeys = 0) {
        SetSampleBuken(fm1, kind);
        if (storeys > 0) fm1.tmsCGrid0.UserEditCell(1, 7, QString::number(storeys));
        fm1.shBtn2.Click();
        fm1.shBtn3.Click();
    }
};
