#pragma once

class TFm1;

// The electrical pages' first values for the committed areas: the specification grids re-captioned
// with their defaults, the load lists, the per-dwelling devices, the common-area lighting and the
// storey columns of the trunk lines, by building use.
void SetDenkiDefaults(TFm1& fm1);

// The building's measures that the electrical defaults work from, read from the outline and the
// floor table: long and short side [m], storeys in all and below ground, height H = eave + 3 [m]
// and the floor area [m²] of the storey under the roof's (the one below the top storey, two below
// from 24 m up).
struct DenkiDims {
    int L = 0;
    int S = 0;
    int T = 0;
    int B = 0;
    int H = 0;
    int Atop = 0;
};
DenkiDims ReadDenkiDims(TFm1& fm1);
// A count or length rounded up from a measure worked with decimal factors (1.2, 3.6, 0.7): the
// binary form of the factor must not lift an exact result to the next whole number.
int CeilMeasure(long double value);

// Lightning protection of tmsC565 by the building's height: method, air terminals and their
// support masts, ridge conductor, down conductors and earth electrodes.
void SetLightningProtectionDefaults(TFm1& fm1, const DenkiDims& d);
// Rescue lighting and aviation obstruction lights of tmsC566 by the building's height.
void SetRescueAviationLightDefaults(TFm1& fm1, const DenkiDims& d);
// The obstruction lights of a building of 150 m and more: one level every 52.5 m above 149 m, two
// lights a level (four from a long side of 45 m), the levels taking turns between 32 cd (c32) and
// 100 cd (c100). Always true.
bool SplitObstructionLights(int H, int L, int& c32, int& c100);
