#pragma once

#include <QString>

class TFm1;

// Work item 481, the floor heating (床暖房設備) of an apartment house: per dwelling type the floor
// heating chosen for the living room, the kitchen and the bedrooms in MOGrid41 (rows 4-6) turned
// into panels or mats, controllers, hot-water outlets and room heaters, pair tubes and sleeves.
// The generate routine MakeUchi481 (HvacModules.h) writes it on the dwelling tab; the office and
// the elderly-care home get its fixed lines only.

// Books the apartment house's quantities into block 481. Always true.
bool CalcJuukoFloorHeatQty(TFm1& fm1);
// The lines of one heated room (model text, heated area [m²], pair-tube run [m]) of one dwelling
// type for its dwellings; place is the water heater's (1 entrance, 2 indoors, 3 outdoors). While
// check holds, a dwelling water heater that does not heat is told once and check is cleared.
void AddFloorHeatQty(TFm1& fm1, const QString& modelText, int area, int run, int dwellings, int place,
                     bool& check);
// The two summary texts into columns 8 and 9 of its row of MOGrid40 (apartment house only).
void SetUchi481Summary(TFm1& fm1, int summaryRow);
