#pragma once

class TDM1;

// The short forms of the lumen method that the defaults of the dwelling and common-area lighting
// use: fixtures for an area at a design illuminance, maintenance factor 0.75. An area × lux beyond
// 32 bits raises RangeError.
// Utilisation 0.6, lamps of the given lumens.
int LumenFixtureCount(int area, int lux, int lumens);
// The lamp flux is the number in the remarks of the fixture's electrical master record (645 lm when
// it is below 500); utilisation 0.5 for the low-utilisation rooms, else 0.66.
int LumenFixtureCountByCode(TDM1& dm1, int code, int area, int lux, bool lowUtilisation);
