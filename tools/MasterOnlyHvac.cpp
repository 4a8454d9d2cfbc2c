#include "MasterOnlyRecords.h"

namespace shippedmasters {

std::vector<MasterOnly> MasterOnlyHvacEquipment() {
    return {};
}

} // namespace shippedmasters
