#pragma once

class StringGrid;
class TFm1;

// A choice in the automatic-control specification grid tmsC461 (its index already written into
// columns 2 and 4): switches the automatic-control work item.
void ChangeKuchoCtrlSpec(TFm1& fm1, StringGrid& grid, int row, int index);
