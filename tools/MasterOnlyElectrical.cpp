#include "MasterOnlyRecords.h"

namespace shippedmasters {

std::vector<MasterOnly> MasterOnlyElectricalEquipment() {
    return {};
}

} // namespace shippedmasters
