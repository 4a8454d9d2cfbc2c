#pragma once

class TFm1;

// The material-master picker of a cell of the electrical device and lighting grids (Tag 51, 52,
// 952, 53 or 953): records the cell being worked on and opens the grid's picker on the equipment
// category of the cell. Not built yet: it says so (NotBuiltError).
void PickZaiForMOGrid51(TFm1& fm1, int tag, int col, int row);
