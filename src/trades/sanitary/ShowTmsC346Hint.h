#pragma once

class StringGrid;
class TFm1;

// The hint of the specification row under the pointer, into the status bar. The rows' hint lists
// belong to the sanitary page, which is not built yet: for now the status bar is left as it is.
void ShowTmsC346Hint(TFm1& fm1, StringGrid& grid, int x, int y);
