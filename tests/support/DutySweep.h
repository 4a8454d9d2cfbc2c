#pragma once

#include <functional>
#include <string>
#include <vector>

// Sweeps a pump selection over every whole flow and head of a grid of duties, the way the duties
// of ordinary buildings fall between the models of a table.
struct DutyGrid {
    int flowFrom, flowTo; // L/min
    int headFrom, headTo; // m
};

struct DutySweep {
    // What an estimator would meet, a few texts of each kind: a head between the lowest and the
    // highest served at a flow that finds no model, a flow between the smallest and the largest
    // served at a head that finds none, a larger flow at the same head that picks a model earlier
    // in the order.
    std::vector<std::string> faults;
    // Per model of the order: chosen at some duty of the grid.
    std::vector<bool> chosen;
};

// codes: the models' codes in the selection's order; pick(flow, head) gives the index in that order
// of the model chosen, -1 for none.
DutySweep SweepDuties(const DutyGrid& grid, const std::vector<int>& codes,
                      const std::function<int(int flow, int head)>& pick);
