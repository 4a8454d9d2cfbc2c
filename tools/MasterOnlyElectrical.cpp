#include "MasterOnlyRecords.h"

namespace shippedmasters {

std::vector<MasterOnly> MasterOnlyElectricalEquipment() {
    return {
        // 541: the parts of an office floor's lighting panel (38030), priced per branch circuit
        // of outlets and of lighting, per remote-control relay and per relay transformer.
        {38031, u"分岐ELB 2P1E20A ｺﾝｾﾝﾄ回路", u"電灯盤 内蔵品"},
        {38032, u"分岐ﾌﾞﾚｰｶ 2P1E20A 電灯SW", u"電灯盤 内蔵品"},
        {38033, u"ﾘﾓｺﾝﾘﾚｰ 1P20A", u"電灯盤 内蔵品"},
        {38034, u"ﾘﾓｺﾝﾄﾗﾝｽ", u"電灯盤 内蔵品"},
    };
}

} // namespace shippedmasters
