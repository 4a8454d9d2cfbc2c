#pragma once

#include <QString>

class TFm1;

// What the apartment-house piping keeps while it walks the air-conditioner grids: the building's
// sides (whole metres), the storey height of the lowest floor above ground, the sub-heading of
// block 463 the pipes are booked after, the current model and the pipe codes it uses (0: none).
struct JuukoPipeState {
    int shortSide = 0;
    int longSide = 0;
    long double storeyHeight = 0;
    int afterSerial = 0;
    QString model;
    int pairCode = 0;
    int liquid1 = 0, gas1 = 0;
    int liquid2 = 0, gas2 = 0;
};

// The refrigerant pair, liquid and gas pipes, covers and drains of an apartment house from the
// air conditioners of the common rooms (MOGrid41b), of the dwelling and other room types
// (MOGrid41) and the pre-installed piping row of MOGrid41, into block 463; always true.
bool CalcJuukoPipeQty(TFm1& fm1);

// Books the pipes of count × multiplier units of the state's model: pairLen and drainLen are the
// run of one unit's pair pipe and drain. The codes of the state that the model does not set keep
// what they held.
void AddJuukoUnitPipes(TFm1& fm1, JuukoPipeState& state, int count, int pairLen, int drainLen,
                       int multiplier);
