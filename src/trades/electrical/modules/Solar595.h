#pragma once

class TFm1;

// Photovoltaic generation (595), from tmsC522 rows 1-6: the array's kW (row 1), its place (row 2),
// the frame (row 3), the measuring and display devices (row 4), the power conditioner's phases (row
// 5) and the battery's kWh (row 6).

// False, with nothing booked, below 1 kW.
bool CalcSolarQuantities(TFm1& fm1);
void WriteSolarSummary(TFm1& fm1, int row);

// The feeder from the array to the receiving equipment by its phase code (1 single-phase three-wire,
// 3 three-phase), power and run: its cable code, with the earth wire, the conduit and the SUS pull
// box; all 0 for a power of 0 or less.
struct SolarFeeder {
    int cable = 0;
    int earthWire = 0;
    int conduit = 0;
    int pullBox = 0;
};
SolarFeeder SelectSolarFeeder(const TFm1& fm1, int phase, int kw, int run);
