#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

// The pump-unit models of the water supply in the order the selection tries them, with their
// performance: the duty window in which a model is taken at once, the region just above it where
// its curve decides, and the curve. The figures are read at start from the pump tables in Vam_Data
// (README, "Pump performance data"); a model that the tables leave out has no data and the
// selection passes over it.

// A booster, parallel or number-controlled pump unit. Heads in m, flows in L/min, both windows
// inclusive; the head at a flow Q is a·Q² + b·Q + c (a parallel unit's straight line has a = 0).
struct WaterPumpModel {
    int code = 0;
    bool hasData = false;
    quint16 hMin = 0, hMax = 0, qMin = 0, qMax = 0;
    quint16 h2Min = 0, h2Max = 0, q2Min = 0, q2Max = 0;
    double a = 0, b = 0, c = 0;
};

// A lift pump to an elevated tank: a head range, the largest flow in m3/min and the limit line
// H <= slope·q + intercept over the flow q in m3/min.
struct LiftPumpModel {
    int code = 0;
    bool hasData = false;
    quint16 hMin = 0, hMax = 0;
    double qMax = 0;
    double slope = 0, intercept = 0;
};

// The four ordered lists, one per kind of pump unit.
struct WaterPumpModelTable {
    std::vector<WaterPumpModel> booster;
    std::vector<WaterPumpModel> parallel;
    std::vector<WaterPumpModel> unitCtrl;
    std::vector<LiftPumpModel> lift;
};

// The model codes of each kind in the order the selection tries them.
std::span<const int> BoosterPumpOrder();
std::span<const int> ParallelPumpOrder();
std::span<const int> UnitCtrlPumpOrder();
std::span<const int> LiftPumpOrder();

// Every model in its order, none with data: what the selection has before the tables are read or
// when a table file is refused.
WaterPumpModelTable WaterPumpModelsWithoutData();
