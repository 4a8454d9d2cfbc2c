#pragma once

#include <QList>

// The columns of an equipment input grid (by Tag) that hold the text of a model or fixture picked
// from a material master ("NNNNN name"), which the window shows whole, for the building use
// (yotoKind) whose layout the grid has; none for any other grid or use. The sanitary grids
// (31, 33, 36), the air-conditioning grids (41, 412, 42-45) and the electrical grids (51-53);
// the strips under them follow their grid's columns.
QList<int> EquipmentModelColumns(int tag, int yotoKind);
