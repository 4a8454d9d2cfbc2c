#pragma once

#include <QString>

class TFm1;

// Car-park control (583), apartment houses and offices: tmsC552 row 10 the number of car exits
// (0 none), row 11 the method (0 loop coil with warning light, 1 chain gate).

// False, with nothing booked, without a car exit.
bool CalcCarParkQuantities(TFm1& fm1);
void WriteCarParkSummary(TFm1& fm1, int row);
QString CarParkExitCaption(int index);
QString CarParkMethodCaption(int index);
