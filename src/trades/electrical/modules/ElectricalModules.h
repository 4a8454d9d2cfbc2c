#pragma once

class TFm1;

// The generate routines of the electrical and weak-current work items (5xx): each rebuilds its work item's
// breakdown lines in its breakdown frame and writes the amount and the two summary texts into its
// row of the trade's summary grid. The estimate dispatcher reaches each by its name.
void MakeUchi521(TFm1& fm1);
void MakeUchi522(TFm1& fm1);
void MakeUchi523(TFm1& fm1);
void MakeUchi531(TFm1& fm1);
void MakeUchi532(TFm1& fm1);
void MakeUchi541(TFm1& fm1);
void MakeUchi547(TFm1& fm1);
void MakeUchi551(TFm1& fm1);
void MakeUchi555(TFm1& fm1);
void MakeUchi558(TFm1& fm1);
void MakeUchi561(TFm1& fm1);
void MakeUchi562(TFm1& fm1);
void MakeUchi565(TFm1& fm1);
void MakeUchi568(TFm1& fm1);
void MakeUchi571(TFm1& fm1);
void MakeUchi581(TFm1& fm1);
void MakeUchi583(TFm1& fm1);
void MakeUchi585(TFm1& fm1);
void MakeUchi591(TFm1& fm1);
void MakeUchi593(TFm1& fm1);
void MakeUchi594(TFm1& fm1);
void MakeUchi595(TFm1& fm1);
void MakeUchi596(TFm1& fm1);
