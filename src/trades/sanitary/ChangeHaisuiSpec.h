#pragma once

class StringGrid;
class TFm1;

// A choice in the drainage grids (tmsC351, tmsC352) or the disposer grid (tmsC381): the index and
// its text into the row; in tmsC351 the stack rows of the drainage method, the disposer work item
// with the stack counts it needs, and the drainage pumps' counts in the power-load list.
void ChangeHaisuiSpec(TFm1& fm1, StringGrid& grid, int index, int row);
