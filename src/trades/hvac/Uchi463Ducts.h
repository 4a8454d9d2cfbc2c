#pragma once

struct OfficePipeRun;

// The ducts of an office's ducted indoor units (ceiling-concealed building-multi units) and
// outside-air processing units, gathered into the duct figures of the pipe table and written into
// block 463 after the sub-heading "( ﾀﾞｸﾄ･他 )".

// n units of code, perRoom units per room, Ar the room area (m²), S the short side of the room or
// shared area (m), K the floor has an outside-air unit (only then does one get its ducts).
void AddUnitDuctQty(OfficePipeRun& run, int code, int n, int perRoom, int Ar, long double S, bool K);
// Once per generation, after the last floor.
void FlushDucts(OfficePipeRun& run);
