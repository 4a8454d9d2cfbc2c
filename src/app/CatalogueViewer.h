#pragma once

class TFm1;

// The hidden catalogue page of the debug mode: shows the whole catalogue of the building use.
void ShowDListPage(TFm1& fm1);
