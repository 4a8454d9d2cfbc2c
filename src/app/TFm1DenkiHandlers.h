#pragma once

#include <QString>

class StringGrid;
class TFm1;

// The electrical page's handlers of its specification grids, load lists and fire-alarm list: a
// choice writes its index into column 2 of the row before the page's worker runs; a closed cell
// editor hands the new text to the worker that keeps the dependent cells and work items in step.
void BindDenkiGridHandlers(TFm1& fm1);

// tmsC511 .. tmsC581: the choice's index, then the specification change.
void tmsC511ComboObjectChange(TFm1& fm1, StringGrid& grid, int col, int row, int index,
                              const QString& selection);
void tmsC511CellValidate(TFm1& fm1, StringGrid& grid, int col, int row, const QString& value);
// MOGrid54 and MOGridGE.
void MOGrid54CellValidate(TFm1& fm1, StringGrid& grid, int col, int row, const QString& value);
void MOGridKahoComboObjectChange(TFm1& fm1, int col, int row);
void MOGridKahoCellValidate(TFm1& fm1, int col, int row, const QString& value);
// tmsC521 and tmsC522: the choice's index, then the generator's size again.
void tmsC521ComboObjectChange(TFm1& fm1, StringGrid& grid, int col, int row, int index);
// The count of tmsC522 row 1 (typed, or stepped by its spin button).
void tmsC522SpinClick(TFm1& fm1, int row, int value);
void tmsC522CellValidate(TFm1& fm1, int row, const QString& value);
// The speakers' wattage of RdGrop_watt in the captions of tmsC555, and the amplifier again.
void RdGrop_wattClick(TFm1& fm1);
