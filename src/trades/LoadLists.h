#pragma once

class QString;
class StringGrid;
class TFm1;

// The electrical page's load lists as the mechanical trades feed them: the power-equipment list
// MOGrid54 (a row per item: name, kW of one unit, units, kW × units; a totals row) and the
// emergency-generator list MOGridGE. The sanitary pumps own rows of both.

// Writes one row of MOGrid54: name, the unit's kW ("%3.1f", or every decimal where one decimal
// would change it), the units and kW × units ("%4.1f").
void SetPowerListRow(TFm1& fm1, int row, int count, const QString& name, double kw);
// The same for a row of MOGridGE, with kW and kW × units in the shortest float text.
void SetGeneratorListRow(TFm1& fm1, int row, int count, const QString& name, double kw);
// Recomputes kW × units of every body row of a load list and its totals row; the column-3 sum.
double SumLoadList(TFm1& fm1, StringGrid& grid);
// Recomputes the generator list's kW × units, its colours and its totals row; the total in kW.
double CalcGeneratorLoad(TFm1& fm1);
// Fire-alarm panels that the hydrant boxes need beyond the alarm's own, over all floors.
int CountExtraKahoPanels(TFm1& fm1, int flag);
