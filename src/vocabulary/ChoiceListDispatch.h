#pragma once

#include "vocabulary/ChoiceListRegistry.h"

#include <optional>

// Which choice list serves a row of a grid of the main window, for the conversions between an
// item's text and its index. Grids are known by their Tag; rows that share a list name it by the
// first of them. The device grid (Tag 51) is addressed by device row kind instead of row.

// The device lists of the per-dwelling electrical grid, named by the first row kind they serve.
inline constexpr ChoiceListKey DevListCapacity{51, 1};
inline constexpr ChoiceListKey DevListWiring{51, 2};
inline constexpr ChoiceListKey DevListEcoCute{51, 3, 0, 0};
inline constexpr ChoiceListKey DevListPower3Phase{51, 3, 0, 1};
inline constexpr ChoiceListKey DevListSwitchLiving{51, 18};
inline constexpr ChoiceListKey DevListSwitchDining{51, 19};
inline constexpr ChoiceListKey DevListSwitchRoom{51, 20};
inline constexpr ChoiceListKey DevListSwitchKitchen{51, 24};
inline constexpr ChoiceListKey DevListSwitchHall{51, 25};
inline constexpr ChoiceListKey DevListSwitchWet{51, 27};
inline constexpr ChoiceListKey DevListSwitchOther{51, 29};
inline constexpr ChoiceListKey DevListOutletLiving{51, 32, 0, 0};
inline constexpr ChoiceListKey DevListOutletLivingCommon{51, 32, 0, 1};
inline constexpr ChoiceListKey DevListOutletDining{51, 33};
inline constexpr ChoiceListKey DevListOutletRoom{51, 34};
inline constexpr ChoiceListKey DevListOutletKitchen{51, 38};
inline constexpr ChoiceListKey DevListOutletHall{51, 39};
inline constexpr ChoiceListKey DevListOutletWet{51, 41, 0, 0};
inline constexpr ChoiceListKey DevListOutletWetCommon{51, 41, 0, 1};
inline constexpr ChoiceListKey DevListOutletOther{51, 43};
// The device lists of the elderly-care layout of the same grid (its row kinds 1 and 2 take the
// capacity and wiring lists above). The text/index conversions of Tag 51 do not read them.
inline constexpr ChoiceListKey DevListCareSwitch{51, 7, 0, 2};
inline constexpr ChoiceListKey DevListCareOutlet{51, 9, 0, 2};
inline constexpr ChoiceListKey DevListCareTel{51, 12, 0, 2};
inline constexpr ChoiceListKey DevListCareTv{51, 13, 0, 2};
inline constexpr ChoiceListKey DevListCareLan{51, 14, 0, 2};
inline constexpr ChoiceListKey DevListCareSpeaker{51, 15, 0, 2};
inline constexpr ChoiceListKey DevListCareNurseCall{51, 16, 0, 2};
inline constexpr ChoiceListKey DevListCareCorridorLamp{51, 17, 0, 2};
inline constexpr ChoiceListKey DevListCareDetector{51, 18, 0, 2};

// The air-conditioning page grid converts every row through its column-7 list.
inline constexpr ChoiceListKey AcGridColumn7List{44, 0, 7};
// The fire-alarm floor list offers the places of the office's air-tube detectors in column 2; only
// its editor uses the list.
inline constexpr ChoiceListKey KahoColumn2List{59, 0, 2};

// The list of (tag, row); extra is the common-room value of a device column (Tag 51 only) and
// yotoKind the building-use kind, which decides for some electrical rows. Nothing for a row
// without a list.
std::optional<ChoiceListKey> ChoiceListOfRow(int tag, int row, int extra, int yotoKind);

// Device row kind 3 (night-rate supply and other) offers the eco-cute heaters in the dwelling
// columns and in the management and meeting rooms (extra 0, or the column 2, 4, ..., 16), and
// three-phase power in the office, shop and machine-room columns (18, 20, 22) and for any other
// extra, the common-room value 1 included. The trunk-line design also reads three-phase power
// texts from heater cells: text-to-index looks in both lists there.
bool SearchesBothHeaterLists(int tag, int row, int extra);

// The device list of a row kind of the elderly-care layout of the device grid; nothing for a row
// kind without one (the light fixtures).
std::optional<ChoiceListKey> CareDeviceListOfKind(int kind);
