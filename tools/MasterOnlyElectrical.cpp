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
        // reader cable and the conduits by their kind in the specification (after the telephone
        // summary's "電線管").
        {33545, u"警報用ｹｰﾌﾞﾙ AE 0.9-5P 管", u"600V JIS C3605"},
        {33933, u"FCPEV 0.9-3P 管", u"FCPEV 600V JIS C3605"},
        {31081, u"E 19 露出", u"電線管 EP 19 JIS C8305"},
        {31161, u"PF-S 16", u"電線管 PF-S 16 JIS C8305"},
        // 596: the AV summary tells the amplifiers by "ﾝｱﾝﾌ" in the name and shows the
        // specifications of the amplifier, the screen and the monitor (its first 4 bytes: the size).
        {41281, u"木製ﾜｺﾞﾝｱﾝﾌﾟ 150w   DVD他", u"150w DVD､ﾜｲﾔﾚｽ受信機付"},
        {41282, u"木製ﾜｺﾞﾝｱﾝﾌﾟ 150w-2 DVD他", u"150w×2 DVD､ﾜｲﾔﾚｽ受信機付"},
        {41291, u"電動ｽｸﾘｰﾝ 120型", u"120型 天井埋込"},
        {41292, u"電動ｽｸﾘｰﾝ 150型", u"150型 天井埋込"},
        {41293, u"電動ｽｸﾘｰﾝ 200型", u"200型 天井埋込"},
        {41296, u"液晶ﾓﾆﾀ 42型", u"42型 壁掛金具付"},
        {41297, u"液晶ﾓﾆﾀ 50型", u"50型 壁掛金具付"},
        {34245, u"ｽﾋﾟｰｶｹｰﾌﾞﾙ 4S6-4C", u"4S6-4C ｽﾋﾟｰｶ用"},
        // 541: the parts of an office floor's lighting panel (38030), priced per branch circuit
        // of outlets and of lighting, per remote-control relay and per relay transformer.
        {38031, u"分岐ELB 2P1E20A ｺﾝｾﾝﾄ回路", u"電灯盤 内蔵品"},
        {38032, u"分岐ﾌﾞﾚｰｶ 2P1E20A 電灯SW", u"電灯盤 内蔵品"},
        {38033, u"ﾘﾓｺﾝﾘﾚｰ 1P20A", u"電灯盤 内蔵品"},
        {38034, u"ﾘﾓｺﾝﾄﾗﾝｽ", u"電灯盤 内蔵品"},
    };
}

} // namespace shippedmasters
