#pragma once

#include "vocabulary/ChoiceListRegistry.h"

#include <span>

// The device lists of the per-dwelling electrical grid (MOGrid51): the choices of a device cell,
// by row kind, with the material code of each device in the electrical master and the switch boxes
// it needs. An item's position is its index and never moves.

// The electrical master's code for no material: the material and box code of the blank entry.
inline constexpr int BlankCode = 30989;

// A device: its text, its material code and its box code 9abcd (a one-gang, b two-gang, c
// three-gang and d four-gang boxes per device; 90000 or below, or above 99999, means no box).
struct DeviceItem {
    const char16_t* text;
    int code = 0;
    int box = 0;
};

// Text lists hold choice texts only; coded lists also the material code; boxed lists the box code
// as well. Every coded or boxed list begins with the blank entry: two blanks, BlankCode, BlankCode.
enum class DeviceListShape : unsigned char { Text, Coded, Boxed };

struct DeviceList {
    ChoiceListKey key;
    DeviceListShape shape;
    std::span<const DeviceItem> items;
};

// Every device list, those of the apartment-house layout first, then those of the elderly-care
// layout.
std::span<const DeviceList> DeviceLists();
// The list of the key; nullptr for a key that names no device list.
const DeviceList* FindDeviceList(const ChoiceListKey& key);
