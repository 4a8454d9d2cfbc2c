#pragma once

#include "platform/StringGrid.h"

class TFm1;

// The in-place editors of the specification cells: which editor opens on a cell and which choices
// it lists. kind comes in as the plain editor.
// A cell of a specification grid (and of the air-conditioning floor grids), by the grid's Tag,
// the row and for a few grids the column.
void FillSpecComboEditor(TFm1& fm1, StringGrid& grid, int col, int row, TEditorType& kind);
// A device cell of the per-dwelling electrical grid, by the row's device kind.
void FillDeviceComboEditor(TFm1& fm1, StringGrid& grid, int col, int rowKind, TEditorType& kind);
