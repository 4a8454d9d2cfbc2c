#pragma once

class TFm1;

// The first devices of the per-dwelling device grid MOGrid51, row by row in the order of the
// electrical defaults: the apartment house by dwelling type, the elderly-care home by room type.
// Each setter overwrites only the pairs its row names and leaves every other pair, user entries
// included, as it stands; the counts read the room counts and areas of the building variables.
void SetApartmentDeviceDefaults(TFm1& fm1);
void SetElderlyDeviceDefaults(TFm1& fm1);

// Apartment house: service capacity (row 1), wiring method (row 2), night-time power (row 3), and
// the lighting (rows 4 to 16), switches (18 to 30) and outlets (32 to 44) of the rooms.
void SetJuukoCapacityDefaults(TFm1& fm1);
void SetJuukoWiringDefaults(TFm1& fm1);
void SetJuukoNightPowerDefaults(TFm1& fm1);
void SetJuukoLightingDefaults(TFm1& fm1, int row);
void SetJuukoSwitchDefaults(TFm1& fm1, int row);
void SetJuukoOutletDefaults(TFm1& fm1, int row);

// Elderly-care home: distribution board (row 1), wiring method (row 2), light fixtures and
// emergency lights (rows 3 to 6), light switches (row 7), outlets (rows 9 to 11) and the
// weak-current devices and fire detectors (rows 12 to 19).
void SetCareBoardDefaults(TFm1& fm1);
void SetCareWiringDefaults(TFm1& fm1);
void SetCareFixtureDefaults(TFm1& fm1, int row);
void SetCareSwitchDefaults(TFm1& fm1, int row);
void SetCareOutletDefaults(TFm1& fm1, int row);
void SetCareSignalDefaults(TFm1& fm1, int row);
