#include "building/SampleBuken.h"

namespace {

// The elderly-care caption names the use with "老人", the word by which the building use is read
// back from the panel; a shorter caption without it would make the sample an apartment house.
constexpr SampleBuken kSamples[] = {
    {{nullptr,         "集合住宅", "BK-001", "",   "温暖地(東京..)", "RC", "3500", "9", "0",
      "1000",          "36",       "15",     "26", "ロープ式",       "1",  "なし", "0", "建物の端位置",
      "建物内 端位置", "非対応"},
     "【集合住宅】",
     0x000080,
     "[戸]",
     true,
     44,
     -1,
     true,
     20,
     true},
    {{nullptr,
      "事務所･営業所",
      "BK-002",
      "",
      "温暖地(東京..)",
      "S",
      "3100",
      "7",
      "0",
      "700",
      "27",
      "16",
      "29",
      "ロープ式",
      "1",
      "なし",
      "0",
      nullptr,
      nullptr,
      "非対応"},
     "【事務所】",
     0xFF0000,
     "[室]",
     false,
     34,
     -1,
     false,
     20,
     true},
    {{nullptr, "老人福祉施設", "BK-003", "",   "温暖地(東京..)", "RC", "5200", "3", "0",
      "3800",  "75",           "26",     "10", "ロープ式",       "2",  "なし", "0", nullptr,
      nullptr, nullptr},
     "【老人福祉施設】",
     0x008000,
     "[床]",
     true,
     55,
     24,
     false,
     17,
     false},
};

constexpr const char* kCaptions[20] = {
    nullptr,        "建物 用途  :", "物件 ｺｰﾄﾞ  :", "物件 名称  :", "建設 地域  :",
    "主要 構造  :", "延床 面積  :", "地上 階数  :", "地下  〃   :", "敷地 面積  :",
    "建物 長辺  :", " 〃  短辺  :", " 〃  軒高  :", "ｴﾚﾍﾞｰﾀ 種  :", " 〃  台数  :",
    "代表機械駐 :", " 〃 収容数 :", "管理室位置 :", "借室or盤室 :", "免震 有無  :"};

} // namespace

const SampleBuken* SampleBukenOf(int yotoKind) {
    return yotoKind >= 0 && yotoKind <= 2 ? &kSamples[yotoKind] : nullptr;
}

const char* OutlineCaption(int row) {
    return row >= 1 && row <= 19 ? kCaptions[row] : nullptr;
}
