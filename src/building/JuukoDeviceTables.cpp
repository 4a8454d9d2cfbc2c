// The default devices of the per-dwelling device grid, row by row.
#include "building/JuukoDeviceTables.h"

namespace {

using S = DeviceSource;
using C = DeviceCount;

// A material's equipment name: n per unit, no count, per room by the design illuminance, or
// emergency lights per room.
constexpr DeviceDefault Mat(int code, int n) {
    return {S::Material, code, 0, 0, C::Fixed, n, nullptr};
}
constexpr DeviceDefault MatOnly(int code) {
    return {S::Material, code, 0, 0, C::Emptied, 0, nullptr};
}
constexpr DeviceDefault MatLux(int code) {
    return {S::Material, code, 0, 0, C::ByLux, 0, nullptr};
}
constexpr DeviceDefault MatEm(int code) {
    return {S::Material, code, 0, 0, C::Emergency, 0, nullptr};
}
// Item k of the row's choice list (of its list variant x): n per unit, no count, or per room by the
// average room area over d.
constexpr DeviceDefault Item(int k, int n) {
    return {S::ListItem, k, 0, 0, C::Fixed, n, nullptr};
}
constexpr DeviceDefault ItemX(int k, int x, int n) {
    return {S::ListItem, k, x, 0, C::Fixed, n, nullptr};
}
constexpr DeviceDefault ItemOnly(int k, int x = 0) {
    return {S::ListItem, k, x, 0, C::Emptied, 0, nullptr};
}
constexpr DeviceDefault ItemArea(int k, int x, int d) {
    return {S::ListItem, k, x, 0, C::ByArea, d, nullptr};
}
// Item k of the elderly-care device list of the row (or of the row listRow): n per unit, or no count.
constexpr DeviceDefault Dev(int k, int n) {
    return {S::Device, k, 0, 0, C::Fixed, n, nullptr};
}
constexpr DeviceDefault DevOnly(int k) {
    return {S::Device, k, 0, 0, C::Emptied, 0, nullptr};
}
constexpr DeviceDefault DevOf(int listRow, int k, int n) {
    return {S::Device, k, 0, listRow, C::Fixed, n, nullptr};
}
// A text: n per unit, or no count.
constexpr DeviceDefault Text(const char16_t* text, int n) {
    return {S::Text, 0, 0, 0, C::Fixed, n, text};
}
constexpr DeviceDefault TextOnly(const char16_t* text) {
    return {S::Text, 0, 0, 0, C::Emptied, 0, text};
}
constexpr DeviceDefault Cap{S::Capacity, 0, 0, 0, C::Fixed, 1, nullptr};
constexpr DeviceDefault X{S::Clear, 0, 0, 0, C::Emptied, 0, nullptr};
constexpr DeviceDefault _{};

// Columns: 5LDK, 4LDK, 3LDK, 2LDK, 1LDK, 1K･1R, 管理室, 集会･他室, 事務所, 店舗, 機械･倉庫.
// Rows 4 to 16 lighting, 18 to 30 switches, 32 to 44 outlets of living room, dining room, master
// bedroom, western rooms, walk-in closet, Japanese room, kitchen, entrance, corridor, toilet,
// washroom, alcove and balcony; the private garden gets none.
constexpr DeviceRowDefaults kApartment[] = {
    {1, {Cap, Cap, Cap, Cap, Cap, Cap, X, X, Cap, Cap, X}},
    {2,
     {ItemOnly(0), ItemOnly(0), ItemOnly(0), ItemOnly(0), ItemOnly(0), ItemOnly(0), ItemOnly(0), ItemOnly(0),
      ItemOnly(0), ItemOnly(0)}},
    {3,
     {TextOnly(u"なし"), TextOnly(u"なし"), TextOnly(u"なし"), TextOnly(u"なし"), TextOnly(u"なし"),
      TextOnly(u"なし"), TextOnly(u"なし"), TextOnly(u"なし"), TextOnly(u"なし"), TextOnly(u"なし")}},
    {4,
     {Mat(36110, 1), Mat(36110, 1), Mat(36110, 1), Mat(36110, 1), Mat(36110, 1), MatOnly(36101),
      MatLux(36122), MatLux(36124), MatLux(36124), MatLux(36124), MatLux(36292)}},
    {5, {Mat(36110, 1), Mat(36110, 1), Mat(36110, 1), Mat(36110, 1), Mat(36110, 1), X}},
    {6, {Mat(36110, 1), Mat(36110, 1), Mat(36110, 1), Mat(36110, 1), Mat(36110, 1), Mat(36110, 1)}},
    {7, {Mat(36110, 4), Mat(36110, 3), Mat(36110, 2), Mat(36110, 1), X, X}},
    {8, {Mat(36161, 2), Mat(36161, 1), Mat(36161, 1), Mat(36161, 1), X, X}},
    {9, {X, X, X, X, X, X}},
    {10, {Mat(36171, 3), Mat(36171, 3), Mat(36171, 3), Mat(36171, 3), Mat(36171, 2), Mat(36171, 2)}},
    {11, {Mat(36181, 2), Mat(36181, 2), Mat(36181, 2), Mat(36181, 2), Mat(36181, 1), Mat(36181, 1)}},
    {12, {Mat(36195, 3), Mat(36195, 3), Mat(36195, 3), Mat(36195, 3), Mat(36195, 1), X}},
    {13,
     {Mat(36191, 1), Mat(36191, 1), Mat(36191, 1), Mat(36191, 1), Mat(36191, 1), Mat(36191, 1), Mat(36191, 1),
      Mat(36191, 1), Mat(36191, 1), Mat(36191, 1)}},
    {14,
     {Mat(36191, 3), Mat(36191, 3), Mat(36191, 3), Mat(36191, 3), Mat(36191, 2), Mat(36191, 1), Mat(36191, 1),
      Mat(36191, 1), Mat(36191, 1), Mat(36191, 1)}},
    {15, {Mat(36201, 1), Mat(36201, 1), Mat(36201, 1), Mat(36201, 1), Mat(36201, 1), Mat(36201, 1)}},
    {16, {Mat(36202, 1), Mat(36202, 1), Mat(36202, 1), Mat(36202, 1), X, X}},

    {18,
     {Item(2, 1), Item(2, 1), Item(2, 1), Item(1, 1), Item(1, 1), X, ItemArea(1, 0, 15), ItemArea(1, 0, 20),
      ItemArea(1, 0, 12), ItemArea(1, 0, 17), ItemArea(1, 0, 20)}},
    {19, {Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), X}},
    {20, {Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1)}},
    {21, {Item(1, 4), Item(1, 3), Item(1, 2), Item(1, 1), X, X}},
    {22, {Item(1, 2), Item(1, 1), Item(1, 1), X, X, X}},
    {23, {X, X, X, X, X, X}},
    {24, {Item(2, 1), Item(2, 1), Item(2, 1), Item(1, 1), Item(1, 1), Item(1, 1)}},
    {25, {Item(10, 1), Item(10, 1), Item(10, 1), Item(1, 1), Item(1, 1), Item(1, 1)}},
    {26, {Item(6, 1), Item(6, 1), Item(6, 1), Item(6, 1), X, X}},
    {27,
     {Item(5, 1), Item(5, 1), Item(5, 1), Item(5, 1), Item(5, 1), Item(5, 1), Item(5, 1), Item(5, 1),
      Item(5, 1), Item(5, 1)}},
    {28,
     {Item(6, 1), Item(6, 1), Item(6, 1), Item(6, 1), Item(6, 1), Item(6, 1), Item(1, 1), Item(1, 1),
      Item(1, 1), Item(1, 1)}},
    {29, {Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1)}},
    {30, {Item(1, 2), Item(1, 1), Item(1, 1), Item(1, 1), X, X}},

    {32,
     {ItemX(8, 0, 1), ItemX(8, 0, 1), ItemX(8, 0, 1), ItemX(7, 0, 1), ItemX(7, 0, 1), ItemOnly(7, 0),
      ItemArea(1, 1, 15), ItemArea(1, 1, 20), ItemArea(1, 1, 12), ItemArea(1, 1, 17), ItemArea(1, 1, 20)}},
    {33, {Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), X}},
    {34, {Item(8, 1), Item(8, 1), Item(8, 1), Item(8, 1), Item(8, 1), Item(8, 1)}},
    {35, {Item(8, 4), Item(8, 3), Item(8, 2), Item(5, 1), X, X}},
    {36, {Item(1, 2), Item(1, 1), Item(1, 1), X, X, X}},
    {37, {X, X, X, X, X, X}},
    {38, {Item(6, 1), Item(6, 1), Item(6, 1), Item(3, 1), Item(2, 1), Item(2, 1)}},
    {39, {Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1)}},
    {40, {Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1), Item(1, 1)}},
    {41,
     {ItemX(1, 0, 1), ItemX(1, 0, 1), ItemX(1, 0, 1), ItemX(1, 0, 1), ItemX(1, 0, 1), ItemX(1, 0, 1),
      ItemX(2, 1, 1), ItemX(2, 1, 1), ItemX(2, 1, 2), ItemX(2, 1, 2)}},
    {42,
     {ItemX(2, 0, 1), ItemX(2, 0, 1), ItemX(2, 0, 1), ItemX(2, 0, 1), ItemX(2, 0, 1), ItemX(2, 0, 1),
      ItemX(2, 1, 1), ItemX(2, 1, 1), ItemX(2, 1, 1), ItemX(2, 1, 2)}},
    {43, {X, X, X, X, X, X}},
    {44, {Item(1, 2), Item(1, 1), Item(1, 1), Item(1, 1), X, X}},
};

// Columns: 1床室, 2床室, 3床室, 4床室, 6床室, ﾅｰｽ･ｽﾀｯﾌ室, 多目的･食堂, 打合室･事務, 休憩室･社食,
// 面会室･診察, ﾘﾈﾝ更衣倉庫, その他, and a 13th and 14th room type. The second light switch gets none.
constexpr DeviceRowDefaults kElderly[] = {
    {1, {Text(u"30A", 1), Text(u"30A", 1), Text(u"30A", 1), Text(u"30A", 1), Text(u"30A", 1)}},
    {2,
     {DevOnly(0), DevOnly(0), DevOnly(0), DevOnly(0), DevOnly(0), DevOnly(0), DevOnly(0), DevOnly(0),
      DevOnly(0), DevOnly(0), DevOnly(0), DevOnly(0), DevOnly(0), DevOnly(0)}},
    {3,
     {Mat(36114, 1), Mat(36363, 2), Mat(36363, 3), Mat(36363, 4), Mat(36363, 6), MatLux(36461), MatLux(36382),
      MatLux(36352), MatLux(36414), MatLux(36352), MatLux(36414), MatLux(36352), MatLux(36282),
      MatLux(36408)}},
    {4,
     {Mat(36461, 2), Mat(36461, 2), Mat(36461, 2), Mat(36461, 2), Mat(36461, 2), Mat(36371, 1), MatLux(36364),
      X, X, X, X, X, X, X}},
    {5,
     {Mat(36373, 1), Mat(36373, 2), Mat(36373, 3), Mat(36373, 4), Mat(36373, 6), X, MatLux(36384), X, X, X, X,
      X, X, X}},
    {6,
     {Mat(36501, 1), Mat(36502, 1), Mat(36502, 1), Mat(36502, 1), Mat(36502, 1), MatEm(36501), MatEm(36502),
      MatEm(36502), MatEm(36502), MatEm(36502), MatEm(36502), MatEm(36502), MatEm(36501), MatEm(36501)}},
    {7,
     {Dev(2, 1), Dev(2, 2), Dev(2, 3), Dev(2, 4), Dev(2, 6), Dev(3, 1), Dev(4, 1), Dev(2, 1), Dev(6, 1),
      Dev(2, 1), Dev(2, 1), Dev(2, 1), Dev(1, 1), Dev(1, 1)}},
    {9,
     {Dev(1, 4), Dev(1, 6), Dev(1, 8), Dev(1, 10), Dev(1, 14), Dev(2, 2), Dev(2, 3), Dev(1, 3), Dev(1, 3),
      Dev(1, 4), Dev(1, 3), Dev(1, 3), Dev(1, 1), Dev(1, 1)}},
    {10, {DevOf(9, 2, 1), DevOf(9, 2, 2), DevOf(9, 2, 3), DevOf(9, 2, 4), DevOf(9, 2, 6)}},
    {11, {DevOf(9, 3, 1), DevOf(9, 3, 1), DevOf(9, 3, 1), DevOf(9, 3, 1), DevOf(9, 3, 1)}},

    // TEL, TV and LAN outlets, broadcast speaker, nurse-call handset, corridor indicator light, fire
    // detectors 1 and 2; TV, LAN and nurse call one per bed in the rooms of several beds.
    {12, {Dev(1, 1), X, X, X, X, X, X, Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1), X, X}},
    {13,
     {Dev(1, 1), Dev(1, 2), Dev(1, 3), Dev(1, 4), Dev(1, 6), _, _, Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1),
      Dev(1, 1)}},
    {14,
     {Dev(1, 1), Dev(1, 2), Dev(1, 3), Dev(1, 4), Dev(1, 6), _, _, Dev(1, 1), Dev(1, 1), Dev(1, 4), Dev(1, 1),
      Dev(1, 1)}},
    {15,
     {Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1), _, Dev(2, 1), Dev(1, 1), Dev(2, 1), Dev(1, 1),
      Dev(2, 1), Dev(1, 1), Dev(2, 1), Dev(2, 1)}},
    {16, {Dev(1, 1), Dev(1, 2), Dev(1, 3), Dev(1, 4), Dev(1, 6), Dev(4, 1), Dev(4, 1)}},
    {17, {Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1)}},
    {18,
     {Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1), _, Dev(8, 1), Dev(1, 1), Dev(9, 1), Dev(1, 1),
      Dev(1, 1), Dev(1, 1), Dev(1, 1), Dev(1, 1)}},
    {19, {DevOf(18, 8, 1), DevOf(18, 8, 1), DevOf(18, 8, 1), DevOf(18, 8, 1), DevOf(18, 8, 1)}},
};

} // namespace

std::span<const DeviceRowDefaults> ApartmentDeviceRows() {
    return kApartment;
}

std::span<const DeviceRowDefaults> ElderlyDeviceRows() {
    return kElderly;
}

const DeviceRowDefaults* FindDeviceRow(std::span<const DeviceRowDefaults> rows, int row) {
    for (const DeviceRowDefaults& r : rows)
        if (r.row == row) return &r;
    return nullptr;
}
