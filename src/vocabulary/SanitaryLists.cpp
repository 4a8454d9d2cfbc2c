// The texts of the sanitary choice lists. An item's index is what projects and defaults store: an
// item never moves, and its text stands exactly as the user sees it, blanks included.
#include "vocabulary/SanitaryLists.h"

namespace {

// --- Water supply (345) ---
constexpr const char* k345_1[] = {"水道直結式 ", "直結増圧ﾎﾟﾝﾌﾟ式 ", "加圧給水ﾎﾟﾝﾌﾟ式( 2台並交) ",
                                  "加圧給水ﾎﾟﾝﾌﾟ式( 台数制御)", "高置水槽による重力給水式 "};
constexpr const char* k345_4[] = {"15A ", "20A ", "25A ", "30A ", "40A ", "50A ", "75A ", "100A"};
// The two empty items hold index 1 and 2, so the list has three entries though only the first
// shows text; dropping them would shorten it.
constexpr const char* k345_5[] = {"SGP-VD ", "", ""};
// A run counts from its first number to its last. With no fixed item before it the index is one
// less than the number: index 0 is 1 [系統] and index 29 is 30 [系統].
constexpr CountedRun k345_7[] = {{"", 1, 30, " [系統]"}};
// An index here is not interchangeable with one of k345_4: index 6 is 65A(60A) here and 75A there,
// index 7 is 80A here and 100A there.
constexpr const char* k345_8[] = {"15A ",     "20A ", "25A ", "32A(30A)", "40A ", "50A ",
                                  "65A(60A)", "80A ", "100A", "125A",     "150A"};
constexpr const char* k345_9[] = {"SGP-VB", "SUS"};
constexpr const char* k345_10[] = {"無し", "有り"};
constexpr const char* k345_11[] = {"架橋ﾎﾟﾘｴﾁﾚﾝ管 (XPE管)", "ﾎﾟﾘﾌﾞﾃﾞﾝ管    (PB管) ", "鋼管    (SGP-VB管) ",
                                   "ｽﾃﾝﾚｽ管 (SUS管) "};
// Index 0 and 1 run at the floor, 2 to 4 at the ceiling. The header type is index 1, 3 and 4, so
// it can't be told from a single index.
constexpr const char* k345_12[] = {"床上 /分岐式     ", "床上 /ｻﾔ管ﾍｯﾀﾞｰ式", "天井 /分岐式  ",
                                   "天井 /ｻﾔ管ﾍｯﾀﾞｰ式", "天井 /ﾍｯﾀﾞｰ(ｻﾔ管無ｼ)"};
constexpr const char* k345_14[] = {"SGP-VD ", "SUS ", "PP (ﾎﾟﾘｴﾁﾚﾝ管)", "HIVP "};
// Freeze-protection heaters on the dwellings' water meters (cold regions).
constexpr const char* k345_15[] = {"無し", "有り"};

// --- Pumps and tanks (346) ---
constexpr const char* k346_5Series[] = {"1基(1ｾｯﾄ)       ", "2基(2直列設置)  ", "3基(3直列設置)  "};
// Both variants of (346, 5) agree on the number of units, index plus one: index 2 is three units
// in either, in series there and as separate systems here. Keep the two lists the same length and
// order, so that a stored index names the same count in both.
constexpr const char* k346_5Parallel[] = {"1基(1ｾｯﾄ)       ", "2基(1ｾｯﾄ×2系統)", "3基(1ｾｯﾄ×3系統)"};
constexpr const char* k346_6[] = {"１階      ", "地上(屋外)", "地下階    ", "屋上階    "};
constexpr const char* k346_8[] = {"使用しない ", "FRP 単板   ", "FRP 複合板 ", "sus 複合型 "};
// Without the single-panel FRP of k346_8 the later materials move down by one: FRP 複合板 is index 1
// here and index 2 there.
constexpr const char* k346_10[] = {"使用しない", "FRP 複合板", "sus 複合型", "FRP 複合板( RF給水ﾎﾟﾝﾌﾟ使用)",
                                   "sus 複合型( RF給水ﾎﾟﾝﾌﾟ使用)"};

// --- Drainage (351) ---
constexpr const char* k351_1[] = {"合流　(汚水･雑水)", "分流　(汚水･雑水)"};
constexpr CountedRun k351_2[] = {{"", 1, 130, " [系統]"}};
constexpr CountedRun k351_3[] = {{"", 1, 110, " [系統]"}};
constexpr const char* k351_5[] = {"DVLP(ﾗｲﾆﾝｸﾞ鋼管)", "耐火二層管", "DNTA(ﾉﾝﾀｰﾙｴﾎﾟｷｼ鋼管)", "CIP (鋳鉄管)"};
// "None" is the last item, index 3, while index 0 means both insulation and sound-proofing. A test
// for index 0 as "none" would be wrong on this list.
constexpr const char* k351_6[] = {"保温･遮音ｼｰﾄ工事をする", "保温工事をする", "遮音ｼｰﾄ工事をする", "無し"};
constexpr const char* k351_8[] = {" なし  ", "設置する( 自動 給水式)", "設置する( 手動 給水式)"};
constexpr const char* k351_9[] = {" なし"};
// These follow the fixed item " なし" at index 0, so here the index equals the number of sets: index
// 4 is 4 [組].
constexpr CountedRun k351_9Runs[] = {{"", 1, 15, " [組]"}};

// --- Outdoor drainage (352) ---
constexpr const char* k352_1[] = {" 既設を利用する", " 1基 新設する", " 2基 新設する",
                                  " 3基 新設する",   " 4基 新設する", " 5基 新設する"};
// The index is the number of pits removed, 0 to 5, as in k352_1 it is the number newly built.
constexpr const char* k352_2[] = {" 撤去桝無し",   " 1基 撤去する", " 2基 撤去する",
                                  " 3基 撤去する", " 4基 撤去する", " 5基 撤去する"};
constexpr const char* k352_8[] = {" なし( 建築工事所掌)", " 有り( DVLP管)      ", " 有り( 耐火二層管)  ",
                                  " 有り( SGP管)       "};

// --- Central hot water (361) ---
constexpr const char* k361_1[] = {"なし", "有り"};
constexpr const char* k361_5[] = {"真空温水ﾋｰﾀ (ｶﾞｽ焚)", "無圧温水ﾋｰﾀ (ｶﾞｽ焚)"};
constexpr const char* k361_6[] = {"SUS", "HTLP", "銅管", "ﾎﾟﾘﾌﾞﾃﾞﾝ管"};
// The order differs from k346_6: the rooftop is index 1 here and 3 there, outdoors 3 here and 1
// there.
constexpr const char* k361_7[] = {"１階 ", "屋上 ", "地下 ", "屋外 "};

// --- Gas (362) ---
constexpr const char* k362_1[] = {"なし", "有り", "有り(高層建物対応)"};
// The gas kinds of (362, 2).
constexpr const char* k362_2[] = {"13A (都市ガス)", "LPG (ﾌﾟﾛﾊﾟﾝｶﾞｽ)"};
constexpr const char* k362_6[] = {"20A", "25A", "32A", "40A", "50A", "75A", "100A", "150A", "200A"};
constexpr CountedRun k362_7[] = {{"", 1, 50, " [系統]"}};
constexpr const char* k362_8[] = {"SGP (白ｶﾞｽ管)"};
// Differs from k362_6 only at index 5, 80A instead of 75A.
constexpr const char* k362_9[] = {"20A", "25A", "32A", "40A", "50A", "80A", "100A", "150A", "200A"};
constexpr const char* k362_10[] = {"SGP 白ｶﾞｽ管(床配管)", "SUS ﾌﾚｷ管(床配管)", "SUS ﾌﾚｷ管(天井配管)"};

// --- Hydrants, standpipe, extinguishers (371) ---
constexpr const char* k371_1[] = {"なし",
                                  "易操作1号栓  (主管50A)",
                                  "易操作1号栓  (主管65A)",
                                  "易操作1号栓  (主管80A)",
                                  "易操作2号栓  (主管40A)",
                                  "易操作2号栓  (主管50A)",
                                  "1号消火栓  (主管50A)",
                                  "1号消火栓  (主管65A)",
                                  "1号消火栓  (主管80A)",
                                  "2号消火栓  (主管40A)",
                                  "2号消火栓  (主管50A)"};
constexpr CountedRun k371_2[] = {{"", 1, 21, " [系統]"}};
constexpr const char* k371_3[] = {"最上階まで", "10階まで"};
constexpr const char* k371_4[] = {"鋼板製", "ｽﾃﾝﾚｽ製"};
// The last item is empty and holds index 4.
constexpr const char* k371_6[] = {"70", "140", "150", "300", ""};
// Index 1 to 3 are the dedicated box and 4 to 6 the one shared with the indoor hydrant, each in
// the order 100A, 125A, 150A. Index 5 is thus the shared box with a 125A main.
constexpr const char* k371_9[] = {"なし",
                                  "有り (専用Box) 主管100A",
                                  "有り (専用Box) 主管125A",
                                  "有り (専用Box) 主管150A",
                                  "有り (内栓/放水口) 主管100A",
                                  "有り (内栓/放水口) 主管125A",
                                  "有り (内栓/放水口) 主管150A"};
constexpr const char* k371_12[] = {"なし", "中間階設置 (吐出 2400L/分)", "屋上階設置 (吐出 2400L/分)"};
// From index 1 to 8 the housings come in pairs, odd for type 10 and even for type 20; index 9 is
// type 10 again, its box left to the building works.
constexpr const char* k371_15[] = {"なし",
                                   "床置ｽﾀﾝﾄﾞ 10型鋼製",
                                   "床置ｽﾀﾝﾄﾞ 20型鋼製",
                                   "床置BOX鋼製 10型鋼製",
                                   "床置BOX鋼製 20型鋼製",
                                   "埋込 鋼製 10型鋼製",
                                   "埋込 鋼製 20型鋼製",
                                   "SUS床置BOX 10型SUS製",
                                   "SUS床置BOX 20型SUS製",
                                   "10型消火器 (BOX建築工事)"};
constexpr const char* k371_16[] = {"なし"};
// The two runs share one index sequence after "なし": steel takes 1 to 20 and SUS 21 to 40, so SUS 3
// [基] is index 23. Lengthening the steel run would shift every SUS item.
constexpr CountedRun k371_16Runs[] = {{"鋼板製 ", 1, 20, " [基]"}, {"SUS製 ", 1, 20, " [基]"}};

// --- Sprinklers and foam (372) ---
constexpr const char* k372_1[] = {"なし", "スプリンクラー設備"};
constexpr CountedRun k372_2[] = {{"", 1, 61, " [系統]"}};
constexpr const char* k372_3[] = {"最下階に設置", "屋上階に設置"};
// The values are not in ascending order: 1080 stands at index 7, after 2700, and 390 and 540 close
// the list. Sorting them would change what a stored index means.
constexpr const char* k372_5[] = {"240",  "450",  "480",  "720", "900", "1350",
                                  "2700", "1080", "1800", "390", "540"};
constexpr const char* k372_6[] = {"80A", "100A", "125A", "150A"};
constexpr const char* k372_9[] = {"なし",
                                  "２段式( 主要駐車機) に設置",
                                  "３段式( 主要駐車機) に設置",
                                  "多段式( 主要駐車機) に設置",
                                  "屋内自走式駐車場に設置    ",
                                  "屋内自走駐車場､機械駐車併設"};

// Ties each list to its grid Tag and first row. A list made only of a run passes {} for its fixed
// items; one with both names the fixed items first. The two pump lists share Tag and row, so they
// use the header's keys, which differ in the last field.
constexpr ChoiceListData kSanitaryLists[] = {
    {{345, 1}, k345_1},
    {{345, 4}, k345_4},
    {{345, 5}, k345_5},
    {{345, 7}, {}, k345_7},
    {{345, 8}, k345_8},
    {{345, 9}, k345_9},
    {{345, 10}, k345_10},
    {{345, 11}, k345_11},
    {{345, 12}, k345_12},
    {{345, 14}, k345_14},
    {{345, 15}, k345_15},
    {PumpUnitsInSeries, k346_5Series},
    {PumpUnitsInParallel, k346_5Parallel},
    {{346, 6}, k346_6},
    {{346, 8}, k346_8},
    {{346, 10}, k346_10},
    {{351, 1}, k351_1},
    {{351, 2}, {}, k351_2},
    {{351, 3}, {}, k351_3},
    {{351, 5}, k351_5},
    {{351, 6}, k351_6},
    {{351, 8}, k351_8},
    {{351, 9}, k351_9, k351_9Runs},
    {{352, 1}, k352_1},
    {{352, 2}, k352_2},
    {{352, 8}, k352_8},
    {{361, 1}, k361_1},
    {{361, 5}, k361_5},
    {{361, 6}, k361_6},
    {{361, 7}, k361_7},
    {{362, 1}, k362_1},
    {{362, 2}, k362_2},
    {{362, 6}, k362_6},
    {{362, 7}, {}, k362_7},
    {{362, 8}, k362_8},
    {{362, 9}, k362_9},
    {{362, 10}, k362_10},
    {{371, 1}, k371_1},
    {{371, 2}, {}, k371_2},
    {{371, 3}, k371_3},
    {{371, 4}, k371_4},
    {{371, 6}, k371_6},
    {{371, 9}, k371_9},
    {{371, 12}, k371_12},
    {{371, 15}, k371_15},
    {{371, 16}, k371_16, k371_16Runs},
    {{372, 1}, k372_1},
    {{372, 2}, {}, k372_2},
    {{372, 3}, k372_3},
    {{372, 5}, k372_5},
    {{372, 6}, k372_6},
    {{372, 9}, k372_9},
};

} // namespace

// The span views a constant table that lives as long as the program, so a caller may keep it.
std::span<const ChoiceListData> SanitaryChoiceLists() {
    return kSanitaryLists;
}
