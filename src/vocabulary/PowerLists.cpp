// The choice lists of the power grids: service entrance and substation (tmsC511), transformer and
// capacitor sizes (tmsC512), emergency generator (tmsC521) and solar power (tmsC522). Item texts
// stand exactly as the cells show them; their blanks align the drop-down.
#include "vocabulary/ElectricalLists.h"

namespace {

using enum ListState;

constexpr ListItem kPowerItems[] = {
    // (511, 5) service entrance method: ten ways for an apartment house; for the other uses the
    // pair that suits the substation choice of row 9.
    {511, 5, 0, Apartment, u"①低圧    /壁受    "},
    {511, 5, 0, Apartment, u"②低圧    /ﾎﾟｰﾙ受  "},
    {511, 5, 0, Apartment, u"③ﾊﾟｯﾄﾏｳﾝﾄ         "},
    {511, 5, 0, Apartment, u"④ﾊﾟｯﾄﾏｳﾝﾄ/引込盤wp"},
    {511, 5, 0, Apartment, u"⑤借室    /地中受  "},
    {511, 5, 0, Apartment, u"⑥借室    /ﾎﾟｰﾙ受  "},
    {511, 5, 0, Apartment, u"⑦別棟借室/地中受  "},
    {511, 5, 0, Apartment, u"⑧別棟借室/ﾎﾟｰﾙ受  "},
    {511, 5, 0, Apartment, u"⑨柱上変台         "},
    {511, 5, 0, Apartment, u"⑩柱上変台/引込盤wp"},
    {511, 5, 0, LowVoltageService, u"①低圧 /壁受      "},
    {511, 5, 0, LowVoltageService, u"②低圧 /ﾎﾟｰﾙ受    "},
    {511, 5, 0, HighVoltageService, u"③高圧引込 /電柱受"},
    {511, 5, 0, HighVoltageService, u"④高圧引込 /地中受"},
    // (511, 7) service pole and (511, 8) service panel: apartment houses only.
    {511, 7, 0, Apartment, u"無し /地中引込"},
    {511, 7, 0, Apartment, u"有り /架空引込"},
    {511, 8, 0, Apartment, u"屋内仕様          "},
    {511, 8, 0, Apartment, u"屋外仕様（防水型）"},
    // (511, 9) cubicle.
    {511, 9, 0, Always, u"設置しない"},
    {511, 9, 0, Always, u"設置する"},
    {511, 9, 0, Apartment, u"一括受電方式"},
    {511, 9, 0, OtherUses, u" "},
    // (511, 10) cubicle location.
    {511, 10, 0, Always, u"屋外 (地上)"},
    {511, 10, 0, Always, u"屋内"},
    {511, 10, 0, Always, u"屋上"},
    {511, 10, 0, Always, u" "},
    // (511, 12) transformer type.
    {511, 12, 0, Always, u"油入ﾄﾗﾝｽ"},
    {511, 12, 0, Always, u"ﾓｰﾙﾄﾞﾄﾗﾝｽ"},
    {511, 12, 0, Always, u" "},
    // (511, 13) automatic power-factor control.
    {511, 13, 0, Always, u"なし"},
    {511, 13, 0, Always, u"有り"},
    {511, 13, 0, Always, u" "},
    // (511, 14) fire-service approval.
    {511, 14, 0, Always, u"標準型"},
    {511, 14, 0, Always, u"認定品"},
    {511, 14, 0, Always, u" "},

    // (512, 5-8) single-phase transformers.
    {512, 5, 0, Always, u" "},
    {512, 5, 0, Always, u"50 kvA"},
    {512, 5, 0, Always, u"75 kvA"},
    {512, 5, 0, Always, u"100 kvA"},
    {512, 5, 0, Always, u"150 kvA"},
    {512, 5, 0, Always, u"200 kvA"},
    {512, 5, 0, Always, u"300 kvA"},
    {512, 5, 0, Always, u"500 kvA"},
    // (512, 9-12) three-phase transformers.
    {512, 9, 0, Always, u" "},
    {512, 9, 0, Always, u"50 kvA"},
    {512, 9, 0, Always, u"75 kvA"},
    {512, 9, 0, Always, u"100 kvA"},
    {512, 9, 0, Always, u"150 kvA"},
    {512, 9, 0, Always, u"200 kvA"},
    {512, 9, 0, Always, u"300 kvA"},
    {512, 9, 0, Always, u"500 kvA"},
    {512, 9, 0, Always, u"750 kvA"},
    {512, 9, 0, Always, u"1000 kvA"},
    // (512, 13-15) 6 kV capacitors.
    {512, 13, 0, Always, u" "},
    {512, 13, 0, Always, u"10.6 kvar"},
    {512, 13, 0, Always, u"15.9 kvar"},
    {512, 13, 0, Always, u"21.3 kvar"},
    {512, 13, 0, Always, u"26.5 kvar"},
    {512, 13, 0, Always, u"31.9 kvar"},
    {512, 13, 0, Always, u"53.2 kvar"},
    {512, 13, 0, Always, u"79.8 kvar"},
    {512, 13, 0, Always, u"106 kvar"},
    {512, 13, 0, Always, u"160 kvar"},
    {512, 13, 0, Always, u"213 kvar"},
    {512, 13, 0, Always, u"319 kvar"},
    {512, 13, 0, Always, u"532 kvar"},
    // (512, 16) Scott transformer.
    {512, 16, 0, Always, u" "},
    {512, 16, 0, Always, u"10 kvA"},
    {512, 16, 0, Always, u"20 kvA"},
    {512, 16, 0, Always, u"30 kvA"},
    {512, 16, 0, Always, u"50 kvA"},
    {512, 16, 0, Always, u"75 kvA"},
    {512, 16, 0, Always, u"100 kvA"},
    {512, 16, 0, Always, u"150 kvA"},

    // (521, 1) generator capacity: one series for the general-purpose type, another for the rest.
    {521, 1, 0, GeneralGenerator, u"0"},
    {521, 1, 0, GeneralGenerator, u" 20kvA"},
    {521, 1, 0, GeneralGenerator, u" 30kvA"},
    {521, 1, 0, GeneralGenerator, u" 40kvA"},
    {521, 1, 0, GeneralGenerator, u" 55kvA"},
    {521, 1, 0, GeneralGenerator, u" 85kvA"},
    {521, 1, 0, GeneralGenerator, u"100kvA"},
    {521, 1, 0, GeneralGenerator, u"140kvA"},
    {521, 1, 0, GeneralGenerator, u"200kvA"},
    {521, 1, 0, GeneralGenerator, u"240kvA"},
    {521, 1, 0, GeneralGenerator, u"250kvA"},
    {521, 1, 0, GeneralGenerator, u"345kvA"},
    {521, 1, 0, GeneralGenerator, u"385kvA"},
    {521, 1, 0, GeneralGenerator, u"440kvA"},
    {521, 1, 0, LongRunGenerator, u"0"},
    {521, 1, 0, LongRunGenerator, u" 20kvA"},
    {521, 1, 0, LongRunGenerator, u" 30kvA"},
    {521, 1, 0, LongRunGenerator, u" 40kvA"},
    {521, 1, 0, LongRunGenerator, u" 50kvA"},
    {521, 1, 0, LongRunGenerator, u" 80kvA"},
    {521, 1, 0, LongRunGenerator, u" 90kvA"},
    {521, 1, 0, LongRunGenerator, u"140kvA"},
    {521, 1, 0, LongRunGenerator, u"200kvA"},
    {521, 1, 0, LongRunGenerator, u"220kvA"},
    {521, 1, 0, LongRunGenerator, u"250kvA"},
    {521, 1, 0, LongRunGenerator, u"300kvA"},
    {521, 1, 0, LongRunGenerator, u"350kvA"},
    {521, 1, 0, LongRunGenerator, u"400kvA"},
    // (521, 2) generator type and (521, 3) noise class.
    {521, 2, 0, Always, u"ﾃﾞｨｰｾﾞﾙ 一般型"},
    {521, 2, 0, Always, u"ﾃﾞｨｰｾﾞﾙ 長時間型"},
    {521, 3, 0, Always, u"標準型 (115dB)"},
    {521, 3, 0, Always, u"低騒音  (85dB)"},
    {521, 3, 0, Always, u"超低騒音(75dB)"},

    // (522, 2) panel location, (522, 3) mounting frame, (522, 4) metering, (522, 5) conditioner.
    {522, 2, 0, Always, u"建物屋上 "},
    {522, 2, 0, Always, u"屋外/建物..離隔20m"},
    {522, 2, 0, Always, u"屋外/建物..離隔40m"},
    {522, 2, 0, Always, u"屋外/建物..離隔70m"},
    {522, 3, 0, Always, u"陸屋根用 "},
    {522, 3, 0, Always, u"折半屋根用 "},
    {522, 4, 0, Always, u"なし"},
    {522, 4, 0, Always, u"有り"},
    {522, 5, 0, Always, u"単相3線200V"},
    {522, 5, 0, Always, u"３相3線200V"},
};

} // namespace

std::span<const ListItem> PowerListItems() {
    return kPowerItems;
}
