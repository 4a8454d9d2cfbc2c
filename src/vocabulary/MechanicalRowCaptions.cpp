// The row captions of the sanitary and air-conditioning specification grids.
#include "vocabulary/MechanicalRowCaptions.h"

namespace {

using U = CaptionUse;

// Water supply. Rows 2, 6 and 13 are separators without a caption. Row 15, the freeze-protection
// heaters of the dwellings' water meters, serves the apartment house, like rows 10 to 12.
constexpr RowCaption k345[] = {
    {1, U::Every, " 給水の方式    "},      {3, U::Every, " 引込管長さ [m]"},
    {4, U::Every, " 引込管口径 [A]"},      {5, U::Every, " 引込管材質    "},
    {7, U::Every, " 給水管系統数  "},      {8, U::Every, " 給水管ｻｲｽﾞ [A]"},
    {9, U::Apartment, " 共用部管材    "},  {9, U::OtherUses, " 給水管管材    "},
    {10, U::Apartment, " 集中検針      "}, {11, U::Apartment, " 住戸給水管材  "},
    {12, U::Apartment, " 住戸配管方式  "}, {14, U::Every, " 屋外給水管材  "},
    {15, U::Apartment, " 凍結防止ﾋｰﾀｰ  "},
};
// Pumps and tanks; row 7 is a separator that keeps its caption.
constexpr RowCaption k346[] = {
    {1, U::Every, " ﾎﾟﾝﾌﾟ揚程 [m]"},  {2, U::Every, " 給水量[L/min]"},  {3, U::Every, " 仕    様1    "},
    {4, U::Every, " 仕    様2    "},  {5, U::Every, " ﾎﾟﾝﾌﾟﾕﾆｯﾄ数  "},  {6, U::Every, " ﾎﾟﾝﾌﾟ設置場所"},
    {8, U::Every, " 受  水  槽   "},  {9, U::Every, " 有効水量 [m3]"},  {10, U::Every, " 高 置 水 槽  "},
    {11, U::Every, " 有効水量 [m3]"}, {12, U::Every, " ﾎﾟﾝﾌﾟ2揚程[m]"}, {13, U::Every, " 給水量[L/min]"},
    {14, U::Every, " 仕様( 給水P2)"},
};
// Drainage; row 7 is a separator, row 8 the disposer of an apartment house.
constexpr RowCaption k351[] = {
    {1, U::Every, " 屋内 排水 方式"},  {2, U::Every, " 合 流 式  立管"},     {3, U::Every, " 汚水排水  立管"},
    {4, U::Every, " 雑 排 水  立管"},  {5, U::Every, " 排水立管  材質"},     {6, U::Every, "  〃 防露･ 遮音"},
    {7, U::Every, "               "},  {8, U::Apartment, " ﾃﾞｨｽﾎﾟｰｻﾞ設置 "}, {9, U::Every, " 雨水排水 ﾎﾟﾝﾌﾟ"},
    {10, U::Every, " 雑排水 ﾎﾟﾝﾌﾟ  "}, {11, U::Every, " 汚水排水 ﾎﾟﾝﾌﾟ"},
};
// Outdoor drainage; row 3 is a separator, row 8 the indoor rainwater pipe outside apartment houses.
constexpr RowCaption k352[] = {
    {1, U::Every, " 公 設 桝 工 事    "}, {2, U::Every, " 既設桝撤去工事    "},
    {3, U::Every, "                   "}, {4, U::Every, " 屋外 主排水管 [ｍ]"},
    {5, U::Every, "  〃  主排水桝 [基]"}, {6, U::Every, " 屋外 主雨水管 [ｍ]"},
    {7, U::Every, "  〃  雨水桝   [基]"}, {8, U::OtherUses, " 屋内 雨水排水管"},
};
// Central hot water.
constexpr RowCaption k361[] = {
    {1, U::Every, "【中央式給湯】"}, {2, U::Every, " 給湯量[㍑/日]"}, {3, U::Every, " 貯湯槽   [㍑]"},
    {4, U::Every, " 加熱能力 [kw]"}, {5, U::Every, " 加熱装置     "}, {6, U::Every, " 管    材     "},
    {7, U::Every, " 設置場所     "},
};
// Gas.
constexpr RowCaption k362[] = {
    {1, U::Every, "【ガス設備 】 "},  {2, U::Every, " ガスの種類   "}, {3, U::Every, " Gas消費量[kw]"},
    {4, U::Every, "  〃  [kcal/h]"},  {5, U::Every, " 同時使用率[%]"}, {6, U::Every, " 引込管口径[A]"},
    {7, U::Every, " 立管 系統数  "},  {8, U::Every, " 立管 材質    "}, {9, U::Every, " 立管 口径 [A]"},
    {10, U::Every, " 住戸 配管    "},
};
// Indoor hydrants, connecting water-supply pipe, extinguishers; row 8 is a separator.
constexpr RowCaption k371[] = {
    {1, U::Every, "【屋内消火栓 】"},  {2, U::Every, " 立管 系統数   "},
    {3, U::Every, " 消火栓 設置階 "},  {4, U::Every, " 内栓箱 材質   "},
    {5, U::Every, " ポンプ揚程 [m]"},  {6, U::Every, " 揚水量 [L/min]"},
    {7, U::Every, " 仕  様        "},  {8, U::Every, "  "},
    {9, U::Every, "【連結送水管 】"},  {10, U::Every, " 立管 系統数   "},
    {11, U::Every, " 放水口箱 材質 "}, {12, U::Every, " ﾌﾞｰｽﾀP設置場所"},
    {13, U::Every, " ﾌﾞｰｽﾀP揚程 [m]"}, {14, U::Every, " 仕  様        "},
    {15, U::Every, "【消 火 器   】"}, {16, U::Every, "【移動式粉末 数】"},
};
// Sprinklers and foam; rows 8 and 15 are separators.
constexpr RowCaption k372[] = {
    {1, U::Every, "【ｽﾌﾟﾘﾝｸﾗ設備 】"},
    {2, U::Every, " 立管 系統数    "},
    {3, U::Every, " ﾎﾟﾝﾌﾟ 設置場所 "},
    {4, U::Every, " ﾎﾟﾝﾌﾟ全揚程 [m]"},
    {5, U::Every, " SP 吐出量[L/mi]"},
    {6, U::Every, " SP ﾒｲﾝ管ｻｲｽﾞ   "},
    {7, U::Every, " 仕 様          "},
    {8, U::Every, "  "},
    {9, U::Every, "【泡消火設備 】 "},
    {10, U::Every, " 泡ﾍｯﾄﾞ     [ヶ]"},
    {11, U::Every, " 泡ﾍｯﾄﾞ(壁) [ヶ]"},
    {12, U::Every, " 泡Ｐ 全揚程 [m]"},
    {13, U::Every, " 〃 吐出量[L/mi]"},
    {14, U::Every, " 仕 様          "},
    {15, U::Every, " "},
};
// Automatic control.
constexpr RowCaption k461[] = {
    {1, U::Every, "集中ﾘﾓｺﾝ配線 ："},
    {2, U::Every, "               "},
    {3, U::Every, "               "},
    {4, U::Every, "               "},
};
// Snow melting.
constexpr RowCaption k471[] = {
    {1, U::Every, "立樋ﾋｰﾀｰ  [ヶ所]"},
    {2, U::Every, "ﾊﾟﾗﾍﾟｯﾄ融雪 [ｍ]"},
    {3, U::Every, "外構融雪範囲[m2]"},
    {4, U::Every, "( 同上熱源種類 )"},
};

} // namespace

std::span<const RowCaption> MechanicalRowCaptions(int tag) {
    switch (tag) {
    case 345:
        return k345;
    case 346:
        return k346;
    case 351:
        return k351;
    case 352:
        return k352;
    case 361:
        return k361;
    case 362:
        return k362;
    case 371:
        return k371;
    case 372:
        return k372;
    case 461:
        return k461;
    case 471:
        return k471;
    default:
        return {};
    }
}
