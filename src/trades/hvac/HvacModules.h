#pragma once

class TFm1;

// The generate routines of the air-conditioning and ventilation work items (4xx): each rebuilds its work
// item's breakdown lines in its breakdown frame and writes the amount and the two summary texts into its row
// of the trade's summary grid. The estimate dispatcher reaches each by its name.
void MakeUchi462(TFm1& fm1);
void MakeUchi463(TFm1& fm1);
void MakeUchi471(TFm1& fm1);
void MakeUchi472(TFm1& fm1);
void MakeUchi477(TFm1& fm1);
void MakeUchi481(TFm1& fm1);
void MakeUchi483(TFm1& fm1);
