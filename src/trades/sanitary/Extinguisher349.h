#pragma once

class TFm1;

// Work item 349, the extinguishers and mobile powder units: the extinguishers of each floor
// (MOGridBou column 7), each with the stand or box of the type chosen in tmsC371 row 15, the mobile
// units of row 16 and the application fee. The generate routine MakeUchi349 (SanitaryModules.h)
// writes lines for the apartment house, the office and the elderly-care home.

// Books the work item's quantities. Always true.
bool CalcExtinguisherQuantities(TFm1& fm1);
// The two summary texts of 349 into columns 8 and 9 of its row of MOGrid30.
void WriteExtinguisherSummary(TFm1& fm1, int summaryRow);
