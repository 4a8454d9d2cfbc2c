#pragma once

class TFm1;

// The power-factor condensers of the substation grid tmsC512 (rows 13-15) for the three-phase
// transformers chosen and the power-factor control of tmsC511 row 13. They come with the
// transformer selection; until then the rows stay as they are.
void SelectCondensers(TFm1& fm1);
