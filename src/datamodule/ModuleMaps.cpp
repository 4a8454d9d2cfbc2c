/*
 * Looks up constant tables between frame numbers and work items in both directions, and from work
 * items to their headings, summary rows and specification grids. The lookup functions scan a table
 * from its start, keep no state and can be called in any order. A key that a table lacks gives -1,
 * 0 or false, so callers have to test the result before using it as a number. The tables are
 * independent of each other: a new work item needs a row in each one whose lookup should know it.
 */
#include "datamodule/ModuleMaps.h"

#include <algorithm>
#include <iterator>

namespace modulemaps {

namespace {

constexpr int kAny = -1; // the work item of every radio index
// Elements of FrameModules::modules that a row does not list are zero-initialised, so this end
// mark is there without being written. It works as long as no work item is numbered 0.
constexpr int kEnd = 0;

// Frame number, then its work items by radio index (kAny: one for every index), ended by 0.
struct FrameModules {
    int frameTag;
    // Seven places hold six work items and the end mark, as frame 307 uses them.
    int modules[7];
};

constexpr FrameModules kFrameModules[] = {
    {300, {kAny, 300}},
    {400, {kAny, 400}},
    {500, {kAny, 500}},
    {301, {kAny, 327}},
    {303, {kAny, 327}},
    {304, {322, 321}},
    {305, {332, 331, 354}},
    {306, {325, 335}},
    {307, {341, 342, 343, 346, 340, 349}},
    {401, {462, 463, 471, 472, 481}},
    {402, {471, 472}},
    {403, {471, 472}},
    {404, {462, 463}},
    {405, {462, 463}},
    {406, {kAny, 477}},
    {407, {kAny, 483}},
    {408, {kAny, 475}},
    {501, {541, 547}},
    {502, {541, 547}},
    {503, {541, 547}},
    {504, {kAny, 532}},
    {506, {521, 522}},
    {507, {523, 595}},
    {508, {kAny, 531}},
    {509, {551, 555, 568}},
    {510, {561, 565, 583, 585}},
    {511, {558, 596, 562}},
    {512, {571}},
    {513, {581, 593, 594}},
    {514, {591}},
};

// A work item's frame for the apartment house (kind 0) and for the other uses; the grid frame
// where it differs.
struct ModuleFrame {
    int module;
    int frameKind0, frameOther;
    // Differs from the frame pair only for the other uses of 541 and 547: their frames are 501 and
    // 503, but both have grid frame 502.
    int gridKind0, gridOther;
};

// Not the plain reverse of kFrameModules: 344 and 575 have a frame here but no radio choice there,
// and 471 leads to 401 or 402 although frame 403 offers it too.
constexpr ModuleFrame kModuleFrames[] = {
    {321, 304, 304, 304, 304}, {322, 304, 304, 304, 304}, {325, 306, 306, 306, 306},
    {335, 306, 306, 306, 306}, {327, 301, 303, 301, 303}, {331, 305, 305, 305, 305},
    {332, 305, 305, 305, 305}, {354, 305, 305, 305, 305}, {340, 307, 307, 307, 307},
    {341, 307, 307, 307, 307}, {342, 307, 307, 307, 307}, {343, 307, 307, 307, 307},
    {344, 307, 307, 307, 307}, {346, 307, 307, 307, 307}, {349, 307, 307, 307, 307},
    {462, 401, 404, 401, 404}, {463, 401, 404, 401, 404}, {471, 401, 402, 401, 402},
    {472, 401, 402, 401, 402}, {481, 401, 401, 401, 401}, {477, 406, 406, 406, 406},
    {483, 407, 407, 407, 407}, {521, 506, 506, 506, 506}, {522, 506, 506, 506, 506},
    {523, 507, 507, 507, 507}, {595, 507, 507, 507, 507}, {531, 508, 508, 508, 508},
    {532, 504, 504, 504, 504}, {541, 501, 501, 501, 502}, {547, 501, 503, 501, 502},
    {551, 509, 509, 509, 509}, {555, 509, 509, 509, 509}, {568, 509, 509, 509, 509},
    {558, 511, 511, 511, 511}, {562, 511, 511, 511, 511}, {596, 511, 511, 511, 511},
    {561, 510, 510, 510, 510}, {565, 510, 510, 510, 510}, {583, 510, 510, 510, 510},
    {585, 510, 510, 510, 510}, {571, 512, 512, 512, 512}, {575, 512, 512, 512, 512},
    {581, 513, 513, 513, 513}, {593, 513, 513, 513, 513}, {594, 513, 513, 513, 513},
    {591, 514, 514, 514, 514},
};

struct Heading {
    int module;
    // Has to be UTF-8 in the running program, because ModuleHeading decodes it with fromUtf8.
    const char* text;
    // Not unique within a trade: 344 and 347 both have row 2, so a row does not lead back to one
    // work item.
    int row;
};

constexpr Heading kHeadings[] = {
    {300, "給排水衛生設備工事", 1},
    {321, " # 屋外給水設備工事", 3},
    {322, " # 屋内給水設備工事", 4},
    {325, " # 給湯設備工事", 5},
    {327, " # 衛生器具設備工事", 6},
    {331, " # 屋外排水設備工事", 7},
    {332, " # 屋内排水通気設備工事", 8},
    {335, " # ガス設備工事", 9},
    {340, " # 連結散水設備工事", 16},
    {341, " # 屋内消火設備工事", 11},
    {342, " # 連結送水管設備工事", 12},
    {343, " # ｽﾌﾟﾘﾝｸﾗ設備工事", 13},
    {344, " # 住戸用ｽﾌﾟﾘﾝｸﾗ設備工事", 2},
    {345, " # 屋外消火栓設備工事", 15},
    {346, " # 泡消火設備工事", 14},
    {347, " # 移動式粉末消火設備工事", 2},
    {348, " # 簡易ﾀﾞｸﾄ消火設備工事", 17},
    {349, " # 粉末消火設備工事", 10},
    {351, " # 循環ろ過設備工事", 20},
    {353, " # 浄化槽設備工事", 19},
    {354, " # ﾃﾞｨｽﾎﾟｰｻﾞ排水設備工事", 18},
    {355, " # 油配管設備工事", 22},
    {357, " # 医療用ｶﾞｽ設備工事", 21},
    {400, "空調換気設備工事", 1},
    {462, " # 空調機器工事", 3},
    {463, " # 空調配管･ﾀﾞｸﾄ工事", 4},
    {471, " # 換気機器工事", 5},
    {472, " # 換気ﾀﾞｸﾄ設備工事", 6},
    {475, " # 機械排煙設備工事", 10},
    {477, " # 自動制御設備工事", 7},
    {479, " # 中央監視設備工事", 2},
    {481, " # 床暖房設備工事", 8},
    {483, " # 融雪設備工事", 9},
    {485, " # 脱臭設備工事", 2},
    {500, "電気設備工事", 1},
    {521, " # 電力引込設備工事", 3},
    {522, " # 受変電設備工事", 4},
    {523, " # 発電機設備工事", 5},
    {531, " # 幹線設備工事", 6},
    {532, " # 動力設備工事", 7},
    {541, " # 電灯ｺﾝｾﾝﾄ設備工事", 8},
    {542, " # 共用電灯ｺﾝｾﾝﾄ設備工事", 2},
    {543, " # 住戸電灯ｺﾝｾﾝﾄ設備工事", 2},
    {545, " # 非常ｺﾝｾﾝﾄ設備工事", 2},
    {547, " # 照明器具設備工事", 9},
    {549, " # 外灯設備工事", 2},
    {551, " # 電話設備工事", 10},
    {555, " # ﾃﾚﾋﾞ共聴設備工事", 11},
    {558, " # 放送設備工事", 17},
    {561, " # ｲﾝﾀｰﾎﾝ設備工事", 13},
    {562, " # ｽﾀｯﾌｺｰﾙ設備工事", 18},
    {565, " # 監視ｶﾒﾗ設備工事", 14},
    {567, " # 管理用配管設備工事", 2},
    {568, " # LAN･WAN配線設備工事", 12},
    {571, " # 自動火災報知設備工事", 20},
    {572, " # 共同住宅用自火報設備工事", 2},
    {573, " # 住戸用自火報設備工事", 2},
    {575, " # 非常警報設備工事", 2},
    {581, " # 雷保護設備工事", 21},
    {583, " # 駐車場管制設備工事", 15},
    {585, " # ﾘﾓｰﾄ検針設備工事", 16},
    {587, " # 融雪･ﾄﾞﾚﾝﾋｰﾀ設備工事", 2},
    {589, " # 中央監視設備工事", 2},
    {590, " # 機械警備配管設備工事", 2},
    {591, " # 入退出設備工事", 25},
    {593, " # 緊急救助照明設備工事", 22},
    {594, " # 航空障害灯設備工事", 23},
    {595, " # 太陽光発電設備工事", 24},
    {596, " # 映像音響設備工事", 19},
};

struct ModuleGrid {
    int module;
    int gridNumber;
};

// Grid numbers and work item numbers overlap but mean different things: work item 551 uses grid
// 541, while grid 551 belongs to work item 561. Work items may share a grid, as 565, 583 and 585
// share 552.
constexpr ModuleGrid kChoiceGrids[] = {
    {325, 361}, {335, 362}, {477, 461}, {483, 471}, {523, 521}, {551, 541}, {555, 541},
    {558, 555}, {561, 551}, {562, 556}, {596, 556}, {565, 552}, {583, 552}, {585, 552},
    {568, 542}, {581, 565}, {591, 571}, {593, 566}, {594, 566}, {595, 522},
};

// Holds the grid numbers of kChoiceGrids and further ones such as 345. The order does not matter
// to the search.
constexpr int kSpecGridTags[] = {345, 346, 351, 352, 361, 362, 371, 372, 461, 471, 511, 512, 521, 522,
                                 541, 542, 551, 552, 555, 556, 561, 565, 566, 571, 573, 575, 578, 581};

} // namespace

// Reads the radio index as a position in the list of the frame's row. Frame 305 with index 2 gives
// 354; index 3 is stopped by the end mark and gives -1.
int ModuleOfFrame(int frameTag, int radioIndex) {
    for (const FrameModules& f : kFrameModules) {
        if (f.frameTag != frameTag) continue;
        // Stands before the test of the index, so such a frame gives its work item even for a
        // negative index.
        if (f.modules[0] == kAny) return f.modules[1];
        if (radioIndex < 0) return -1;
        for (int i = 0; i < int(std::size(f.modules)) && f.modules[i] != kEnd; ++i)
            if (i == radioIndex) return f.modules[i];
        return -1;
    }
    return -1;
}

// Kind 0 takes the first column and any other value the second: 327 gives 301 for kind 0 and 303
// otherwise. 300, 400 and 500 have no row in the table and give 0.
int FrameTagOfModule(int module, int yotoKind) {
    for (const ModuleFrame& m : kModuleFrames)
        if (m.module == module) return yotoKind == 0 ? m.frameKind0 : m.frameOther;
    return 0;
}

int GridFrameTagOfModule(int module, int yotoKind) {
    for (const ModuleFrame& m : kModuleFrames)
        if (m.module == module) return yotoKind == 0 ? m.gridKind0 : m.gridOther;
    return 0;
}

// Leaves heading and row untouched when it returns false, so they may be read only after true.
bool ModuleHeading(int module, int yotoKind, QString& heading, int& row) {
    for (const Heading& h : kHeadings) {
        if (h.module != module) continue;
        // The telephone work item of the apartment house is its piping only.
        heading = module == 551 && yotoKind == 0 ? QStringLiteral(" # 電話配管設備工事")
                                                 : QString::fromUtf8(h.text);
        row = h.row;
        return true;
    }
    return false;
}

int ChoiceGridNumberOfModule(int module) {
    for (const ModuleGrid& m : kChoiceGrids)
        if (m.module == module) return m.gridNumber;
    return 0;
}

bool IsSpecGridTag(int tag) {
    return std::find(std::begin(kSpecGridTags), std::end(kSpecGridTags), tag) != std::end(kSpecGridTags);
}

// Picker tags are numbered apart from the breakdown frames: 307 is a frame above but gives 0 here.
// The numbers between the listed ones are left out too, so 34, 941 and 951 give 0.
int TradeOfFrameMgTag(int tag) {
    for (int t : {31, 32, 33, 36, 301, 302, 303, 306, 933, 936})
        if (tag == t) return 3;
    if ((tag >= 41 && tag <= 45) || (tag >= 401 && tag <= 405) || tag == 412 || (tag >= 942 && tag <= 945))
        return 4;
    if ((tag >= 51 && tag <= 53) || (tag >= 501 && tag <= 503) || tag == 952 || tag == 953) return 5;
    return 0;
}

} // namespace modulemaps
