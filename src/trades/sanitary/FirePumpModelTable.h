#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

// The fire-pump models in the order the selection tries them. The flow windows, the minimum heads
// and the head curves are read at start from the pump table in Vam_Data (README, "Pump
// performance data"); a model that the table leaves without curves has no data and the selection
// passes over it.

// One model. Flow window in L/min, inclusive; the head H in m must satisfy
//   H >= hMin, H <= ua·Q² + ub·Q + uc, and, where present, H >= la·Q + lb and H >= ea·Q + eb.
// A limit row is the upper line alone.
struct FirePumpModel {
    int code = 0;
    bool hasData = false;
    quint16 qMin = 0, qMax = 0;
    quint16 hMin = 0;
    double ua = 0, ub = 0, uc = 0;
    bool hasLower = false;
    double la = 0, lb = 0;
    bool hasExtra = false;
    double ea = 0, eb = 0;
};

// The two ordered groups: pumps on the lowest floor and pumps on the roof floor.
struct FirePumpModelTable {
    std::vector<FirePumpModel> lowest;
    std::vector<FirePumpModel> roof;
};

// The model codes of a group (place 0 lowest floor, any other roof floor) in the order they are
// tried.
std::span<const int> FirePumpOrder(int place);
// Both groups in their order, no model with data: what the selection has before the table is read
// or when the table file is refused.
FirePumpModelTable FirePumpModelsWithoutData();

// A head band of the exact-flow tables: for the place and the flow class, lo <= H <= hi gives code.
struct FirePumpHeadBand {
    quint8 place;
    quint16 flow;
    quint16 lo, hi;
    int code;
};

// Apartment-house sprinkler pumps (place 0 lowest floor, 1 roof floor), indoor-hydrant pumps
// (place 0) and standpipe booster pumps (place 1 intermediate floor, 0 roof floor).
std::span<const FirePumpHeadBand> JuukoSpPumpBands();
std::span<const FirePumpHeadBand> HydrantPumpBands();
std::span<const FirePumpHeadBand> StandpipeBoosterPumpBands();
