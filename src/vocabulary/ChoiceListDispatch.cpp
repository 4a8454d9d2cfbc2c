/*
 * Resolves a grid row to the key of its choice list, without building the list itself.
 * ChoiceListOfRow settles the two special grids first: Tag 44 has one list for all rows, and Tag
 * 51 goes by device row kind through DeviceListOfKind. Other grids are looked up in kRowLists,
 * where the building use can withhold a list. The elderly-care layout has its own entry,
 * CareDeviceListOfKind, which shares the range search ListOfKind with the ordinary device grid.
 * The tables are constant, so a result depends only on the arguments.
 */
#include "vocabulary/ChoiceListDispatch.h"

namespace {

// One row of a specification or page grid that has a list: the list is named by listRow; rows
// marked apartment have the list only in an apartment house (building-use kind 0).
struct RowList {
    short tag;
    short row;
    // The first row served by the list, which becomes the row of the key: rows 9, 10 and 11 of Tag
    // 351 all resolve to {351, 9}.
    short listRow;
    bool apartment;
};

// Rows are looked up by Tag and row, in no particular order.
constexpr RowList kRowLists[] = {
    {41, 8, 8, false},    {345, 1, 1, false},   {345, 4, 4, false},   {345, 5, 5, false},
    {345, 7, 7, false},   {345, 8, 8, false},   {345, 9, 9, false},   {345, 10, 10, false},
    {345, 11, 11, false}, {345, 12, 12, false}, {345, 14, 14, false}, {346, 5, 5, false},
    {346, 6, 6, false},   {346, 8, 8, false},   {346, 10, 10, false}, {351, 1, 1, false},
    {351, 2, 2, false},   {351, 3, 3, false},   {351, 4, 3, false},   {351, 5, 5, false},
    {351, 6, 6, false},   {351, 8, 8, false},   {351, 9, 9, false},   {351, 10, 9, false},
    {351, 11, 9, false},  {352, 1, 1, false},   {352, 2, 2, false},   {352, 8, 8, false},
    {361, 1, 1, false},   {361, 5, 5, false},   {361, 6, 6, false},   {361, 7, 7, false},
    {362, 1, 1, false},   {362, 2, 2, false},   {362, 6, 6, false},   {362, 7, 7, false},
    {362, 8, 8, false},   {362, 9, 9, false},   {362, 10, 10, false}, {371, 1, 1, false},
    {371, 2, 2, false},   {371, 3, 3, false},   {371, 4, 4, false},   {371, 6, 6, false},
    {371, 9, 9, false},   {371, 10, 2, false},  {371, 11, 4, false},  {371, 12, 12, false},
    {371, 15, 15, false}, {371, 16, 16, false}, {372, 1, 1, false},   {372, 2, 2, false},
    {372, 3, 3, false},   {372, 5, 5, false},   {372, 6, 6, false},   {372, 9, 9, false},
    {412, 3, 3, false},   {461, 1, 1, false},   {471, 4, 4, false},   {511, 5, 5, false},
    {511, 7, 7, false},   {511, 8, 8, false},   {511, 9, 9, false},   {511, 10, 10, false},
    {511, 12, 12, false}, {511, 13, 13, false}, {511, 14, 14, false}, {512, 5, 5, false},
    {512, 6, 5, false},   {512, 7, 5, false},   {512, 8, 5, false},   {512, 9, 9, false},
    {512, 10, 9, false},  {512, 11, 9, false},  {512, 12, 9, false},  {512, 13, 13, false},
    {512, 14, 13, false}, {512, 15, 13, false}, {512, 16, 16, false}, {521, 1, 1, false},
    {521, 2, 2, false},   {521, 3, 3, false},   {522, 2, 2, false},   {522, 3, 3, false},
    {522, 4, 4, false},   {522, 5, 5, false},   {541, 1, 1, false},   {541, 2, 2, false},
    {541, 3, 3, true},    {541, 4, 4, true},    {541, 5, 5, true},    {541, 10, 10, false},
    {541, 11, 11, true},  {541, 12, 12, false}, {541, 13, 13, false}, {541, 14, 14, false},
    {542, 1, 1, false},   {542, 2, 2, true},    {542, 3, 3, true},    {542, 4, 4, true},
    {551, 1, 1, false},   {551, 2, 2, true},    {551, 3, 3, true},    {551, 4, 4, true},
    {551, 5, 5, false},   {551, 6, 6, true},    {551, 7, 7, true},    {551, 8, 8, true},
    {551, 9, 9, true},    {552, 1, 1, false},   {552, 6, 6, false},   {552, 7, 7, false},
    {552, 8, 8, false},   {552, 10, 10, false}, {552, 11, 11, false}, {552, 14, 14, false},
    {555, 1, 1, false},   {556, 1, 1, false},   {556, 6, 6, false},   {556, 7, 7, false},
    {556, 10, 10, false}, {561, 1, 1, false},   {561, 2, 2, false},   {561, 3, 3, false},
    {562, 2, 2, false},   {565, 1, 1, false},   {565, 3, 3, false},   {565, 6, 3, false},
    {566, 1, 1, false},   {566, 2, 2, false},   {566, 3, 3, false},   {566, 6, 6, false},
    {566, 7, 7, false},   {566, 8, 8, false},   {566, 9, 9, false},   {571, 1, 1, false},
    {345, 15, 15, false},
};

// Device row kinds of Tag 51 from first to last with their list.
struct KindList {
    // Both ends belong to the range; a single kind has first equal to last.
    short first;
    short last;
    ChoiceListKey list;
};

// Kinds 3, 32, 41 and 42 are absent because their list also depends on extra, and DeviceListOfKind
// settles them before it searches here. Kinds 4 to 17 and those above 45 have no list.
constexpr KindList kDeviceLists[] = {
    {1, 1, DevListCapacity},       {2, 2, DevListWiring},        {18, 18, DevListSwitchLiving},
    {19, 19, DevListSwitchDining}, {20, 23, DevListSwitchRoom},  {24, 24, DevListSwitchKitchen},
    {25, 26, DevListSwitchHall},   {27, 28, DevListSwitchWet},   {29, 31, DevListSwitchOther},
    {33, 33, DevListOutletDining}, {34, 37, DevListOutletRoom},  {38, 38, DevListOutletKitchen},
    {39, 40, DevListOutletHall},   {43, 45, DevListOutletOther},
};

// The elderly-care layout of the same grid.
constexpr KindList kCareDeviceLists[] = {
    {1, 1, DevListCapacity},           {2, 2, DevListWiring},         {7, 8, DevListCareSwitch},
    {9, 11, DevListCareOutlet},        {12, 12, DevListCareTel},      {13, 13, DevListCareTv},
    {14, 14, DevListCareLan},          {15, 15, DevListCareSpeaker},  {16, 16, DevListCareNurseCall},
    {17, 17, DevListCareCorridorLamp}, {18, 19, DevListCareDetector},
};

// The array size is deduced, so tables of different length share the search. The first range that
// holds the kind wins, so ranges must not overlap: kind 21 falls in 20..23 and gives
// DevListSwitchRoom.
template <size_t N> std::optional<ChoiceListKey> ListOfKind(const KindList (&lists)[N], int kind) {
    for (const KindList& k : lists)
        if (kind >= k.first && kind <= k.last) return k.list;
    return std::nullopt;
}

// The night-rate row offers water heaters up to the meeting-room column: the load calculation
// reads the management and meeting rooms' choice as a heater, and only the office, shop and
// machine-room columns as three-phase power.
bool IsHeaterColumn(int extra) {
    // The values 0, 2 and 16 pass; 1, 18 and -1 do not.
    return extra >= 0 && extra <= 16 && extra % 2 == 0;
}

// For kinds 32, 41 and 42 any extra other than 0 selects the common-room list. Kind 3 tests the
// column instead, so there an extra of 2 still means a heater.
std::optional<ChoiceListKey> DeviceListOfKind(int kind, int extra) {
    if (kind == 3) return IsHeaterColumn(extra) ? DevListEcoCute : DevListPower3Phase;
    if (kind == 32) return extra != 0 ? DevListOutletLivingCommon : DevListOutletLiving;
    if (kind == 41 || kind == 42) return extra != 0 ? DevListOutletWetCommon : DevListOutletWet;
    return ListOfKind(kDeviceLists, kind);
}

} // namespace

// Tags 44 and 51 must be handled before the table, which has no rows for them. For Tag 51 the row
// argument is a device row kind, not a grid row.
std::optional<ChoiceListKey> ChoiceListOfRow(int tag, int row, int extra, int yotoKind) {
    if (tag == 44) return AcGridColumn7List;
    if (tag == 51) return DeviceListOfKind(row, extra);
    for (const RowList& r : kRowLists) {
        if (r.tag != tag || r.row != row) continue;
        // The match ends the search even when the list is withheld: row 3 of Tag 541 gives {541,
        // 3} for kind 0 and nothing for kind 1.
        if (r.apartment && yotoKind != 0) return std::nullopt;
        return ChoiceListKey{tag, r.listRow};
    }
    return std::nullopt;
}

// True in exactly the cases where ChoiceListOfRow answers DevListEcoCute, because both use
// IsHeaterColumn; a separate test here could drift from the list that is offered.
bool SearchesBothHeaterLists(int tag, int row, int extra) {
    return tag == 51 && row == 3 && IsHeaterColumn(extra);
}

// Kinds 3 to 6 and those above 19 give nothing. The same number means another device than in the
// ordinary layout: kind 18 is a detector here and a living-room switch there.
std::optional<ChoiceListKey> CareDeviceListOfKind(int kind) {
    return ListOfKind(kCareDeviceLists, kind);
}
