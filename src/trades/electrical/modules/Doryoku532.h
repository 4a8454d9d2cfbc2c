#pragma once

#include <QString>

class TFm1;

// Work item 532, the power wiring: power panels, starters, the alarm panel, control and power
// cables of the equipment listed in MOGrid54, the air-conditioning panels of the feeders in
// MOGrid55 and the outlet wiring of each floor's air-conditioning units. MakeUchi532
// (ElectricalModules.h) runs these.

// What one MOGrid54 row puts into the wiring: the row, its units, its kW per unit in tenths, and
// where it stands (outdoor equipment is buried further and takes the next cable size).
struct DoryokuCtx {
    int row = 0;
    int units = 0;
    int u10 = 0;
    bool out = false;
    int buried = 0;
    int run = 0;
    int side = 0;
    int j = 0;
};

// The quantities of the work item; always true.
bool CalcDoryokuQuantities(TFm1& fm1);
// One MOGrid54 row: k10 its total kW in tenths, kind its equipment kind (1 lift pump, 2 fans,
// 3 pumps and other power, 4 air conditioning), n its units. False when it has no load or no unit.
bool AddDoryokuRow(TFm1& fm1, int row, int k10, int kind, int n);
// The starters and wiring of one row, after the panel heading of the serial.
void AddDoryokuWiring(TFm1& fm1, int panelSerial, int kind, const DoryokuCtx& ctx);
// The air-conditioning panels of the air-conditioning feeders of MOGrid55.
void AddAcPanels(TFm1& fm1);
// Columns 8 and 9 of the work item's summary row.
void WriteDoryokuSummary(TFm1& fm1, int row);
