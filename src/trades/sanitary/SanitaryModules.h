#pragma once

class TFm1;

// The generate routines of the sanitary, water, gas and fire-protection work items (3xx): each rebuilds its
// work item's breakdown lines in its breakdown frame and writes the amount and the two summary texts into its
// row of the trade's summary grid. The estimate dispatcher reaches each by its name.
void MakeUchi321(TFm1& fm1);
void MakeUchi322(TFm1& fm1);
void MakeUchi325(TFm1& fm1);
void MakeUchi327(TFm1& fm1);
void MakeUchi331(TFm1& fm1);
void MakeUchi332(TFm1& fm1);
void MakeUchi335(TFm1& fm1);
void MakeUchi340(TFm1& fm1);
void MakeUchi341(TFm1& fm1);
void MakeUchi342(TFm1& fm1);
void MakeUchi343(TFm1& fm1);
void MakeUchi346(TFm1& fm1);
void MakeUchi349(TFm1& fm1);
void MakeUchi354(TFm1& fm1);
