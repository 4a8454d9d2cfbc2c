/*
 * Hands the grid to the mechanical or electrical caption routine, judging by its Tag alone.
 */
#include "building/SpecRowCaptions.h"

#include "platform/StringGrid.h"

void SetSpecRowCaptions(TFm1& fm1, StringGrid& grid) {
    const int tag = grid.Tag();
    // Tag 381 lies outside both branches, so such a grid stays untouched.
    if ((tag >= 345 && tag <= 372) || tag == 461 || tag == 471)
        SetMechanicalRowCaptions(fm1, grid);
    else if (tag == 54 || (tag >= 511 && tag <= 571))
        SetElectricalRowCaptions(fm1, grid);
}
