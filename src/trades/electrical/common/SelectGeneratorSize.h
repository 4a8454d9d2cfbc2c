#pragma once

class TFm1;

// Chooses the emergency generator's capacity class (tmsC521 row 1) from the generator load list
// MOGridGE and the generator kind of tmsC521 row 2: the output needed is the total load with the
// largest single load counted 3.5 times for its start. A need beyond the largest class gets that
// class and a note in the status bar. Returns the total load [kW] it used.
double SelectGeneratorSize(TFm1& fm1);
// The class 0..13 for a needed output [kW] and the kind (0 general, else long-run); -1 when no
// class covers it.
int GeneratorClassFor(long long requiredKw, int kind);
