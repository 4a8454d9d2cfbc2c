#pragma once

class QString;
class TFm1;

// After the areas are committed: the work items of the three summary grids with their default
// "Y"/"N", and the first choices of the input grids that are reset with them.
void SetDefaultWorkItems(TFm1& fm1);
// The chain that fills every trade page again from the committed floor table, in its fixed order.
void RecalcAfterMenseki(TFm1& fm1);

// One summary row of a work item (or of a trade heading: 300, 400, 500); visibility below 0 hides
// the row. Nothing for a number that has no summary row.
void WriteWorkItemRow(TFm1& fm1, int number, const QString& name, const QString& yn, int visibility);
// "Y" when the law requires the work item for this building, else "N".
QString RequiredYN(TFm1& fm1, int number);
// The default service-entrance length in m: the root of the site area times the use's factor.
int IntakeLengthDefault(int yotoKind, int siteArea);
