#pragma once

#include "trades/sanitary/WaterPumpModelTable.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class TFm1;

// The material code a selection gives when no model fits.
constexpr int kNoPumpFits = 10980;

// What trying an ordered list of models gives: the first model that fits, kNoPumpFits when none
// does, and the models without performance data passed over before it, any of which might have
// fitted.
struct PumpPick {
    int code = kNoPumpFits;
    std::vector<int> skipped;
    bool Fits() const { return code != kNoPumpFits; }
};

// The hint that names the models a selection passed over for want of data; empty when none.
QString SkippedModelsHint(const std::vector<int>& skipped);

// Inclusive window test: hMin <= head <= hMax and qMin <= flow <= qMax.
bool PumpFitsEnvelope(quint16 head, quint16 hMin, quint16 hMax, quint16 flow, quint16 qMin, quint16 qMax);
// A booster or number-controlled model's head [m] at a flow [L/min]; 0 for a code without a
// curve in the table (parallel and lift models, and models without data).
double PumpCurveHead(int code, double flow, const WaterPumpModelTable& table);

// The first model of a list for the duty point: flow Q [L/min], head H [m].
PumpPick SelectBoosterPumpModel(quint16 flow, quint16 head, const WaterPumpModelTable& table);
PumpPick SelectParallelPumpModel(quint16 flow, quint16 head, const WaterPumpModelTable& table);
PumpPick SelectUnitCtrlPumpModel(quint16 flow, quint16 head, const WaterPumpModelTable& table);
PumpPick SelectLiftPumpModel(quint16 flow, quint16 head, const WaterPumpModelTable& table);

// Chooses the pump unit of the water-supply method of the water-supply grid (row 1) for a flow
// [L/min] and a head [m], clears the pump quantities of the indoor water supply and writes the
// choice into the pump grid: specification text, name, code and unit count for the main pump
// (secondPump 0), specification text and code for the second pump of an elevated tank (1). The
// models it passed over for want of data are named in the hint column (3) of the pump's row.
// Returns the model's code, kNoPumpFits when none fits (also for a flow or head outside 0..65535).
// The models come from the pump tables the data module read at start, or from the given table.
int SelectKyusuiPumpUnit(TFm1& fm1, int flow, int head, int secondPump);
int SelectKyusuiPumpUnit(TFm1& fm1, int flow, int head, int secondPump, const WaterPumpModelTable& table);
