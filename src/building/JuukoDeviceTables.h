#pragma once

#include <array>
#include <span>

// The first devices of the per-dwelling device grid MOGrid51, as data: per grid row, one entry per
// device column 2, 4, 6, … (entry i for column 2 + 2i), each naming what goes into the device cell
// and what into the count cell to its right.

// Where the device text comes from.
enum class DeviceSource : unsigned char {
    Skip,     // the pair is left as it stands
    Clear,    // both cells are emptied
    Material, // the equipment name of the electrical material code
    ListItem, // an item of the row's choice list (variant: the list variant)
    Device,   // an item of the elderly-care device list of the row (or of listRow)
    Text,     // the text as it stands
    Capacity, // the default service capacity of the column
};

// What the count cell gets.
enum class DeviceCount : unsigned char {
    Emptied,   // an empty count
    Fixed,     // the number
    ByArea,    // devices per room, the average room area over the number
    ByLux,     // fixtures of the material per room by the design illuminance
    Emergency, // emergency lights of the material per room
};

struct DeviceDefault {
    DeviceSource source = DeviceSource::Skip;
    int value = 0;   // material code or item index
    int variant = 0; // list variant of a choice-list item
    int listRow = 0; // the row whose device list gives the item; 0: the pair's own row
    DeviceCount count = DeviceCount::Emptied;
    int number = 0; // fixed count or area divisor
    const char16_t* text = nullptr;
};

inline constexpr int kDeviceColumns = 14; // device columns 2 to 28

struct DeviceRowDefaults {
    int row;
    std::array<DeviceDefault, kDeviceColumns> cols;
};

// The rows of the apartment-house grid (rows 1 to 16, 18 to 30 and 32 to 44) and of the
// elderly-care grid (rows 1 to 7 and 9 to 19), in the order the defaults are written.
std::span<const DeviceRowDefaults> ApartmentDeviceRows();
std::span<const DeviceRowDefaults> ElderlyDeviceRows();
// The row's entry of the table; nullptr for a row the table does not hold.
const DeviceRowDefaults* FindDeviceRow(std::span<const DeviceRowDefaults> rows, int row);
