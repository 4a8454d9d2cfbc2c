#pragma once

class StringGrid;
class TFm1;

// The hint of the specification row under the pointer (column 3 of the row) into the status bar;
// outside the rows the bar is emptied.
void ShowTmsC346Hint(TFm1& fm1, StringGrid& grid, int x, int y);
