#pragma once

class TDM1;

// The room index K = A / (H' × (X + Y)) taken to its step of the utilisation tables: 0.6, 0.8,
// 1.0, 1.3, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 7.0 or 10.
double StepRoomIndex(double k);
// The utilisation factor of a fixture at room index k; m and f receive its maintenance factor and
// lamp flux. A fixture without data gives 0 for all three.
double GetFixtureData(int code, double& m, int& f, double k);

// The short forms of the lumen method that the defaults of the dwelling and common-area lighting
// use: fixtures for an area at a design illuminance, maintenance factor 0.75. An area × lux beyond
// 32 bits raises RangeError.
// Utilisation 0.6, lamps of the given lumens.
int LumenFixtureCount(int area, int lux, int lumens);
// The lamp flux is the number in the remarks of the fixture's electrical master record (645 lm when
// it is below 500); utilisation 0.5 for the low-utilisation rooms, else 0.66.
int LumenFixtureCountByCode(TDM1& dm1, int code, int area, int lux, bool lowUtilisation);
