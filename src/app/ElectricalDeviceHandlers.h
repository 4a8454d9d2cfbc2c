#pragma once

#include <QString>

class StringGrid;
class TFm1;

// The main window's handlers of the electrical device and lighting grids that are not members of
// it: the apartment house's device grid MOGrid51, the transfer buttons of the lighting strips, the
// wiring-method choice of the lighting grid and the common-area grid's strip width.

// Binds the handlers below, and the picker press of MOGrid51MouseDown, to their grids.
void BindElectricalDeviceGrids(TFm1& fm1);

// A choice in row 1 or 3 of a dwelling type's column: the pair's counts and capacity follow, and the
// default service-entrance type is chosen again unless the user picked one by its picture.
void MOGrid51ComboChange(TFm1& fm1, int col, int row, int index);
// An edit of MOGrid51: the dwelling table and the fire-alarm quantities afresh; a capacity or night
// power edit recalculates the trunk lines; a device count of 0 or less clears the device.
void MOGrid51CellValidate(TFm1& fm1, int col, int row, const QString& value);
// The transfer buttons of MOGrid52_b and MOGrid53_b: the strip's fixture down the column; Alt +
// click puts the last transfer back.
void MOGrid52_bButtonClick(TFm1& fm1, int col);
void MOGrid53_bButtonClick(TFm1& fm1, int col);
// The wiring-method choice (column 56) of the lighting grid or of its strip.
void MOGrid52ComboObjectChange(TFm1& fm1, StringGrid& grid, int col, int row, int index);
