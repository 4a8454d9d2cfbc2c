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

    // --- Breakdown-line catalogue ---
    // Builds the catalogue of the current building use (the building-use panel) into DListSource and
    // appends its entries, quantity 0, to list; the caller clears the list first.
    void BuildDList(TDataRecList& list);
    // Lookups in the block of a work item (itemId × 1000 to itemId × 1000 + 999), only after
    // afterSerial when it is above 0; -1 (an empty name) when none qualifies or code is 0.
    int FindDList(int itemId, int code, const QString& namePart, int afterSerial) const;
    int GetDListIndex(int itemId, int code, int afterSerial) const;
    int GetDListSerial(int itemId, int code, int afterSerial) const;
    int GetDListQty(int itemId, int code, int afterSerial) const;
    void GetDListName(int itemId, int code, int afterSerial, QString& name) const;
    // A building variable of block 100; -1 when the catalogue has none of that code.
    int GetDListVar(int code) const;
    void SetDListQty(int itemId, int code, int qty, int afterSerial, int count, const QString& name);
    void AddDListQty(int itemId, int code, int qty, int afterSerial, int count);
    void SetDListQtyByName(int itemId, const QString& namePart, int qty, int afterSerial);
    int SetDListRecord(int serial, int code, int qty, const QString& name);
    static int CommaListIndex(const QString& item, const QString& commaList);
    static int CommaListIndexByPos(const QString& item, const QString& commaList);
    // Every control of the program is owned by the main window: the index among its components.
    int IndexOfOwnerComponent(const Component& control, const QString& name) const;

private:
    void RegisterComponents();

    QString m_programFolder;
    Services m_services;
    ComponentRegistry m_registry;
};
