#pragma once

#include "building/TRootMen.h"

// Elderly-care home: planned floor areas by floor role, rooms and common parts by fixed ratios,
// the corridor taking the remainder.
class TMenRou : public TRootMen {
public:
    using TRootMen::TRootMen;
    void CalcMenseki() override;
};
