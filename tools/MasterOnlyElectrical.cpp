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
        {33545, u"警報用ｹｰﾌﾞﾙ AE 0.9-5P 管"},
        {33933, u"FCPEV 0.9-3P 管", u"FCPEV 600V JIS C3605"},
        {31081, u"E 19 露出", u"電線管 EP 19 JIS C8305"},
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
        // 558: the broadcast summary tells the amplifiers by "ｱﾝﾌ" and the remote microphones by
        // "ﾄﾏｲｸ" in their names and shows their specifications (blanks and "型" dropped, "回路" as
        // "L"), the heat-resistant cables by "熱ｹ" in their names and the E conduits by "EP " in
        // their specifications.
        {38351, u"ｱﾝﾌﾟ(非･業)壁掛 180w 10L", u"壁掛型 10局 180w"},
        {38352, u"ｱﾝﾌﾟ(非･業)壁掛 270w 10L", u"壁掛型 10局 270w"},
        {38353, u"ｱﾝﾌﾟ(非･業)壁掛 400w 10L", u"壁掛型 10局 400w"},
        {38361, u"ｱﾝﾌﾟ(非･業)壁掛 180w 20L", u"壁掛型 20局 180w"},
        {38362, u"ｱﾝﾌﾟ(非･業)壁掛 270w 20L", u"壁掛型 20局 270w"},
        {38363, u"ｱﾝﾌﾟ(非･業)壁掛 400w 20L", u"壁掛型 20局 400w"},
        {38365, u"ｱﾝﾌﾟ(非･業)壁掛 180w 30L", u"壁掛型 30局 180w"},
        {38366, u"ｱﾝﾌﾟ(非･業)壁掛 270w 30L", u"壁掛型 30局 270w"},
        {38367, u"ｱﾝﾌﾟ(非･業)壁掛 400w 30L", u"壁掛型 30局 400w"},
        {38391, u"ｱﾝﾌﾟ(非･業)ﾗｯｸ 240w 10L", u"ﾗｯｸ架 10局 240w"},
        {38392, u"ｱﾝﾌﾟ(非･業)ﾗｯｸ 360w 10L", u"ﾗｯｸ架 10局 360w"},
        {38393, u"ｱﾝﾌﾟ(非･業)ﾗｯｸ 480w 10L", u"ﾗｯｸ架 10局 480w"},
        {38401, u"ｱﾝﾌﾟ(非･業)ﾗｯｸ 240w 20L", u"ﾗｯｸ架 20局 240w"},
        {38402, u"ｱﾝﾌﾟ(非･業)ﾗｯｸ 360w 20L", u"ﾗｯｸ架 20局 360w"},
        {38403, u"ｱﾝﾌﾟ(非･業)ﾗｯｸ 480w 20L", u"ﾗｯｸ架 20局 480w"},
        {38405, u"ｱﾝﾌﾟ(非･業)ﾗｯｸ 任意", u"ﾗｯｸ架 任意容量"},
        {38411, u"ﾘﾓｰﾄﾏｲｸ 壁掛 10回線", u"壁掛型 10回路"},
        {38412, u"ﾘﾓｰﾄﾏｲｸ 壁掛 15回線", u"壁掛型 15回路"},
        {38413, u"ﾘﾓｰﾄﾏｲｸ 壁掛 20回線", u"壁掛型 20回路"},
        {38414, u"ﾘﾓｰﾄﾏｲｸ 壁掛 40回線", u"壁掛型 40回路"},
        {32802, u"耐熱ｹｰﾌﾞﾙ HP 1.2-3C 管"},
        {32808, u"耐熱ｹｰﾌﾞﾙ HP 1.2-10P 管"},
        {32809, u"耐熱ｹｰﾌﾞﾙ HP 1.2-15P 管"},
        {32810, u"耐熱ｹｰﾌﾞﾙ HP 1.2-20P 管"},
        {32811, u"耐熱ｹｰﾌﾞﾙ HP 1.2-25P 管"},
        {32812, u"耐熱ｹｰﾌﾞﾙ HP 1.2-30P 管"},
        {32958, u"耐熱ｹｰﾌﾞﾙ HP 1.2-10P CR"},
        {32959, u"耐熱ｹｰﾌﾞﾙ HP 1.2-15P CR"},
        {32960, u"耐熱ｹｰﾌﾞﾙ HP 1.2-20P CR"},
        {32961, u"耐熱ｹｰﾌﾞﾙ HP 1.2-25P CR"},
        {32962, u"耐熱ｹｰﾌﾞﾙ HP 1.2-30P CR"},
        {31041, u"E 19", u"電線管 EP 19 JIS C8305"},
        {31084, u"E 39 露出", u"電線管 EP 39 JIS C8305"},
        {31085, u"E 51 露出", u"電線管 EP 51 JIS C8305"},
        {31086, u"E 63 露出", u"電線管 EP 63 JIS C8305"},
    };
}

} // namespace shippedmasters
