#pragma once

class TFm1;

// Work item 472, the ventilation ducts (換気ﾀﾞｸﾄ設備): spiral ducts with their insulation (the
// insulated metres travel as the " $" count of the duct's entry), volume and fire dampers, duct
// silencers, grilles and chamber boxes, from the fans of the HVAC equipment grids. The generate
// routine MakeUchi472 (HvacModules.h) regenerates the ventilation equipment (471) first.

// The apartment house's ducts from MOGrid41b (common rooms) and MOGrid41 (dwelling types).
bool CalcJuukoDuctQty(TFm1& fm1);
// The office's ducts from MOGrid42 (private areas) and MOGrid43 (common areas) per floor.
bool CalcFloorDuctQty(TFm1& fm1);
// The office rule of one fan pair: the fan's code, its duct size [mm], the block (0 private, 1-7
// the common-area blocks of MOGrid43), the floor's duct run [m], the section's serial, the duct
// material (0 steel, else stainless) and the fans.
void AddFloorDuctQty(TFm1& fm1, int code, int size, int block, int run, int afterSerial, int material,
                     int count);
// The two summary texts into columns 8 and 9 of its row of MOGrid40.
void SetUchi472Summary(TFm1& fm1, int summaryRow);
