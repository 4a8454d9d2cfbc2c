#pragma once

#include <QString>

class TFm1;

// Access control and electric locks (591), from tmsC571: row 1 the system (0 none, 1 access
// management, 2 electric-lock management), row 2 the controlled doors, rows 3-5 the card readers
// (private, common, outdoor), row 6 the management PCs.

// False, with nothing booked, without a system.
bool CalcAccessQuantities(TFm1& fm1);
void WriteAccessSummary(TFm1& fm1, int row);
QString AccessKindCaption(int index);
// The IC cards of the access management by the total floor area: at least 100.
int AccessCardCount(int totalArea);
