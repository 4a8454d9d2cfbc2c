// The water-supply pump models in the order the selection tries them. The order is the catalogue's;
// the figures of each model come from the pump tables in Vam_Data.
#include "trades/sanitary/WaterPumpModelTable.h"

namespace {

// Booster pump units, taken in series for high heads.
constexpr int kBooster[] = {18052, 18051, 18053, 18054, 18075, 18071, 18072, 18074, 18076, 18073, 18077,
                            18078, 18081, 18079, 18082, 18080, 18084, 18191, 18192, 18193, 18194};

// Pump units with two pumps alternating in parallel.
constexpr int kParallel[] = {18271, 18272, 18273, 18274, 18275, 18276, 18277, 18278, 18279,
                             18280, 18281, 18282, 18283, 18284, 18285, 18286, 18287};

// Pump units with number control.
constexpr int kUnitCtrl[] = {18331, 18332, 18333, 18334, 18335, 18336, 18338, 18339, 18340,
                             18341, 18342, 18343, 18344, 18337, 18391, 18392, 18393, 18394,
                             18398, 18395, 18396, 18399, 18402, 18403, 18397, 18400, 18404,
                             18401, 18405, 18406, 18409, 18410, 18407, 18411, 18408};

// Lift pumps to an elevated tank.
constexpr int kLift[] = {17901, 17902, 17910, 17911, 17919, 17903, 17920, 17921, 17912, 17904, 17929,
                         17922, 17913, 17905, 17906, 17930, 17923, 17907, 17914, 17936, 17908, 17915,
                         17937, 17924, 17909, 17931, 17916, 17917, 17925, 17932, 17918, 17926, 17938,
                         17933, 17927, 17934, 17928, 17939, 17940, 17935, 17941, 17942};

template <typename Model> std::vector<Model> WithoutData(std::span<const int> order) {
    std::vector<Model> models;
    models.reserve(order.size());
    for (const int code : order) {
        Model m;
        m.code = code;
        models.push_back(m);
    }
    return models;
}

} // namespace

std::span<const int> BoosterPumpOrder() {
    return kBooster;
}

std::span<const int> ParallelPumpOrder() {
    return kParallel;
}

std::span<const int> UnitCtrlPumpOrder() {
    return kUnitCtrl;
}

std::span<const int> LiftPumpOrder() {
    return kLift;
}

WaterPumpModelTable WaterPumpModelsWithoutData() {
    return {WithoutData<WaterPumpModel>(kBooster), WithoutData<WaterPumpModel>(kParallel),
            WithoutData<WaterPumpModel>(kUnitCtrl), WithoutData<LiftPumpModel>(kLift)};
}
