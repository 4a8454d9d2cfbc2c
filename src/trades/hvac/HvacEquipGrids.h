#pragma once

class StringGrid;
class TFm1;

// The office per-floor air-conditioning grids MOGrid44/45 chosen afresh from the floor table and
// the ventilation grids.
void SelectFloorAcModels(TFm1& fm1);
// A press on an HVAC equipment cell (x, y in the grid): the master picker on the cell's family.
void PickJuukoKuchoEquip(TFm1& fm1, StringGrid& grid, int x, int y);
void PickFloorKuchoEquip(TFm1& fm1, StringGrid& grid, int x, int y);
