#pragma once

#include <QString>

#include <array>

class TFm1;

// Work item 547, the lighting fixtures (照明器具設備工事): the fixtures chosen on the lighting tabs,
// their supports, the emergency lights, exit and guide signs of the rooms, corridors and stairs, and
// the outdoor lights. MakeUchi547 (ElectricalModules.h) runs these; the wiring work item 541 runs
// the quantity routines too, for the fixtures its circuits count.

// The fixtures of an apartment house: each dwelling type's fixtures of MOGrid51 times its dwellings,
// the common areas' of MOGrid53, the emergency lights of the common rooms. Always true.
bool CalcShomApartment(TFm1& fm1);
// The fixtures of an office: the room groups' fixtures of MOGrid52 with their emergency lights and
// exit and guide signs, the common areas' of MOGrid53, and the stair signs and brackets of the
// floor table. Always true.
bool CalcShomOffice(TFm1& fm1);
// Columns 8 and 9 of the work item's summary row, read back from the breakdown it wrote.
void WriteShomSummary(TFm1& fm1, int row);

// One group of the office summary: its caption and six counters.
struct TShowMeiRec {
    QString caption;
    std::array<int, 6> counts{};
};
// The private (専) and common (共) tallies of the office summary, records 1 .. 20.
struct ShowMeiTables {
    std::array<TShowMeiRec, 21> priv;
    std::array<TShowMeiRec, 21> common;
};
// Clears both tables and gives their records the captions again.
void ClearShowMeiTables(ShowMeiTables& tables);
