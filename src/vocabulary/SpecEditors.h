#pragma once

#include "platform/StringGrid.h"

// The in-place editors of the specification cells: which editor opens on a cell and which choices
// it lists.
// The editor of a cell of a specification grid, chosen by the grid's Tag and the row.
void FillSpecComboEditor(StringGrid& grid, int col, int row, TEditorType& kind);
// The editor of a device cell of the per-dwelling electrical grid, by the row's device kind.
void FillDeviceComboEditor(StringGrid& grid, int col, int rowKind, TEditorType& kind);
