#pragma once

#include <span>

// A gas water heater by its material code: heat input and the extra load of its other uses
// (bath reheating, space heating) in kcal/h; 0 where it has none.
struct GasHeater {
    int code;
    int kcal;
    int extraKcal;
};

// The gas water heaters whose load the gas sizing knows; a code not listed counts 0 kcal/h.
std::span<const GasHeater> GasHeaterTable();
