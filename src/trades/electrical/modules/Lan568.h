#pragma once

#include <QString>

class TFm1;

// Work item 568, the LAN and WAN wiring (WAN_LAN配線設備), from tmsC542: for an apartment house row
// 1 the work, row 2 the dwellings' outlet placement, row 3 the wiring form, row 4 the scope inside
// the dwellings; for other uses row 1 the work, rows 2 and 3 the floor and wall outlets entered
// (column 1) against the counts of the lighting table (columns 3 and 4). MakeUchi568
// (ElectricalModules.h) runs these.

// The quantities of an apartment house: the risers or fibre up every stack of dwellings, the UTP
// and outlets inside the dwellings; always true (without the work every quantity stays 0).
bool CalcLanDwelling(TFm1& fm1);
// The quantities of an office: the floor and wall outlets of every room group with their UTP runs
// and conduit, and the risers; false (nothing written) without the work.
bool CalcLanOffice(TFm1& fm1);
// Columns 8 and 9 of the work item's summary row.
void WriteLanSummary(TFm1& fm1, int row);

// The outlets a room of more than 120 m² takes for the drops and ceiling runs in place of its t
// floor outlets: Round(1.0494 × t^0.2395); 0 for none.
int LanLargeRoomOutlets(int t);

// The caption texts of the summary (index -> text; any other index gives an empty text).
QString LanPipeCaption(int index);
QString LanOutletCaption(int index);
QString LanWiringCaption(int index);
QString LanScopeCaption(int index);
