#pragma once

#include <QString>

class TFm1;

// Remote reading of the dwellings' water meters (585), apartment houses only: tmsC552 row 14 (0
// none, 1 cable wiring), the signal cabling up every stack of dwellings of the floor table.

// False, with nothing booked, when row 14 holds "なし".
bool CalcMeterReadingQuantities(TFm1& fm1);
void WriteMeterReadingSummary(TFm1& fm1, int row);
QString MeterReadingCaption(int index);
