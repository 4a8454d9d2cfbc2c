#include "MasterOnlyRecords.h"

namespace shippedmasters {

std::vector<MasterOnly> MasterOnlyElectricalEquipment() {
    return {
        // 594: the obstruction lights' summary tells the medium-intensity light by its
        // specification and the low-intensity ones by their candela in the name.
        {41181, u"中光度灯  明減灯", u"中光度 赤色明滅 LED"},
        {41183, u"低光度灯 32cd", u"OM-3C LED式"},
        {41184, u"低光度灯 100cd", u"OM-7LB LED式"},
        // 591: the access control's summary tells the alarm cable by "報用ｹ" in its name, the
        // reader cable and the conduits by their kind in the specification.
        {33545, u"警報用ｹｰﾌﾞﾙ AE 0.9-5P 管", u"600V JIS C3605"},
        {33933, u"FCPEV 0.9-3P 管", u"FCPEV 600V JIS C3605"},
        {31081, u"E 19 露出", u"EP 19 JIS C8305 付属品別"},
        {31161, u"PF-S 16", u"PF-S 16 JIS C8305 付属品別"},
    };
}

} // namespace shippedmasters
