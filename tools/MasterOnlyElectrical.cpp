#include "MasterOnlyRecords.h"

namespace shippedmasters {

std::vector<MasterOnly> MasterOnlyElectricalEquipment() {
    return {
        // 594: the obstruction lights' summary tells the medium-intensity light by its
        // specification and the low-intensity ones by their candela in the name.
        {41181, u"中光度灯  明減灯", u"中光度 赤色明滅 LED"},
        {41183, u"低光度灯 32cd", u"OM-3C LED式"},
        {41184, u"低光度灯 100cd", u"OM-7LB LED式"},
    };
}

} // namespace shippedmasters
