#pragma once

// The fire-alarm formulas that need no grid: receiver choice, spot detectors per area and mounting
// height, the wire that links the detectors of a room, and the air-tube detectors of a storage
// room.

// The receiver choice index of tmsC561 row 2 for n circuits: mode 0 the list of the apartment house
// (P type), 10 the office's P-type list, any other mode the R-type list for that many addresses.
// None (0, the blank entry) when there is no circuit or address to receive.
int SelectKahoReceiver(int n, int mode);
// The addressable (R-type) receiver for that many addresses; none without an address.
int SelectAddressReceiver(int addresses);
// Spot detectors for a room of `area` m² (kinds 10 and 11: a passage of that area, taken 1.8 m
// wide) mounted at `height` m: the smoke detectors, the heat detectors into `second`. Kind 0 a
// fire-resistant structure, 1 any other; class 1, 2 (others take the third row of the kind).
int CountDetectorsByArea(int area, int& second, double height, int kind, int detectorClass);
// The wire [m] that links `detectors` detectors in a room of `area` m²; 0 without either.
int CalcDetectorWireLength(int area, int detectors);
// Distributed (air-tube) detector units for a storage room of `area` m² under a ceiling of
// `height` m, the tube length [m] into `tube`; groupValue is not read.
int CalcAirTubeUnits(int area, int& tube, double groupValue, double height, bool fireResistant);
