#pragma once

#include <QString>
#include <QStringList>

#include <array>

class TFm1;

// The office refrigerant piping of work item 463: the run lengths of one generation, gathered per
// refrigerant-pipe outside diameter floor by floor and written into block 463 of the catalogue.

// The duct figures a pipe row carries, by duct size row (the row's meaning depends on the figure).
enum DuctFigure {
    DuctFlexLength,
    DuctOutlets,
    DuctInsulatedLength,
    DuctSpiralLength,
    DuctVC,
    DuctVD,
    DuctFD,
    DuctE2,
    DuctVHS,
    DuctHS,
    DuctFigureCount
};

// One refrigerant-pipe diameter of the table: its pipe codes and the metres gathered so far.
struct TPipsRec {
    QString diameter;
    int liquidCode = 0;
    int liquidLength = 0;
    int gasCode = 0;
    int gasLength = 0;
    // The third (discharge) pipe of heat-recovery systems; it is a gas pipe of this diameter.
    int thirdLength = 0;
    int drainCode = 0;
    int drainLength = 0;
    int coverCode = 0;
    int coverLength = 0;
    int humidifierCode = 0;
    int humidifierLength = 0;
    std::array<int, DuctFigureCount> ducts{};
};

inline constexpr int kPipsRows = 11;

// The state of one office generation: the table, the building's sides, the capacity basis and
// the tallies that the floors hand on to the closing entries.
struct OfficePipeRun {
    explicit OfficePipeRun(TFm1& f) : fm1(f) {}
    TFm1& fm1;
    std::array<TPipsRec, kPipsRows> PipsTable;
    int shortSide = 0;
    int longSide = 0;
    int ch = 0; // 0 cooling capacities, 1 heating
    QStringList kwList;
    bool humidifier = false;
    int humidifierUnits = 0;  // D
    int humidifierLength = 0; // E
    qint64 kwSum = 0;
    int maxDrain = 0;
    int risers = 0;
    int penetrations = 0;
    bool multi = true;
    int coverCode = 0;
    int coverCount = 0;
    int lastRow = 0;
    // The floor being walked.
    int floorArea = 0;
    int storey = 0;
    int place = 0; // 0 roof, 1 same floor, 2 ground
    // Runs laid now carry a third pipe (the floor's building multi is heat recovery).
    bool thirdPipes = false;
    // Lengths were added since the table was last written.
    bool unflushed = false;
};

// The pipe rows and classes a capacity needs: ok is false below the smallest band.
struct RefPipeSizes {
    bool ok = false;
    int liquidRow = 0;
    int gasRow = 0;
    int sizeClass = 99;
    int drainRow = -1;
};

struct WalkwayCover {
    int code = 0;
    int count = 0;
    int width = 0;
};

struct DrainMain {
    int mainCode = 0;
    int ventCode = 0;
};

void InitPipsTable(OfficePipeRun& run, bool sgpDrains);
// b 0: one unit's own branch; 1: a run that carries several units.
RefPipeSizes SelectRefPipeSizes(int ch, int b, long double kW);
int GetDrainClass(int b, long double kW);
// False for a package model, with u its indoor units per outdoor unit; true (u 1) otherwise.
bool PackageUnitsPerSystem(int code, int& u);
bool HasHumidifier(int code);
WalkwayCover SelectWalkwayCover(int sizeClass, int n, bool hr);
DrainMain GetDrainMainCodes(int drainRow, int drn);

void AddPipeRun(OfficePipeRun& run, int sizeClass, int drainRow, qint64 length, int mode);
void AddBranchPipe(OfficePipeRun& run, qint64 length, int sizeClass, int drainRow, int n, int mode);
// The storey heights of MOGrid1 from floor row J up to the top (place 0), down to the lowest
// (place 2) or the row alone (place 1), times 1.1 and rounded up; countOnly: the rows summed.
int CalcRiser(const TFm1& fm1, int J, int place, bool countOnly);
void MultiBranchRuns(OfficePipeRun& run, int J, int n, long double longSide, long double shortSide,
                     long double M, int mode);
void PackageOutdoorRuns(OfficePipeRun& run, int J, int n, int sizeClass, int drainRow, long double kW);
void AddPairPipeQty(TFm1& fm1, int code, int n, int storey);
int SumPipsLen(const OfficePipeRun& run, bool liquidOnly);
// mainCode 0: writes the table's totals into block 463. Otherwise adds the drain main, its vents
// and the fire-stopping of the risers.
void FlushPips(OfficePipeRun& run, int mainCode, int ventCode);
