/*
 * Turns a duty point into a pump model code by two routes. The ordered search stops at the first
 * model whose flow window and curves admit the point, so list order decides where models overlap;
 * the exact-flow lookups share one scan over head bands. Nothing is kept between calls.
 */
#include "trades/sanitary/FirePumpSelection.h"

#include <algorithm>

namespace {

bool HeadAdmitted(const FirePumpModel& m, long double q, int head) {
    const long double h = head;
    if (head < m.hMin) return false;
    // A head on the curve still passes: with ua 0, ub -0.125 and uc 175, a flow of 1000 gives 50,
    // so 50 m is admitted and 51 m is not.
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
    const std::vector<FirePumpModel>& group = place == 0 ? table.lowest : table.roof;
    PumpPick pick;
    for (const FirePumpModel& m : group) {
        if (!m.hasData) {
            // Only the model's curves could tell, and they are missing: noted where its window (when
            // the table gives one) holds the duty point.
            const bool windowKnown = m.qMax > 0;
            // The find keeps a code with two entries, like roof model 21491, from being noted
            // twice.
            if (!windowKnown || (flow >= m.qMin && flow <= m.qMax && head >= m.hMin))
                if (std::find(pick.skipped.begin(), pick.skipped.end(), m.code) == pick.skipped.end())
                    pick.skipped.push_back(m.code);
            continue;
        }
        if (flow < m.qMin || flow > m.qMax) continue;
        if (HeadAdmitted(m, flow, head)) {
            pick.code = m.code;
            return pick;
        }
    }
    return pick;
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
