#pragma once

#include "building/TRootMen.h"

// Office: office rooms, shared areas, toilets and staircases per floor, balanced on the first floor
// so that the floors add up to the total floor area.
class TMenJim : public TRootMen {
public:
    using TRootMen::TRootMen;
    void CalcMenseki() override;
};
