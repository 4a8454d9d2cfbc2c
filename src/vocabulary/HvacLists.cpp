// The texts of the air-conditioning choice lists; an item's index never moves.
#include "vocabulary/HvacLists.h"

namespace {

constexpr const char* k41_8[] = {"なし", "ﾀﾞｸﾄｻｲﾚﾝｻｰ設置"};
constexpr const char* k412_3[] = {"室内機と同じ階", "屋上階 設置", "屋外地上設置"};
constexpr const char* k461_1[] = {"なし   ", "空調集中ﾘﾓｺﾝ配線 "};
constexpr const char* k471_4[] = {"ガス式温水機", "電気式ヒータ"};

// The outdoor units: capacity of one unit [kW] (a blank capacity first), their number, the
// multi-split series, the salt-damage grade and the place.
constexpr const char* k44_3[] = {"",     "22.4", "28.0", "33.5", "40.0", "45.0",
                                 "50.0", "56.0", "67.0", "77.5", "85.0", "95.0"};
constexpr CountedRun k44_4[] = {{"", 0, 20, ""}};
constexpr const char* k44_5[] = {"1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)", "2.ﾋﾞﾙ用ﾏﾙﾁ (冷暖ﾌﾘｰ)"};
constexpr const char* k44_6[] = {"標準", "耐塩", "重耐塩"};
constexpr const char* k44_7[] = {"屋上", "当該階", "1F･地上"};

constexpr ChoiceListData kHvacLists[] = {
    {{41, 8}, k41_8},    {{412, 3}, k412_3},  {{461, 1}, k461_1},
    {{471, 4}, k471_4},  {{44, 0, 3}, k44_3}, {{44, 0, 4}, {}, k44_4},
    {{44, 0, 5}, k44_5}, {{44, 0, 6}, k44_6}, {{44, 0, 7}, k44_7},
};

} // namespace

std::span<const ChoiceListData> HvacChoiceLists() {
    return kHvacLists;
}
