#pragma once

class TFm1;

// The lighting and outlet loads of an office floor (a row of MOGrid1) from its use slots and the
// rest of its area, the branch circuits they need, and the floor's lighting panels (at most 90
// circuits each): circuit counts come back per panel, with the remote-control relays and their
// transformers. Returns the panel count; 0, with every output 0, for a floor without load.
int CalcFloorLoads(TFm1& fm1, int state, int row, int& totalLoad, int& transformers, int& relays,
                   int& circuits, int& outletRest, int& outletSlots, int& lightingRest, int& lightingSlots);
