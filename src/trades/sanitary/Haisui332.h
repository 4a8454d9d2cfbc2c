#pragma once

class TFm1;

// Work item 332, the indoor drainage and vent (屋内排水通気設備工事): stacks, horizontal drains, the
// drains of the dwellings or the toilet rooms, vents, drain pumps with their delivery pipes, roof and
// stack-foot fittings, seismic joints and the insulation of the stacks. The generate routine
// MakeUchi332 (SanitaryModules.h) runs the quantity routine of the building use and the summary below.

// Sub-headings of the work item's block.
namespace haisui {
constexpr int kSewage = 10937, kRain = 10938, kStacks = 10939, kIndoor = 10940, kDwellings = 10941,
              kVents = 10942, kPumpDelivery = 10943, kRainIsolation = 10951, kMisc = 10952,
              kMiscStacks = 10953, kSewageStacks = 10954;
}

// The entries of the work item's block: a quantity added to the entry of a code (the first one after
// the entry of the sub-heading afterCode, when given), a sub-heading shown, and an entry's serial.
void Add332(TFm1& fm1, int code, int qty, int afterCode = 0);
void Show332(TFm1& fm1, int subHeading);
int Serial332(const TFm1& fm1, int code);

// The drainage choices of tmsC351: separate (row 1 not 0), the combined, sewage and miscellaneous
// stacks (rows 2, 3, 4), the stack material (row 5), the insulation (row 6), and the rain-water,
// miscellaneous and sewage pumps (rows 9, 10, 11).
struct HaisuiChoices {
    bool separate = false;
    int nC = 1, nS = 1, nM = 1;
    int material = 0, insulation = 0, disposer = 0;
    int pR = 0, pM = 0, pS = 0;
};
HaisuiChoices ReadHaisuiChoices(TFm1& fm1);

// The drain pumps and, for an apartment house or an office, their delivery pipes and valves.
void AddDrainPumps(TFm1& fm1, const HaisuiChoices& c, int yotoKind);
// Apartment house: stacks from the dwellings of the floor table, dwelling drains, vents, slop sinks,
// heater drains, mains, disposer drains, seismic joints and insulation. Always true.
bool CalcHaisuiJuukoQtys(TFm1& fm1);
// Office: toilet-room drains and vents floor by floor, stacks sized from the fixture loads, rain-water
// pipes, seismic joints and insulation. Always true.
bool CalcHaisuiOfficeQtys(TFm1& fm1);
// The two summary texts of 332 into columns 8 and 9 of its row of MOGrid30.
void WriteHaisuiSummary(TFm1& fm1, int summaryRow);
