#pragma once

#include <QString>

class TFm1;

// Closed-circuit television (565), from tmsC552 rows 1-8: row 1 the scope (0 none, 1 conduit and
// wiring only, 2 with the equipment), rows 2-5 the indoor, outdoor and PTZ cameras and the poles,
// row 6 the monitors, row 7 the recorder, row 8 the camera area.

// False, with nothing booked, when row 1 holds "none".
bool CalcItvQuantities(TFm1& fm1);
void WriteItvSummary(TFm1& fm1, int row);
QString ItvMonitorCaption(int index);
QString ItvRecorderCaption(int index);
