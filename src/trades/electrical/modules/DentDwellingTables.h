#pragma once

#include <QString>

#include <span>

// The switch and outlet arrangements of the dwelling rooms that the wiring of 541 knows: per
// arrangement the runs it lays from the room's switch or outlet position. A device text is found in
// the comma list of its kind; its 1-based position selects the arrangement.

// The conduit of a switch arrangement: the smaller size, the larger size, or the smaller one for
// the cable method and the larger one for the conduit methods.
enum class LegConduit : unsigned char { Small, Large, SmallForCable };

struct SwitchArrangement {
    const char16_t* text;
    int twoWire;       // two-wire switch legs
    int threeWire;     // three-wire switch legs
    int conduitRuns;   // conduit runs with the cable method
    int conduitRunsIv; // conduit runs with the conduit methods
    LegConduit conduit;
};

struct OutletArrangement {
    const char16_t* text;
    int twoWire;    // two-wire outlet circuits
    int threeWire;  // three-wire outlet circuits (with earth)
    int dedicated2; // dedicated two-wire circuits from the panel
    int dedicated3; // dedicated three-wire circuits from the panel
    int conduitRuns;
};

std::span<const SwitchArrangement> SwitchArrangements();
std::span<const OutletArrangement> OutletArrangements();
// The comma lists of the arrangement texts (each element quoted: the texts hold commas).
const QString& SwitchArrangementList();
const QString& OutletArrangementList();
