#pragma once

#include "building/TRootMen.h"

// Apartment house: dwellings spread over the floors, a management room and refuse and parking
// areas on the first floor, machine and storage rooms in the basements.
class TMenJuu : public TRootMen {
public:
    using TRootMen::TRootMen;
    void CalcMenseki() override;
};
