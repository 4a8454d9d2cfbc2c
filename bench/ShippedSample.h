#pragma once

#include "app/ProgramStart.h"
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

// A sample property (0 the apartment house, 1 the office) started on the shipped masters, with its
// outline and areas committed; storeys above 0 are typed into the outline first.
struct ShippedSample {
    TestFolder folder;
    FakeServices services;
    TFm1 fm1{folder.path(), services.services()};
    TDM1 dm1{fm1};
    explicit ShippedSample(int kind, int storeys = 0) {
        const QString data = folder.filePath(QStringLiteral("Vam_Data"));
        QDir().mkpath(data);
        for (const QString& name : {QStringLiteral("ZaiDatM.xml"), QStringLiteral("ZaiDatE.xml")})
            QFile::copy(TestFolder::sourcePath(QStringLiteral("data/Vam_Data/") + name), data + u'/' + name);
        StartProgram(
            fm1, {}, [this]() -> TDM1& { return dm1; }, QString());
        SetSampleBuken(fm1, kind);
        if (storeys > 0) fm1.tmsCGrid0.UserEditCell(1, 7, QString::number(storeys));
        fm1.shBtn2.Click();
        fm1.shBtn3.Click();
    }
    ~ShippedSample() { dm1.DataModuleDestroy(); }
};
