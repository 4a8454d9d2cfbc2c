#include "MasterOnlyRecords.h"

namespace shippedmasters {

std::vector<MasterOnly> MasterOnlyAirConditioners() {
    return {};
}

} // namespace shippedmasters
