/*
 * Fills the per-dwelling device grid from constant tables, one table row per grid row. The public
 * setters check the row range where they take a row and pass through ApplyRow, which turns each
 * table entry into a device text and a count text and writes them into two neighbouring cells. The
 * two bulk functions at the end call those setters for a whole building use.
 */
#include "building/JuukoDeviceDefaults.h"

#include "app/TFm1.h"
#include "building/JuukoDeviceTables.h"
#include "building/RoomDeviceCounts.h"
#include "datamodule/DeviceChoices.h"
#include "datamodule/TDM1.h"

namespace {

// Common rooms begin at the device column of the management room.
constexpr int kFirstCommonColumn = 14;

// Turns the entry's source into cell text, using its value as a material code, a list index or a
// device index as the case requires. Skip and Clear yield empty text, but ApplyRow handles both
// before calling here.
QString DeviceText(TFm1& fm1, TDM1& dm1, int row, int col, const DeviceDefault& d) {
    QString text;
    switch (d.source) {
    case DeviceSource::Material:
        dm1.LookupZaiPmei(d.value, true, text);
        break;
    case DeviceSource::ListItem:
        text = dm1.SpecIndexToText(fm1.MOGrid51, row, d.value, d.variant);
        break;
    case DeviceSource::Device:
        // An entry may borrow another row's device list: rows 10 and 11 of the elderly-care table
        // name row 9. Zero means the row's own list. The last argument is 1 from column 14 on.
        text = DeviceIndexToText(dm1, fm1.MOGrid51, d.listRow > 0 ? d.listRow : row, d.value,
                                 col >= kFirstCommonColumn ? 1 : 0);
        break;
    case DeviceSource::Text:
        text = QString::fromUtf16(d.text);
        break;
    case DeviceSource::Capacity:
        GetDefaultCapacityText(fm1, col, text);
        break;
    case DeviceSource::Skip:
    case DeviceSource::Clear:
        break;
    }
    return text;
}

// The number field is the count itself for Fixed but the area divisor for ByArea: in row 18 the
// management room passes 15. The two lux cases pass the material code instead and differ only in
// the emergency flag.
QString CountText(TFm1& fm1, int col, const DeviceDefault& d) {
    QString text;
    switch (d.count) {
    case DeviceCount::Fixed:
        text = QString::number(d.number);
        break;
    case DeviceCount::ByArea:
        RoomDeviceCountByArea(fm1, col, d.number, text);
        break;
    case DeviceCount::ByLux:
        RoomFixtureCountByLux(fm1, col, d.value, text, false);
        break;
    case DeviceCount::Emergency:
        RoomFixtureCountByLux(fm1, col, d.value, text, true);
        break;
    case DeviceCount::Emptied:
        break;
    }
    return text;
}

// Writes the pairs of one row of a table into the device columns the grid has.
void ApplyRow(TFm1& fm1, std::span<const DeviceRowDefaults> table, int row) {
    // A row the table lacks ends here with the grid untouched, as does a missing data module.
    const DeviceRowDefaults* defaults = FindDeviceRow(table, row);
    if (!defaults || !fm1.DM1) return;
    TDM1& dm1 = *fm1.DM1;
    StringGrid& grid = fm1.MOGrid51;
    for (int i = 0; i < kDeviceColumns; ++i) {
        // Device columns are even and the count sits one to the right: entry 0 uses columns 2 and
        // 3, entry 6 uses 14 and 15.
        const int col = 2 + 2 * i;
        if (col > grid.ColCount() - 1) break;
        const DeviceDefault& d = defaults->cols[size_t(i)];
        // Skip leaves both cells as they are, whereas Clear goes on and empties both.
        if (d.source == DeviceSource::Skip) continue;
        const bool clear = d.source == DeviceSource::Clear;
        dm1.SetCellText(grid, row, clear ? QString() : DeviceText(fm1, dm1, row, col, d), col);
        dm1.SetCellText(grid, row, clear ? QString() : CountText(fm1, col, d), col + 1);
    }
}

void ApplyApartmentRow(TFm1& fm1, int row) {
    ApplyRow(fm1, ApartmentDeviceRows(), row);
}

void ApplyElderlyRow(TFm1& fm1, int row) {
    ApplyRow(fm1, ElderlyDeviceRows(), row);
}

bool InRows(int row, int first, int last) {
    return row >= first && row <= last;
}

} // namespace

void SetJuukoCapacityDefaults(TFm1& fm1) {
    // Entries 6 and 7 of this row are Clear, so columns 14 to 17 are emptied while the other
    // capacities are filled in.
    ApplyApartmentRow(fm1, 1);
}

void SetJuukoWiringDefaults(TFm1& fm1) {
    ApplyApartmentRow(fm1, 2);
}

void SetJuukoNightPowerDefaults(TFm1& fm1) {
    ApplyApartmentRow(fm1, 3);
}

void SetJuukoLightingDefaults(TFm1& fm1, int row) {
    // Row 17 passes the check but has no table entry, so the call changes nothing; rows 31 and 45
    // behave the same in the two setters below.
    if (InRows(row, 4, 17)) ApplyApartmentRow(fm1, row);
}

void SetJuukoSwitchDefaults(TFm1& fm1, int row) {
    if (InRows(row, 18, 31)) ApplyApartmentRow(fm1, row);
}

void SetJuukoOutletDefaults(TFm1& fm1, int row) {
    if (InRows(row, 32, 45)) ApplyApartmentRow(fm1, row);
}

void SetCareBoardDefaults(TFm1& fm1) {
    ApplyElderlyRow(fm1, 1);
}

void SetCareWiringDefaults(TFm1& fm1) {
    ApplyElderlyRow(fm1, 2);
}

void SetCareFixtureDefaults(TFm1& fm1, int row) {
    if (InRows(row, 3, 6)) ApplyElderlyRow(fm1, row);
}

void SetCareSwitchDefaults(TFm1& fm1, int row) {
    if (InRows(row, 7, 8)) ApplyElderlyRow(fm1, row);
}

void SetCareOutletDefaults(TFm1& fm1, int row) {
    if (InRows(row, 9, 11)) ApplyElderlyRow(fm1, row);
}

void SetCareSignalDefaults(TFm1& fm1, int row) {
    if (InRows(row, 12, 19)) ApplyElderlyRow(fm1, row);
}

// The private garden (rows 17, 31 and 45) keeps whatever it holds.
void SetApartmentDeviceDefaults(TFm1& fm1) {
    SetJuukoCapacityDefaults(fm1);
    SetJuukoWiringDefaults(fm1);
    SetJuukoNightPowerDefaults(fm1);
    for (int row = 4; row <= 16; ++row)
        SetJuukoLightingDefaults(fm1, row);
    for (int row = 18; row <= 30; ++row)
        SetJuukoSwitchDefaults(fm1, row);
    for (int row = 32; row <= 44; ++row)
        SetJuukoOutletDefaults(fm1, row);
}

// The second light switch (row 8) keeps whatever it holds.
void SetElderlyDeviceDefaults(TFm1& fm1) {
    SetCareBoardDefaults(fm1);
    SetCareWiringDefaults(fm1);
    for (int row = 3; row <= 6; ++row)
        SetCareFixtureDefaults(fm1, row);
    // Only row 7 is requested; row 8 is within the setter's range but absent from the table.
    SetCareSwitchDefaults(fm1, 7);
    for (int row = 9; row <= 11; ++row)
        SetCareOutletDefaults(fm1, row);
    for (int row = 12; row <= 19; ++row)
        SetCareSignalDefaults(fm1, row);
}
