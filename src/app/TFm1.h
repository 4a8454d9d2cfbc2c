#pragma once

#include "catalogue/TDataList.h"
#include "catalogue/TDataRecList.h"
#include "platform/ComponentRegistry.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Services.h"

#include <QString>
#include <QStringList>

class TDM1;

// The main window's model: every named component of the window, the program-wide values and the
// window's event handlers. A fresh TFm1 (with its TDM1) is a fresh program.
class TFm1 {
public:
    TFm1(QString programFolder, Services services);
    ~TFm1();
    TFm1(const TFm1&) = delete;
    TFm1& operator=(const TFm1&) = delete;

    const QString& ProgramFolder() const { return m_programFolder; }
    const Services& Svc() const { return m_services; }
    ComponentRegistry& Registry() { return m_registry; }

    // The data module, once it exists (it is created after the window is shown).
    TDM1* DM1 = nullptr;

    // --- Components ---
    Panel Panel_yoto{QStringLiteral("Panel_yoto"), 0};
    Label Label_ver{QStringLiteral("Label_ver"), 2000};

    // --- Program-wide values ---
    TDataRecList DList;
    TDataList ProjectDataList;
    QStringList FixedTrunkRows;
    QStringList DListSource;
    QString gCmbStr;
    int gYotoIdx = 0;

private:
    void RegisterComponents();

    QString m_programFolder;
    Services m_services;
    ComponentRegistry m_registry;
};
