#pragma once

#include <span>

// The choice lists of the electrical specification grids (tmsC511 .. tmsC571) and of the fire-alarm
// floor list, as data. A list is the run of items that share its grid Tag, first row and column,
// in table order; each item is offered only in the state it names, so that a list which differs by
// building use or by another cell is written once, in the order the user sees it. The state is
// read afresh every time the list is built; an item keeps its index in every state it appears in.

// When an item is part of its list.
enum class ListState : unsigned char {
    Always,
    Apartment, // building-use kind 0
    OtherUses, // building-use kinds 1 to 6
    // Other uses without a cubicle (row 9 of the service-entrance grid at index 0) and with one
    // (any other index, a missing row included).
    LowVoltageService,
    HighVoltageService,
    // The general-purpose generator type (row 2 of the generator grid at index 0), and any other.
    GeneralGenerator,
    LongRunGenerator,
    // The uses whose broadcast grid lays out the staff-call rows: elderly-care home and clinic.
    StaffCallUses,
    // The floor last pressed in the fire-alarm floor list has archive or storeroom area.
    ArchiveOnFloor,
};

struct ListItem {
    short tag;
    short row; // the first row the list serves; 0 for a list chosen by column
    short col; // the column of a list chosen by column, else 0
    ListState state;
    const char16_t* text;
};

// The items by grid family: the service entrance, substation, generator and solar grids
// (511 .. 522); telephone, television, LAN, intercom, cameras, broadcasting (541 .. 556); fire
// alarm, lightning protection, rescue and obstruction lights, access control and the fire-alarm
// floor list (561 .. 571, 59). The fire-alarm receivers of list (561, 2) are not here: they come
// from BuildKahoPanelItems.
std::span<const ListItem> PowerListItems();
std::span<const ListItem> SignalListItems();
std::span<const ListItem> SafetyListItems();
