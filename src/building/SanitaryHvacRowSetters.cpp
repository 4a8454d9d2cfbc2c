#include "building/SanitaryHvacRowSetters.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/RoomAirSelection.h"

#include <array>
#include <cstdint>

namespace {

// What a row's default does with one column pair.
enum class Fill : std::uint8_t {
    Keep,      // left as it is
    Item,      // the material's name and the count
    ItemOnly,  // the material's name, the count emptied
    Clear,     // both emptied
    HoseTap,   // the hose tap of the region, two of them
    Pac,       // the air conditioner chosen for the room (value: the selection mode)
    Fan,       // the fan chosen for the room (value: the fan series)
    FanIfShut, // the fan of series `value` in an enclosed building, else no fan
    Nashi,     // the text "なし", the count emptied
};

struct Slot {
    Fill fill = Fill::Keep;
    int value = 0;
    int count = 0;
};

constexpr Slot item(int code, int count) {
    return {Fill::Item, code, count};
}
constexpr Slot only(int code) {
    return {Fill::ItemOnly, code, 0};
}
constexpr Slot pac(int mode) {
    return {Fill::Pac, mode, 0};
}
constexpr Slot fan(int series) {
    return {Fill::Fan, series, 0};
}
constexpr Slot kClear{Fill::Clear, 0, 0};
constexpr Slot kKeep{};
constexpr Slot kNone = only(20010); // the fixture master's "none" entry
constexpr Slot kNoFan = only(10980);

// Column pairs 2, 4, .. 24 of the fixture grid and 2, 4, .. 22 of the air-conditioning grids.
using Row31 = std::array<Slot, 12>;
using Row41 = std::array<Slot, 11>;
using Row41b = std::array<Slot, 6>;

// The fixture grid by column groups: 5LDK..2LDK, 1LDK and 1R1K, the management room to the shop,
// the machine and store rooms, the common parts.
constexpr Row31 Groups31(Slot family, Slot small, Slot rooms, Slot machine, Slot common) {
    return {family, family, family, family, small, small, rooms, rooms, rooms, rooms, machine, common};
}
constexpr Row31 Fixture(int code) {
    return Groups31(item(code, 1), item(code, 1), item(code, 1), kNone, kKeep);
}
constexpr Row31 kNoneRow31 = Groups31(kNone, kNone, kNone, kNone, kKeep);
constexpr Row31 kCommonNone31 = Groups31(kKeep, kKeep, kKeep, kNone, kNone);

constexpr std::array<Row31, 21> kFixtureRows = {{
    {},
    Groups31(item(20013, 1), item(20012, 1), item(20011, 1), kNone, kKeep), // 洋風大便器1
    kNoneRow31,                                                             // 洋風大便器2
    Fixture(20000),                                                         // 紙巻器
    Fixture(20005),                                                         // タオル掛
    kNoneRow31,                                                             // 手洗器
    Fixture(20170),                                                         // 洗濯機パン
    Fixture(20145),                                                         // 洗濯機水栓
    Fixture(20130),                                                         // 洗面化粧台
    kNoneRow31,                                                             // 洗面器水栓
    Fixture(20160),                                                         // ＵＢ水栓
    Fixture(20150),                                                         // 台所水栓
    {item(20122, 1), item(20122, 1), item(20121, 1), item(20121, 1), kNone, kNone, kNone, kNone, kNone, kNone,
     kNone, kKeep},                                              // スロップシンク
    kNoneRow31,                                                  // その他
    kNoneRow31,                                                  // その他2
    kNoneRow31,                                                  // その他
    Groups31(kKeep, kKeep, kKeep, kKeep, {Fill::HoseTap, 0, 2}), // 【共用】散水栓
    kCommonNone31,                                               // 【 〃 】散水栓2
    kCommonNone31,                                               // 【共用】その他
    kCommonNone31,                                               // 【 〃 】その他2
    kCommonNone31,                                               // 【 〃 】その他3
}};

// The air-conditioning grid by column groups: the dwelling types, then the management room,
// meeting rooms, offices, shops and machine rooms one by one.
constexpr Row41 Groups41(Slot dwelling, Slot mgmt, Slot meeting, Slot office, Slot shop, Slot machine) {
    return {dwelling, dwelling, dwelling, dwelling, dwelling, dwelling, mgmt, meeting, office, shop, machine};
}
constexpr Row41 kClearRow41 = Groups41(kClear, kClear, kClear, kClear, kClear, kClear);

constexpr std::array<Row41, 13> kKuchoRows = {{
    {},
    Groups41(kClear, pac(0), pac(1), pac(1), kClear, kClear),                // 実装エアコン１
    kClearRow41,                                                             // 実装エアコン２
    kClearRow41,                                                             // 先行冷媒配管
    Groups41(item(25121, 1), kClear, kClear, kClear, kClear, kClear),        // 床暖 居間
    kClearRow41,                                                             // 床暖 台所
    kClearRow41,                                                             // 床暖 各居室
    Groups41(item(25070, 1), item(25076, 1), kClear, kClear, kClear, kKeep), // レンジフード
    Groups41({Fill::Nashi, 0, 0}, kClear, kKeep, kKeep, kKeep, kKeep), // 同上ﾀﾞｸﾄｻｲﾚﾝｻｰ
    Groups41(item(25051, 1), kClear, kKeep, kKeep, kKeep, kKeep),      // 浴室換気ファン
    kClearRow41,                                                       // 排気ﾌｧﾝ 洗面
    Groups41(kClear, item(25522, 1), item(25522, 1), item(25522, 1), item(25522, 1), kClear), // 排気ﾌｧﾝ WC･他
    Groups41(kClear, kClear, fan(0), fan(0), fan(0), fan(1)), // 給排気ファン
}};

// The common rooms: entrance hall, lift halls, corridors, refuse store, bicycle store, others.
// Row 3 (the outdoor units' place) is a choice row and has no defaults here.
constexpr std::array<Row41b, 6> kKyoyoRows = {{
    {},
    {pac(5), kClear, kClear, kClear, kClear, kClear}, // エアコン１
    {kClear, kClear, kClear, kClear, kClear, kClear}, // エアコン２
    {},                                               // 同上室外機 置場
    {fan(0), {Fill::FanIfShut, 0, 0}, {Fill::FanIfShut, 0, 0}, fan(3), fan(3), kNoFan}, // 換気ファン１
    {kNoFan, kNoFan, kNoFan, kNoFan, kNoFan, kNoFan},                                   // 換気ファン２
}};

QString Pmei(TFm1& f, int code) {
    QString text;
    f.DM1->LookupZaiPmei(code, true, text);
    return text;
}

// Corridors and lift halls need mechanical ventilation only where the building type closes them in.
bool IsEnclosed(const TFm1& f) {
    return f.gKentyp == 3 || f.gKentyp == 5 || (f.gKentyp == 1 && !f.ChkBx_kai.Checked());
}

void ApplySlot(TFm1& f, StringGrid& grid, int row, int col, const Slot& s) {
    QString name, count;
    switch (s.fill) {
    case Fill::Keep:
        return;
    case Fill::Item:
        name = Pmei(f, s.value);
        count = QString::number(s.count);
        break;
    case Fill::ItemOnly:
        name = Pmei(f, s.value);
        break;
    case Fill::Clear:
        break;
    case Fill::HoseTap:
        name = Pmei(f, f.gKanrei == 1 ? 20286 : 20285);
        count = QString::number(s.count);
        break;
    case Fill::Pac:
    case Fill::Fan:
    case Fill::FanIfShut: {
        if (s.fill == Fill::FanIfShut && !IsEnclosed(f)) {
            name = Pmei(f, 10980);
            break;
        }
        int n = 0;
        const int code = s.fill == Fill::Pac ? SelectRoomPacModel(f, col, n, s.value)
                                             : SelectRoomVentFan(f, col, n, s.value);
        name = Pmei(f, code);
        count = QString::number(n);
        break;
    }
    case Fill::Nashi:
        name = QStringLiteral("なし");
        break;
    }
    TDM1& dm = *f.DM1;
    dm.SetCellText(grid, row, name, col);
    dm.SetCellText(grid, row, count, col + 1);
}

template <std::size_t N> void ApplyRow(TFm1& f, StringGrid& grid, int row, const std::array<Slot, N>& pairs) {
    for (int c = 2, i = 0; c < grid.ColCount() && i < int(N); c += 2, ++i)
        ApplySlot(f, grid, row, c, pairs[i]);
}

} // namespace

void SetJuukoKiguRow(TFm1& fm1, int row) {
    if (row >= 1 && row < int(kFixtureRows.size())) ApplyRow(fm1, fm1.MOGrid31, row, kFixtureRows[row]);
}

void SetJuukoKuchoRow(TFm1& fm1, int row) {
    if (row >= 1 && row < int(kKuchoRows.size())) ApplyRow(fm1, fm1.MOGrid41, row, kKuchoRows[row]);
}

void SetKyoyoKuchoRow(TFm1& fm1, int row) {
    if (row >= 1 && row < int(kKyoyoRows.size())) ApplyRow(fm1, fm1.MOGrid41b, row, kKyoyoRows[row]);
}
