// The water-supply pump models in the order they are tried. Windows and curves are the makers'
// figures; a model entered by its code alone has none yet (README, "Pump performance data").
#include "trades/sanitary/WaterPumpModelTable.h"

namespace {

constexpr WaterPumpModel NoData(int code) {
    return WaterPumpModel{code, false};
}

constexpr LiftPumpModel NoLiftData(int code) {
    return LiftPumpModel{code, false};
}

// Booster pump units, taken in series for high heads.
constexpr WaterPumpModel kBooster[] = {
    {18052, true, 3, 25, 3, 45, 3, 25, 45, 78, -0.005084, 0.407172, 16.973},
    {18051, true, 3, 38, 3, 60, 3, 38, 60, 90, -0.0105, 1.225, 2.3},
    NoData(18053),
    NoData(18054),
    NoData(18075),
    NoData(18071),
    NoData(18072),
    NoData(18074),
    NoData(18076),
    NoData(18073),
    NoData(18077),
    NoData(18078),
    NoData(18081),
    NoData(18079),
    NoData(18082),
    NoData(18080),
    NoData(18084),
    NoData(18191),
    NoData(18192),
    NoData(18193),
    {18194, true, 38, 76, 560, 720, 38, 76, 720, 930, -0.0001209, 0.113736, 56.774},
};

// Pump units with two pumps alternating in parallel; their curve is a straight line.
constexpr WaterPumpModel kParallel[] = {
    {18271, true, 12, 22, 100, 120, 12, 22, 120, 240, 0, -0.0804, 32},
    NoData(18272),
    NoData(18273),
    NoData(18274),
    NoData(18275),
    NoData(18276),
    NoData(18277),
    NoData(18278),
    NoData(18279),
    NoData(18280),
    NoData(18281),
    NoData(18282),
    NoData(18283),
    NoData(18284),
    NoData(18285),
    NoData(18286),
    NoData(18287),
};

// Pump units with number control.
constexpr WaterPumpModel kUnitCtrl[] = {
    {18331, true, 15, 53, 100, 180, 15, 53, 180, 407, -0.0002226, 0.0293632, 54.928},
    NoData(18332),
    NoData(18333),
    NoData(18334),
    NoData(18335),
    NoData(18336),
    NoData(18338),
    NoData(18339),
    NoData(18340),
    NoData(18341),
    NoData(18342),
    NoData(18343),
    NoData(18344),
    NoData(18337),
    NoData(18391),
    NoData(18392),
    NoData(18393),
    NoData(18394),
    NoData(18398),
    NoData(18395),
    NoData(18396),
    NoData(18399),
    NoData(18402),
    NoData(18403),
    NoData(18397),
    NoData(18400),
    NoData(18404),
    NoData(18401),
    NoData(18405),
    NoData(18406),
    NoData(18409),
    NoData(18410),
    NoData(18407),
    NoData(18411),
    NoData(18408),
};

// Lift pumps to an elevated tank.
constexpr LiftPumpModel kLift[] = {
    {17901, true, 7, 19, 0.2, -50.658, 24.763},
    NoLiftData(17902),
    NoLiftData(17910),
    NoLiftData(17911),
    {17919, true, 6, 23, 0.5, -46.401, 35.068},
    NoLiftData(17903),
    NoLiftData(17920),
    NoLiftData(17921),
    NoLiftData(17912),
    NoLiftData(17904),
    NoLiftData(17929),
    NoLiftData(17922),
    NoLiftData(17913),
    NoLiftData(17905),
    NoLiftData(17906),
    NoLiftData(17930),
    NoLiftData(17923),
    NoLiftData(17907),
    NoLiftData(17914),
    NoLiftData(17936),
    NoLiftData(17908),
    NoLiftData(17915),
    NoLiftData(17937),
    NoLiftData(17924),
    NoLiftData(17909),
    NoLiftData(17931),
    NoLiftData(17916),
    NoLiftData(17917),
    NoLiftData(17925),
    NoLiftData(17932),
    NoLiftData(17918),
    NoLiftData(17926),
    NoLiftData(17938),
    NoLiftData(17933),
    NoLiftData(17927),
    NoLiftData(17934),
    NoLiftData(17928),
    NoLiftData(17939),
    NoLiftData(17940),
    NoLiftData(17935),
    NoLiftData(17941),
    {17942, true, 40, 111, 1.25, -50.345, 143.65},
};

constexpr WaterPumpModelTable kShipped{kBooster, kParallel, kUnitCtrl, kLift};

} // namespace

const WaterPumpModelTable& ShippedWaterPumpModels() {
    return kShipped;
}
