#include "trades/sanitary/FirePumpSelection.h"

namespace {

bool HeadAdmitted(const FirePumpModel& m, long double q, int head) {
    const long double h = head;
    if (head < m.hMin) return false;
    if (h > m.ua * q * q + m.ub * q + m.uc) return false;
    if (m.hasLower && h < m.la * q + m.lb) return false;
    if (m.hasExtra && h < m.ea * q + m.eb) return false;
    return true;
}

int BandCode(std::span<const FirePumpHeadBand> bands, int place, int flow, int head) {
    for (const FirePumpHeadBand& b : bands)
        if (b.place == place && b.flow == flow && b.lo <= head && head <= b.hi) return b.code;
    return kNoPumpFits;
}

} // namespace

PumpPick SelectFirePumpModel(int flow, int head, int place, const FirePumpModelTable& table) {
    if (head < 20) return PumpPick{};
    const std::span<const FirePumpModel> group = place == 0 ? table.lowest : table.roof;
    for (const FirePumpModel& m : group) {
        if (flow < m.qMin || flow > m.qMax) continue;
        if (!m.hasData) {
            // The model's window holds the flow: only its curves could tell, and they are missing.
            if (head >= m.hMin) return PumpPick{kNoPumpFits, m.code};
            continue;
        }
        if (HeadAdmitted(m, flow, head)) return PumpPick{m.code, 0};
    }
    return PumpPick{};
}

int SelectJuukoSpPumpModel(int flow, int head, int place) {
    return BandCode(JuukoSpPumpBands(), place == 0 ? 0 : 1, flow, head);
}

int SelectHydrantPumpModel(int flow, int head) {
    return BandCode(HydrantPumpBands(), 0, flow, head);
}

int SelectStandpipeBoosterPumpModel(int flow, int head, int midFloor) {
    if (flow != 1600 && flow != 2400) return -1;
    return BandCode(StandpipeBoosterPumpBands(), midFloor == 1 ? 1 : 0, flow, head);
}
