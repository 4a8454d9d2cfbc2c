#pragma once

class StringGrid;
class TFm1;

// A press at (x, y) on a fixture grid of the sanitary page (MOGrid31, MOGrid33/33_b,
// MOGrid36/36_b): notes the pressed cell as the picker's target, filters the mechanical master to
// the fixture kind of the cell and shows the grid's picker; a press on a cell without fixture
// models closes the picker. In the dwelling-fixture grid a model left without a count is removed
// as the user moves on.
void PickJuukoKigu(TFm1& fm1, StringGrid& grid, int x, int y);
