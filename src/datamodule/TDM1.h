#pragma once

#include "platform/ClientDataSet.h"
#include "platform/DataSource.h"
#include "platform/RegExp.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <set>

class TFm1;
class StringGrid;

// The data module: the material masters and breakdown datasets, and the shared routines that every
// trade uses to read and write the main window's grids, look up materials and run the estimate.
// One instance lives beside the main window it serves.
class TDM1 {
public:
    explicit TDM1(TFm1& fm1);
    ~TDM1();
    TDM1(const TDM1&) = delete;
    TDM1& operator=(const TDM1&) = delete;

    TFm1& Fm1() const { return m_fm1; }

    // --- Building use and room types ---
    // The building use of the property, from the caption of the building-use panel.
    int GetYotoKind() const;
    // The room-type index of a name in the current use's list (blank entry 0, -1 absent, 99 for the
    // toilet groups); rebuilds the room-type comma text gCmbStr of the main window. The static form
    // serves the main window before the data module exists (its show handler).
    int GetRoomTypeIndex(const QString& name) { return RoomTypeIndexOf(m_fm1, name); }
    static int RoomTypeIndexOf(TFm1& fm1, const QString& name);
    // The three design loads per m² of an office room type; their sum. 0 for other uses.
    int GetOfficeRoomLoads(const QString& name, int& first, int& second, int& third);
    int GetDailyUseHours() const;
    void SetKansenHeaders(StringGrid& grid) const;

    // Greys out the frame choices of the equipment grids for a new project; the resets of the
    // equipment grids give it its effect. It needs only the main window.
    static void DisableFrameChoices(TFm1& fm1);

    // --- Masters and datasets ---
    // The material masters (mechanical codes below 30000, electrical from 30000), the breakdown
    // datasets of the pipe trades and of the electrical trade, and the work dataset of printing and
    // export. The constructor touches no file: DataModuleCreate opens them, DataModuleDestroy saves
    // the work-folder datasets and closes everything.
    ClientDataSet CDSetNewM{QStringLiteral("CDSetNewM"), 83};
    ClientDataSet CDSetNewE{QStringLiteral("CDSetNewE"), 84};
    ClientDataSet CDSUchiNewM{QStringLiteral("CDSUchiNewM")};
    ClientDataSet CDSUchiNewE{QStringLiteral("CDSUchiNewE")};
    ClientDataSet cdsWork{QStringLiteral("cdsWork")};
    DataSource DSocNewM{QStringLiteral("DSocNewM")};
    DataSource DSocNewE{QStringLiteral("DSocNewE")};
    DataSource DSocUchiNewM{QStringLiteral("DSocUchiNewM"), 300};
    DataSource DSocUchiNewE{QStringLiteral("DSocUchiNewE"), 500};
    DataSource DSocWork{QStringLiteral("DSocWork"), 500};

    // Opens the masters and the work-folder datasets, fills the project rate grids, prepares the
    // main window's import dataset, creates the shared expression objects, resets the program-wide
    // values and, with a project named on the command line, opens it. A master that cannot be
    // opened raises DatabaseError with the master's name first.
    void DataModuleCreate(const QString& commandLineProject = {});
    // Closes the masters unsaved and saves the work and breakdown datasets; a second call does
    // nothing.
    void DataModuleDestroy();
    void OpenMasterM();
    void OpenMasterE();
    void CloseMasterM();
    void CloseMasterE();
    void OpenBreakdownM();
    void OpenBreakdownE();
    void OpenWork();
    // Each saves its dataset to its file and closes it; a failure to write is reported and the
    // dataset still closes (the previous file stays as it was).
    void SaveBreakdownM();
    void SaveBreakdownE();
    void SaveWork();
    // The work folder: program folder + "Vam_Work/", set by DataModuleCreate.
    QString WorkFolder() const { return m_workFolder; }
    QString MasterPathM() const;
    QString MasterPathE() const;
    // A dataset failure's message beginning with the dataset's name (once), as the application-wide
    // handler recognises the masters' failures.
    static QString NamedAfter(const ClientDataSet& dataSet, const QString& message);

    // The project's price or rate for a breakdown line: by class when cd > 0, else by code, from
    // MOGrid81 (codes below 30000) or MOGrid82. 0 when no row matches.
    double GetProjectPrice(int code, int cd) const;
    static bool IsLabourCode(int code);
    // Events of the breakdown datasets and their sources.
    void DSocUchiNewMUpdateData(DataSource& sender);
    void CDSUchiNewMCalcFields(ClientDataSet& dataSet);
    void CDSUchiNewMAggregates0Update(DataSetAggregate& aggregate);
    void CDSUchiNewEAggregates0Update(DataSetAggregate& aggregate);
    // The current sums of the breakdown datasets as texts (SUM(kin2)).
    QString PipeTradeSumText;
    QString ElectricalSumText;

    // Texts of a material by code: from CDSetNewM for codes up to 30000, else from CDSetNewE.
    // Empty when the code is not there; a failing lookup is reported once and gives empty.
    void LookupZaiPmei(int code, bool unfilter, QString& text);
    void LookupZaiMei(int code, bool unfilter, QString& text);
    void LookupZaiSiyo(int code, bool unfilter, QString& text);
    int LookupZaiBikoNum(int code, bool unfilter);
    // The first blob field of a dataset: its index, display name and "ftBlob"; 0 when none.
    static int FindBlobField(ClientDataSet* dataSet, QString& fieldName, QString& typeText);
    // Shows the picture of the current record's blob field in the materials page's picture.
    void ShowBlobPicture(ClientDataSet* dataSet, const QString& fieldName);
    void CDSetNewMAfterScroll(ClientDataSet& dataSet);
    void CDSetNewEAfterScroll(ClientDataSet& dataSet);
    void DSocNewMDataChange(DataSource& sender, Field* field);
    void DSocNewEDataChange(DataSource& sender, Field* field);
    // The record last shown on the materials page for each master, kept while tracking is on.
    int ZaiRecNoM = 1;
    int ZaiRecNoE = 1;
    bool ZaiTrackM = false;
    bool ZaiTrackE = false;

    // The shared expression object and its sub-match list; freeing twice does nothing.
    std::unique_ptr<RegExp> SharedRegExp;
    std::unique_ptr<QStringList> SubMatchList;
    void FreeSharedRegExp();

    // Program-wide values of the line writer, reset when the data module is created.
    int ConsumablesBase = 0;
    int FireInstallLabour = 0;
    int EquipmentSum = 0;
    int SecondPumpFlag = 0;
    // The frame tag last served by the frame generation.
    int RunModuleFrameTag = 0;

    // --- Cell values ---
    // The number a cell text means: units and decorations stripped in a fixed order, then the
    // number read; 0 when there is none or it is not above 0.
    static double TextToValue(const QString& text);

private:
    void InitDatasets();
    void OpenMaster(ClientDataSet& master, const QString& path);
    void OpenWorkDataSet(ClientDataSet& dataSet, const QString& fileName, bool reportFailure);
    void SaveWorkDataSet(ClientDataSet& dataSet);
    bool LookupZaiField(int code, bool unfilter, const QString& field, QString& text);
    void UpdateSumText(DataSetAggregate& aggregate, QString& text);

    TFm1& m_fm1;
    QString m_workFolder;
    // Breakdown datasets whose unreadable file could not be kept aside: never written over.
    std::set<const ClientDataSet*> m_keepFile;
};
