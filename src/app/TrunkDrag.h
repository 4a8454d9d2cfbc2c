#pragma once

#include "platform/StringGrid.h"

#include <memory>

class TFm1;

// Drag and drop on the trunk-line grid MOGrid55 and on the apartment floor table MOGrid1: a riser
// mark (the load or count of a floor) moves to another floor of the same feeder system, or is
// copied with Ctrl; dropped on its own cell it is stepped with Shift or Alt; a dwelling column of
// the floor table moves to another dwelling column. The feeders are worked out again when the drag
// ends over a cell of the grid.

// Binds the drag events of both grids; the main window calls it once as it sets its pages up.
void SetUpGridDrag(TFm1& fm1);

// The drag part of the pointer's moves over the grid: whether the cell under it may be dragged,
// which switches the grid's drag mode.
void GridDragMouseMove(TFm1& fm1, StringGrid& grid, int x, int y);
void MOGrid55StartDrag(TFm1& fm1, StringGrid& grid, int x, int y,
                       std::unique_ptr<DragControlObject>& dragObject);
void MOGrid55DragOver(TFm1& fm1, StringGrid& grid, DragControlObject& source, int x, int y, bool& accept);
void MOGrid55DragDrop(TFm1& fm1, StringGrid& grid, int x, int y, StringGrid::ShiftState shift);
void MOGrid55EndDrag(TFm1& fm1, StringGrid& grid, StringGrid* target, int x, int y);
