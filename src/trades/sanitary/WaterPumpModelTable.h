#pragma once

#include <QtGlobal>

#include <span>

// The pump-unit models of the water supply in the order the selection tries them, with their
// performance: the duty window in which a model is taken at once, the region just above it where
// its curve decides, and the curve. A model whose maker's figures are not in the table yet has no
// data: the selection cannot tell whether it fits and stops there.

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
    std::span<const WaterPumpModel> booster;
    std::span<const WaterPumpModel> parallel;
    std::span<const WaterPumpModel> unitCtrl;
    std::span<const LiftPumpModel> lift;
};

// The models the program ships with.
const WaterPumpModelTable& ShippedWaterPumpModels();
