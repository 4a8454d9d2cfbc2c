#pragma once

#include <vector>

// Equipment of the masters that no catalogue block lists (the work items put it into free entries
// of their blocks, or the pickers offer it): its code and name, and a specification where the
// modules read one; class, unit and price come from the master rules like every other record.
namespace shippedmasters {

struct MasterOnly {
    int code;
    const char16_t* mei;
    const char16_t* siyo = nullptr;
};

// The air conditioners: room units, multi-split indoor and outdoor units, branch selectors.
std::vector<MasterOnly> MasterOnlyAirConditioners();
// The rest of the air-conditioning and ventilation equipment.
std::vector<MasterOnly> MasterOnlyHvacEquipment();
// The electrical and weak-current equipment; its names also stand for the catalogue's own where
// the catalogue lists the code.
std::vector<MasterOnly> MasterOnlyElectricalEquipment();

} // namespace shippedmasters
