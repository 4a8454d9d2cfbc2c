#pragma once

#include "trades/sanitary/WaterPumpModelTable.h"

#include <QtGlobal>

class TFm1;

// The material code a selection gives when no model fits.
constexpr int kNoPumpFits = 10980;

// What trying an ordered list of models gives: the first model that fits, kNoPumpFits when none
// does, or, when a model without performance data is reached before any fit, that model: the
// choice is then unknown, since that model might have fitted.
struct PumpPick {
    int code = kNoPumpFits;
    int noDataModel = 0;
    bool Unknown() const { return noDataModel > 0; }
    bool Fits() const { return !Unknown() && code != kNoPumpFits; }
};

// Inclusive window test: hMin <= head <= hMax and qMin <= flow <= qMax.
bool PumpFitsEnvelope(quint16 head, quint16 hMin, quint16 hMax, quint16 flow, quint16 qMin, quint16 qMax);
// A booster or number-controlled model's head [m] at a flow [L/min]; 0 for a code without a
// curve in the table (parallel and lift models, and models without data).
double PumpCurveHead(int code, double flow, const WaterPumpModelTable& table = ShippedWaterPumpModels());

// The first model of a list for the duty point: flow Q [L/min], head H [m].
PumpPick SelectBoosterPumpModel(quint16 flow, quint16 head,
                                const WaterPumpModelTable& table = ShippedWaterPumpModels());
PumpPick SelectParallelPumpModel(quint16 flow, quint16 head,
                                 const WaterPumpModelTable& table = ShippedWaterPumpModels());
PumpPick SelectUnitCtrlPumpModel(quint16 flow, quint16 head,
                                 const WaterPumpModelTable& table = ShippedWaterPumpModels());
PumpPick SelectLiftPumpModel(quint16 flow, quint16 head,
                             const WaterPumpModelTable& table = ShippedWaterPumpModels());

// Chooses the pump unit of the water-supply method of the water-supply grid (row 1) for a flow
// [L/min] and a head [m], clears the pump quantities of the indoor water supply and writes the
// choice into the pump grid: specification text, name, code and unit count for the main pump
// (secondPump 0), specification text and code for the second pump of an elevated tank (1).
// Returns the model's code, kNoPumpFits when none fits (also for a flow or head outside
// 0..65535), and 0 when the search stopped at a model without performance data.
int SelectKyusuiPumpUnit(TFm1& fm1, int flow, int head, int secondPump,
                         const WaterPumpModelTable& table = ShippedWaterPumpModels());
