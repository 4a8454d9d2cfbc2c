#pragma once

class StringGrid;
class TFm1;

// Work item 463, the air-conditioning piping and ducts (空調配管･ﾀﾞｸﾄ工事). Its generate routine
// MakeUchi463 (HvacModules.h) writes the apartment house into FrameMu401 and every other use into
// FrameMu404 and then FrameMu405, each through the writer below.

// One breakdown grid: work item 462 generated first (the office piping reads its controllers), the
// block's quantities and insulated-length counts cleared, the quantities of the building use, the
// lines with the insulated lengths in their remarks, the total and the summary texts.
void WriteUchi463(TFm1& fm1, StringGrid& grid);
