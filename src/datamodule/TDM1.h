#pragma once

#include "datamodule/ColumnMemory.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSource.h"
#include "platform/RegExp.h"
#include "datamodule/TMyRecord.h"
#include "platform/Variant.h"
#include "vocabulary/ChoiceListRegistry.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <set>

#include <functional>
#include <map>

class TFm1;
class TFrameMg;
class TFrameMu;
class TabSheet;
struct TDataWriteRec;
struct PumpModelTables;
class StringGrid;
class DBGrid;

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

    // Disables the breakdown frames' work-item choices that the program does not offer, except
    // the ones the building use has. It needs only the main window (the page reset runs before
    // the data module exists).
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
    // Reads the pump performance tables of Vam_Data. A file that is missing, too large or refused,
    // or whose reading fails in any other way, is reported with its name and the reason (the line
    // at fault); its selection then has no model with data, and the other tables are read.
    void OpenPumpTables();
    // The pump models as read at start (every model without data before).
    const PumpModelTables& PumpModels() const { return *m_pumps; }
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

    // --- Floor table ---
    // Rows 1 .. gEt_kaiSo of MOGrid1 are the floors from the lowest basement up; the last row is
    // the footer. Columns are found through the column globals of the main window.
    // One record per column of the floor row; false (recs untouched) outside the floors.
    bool ReadKaiRow(int row, TMyRecordAry& recs);
    static void ClearKaiRecords(TMyRecordAry& recs);
    int GetKaiArea(int row) const;
    double GetKaiHeight(int row) const;
    // Ceiling height; the storey height into the out value. Both 0 outside the floors.
    double GetKaiHeights(int row, double& storeyHeight) const;
    // Position of the text in the drop-down items of a floor-table column, -1 when absent.
    int IndexInKaiColumnList(const QString& text, int col) const;
    // Count of the room slot whose type column is typeCol (0 unless count and area are positive).
    int ReadRoomSlot(int row, int typeCol, int& index, int& area) const;
    bool FindRoomGroup(const QString& namePart, int row, TMyRecord& rec, int slot);
    int CollectRoomTypeTotals(TRoomTotals& totals, int row) const;
    // Units of a room-type set on a floor (row 0: the whole building).
    int CountKaiRooms(int row, int roomSet) const;
    int MaxKaiRooms(int roomSet) const;
    int FindKaiWithMostRooms(int fromFloor, int roomSet) const;
    bool HasLargeKaiArea(int row, TMyRecordAry& work);
    bool IsKaiWindowlessOrHigh(int row) const;

    // Floor geometry: default areas, standard shared areas, runs, zones and sections.
    void SplitFloorAreas(int& basementTotal, int& groundFloor, int& typicalFloor) const;
    int CalcStdCommonAreas(int area, int& base, int& wcGroup, int& accessibleWc, int& kitchenette, int& stair,
                           int row) const;
    // A floor's area as the sum of its parts; refreshes the footer of the floor table.
    int CalcKaiCommonArea(int row);
    int SumKaiRoomSides(int row, int& shortSides) const;
    int SumKaiHeights(int row, int mode) const;
    int CalcKaiWireRun(int row) const;
    int GetKaiPerimeter(int row) const;
    int GetZoneCount() const;
    static int SectionsOfLength(int length);
    int GetFloorSectionCount(int row) const;
    int SumFloorSectionCounts() const;
    // Width of a floor element (a room slot 1..6, or a shared area named in name).
    double GetAreaDimensions(int element, int row, const QString& name, double& ceilingHeight, double& length,
                             int& unitArea, int& count) const;
    int CalcHikiLength(int row) const;
    int CalcRiserLength(int row, int& floors, int mode) const;

    // Floor fixtures and loads (laid out for the office floor table).
    bool CalcKaiToiletFixtures(int row, TMyRecord& rec, int maleShare);
    int GetKaiToiletCount(int row, bool allFloors) const;
    int SumKaiFixtures(int row, int& first, int& second, int& third, int& fourth) const;
    int CalcKaiAirconLoads(int row, int& coolingKw, int& heatingKw);
    int CountRoomDevices(int& rooms, int row) const;
    int GetLightWiringClass(int row) const;

    // Dwelling columns of an apartment house's floor table.
    void LayoutJuukoColumns(int row, int col);
    void AddJuukoShiftButtons(StringGrid& grid);
    void ShiftJuukoRow(StringGrid& grid, int col, int row);
    void MirrorJuukoColumns();
    void FlipKaiRows();
    void UnflipKaiRows(bool keep);
    void ColorJuukoColumns(bool flipped);
    void RefreshJuukoColumns();
    int CountUsedJuukoColumns(int row) const;
    void CountJuukoColumns(bool withOfficesAndShops);
    void CopyJuukoBlock();
    bool HasJuukoCounts() const;
    int AvgJuukoValue() const;
    // Feeder lengths [m] of n dwelling columns from the service intake (mode 9); the electrical
    // trunk-line routines provide it. Without it the lengths are 0.
    std::function<void(std::vector<int>& lengths, int mode)> CalcTrunkLineLengths;
    // The fire-protection defaults of the sanitary page and the fire-alarm flags of the electrical
    // page, which follow a new floor table; their pages provide them.
    std::function<void()> OnFireProtectionDefaults;
    std::function<void()> OnKahoHiraFlags;

    // --- Dwelling-type table (JuA of the main window) ---
    // Rebuilds JuA for an apartment house from the room-type totals of a floor row (0: every
    // floor) and the walk-in-closet and Japanese-room rows of MOGrid51. Show mode 1 appends each
    // filled record to Memo1, 2 shows it in a message box, 0 shows nothing. Other uses keep JuA.
    void BuildJuukoTable(int floorRow, int showMode);
    void ClearJuukoTable();
    // The sides of every dwelling and room of the records with dwellings.
    void CalcJuukoRoomSides();
    void ShowJuukoRecord(int index, int showMode);
    // The reference plan of a type column (2 .. 12; small: the small 5LDK of column 2); another
    // column gives 0 for U, MBR, KT, UT and RK and leaves WIC and bedroom as they were.
    void GetJuukoTypeDefaults(int typeCol, int small, double& U, double& MBR, double& WIC, double& bedroom,
                              double& KT, double& UT, double& RK);
    // The further bedrooms BR2 .. BR6 of a type column (1 present); one of them gives way to the
    // Japanese room when japanese is set, which the one-room types clear.
    void GetJuukoTypeRooms(int typeCol, int small, std::array<int, 5>& bedrooms, int& japanese);
    // The type column (2, 4, .., 22) of a dwelling-type text; 0 when the text names none.
    static int GetJuukoTypeRow(const QString& text);
    // The average area of one room of a type column from the building variables; 0 without rooms.
    double GetRoomTypeAvgArea(int typeCol) const;
    // A building variable of block 100; -1 when there is none of that code.
    int GetBukenVar(int code) const;
    double GetBukenVarF(int code) const;
    // 0 stays 0, a negative value gives lower; a positive one is limited to [lower, upper] unless
    // a bound is 0.
    static double ClampValue(double value, double lower, double upper);
    // Sprinkler heads per room of one dwelling of JuA[index]; their sum.
    int CountJuukoHeads(int index, std::array<int, 11>& counts) const;

    // --- Breakdown writer, frames and totals ---
    // Line keys: the filter of a breakdown grid's kno column that shows one work item's lines,
    // ">=N & <=N+6", or up to N+7 (the key of its summary row) while a module writes.
    static QString KnoFilterText(int module, bool withTotal);
    // The maps between frames, radio choices, work items, grids and headings.
    static int ModuleOfFrame(int frameTag, int radioIndex);
    TFrameMu* FrameOfModule(int module) const;
    // The frame's grid, or the trade's summary grid for 300, 400 and 500; none for others.
    StringGrid* BreakdownGridOfModule(int module) const;
    StringGrid* FrameGridOfTag(int frameTag) const;
    // The work item's name padded with blanks to 27 bytes, and its summary row; an unlisted work
    // item gives row 1 and an empty text.
    void GetModuleHeading(int module, int& row, QString& text) const;
    static int GetModuleSummaryRow(int module);
    StringGrid* ChoiceGridOfModule(int module) const;
    StringGrid* SpecGridOfTag(int tag) const;
    static int TradeOfFrameMgTag(int pickerTag);
    // The last row of 1 .. RowCount - 2 whose column holds the text; 0 when none, for an empty
    // text or a column beyond the last.
    static int FindRowByText(const StringGrid& grid, const QString& text, int col);
    // Filters a frame's grid to the work item of its choice and totals what it shows.
    void RefilterFrame(TFrameMu& frame, int frameTag, int radioIndex);
    // The same for the choice the frame's radio group holds, leaving the focus where it is; a frame
    // whose choice names no work item keeps what it shows. A command that filters frames to the
    // lines it reads (a work item's routine, a summary) ends with every frame on its own choice;
    // without totals, each frame keeps the total row it has (an opened project's, as it was saved).
    void FilterFrameToChoice(TFrameMu& frame, bool withTotal = true);
    void FilterFramesToChoices(bool withTotals = true);
    void ShowFrameDetails(TFrameMu& frame, int frameTag, int radioIndex);
    static void HideFrameDetails(TFrameMu& frame);
    void HideFrameDetailsByIndex(int tabTag, int pageIndex);
    static void CopyGridUnfiltered(StringGrid& source, StringGrid& target);

    // The program's magnitude rounding: to the unit that the step's size selects (1, 10, ..,
    // 100000), halves up, never below the step for a positive value; a value at or below 0 is
    // only truncated. Amounts are yen in 64 bits.
    static qint64 RoundUnitCost(int step, long double value);
    // The unit cost of an amount by the basis of the trade's summary grid (m², tsubo, dwelling).
    void FormatUnitCost(qint64 amount, int trade, QString& text) const;
    // Totals the switched-on rows of a summary grid, rewrites their unit costs and the total row;
    // 0 (and nothing changed) when the floor area allows no unit costs.
    qint64 CalcSummaryUnitCosts(StringGrid& grid, int column);
    // Work-item rows of the summary grids by their code (work item × 10 + 7).
    void SetSummaryItemYN(int code, const QString& text);
    bool IsSummaryItemOn(int code) const;
    // The row of a switched-on work item in 3..50, else 0.
    int GetSummaryItemRow(int code) const;
    void WriteFrameTotalRow(TFrameMu& frame);
    void PostFrameTotal(StringGrid& frameGrid, int frameTag, int radioIndex);

    // The breakdown-line writer: one call per line of a trade module's run, in catalogue order
    // (heading, second line, the section's entries). It decides the kind of line from the code
    // and the master's class, prices it, keeps the run's sums in rec and appends the line to the
    // grid; a failure is reported and the module goes on with its next line.
    void WriteMeiLine(StringGrid& grid, int qty, int module, int code, int kno, int reserved, int serial,
                      TDataWriteRec& rec, const QString& text);
    // A material's fields for the breakdown frame's cell check: the electrical master for modules
    // above 499, else the mechanical one. Empty values when the code is missing.
    void LookupZaiFields(int code, int module, int& cd, QString& mei, QString& siyo, QString& tai,
                         double& tan, double& bu, QString& biko);
    // The counts of a slot entry's name "aFbMcEdReT": a is returned, the others go out; 0 for
    // what the name lacks.
    static double ParseSlotCounts(const QString& text, double& b, int reserved, double& e, double& d,
                                  double& c);

    // --- Estimate dispatcher ---
    // The generate routine of every work item that has one (MakeUchi321 .. MakeUchi596); running
    // a number without one (563, 575, the rows no building use lists) does nothing.
    using ModuleRoutine = std::function<void()>;
    void RunModule(int module);
    // The work item of a summary-grid row of the trade (base 300, 400, 500), and its run; 0 and
    // nothing for a row that names none.
    static int ModuleOfSummaryRow(int row, int tradeBase);
    void RunModuleByRow(int row, int tradeBase);
    // The "明細 生成" of a breakdown frame: the picker of the tag released, the work item of the
    // choice run and its frame filtered and totalled.
    void RunModuleOfFrame(int frameTag, int radioIndex);
    // The other work items that write into the same breakdown grid; -1 in the unused slots.
    static std::array<int, 5> GetSiblingModules(int module);
    // Deletes the lines of a breakdown grid that belong to none of the work item's siblings.
    void ClearModuleRows(StringGrid* grid, int module);
    // Adds a quantity column of an input grid to the catalogue entries of the work item, by the
    // code in the code column (or the fixed code); false when no grid has the tag.
    bool AddGridQtysToDList(int tag, int module, int codeCol, int qtyCol, int fixedCode);
    // Replaces the generate routine of a work item (tests give their own).
    void SetModuleRoutine(int module, ModuleRoutine routine);

    // --- Work-item switching ---
    // Shows or hides the tab of a work item switched on or off in the summary grid and carries its
    // effects into the input grids of the trades.
    void ApplyWorkItemSwitch(int module, bool on, TabSheet* tab, StringGrid& grid);
    // The trade tab that holds a work item's inputs; none for a work item without one.
    TabSheet* TabOfModule(int module) const;
    // Greys out or restores the input rows of a work item in its choice grid; always false.
    bool ShadeModuleInputs(int module, bool on, int firstRow, int lastRow);

    // --- Load texts ---
    // A load text such as "増圧P 80φ×2.2kw-2①": the rating before "kw" times the one-digit count
    // after the first "-" (1 without a "-"); size := the number before "φ" when the text starts
    // with it, else 0. units := 1, or with mode 1 the pump units of the pump-and-tank grid (row 5).
    double ParseLoadText(const QString& text, int& size, int mode, int& units) const;
    // A load text "…×5.5kw-2": the rating as ParseLoadText reads it times the one-digit count after
    // the first "-"; count := 1 when there is no "-" or the text starts with it.
    double ParseKwCount(const QString& text, int& count) const;
    // A per-floor count text floor + "F" + a + "M" + b + "E" + c + "R" + d + "T": the floor, and
    // the four counts out (0 where a marker is missing). An empty text gives 0 and leaves the outs.
    int ParseFloorCountText(const QString& text, int& a, int& b, int& c, int& d) const;
    // The kW rating in an equipment text such as "C:2.2kw H:2.5kw" or "0.75kw": every decimal of
    // the number before "k" is part of it. Its one group is the number.
    static inline const QString KwRatingPattern = QStringLiteral("(\\d{1,3}\\.\\d+|\\d{1,3})kw*");
    // Runs the shared expression (ignoring case, every match) on the text: SubMatchList receives
    // the groups of every match in order, first the first group of the first match ("" for none).
    void RegExSubMatches(const QString& text, const QString& pattern, QString& first);
    // The text with every blank, tab and line break removed (the full-width blank stays).
    QString RemoveBlanks(const QString& text);
    // The rows of MOGrid55 that continue a trunk system shared with the row above them; the
    // trunk-line builder refills FixedTrunkRows through AddFixedTrunkRow (rows above 0 only).
    void AddFixedTrunkRow(int row);
    bool IsFixedTrunkRow(int row) const;
    // Whether the voltage drop in column 9 of MOGrid55's row is over the drop its length allows,
    // scaled by the project's drop-adjustment percentage gEVrit (80 where that is below 30).
    bool IsVoltageDropOver(int row) const;
    // A count text of MOGrid55 stepped up (step 0 or above) or down by one, never below 0, in the
    // text's own form: "a+b" of apartment houses and "a/b" of the "J" rows of elderly-care homes
    // step a with 0/-1 and b with 2/-2. Other uses, and steps a form does not take, keep the text.
    void StepCountText(const QString& text, QString& result, int step, int row) const;

    // --- Outline choices and statutory rules ---
    // The choice shown in column 1 of outline row 1, 4, 5, 13, 15, 17, 18 or 19, recognised by the
    // words of its text tested in a fixed order (the first that holds decides); -1 for any other
    // row and for a text without a known word.
    int GetOutlineChoice(int row) const;
    // "10m", "20m" or "30m" for the choices 3, 4 and 5 of the outline row, otherwise " 0m".
    QString GetDistanceText(int row) const;
    // Moves the management-room (shap11) and electrical-room (shap12) markers of the site diagram
    // to their places for the building type and the choices of outline rows 17 and 18.
    void PlacePositionMarkers();
    // Foam extinguishing in car parks: byChoice for an indoor mechanical car park of 10 spaces or
    // more, byArea for a floor's parking area of 200 m² (500 m² on the ground floor of a building
    // without basements); the result is either.
    bool CheckParkingFireRule(bool& byChoice, bool& byArea);
    // Whether the law requires work item n of an apartment house or an office (never for other
    // uses). 343 and 344 also switch the sprinkler row 3437 of the summary to match; 346 answers
    // the car-park rule (part 1 by choice, 2 by area, 0 either, and with 0 sets the foam discharge
    // area of tmsC372 when it holds).
    bool IsItemRequired(int n, int part);
    // Friction head per metre of pipe for a nominal size, a flow [L/min] and a pipe kind; 0 outside
    // sizes 15..250 and flows 10..4000, and for a size the kind's table lacks.
    static double PipeFrictionLoss(int size, double flow, int kind);
    // n items in about square groups by the aspect x (x above 3.3: one item per group); the number
    // of groups, and the items per group out.
    static int SplitIntoGroups(int n, double x, int& perGroup);
    // Circles of the radius (each counted with 61.8 % of its area) that cover the area; 0 for a
    // radius of 0.
    static int CountByCircle(double area, double radius);
    // The square root of n × x; 0 when n or the product is not above 0.
    static double SqrtOfProduct(double n, double x);

    // --- Breakdown recalculation ---
    // Rewrites the derived lines (fittings, supports, labour, rate and percentage lines) of a
    // breakdown grid from the lines above them and the rates in their remarks, by the rules of
    // the "再計算" button, which may differ from the generated amounts. Walks the displayed rows
    // from 3 to RowCount - 3 and leaves the current row at 1; the total row is the caller's. A
    // sum beyond the 32-bit range raises RangeError and leaves every cell as it was.
    void RecalcBreakdownGrid(StringGrid& grid);
    // The kind of a material code: 1 pipes and ducts with fittings and supports, 2 pipes with
    // fittings only, 3 items with supports only, 5 cable racks, 6 conduits, 0 any other code; the
    // second form also gives 8 for pull boxes and 7 for cables and wires.
    static int MaterialKindOfCode(int code);
    static int MaterialKindOfCodeEx(int code);
    // 1 for a lump-sum fittings or accessories line, 2 for a lump-sum supports line, else 0.
    static int SameAsAboveKind(const QString& name, bool lumpSum);

    // --- Master pickers ---
    // The picker frame that serves a grid Tag (or its frame or strip Tag); none for others.
    TFrameMg* GetFrameMg(int tag) const;
    // The trade 3, 4 or 5 of a grid Tag (Tags above 900 taken less 900); 0 for others.
    static int TradeOfTag(int tag);
    void BindFrameMg(TFrameMg& frame, int trade);
    // Hides and detaches the picker of the Tag; always true.
    bool UnbindFrameMg(int tag);
    void ActivateFrameMg(TFrameMg& frame, int trade);
    void ActivateFrameMgAt(TFrameMg& frame, int trade, const QString& text);
    void SetupFrameMgGrid(TFrameMg& frame);
    // Positions the bound master on a code, or on the code at the start of gSdata.
    void LocateFrameMgRow(int trade, int code);
    void LocateFrameMgText(int trade, const QString& text);
    // Filters the master to the equipment category of a picker's radio item; 1. A Tag or item
    // without a category leaves the master's filter as it is and gives 0.
    int FilterZaiCategory(int tag, int index);
    // Puts the record chosen in the active picker into the equipment cell that opened it (gCalTag,
    // gCol, gRow) and works out the counts that depend on it: fans, air conditioners and their
    // outdoor units, lighting fixtures. A needed count, area or lux below 1 writes nothing.
    void ApplyPickedZai(int mode);
    // The air-conditioner class of a material code: 0 building multi units, 1 package units, 2
    // wall units, -1 any other code.
    static int AirconCodeClass(int code);
    // The kW of the air-conditioner name/count pairs of a floor row in MOGrid44 and MOGrid45
    // (cooling, or heating when RBtn_CH has item 1), and the units they count: mode 1 the package
    // units, mode 2 every pair's kW and the multi units, other modes the multi units' kW only;
    // modes 0 and 2 add the outdoor units of column 4.
    double SumAirconKw(int row, int& units, int mode);

    // --- Resets and per-floor tables of the trade pages ---
    // Empties the data rows of the equipment grids of a new outline (row counts and columns
    // stay), the lighting work grid (90 columns) and the lighting block panel's outlet form.
    void ClearEquipmentGrids();
    // Empties a grid before a grid file is loaded into it: dataOnly keeps row 0 and column 0 and
    // the size; otherwise every cell goes and the grid becomes 2 × 2.
    static void ResetGridCells(StringGrid& grid, bool dataOnly);
    // The per-floor lighting table: gKaiLight[floor row][category 1..6] holds the room-use group
    // of that category on the floor (row 0 and category 0 stay empty): Name its label, I1 its
    // room-type index, I2 the floor's wiring class, I3 its outlet type (1 up-outlets, 0 OA taps),
    // I4 outlets per room, I5 floor and I6 wall telephone/LAN outlets per room, I7 its room count.
    std::vector<TMyRecordAry> gKaiLight;
    // Rebuilds the rows of floorRow (0: every floor) from the lighting grid, its block table and
    // the floor table; false for a row outside 0..gEt_kaiSo, which changes nothing.
    bool BuildKaiLightTable(int floorRow);
    // The ten figures of the block of lighting column col in floor row row of MOGrid52tmp
    // (values[j - 1] is figure j; figure 6 is 1 for up-outlets, else 0) and the wiring-method text
    // its fifth figure names.
    void ReadLightBlock(int col, int row, std::array<int, 10>& values, QString& wiringText) const;
    // Shows a block's outlet type on the panel: 0 checks Con1 (OA taps), 1 checks Con2
    // (up-outlets); any other value leaves both as they are.
    void SetOutletTypeRadio(int value);
    // The number in column 57 of MOGrid52, whatever the row.
    int GetLightWiringClassRaw(int row) const;
    // Telephone/LAN outlet totals of a floor (0: the building) over the rebuilt table: floor
    // outlets, wall outlets, and the floor outlets of rooms on OA taps. False, outputs untouched,
    // for a row outside 0..gEt_kaiSo. SumKaiLightLoad is the same sum under the name the electrical
    // work items use.
    bool SumKaiTelOutlets(int& floorOutlets, int& wallOutlets, int floorRow, int& floorOnOa);
    bool SumKaiLightLoad(int& floorOutlets, int& wallOutlets, int floorRow, int& floorOnOa);
    // One record of the rebuilt table (category 0: an empty record); for floor row 0 the building
    // totals of floor (I5) and wall (I6) outlets. False for a row or category outside the table.
    bool GetKaiLightRec(TMyRecord& rec, int floorRow, int category);

    // --- Printing and workbooks ---
    // A trade summary with unit costs (mode 0; 11/21 followed by the HVAC summary, 12/22 by the
    // sanitary one; 21-23 also offer the work grid as CSV; 8 the summary workbook instead).
    void PrintSummary(StringGrid& grid, int mode);
    // A breakdown grid (mode 2), or a trade summary with the breakdowns of its priced work items
    // (4), collected into cdsWork and printed; 300, 400 and 500 hand the collection to the trade
    // workbook instead.
    void PrintBreakdown(StringGrid& grid, int mode);
    // Any grid as a plain table, 49 rows a page.
    void PrintGrid(StringGrid& grid);
    // An input grid printed from its popup menu: shrunk to the width of the page between its
    // margins, with the title (the property name) at the top right of every page.
    void PrintGridFitted(StringGrid& grid, const QString& title);
    // The listing of a material master: 83 the mechanical one, 84 the electrical one.
    void PreviewUchiDataSet(int kind);
    // The master of a listing kind; none for other kinds.
    ClientDataSet* DatasetOfTag(int kind);
    // Data rows a page of the last print held (48, or 56 for a summary); 0 before any print. The
    // master listing takes it.
    int PrintRowsPerPage = 0;
    void ExportExcel(StringGrid& grid, int tag);
    // The workbook of a trade's breakdown once PrintBreakdown has collected it into cdsWork.
    void ExportTradeWorkbook(int tag);
    // The default file name offered by the next Excel save dialog.
    QString ExcelFileName;
    // Grid files named after the grid's Tag ("Grid" + Tag + "_"): a workbook of one sheet, or
    // comma-separated text of rows 1 .. RowCount - 1. The loads return whether the grid took a file.
    void SaveGridXls(StringGrid& grid);
    bool LoadGridXls(StringGrid& grid, int mode);
    void SaveGridCsv(StringGrid& grid);
    bool LoadGridCsv(int tag, int mode);
    // A master grid's header row and records in view as a workbook of one sheet.
    void SaveMasterGridXls(DBGrid& grid);

    // --- Cell values ---
    // The number a cell text means: units and decorations stripped in a fixed order, then the
    // number read; 0 when there is none or it is not above 0.
    static double TextToValue(const QString& text);

    // --- Grid cells and choices ---
    // The main window's grids by Tag: the window registers its grids (a later grid with the same
    // Tag replaces the earlier); GridByTag answers only the Tags that shared routines look up.
    void RegisterGrid(StringGrid& grid);
    StringGrid* GridByTag(int tag) const;
    // Puts a text into the main window's status bar; the window connects it.
    std::function<void(const QString&)> OnStatusText;

    // Reading a cell (col, row). A row outside the grid gives the stated default; columns are the
    // caller's and read as empty cells outside the grid.
    // The cell's number by TextToValue, rounded half to even; 0 outside.
    int GetCellNum(const StringGrid& grid, int row, int col) const;
    // The same reading of a yen amount, in 64 bits.
    qint64 GetCellAmount(const StringGrid& grid, int row, int col) const;
    // The grid's own numeric reading, truncated toward zero (the item index of a choice row); -1
    // outside.
    int GetCellInt(const StringGrid& grid, int row, int col) const;
    QString GetCellText(const StringGrid& grid, int row, int col) const;
    // The text as a text value; an empty value outside.
    Variant GetCellVar(const StringGrid& grid, int row, int col) const;
    // The text, also shown in the status bar; outside: empty and the status bar untouched.
    QString GetCellTextShow(const StringGrid& grid, int row, int col) const;
    // The largest GetCellNum of the data rows, never below 0; 0 for column 0 or less and for the
    // last column or beyond.
    int MaxGridColumn(const StringGrid& grid, int col) const;
    // Column sums by the grid's numeric reading. Both rows 1 or more: those rows; (from, -1): from
    // to the last data row; (-2, -2), whole sum only: row 2 to the one before the last data row;
    // anything else: every data row. The whole sum is truncated toward zero.
    int SumGridColumn(const StringGrid& grid, int col, int fromRow, int toRow) const;
    // The whole sum of a column of yen amounts, in 64 bits.
    qint64 SumGridAmount(const StringGrid& grid, int col, int fromRow, int toRow) const;
    double SumGridColumnF(const StringGrid& grid, int col, int fromRow, int toRow) const;

    // Writing a cell; nothing for a row outside the grid.
    void SetCellText(StringGrid& grid, int row, const QString& text, int col);
    void SetCellVar(StringGrid& grid, int row, const Variant& value, int col);
    // count below 1: the one cell; otherwise count rows down the column, stopping at the last row.
    void SetCellTextRange(StringGrid& grid, int row, const QString& text, int count, int col);
    // The decimal text; into column 2 of a choice row also the item's text into column 1. A merged
    // cell has its row's choice cell opened for the write and greyed out again after it.
    void SetCellInt(StringGrid& grid, int row, int value, int col);
    // add + GetCellNum of the cell, with the merged-cell handling of SetCellInt.
    void AddCellInt(StringGrid& grid, int row, int add, int col);
    // Sets a choice by index: (col, row) := index, (col - 1, row) := the item's text.
    void SetCellCode(StringGrid& grid, int row, int value, int col);
    // The totals row (the last row): "#,##0" sums of the totalled columns in the total colour and
    // the caption of the kind (54 power loads, 57 generator loads, else ".計"). A failure shows
    // "Over Col"; what was written stays.
    void WriteTotalRow(StringGrid& grid, int kind);
    // Empties the last row and makes (5, 1) the current cell; nothing without a grid.
    void ClearTotalRow(StringGrid* grid);

    // Rounding to a multiple of 10^abs(digits), the value taken to four decimals first: half away
    // from zero; down; up, dropping a remainder below a tenth of the step (toward zero below 0).
    // RangeError for a result outside 32 bits.
    static int RoundToDigits(int digits, long double value);
    static int RoundDownToDigits(int digits, long double value);
    static int RoundUpToDigits(int digits, long double value);
    static bool InRange(double x, double lo, double hi, bool strict);
    // The text in code page 932, trimmed left (mode 1), right (mode 2) or both, without CR and LF.
    static QString CleanText(const QString& text, int mode);
    // decimals 0: the whole number (half to even), 1..5: "%.Nf", else "%.6f"; a zero shows as
    // an empty text, except with more than five decimals.
    static QString FormatNumber(long double value, int decimals);
    // The n-th run of ASCII digits (from 1) as a number; 0 when there are fewer runs.
    static int NthNumberInText(const QString& text, int n);
    // "name $3": head := "name", result 3. Without the separator: head := the trimmed text, 0.
    // An empty text or separator: 0 and head untouched.
    static int SplitTextNum(const QString& text, const QString& separator, QString& head);
    // The material code in the first five bytes of the text; 0 when they are no integer.
    static int GetCodeOfText(const QString& text);

    // Choice-cell looks: writable, greyed, fixed and locked cells of the specification grids.
    static bool IsNumericText(const QString& text);
    // A numeric text (commas ignored) whose value is 0; negative numbers count as zero.
    static bool IsZeroText(const QString& text);
    // The look of column 1 or 5 of rows abs(row)..last of the grid of the Tag (lastRow 0: the row
    // alone; above 900: up to lastRow - 900 with the fixed look, writable; negative: up to
    // abs(lastRow) with the fixed look), then the grid's fixed rows again.
    void SetChoiceRowState(int tag, int row, bool enable, int lastRow, int col);
    void SetChoiceCellState(StringGrid& grid, int row, bool enable, bool keepTextColor, int col);
    void RefreshChoiceFonts(StringGrid& grid, int row, int col);
    void ColorZeroCells(StringGrid& grid, int col, int row, const QColor& zeroColor, const QColor& color);
    void LockChoiceCell(int tag, int row, int lock);
    void MergeCaptionCells(StringGrid& grid, int row);
    // Rows of the pump-and-tank grid for the water-supply method 0..4.
    void SetupChoiceRows346(int method);
    void FitJuukoChoiceColumns(int tag);
    void ColorChoiceColumns(int tag, int lastCol);
    void SetChoiceColumnHeaders(int tag, int count);
    // The headers of the common-area grid: per-floor areas from the floor table.
    void SetCommonAreaHeaders(StringGrid& grid);
    // Column memory of the per-floor grids: remember (restore 0) or swap back (restore 1 or more)
    // count column pairs from col of the grid under the header grid.
    void ClearColumnMemory();
    void SaveRestoreColumns(int headerTag, int col, int count, int restore);
    void FillColumnFromHeader(int headerTag, int col);

    // Choice lists and the conversions between an item's text and its index. For the device grid
    // (Tag 51) row is the device row kind and extra the common-room value of the column.
    ChoiceListRegistry& ChoiceLists() { return m_choiceLists; }
    // The item's text; empty without a list or past its end. A negative index appends the whole
    // list to the grid's drop-down.
    QString SpecIndexToText(StringGrid& grid, int row, int index, int extra = 0);
    // The index of the text, both sides trimmed of blanks and control characters; -1 when absent.
    int SpecTextToIndex(const StringGrid& grid, int row, const QString& text, int extra = 0);

private:
    void InitDatasets();
    void OpenMaster(ClientDataSet& master, const QString& path);
    void OpenWorkDataSet(ClientDataSet& dataSet, const QString& fileName, bool reportFailure);
    void SaveWorkDataSet(ClientDataSet& dataSet);
    bool LookupZaiField(int code, bool unfilter, const QString& field, QString& text);
    void UpdateSumText(DataSetAggregate& aggregate, QString& text);

    TFm1& m_fm1;
    QString m_workFolder;
    std::unique_ptr<PumpModelTables> m_pumps;
    std::map<int, ModuleRoutine> m_modules;
    // Breakdown datasets whose unreadable file could not be kept aside: never written over.
    std::set<const ClientDataSet*> m_keepFile;

    // --- Grid cells and choices ---
    std::map<int, StringGrid*> m_gridsByTag;
    ColumnMemory m_columnMemory;
    ChoiceListRegistry m_choiceLists;
};
