#pragma once

#include <QString>
#include <QStringList>

// The building use of the property (YotoKind): 0 apartment house, 1 office, 2 elderly-care home,
// 3 business hotel, 4 shop, 5 clinic, 6 other. Never stored: derived from the building-use
// panel's caption each time it is needed, and the fixed tables that hang off it.
namespace BuildingUse {

// The kind named by a caption such as "【集合住宅】"; the first of the use words found decides,
// and a caption with none of them is an apartment house.
int KindOfCaption(const QString& caption);

// The uses the program offers, with a sample property, a catalogue and screens of their own:
// kinds 0 to OfferedUses - 1. The others are known by their names only.
constexpr int OfferedUses = 3;
constexpr bool IsOffered(int kind) {
    return kind >= 0 && kind < OfferedUses;
}

// The room-type list of a kind, the blank entry first (its position is the room-type index).
// Kinds without room types give the blank entry alone.
QStringList RoomTypeList(int kind);

// The index of a name in the kind's list (whole text, letter case ignored), -1 when absent; 99
// for the toilet-group entries of the floor table (a name holding "群").
int RoomTypeIndex(int kind, const QString& name);

struct OfficeLoads {
    int first = 0;
    int second = 0;
    int third = 0;
    int Sum() const { return first + second + third; }
};
// The design loads per m² of an office room type by its index (any index outside the office list
// gives the loads of "other rooms").
OfficeLoads OfficeRoomLoads(int officeRoomIndex);

// Hours of water use per day.
int DailyUseHours(int kind);

// Column captions of a trunk-line table.
QStringList KansenHeaders();

} // namespace BuildingUse
