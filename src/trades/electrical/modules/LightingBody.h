#pragma once

#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"

#include <vector>

class TFm1;

// The lighting work items 541 (wiring) and 547 (fixtures) share their breakdown frames and count
// into each other's catalogue blocks: each runs its body on the private-area frame (501 for an
// apartment house, 502 for the other uses), then on the common-area frame 503, the two frames
// showing the same breakdown. The other lighting work item's block is put back as it stood after
// each quantity step, so that its quantities (and the floor names of its panel entries) keep
// matching the lines it last wrote.
void GenerateLightingModule(TFm1& fm1, const TradeModule& item, int siblingModule, int siblingTitleCode);

// Columns 8 and 9 of a lighting work item's summary row, from the texts of the lines a lighting
// frame shows (its display filter set to the work item again): apartmentFrame for an apartment
// house, 502 for the other uses.
using LightingTexts = void (*)(TFm1& fm1, const std::vector<BreakdownRow>& lines, bool apartment,
                               QString& col8, QString& col9);
void WriteLightingSummary(TFm1& fm1, int row, int module, int apartmentFrame, LightingTexts texts);
