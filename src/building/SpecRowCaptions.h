#pragma once

class StringGrid;
class TFm1;

// Gives a specification grid its rows for the building use, by its Tag: row count, captions,
// separators, hidden rows, locked cells and (electrical grids) first defaults. Other Tags: nothing.
void SetSpecRowCaptions(TFm1& fm1, StringGrid& grid);
// The branches of the sanitary and air-conditioning grids (Tags 345..372, 461, 471) and of the
// electrical grids (Tags 54, 511..571).
void SetMechanicalRowCaptions(TFm1& fm1, StringGrid& grid);
void SetElectricalRowCaptions(TFm1& fm1, StringGrid& grid);
// The captions of rows 7 and 8 of the service-entrance grid, naming the electrical room's distance.
void SetHikiRowCaptions(TFm1& fm1, StringGrid& grid);
