#pragma once

#include "platform/StringGrid.h"

// The in-place editors of the specification cells: which editor opens on a cell and which choices
// it lists.
// The editor of a cell of a specification grid, chosen by the grid's Tag and the row.
void FillSpecComboEditor(StringGrid& grid, int col, int row, TEditorType& kind);
// The editor of a device cell of the per-dwelling electrical grid, by the row's device kind.
void FillDeviceComboEditor(StringGrid& grid, int col, int rowKind, TEditorType& kind);
// The captions of rows 7 and 8 of the service-entrance grid, naming the electrical room's distance.
void SetHikiRowCaptions(StringGrid& grid);
