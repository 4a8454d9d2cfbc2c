#pragma once

#include <QString>

#include <vector>

class StringGrid;
class TFm1;

// Work item 462, the air-conditioning equipment (空調機器設備工事): the indoor and outdoor units
// that the HVAC page holds in its equipment grids, counted into block 462 of the catalogue. An
// apartment house counts its dwellings' and common rooms' units into the block's fixed entries; an
// office fills the block's free entries floor by floor with a comment line per floor, the units,
// their accessory lines and the branch selectors of heat-recovery systems. The generate routine
// MakeUchi462 (HvacModules.h) writes the lines into FrameMu401, or into FrameMu404 and FrameMu405.

// What one generation of the work item carries from its quantity routine to its writer: the texts
// of the comment lines in the order their entries were made, and whether the office's equipment
// needed more entries than the block holds (what did not fit is not booked, and the user is told).
struct Uchi462Run {
    std::vector<QString> commentTexts;
    bool overflow = false;
};

// The free entries of the block that an office run fills, the heading's serial + 1 onwards: every
// run blanks these first, so that nothing of an earlier run stays behind.
inline constexpr int kUchi462FreeEntries = 500;

// The run on one breakdown grid: the old lines removed, the quantities of the building use, the
// lines written and the total and summary texts posted into row 3 of MOGrid40.
void WriteUchi462(TFm1& fm1, StringGrid& grid, Uchi462Run& run);

// Apartment house: the units of MOGrid41 (per dwelling, times the dwellings of the type) after
// sub-heading 10926 and of MOGrid41b's entrance hall, lift halls, corridors and other rooms after
// 10927. Always true.
bool CalcJuukoAcQty(TFm1& fm1);
// count × multiplier units of the model in the text (its code in the first characters) after the
// sub-heading's serial; a two-way cassette (24331-24367) also marks its accessory entry -1, so that
// it is written with quantity 0.
void AddJuukoAcQty(TFm1& fm1, const QString& modelText, int count, int afterSerial, int multiplier);

// Office: per floor row of MOGrid44 a comment line, the outdoor units of the row's kW and system,
// the indoor units of MOGrid44 and MOGrid45 with their accessory lines, and after a heat-recovery
// row its branch selectors; over two multi and package units the touch-panel central controller.
// Always true.
bool CalcFloorAcQty(TFm1& fm1, Uchi462Run& run);

// The two summary texts into columns 8 and 9 of the summary row.
void SetUchi462Summary(TFm1& fm1, int summaryRow);

// The number the leading digits of a text form after blanks in front; 0 when it starts with none.
// A number past the Integer range is an overflow (RangeError).
int Uchi462Val(const QString& text);
