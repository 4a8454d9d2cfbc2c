/*
 * Calls the selection once for each flow and head, keeps the answers in a table, then reads the
 * table along both directions. Along the heads of a flow it looks for gaps; along the flows of a
 * head it looks for gaps and for steps back in the model order. Cells outside the served range are
 * not faults, since a gap counts only between two served duties.
 */
#include "support/DutySweep.h"

#include <string>

namespace {

constexpr int kShownPerKind = 3;

struct FaultList {
    std::vector<std::string>& out;
    int shown = 0;
    void Add(const std::string& text) {
        // The count goes on past the limit while the texts stop. Each kind has its own count but
        // writes to the same vector, so three kinds give at most nine texts.
        if (shown++ < kShownPerKind) out.push_back(text);
    }
};

std::string Duty(int flow, int head) {
    return std::to_string(flow) + " L/min " + std::to_string(head) + " m";
}

} // namespace

DutySweep SweepDuties(const DutyGrid& grid, const std::vector<int>& codes,
                      const std::function<int(int, int)>& pick) {
    const std::size_t models = codes.size();
    DutySweep sweep;
    sweep.chosen.assign(models, false);
    const int flows = grid.flowTo - grid.flowFrom + 1;
    const int heads = grid.headTo - grid.headFrom + 1;
    std::vector<int> picks(std::size_t(flows) * std::size_t(heads));
    // One row per flow: with 10 heads, flow 2 and head 3 lie at 2 * 10 + 3 = 23.
    const auto at = [&](int f, int h) -> int& {
        return picks[std::size_t(f) * std::size_t(heads) + std::size_t(h)];
    };
    for (int f = 0; f < flows; ++f)
        for (int h = 0; h < heads; ++h) {
            const int index = pick(grid.flowFrom + f, grid.headFrom + h);
            at(f, h) = index;
            if (index >= 0 && std::size_t(index) < models) sweep.chosen[std::size_t(index)] = true;
        }

    FaultList headHoles{sweep.faults}, flowHoles{sweep.faults}, stepsBack{sweep.faults};
    for (int f = 0; f < flows; ++f) {
        int first = -1, last = -1;
        for (int h = 0; h < heads; ++h)
            if (at(f, h) >= 0) {
                if (first < 0) first = h;
                last = h;
            }
        // If nothing is served, first stays -1 and the loop does not start. With heads 1 and 4
        // served, 2 and 3 are examined.
        for (int h = first + 1; first >= 0 && h < last; ++h)
            if (at(f, h) < 0)
                headHoles.Add(Duty(grid.flowFrom + f, grid.headFrom + h) +
                              ": no model, though the flow is served from " +
                              std::to_string(grid.headFrom + first) + " to " +
                              std::to_string(grid.headFrom + last) + " m");
    }
    for (int h = 0; h < heads; ++h) {
        int first = -1, last = -1;
        for (int f = 0; f < flows; ++f)
            if (at(f, h) >= 0) {
                if (first < 0) first = f;
                last = f;
            }
        int highest = -1, highestAt = 0;
        for (int f = first; first >= 0 && f <= last; ++f) {
            const int index = at(f, h);
            if (index < 0) {
                flowHoles.Add(Duty(grid.flowFrom + f, grid.headFrom + h) +
                              ": no model, though the head is served from " +
                              std::to_string(grid.flowFrom + first) + " to " +
                              std::to_string(grid.flowFrom + last) + " L/min");
                continue;
            }
            // Compared with the highest index so far, not the previous one: picks 0, 2, 1, 1
            // report both ones against the 2.
            if (index < highest)
                stepsBack.Add(Duty(grid.flowFrom + f, grid.headFrom + h) + ": " +
                              std::to_string(codes[std::size_t(index)]) + " after " +
                              std::to_string(codes[std::size_t(highest)]) + " at " +
                              std::to_string(grid.flowFrom + highestAt) + " L/min");
            if (index > highest) {
                highest = index;
                highestAt = f;
            }
        }
    }
    return sweep;
}
