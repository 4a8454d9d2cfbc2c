#pragma once

#include <QString>

class StringGrid;
class TFm1;

// The office per-floor air-conditioning grids MOGrid44/45 chosen afresh from the floor table and
// the ventilation grids: loads, indoor units and the outdoor units of every floor. A floor that is
// still the same keeps what only the user chooses there (the second models, the outside-air
// units, the system, salt resistance and place of its outdoor units).
void SelectFloorAcModels(TFm1& fm1);
// A press on an HVAC equipment cell (x, y in the grid): the master picker on the cell's family.
// MOGrid41/41b of an apartment house also put a default air conditioner into an empty cell and
// remove a model left without a count as the user moves on.
void PickJuukoKuchoEquip(TFm1& fm1, StringGrid& grid, int x, int y);
void PickFloorKuchoEquip(TFm1& fm1, StringGrid& grid, int x, int y);
// The picker of the grid of the Tag set to a family (one code range, or two; from2 = 0: one) with
// its title, for the cell noted in gCol/gRow. The apartment form puts the default model of mode
// into an empty air-conditioner cell of rows 1 and 2 first.
void FilterJuukoEquip(TFm1& fm1, int tag, const QString& title, int from, int to, int from2, int to2,
                      int mode);
// The model columns of the office grids (42-45) and their strips (942-945) that a press opens the
// picker on.
bool IsFloorModelColumn(int tag, int col);
void FilterFloorEquip(TFm1& fm1, int tag, const QString& title, int from, int to, int from2, int to2);
