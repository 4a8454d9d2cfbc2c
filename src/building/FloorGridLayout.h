#pragma once

#include <QString>
#include <QStringList>

class TFm1;
class StringGrid;

// The floor table MOGrid1 and its template row MOGrid1_b laid out for the building use: which
// quantity columns exist, their headers, widths, editors and colours, and the column globals
// (ggMen, ggKai, ... ggNo1) through which every routine finds them.
void BuildFloorGrid(TFm1& fm1);

// Column definers: each sets up one column of the grid of the Tag (20: the floor table) and the
// same column of its template grid. Variants by Tag serve the per-floor trade grids.
void SelectColumnColours(TFm1& fm1, int n);
void SetMenColumn(TFm1& fm1, int tag, int col);
void SetKaiColumn(TFm1& fm1, int col);
void SetTenColumn(TFm1& fm1, int tag, int flag, int col);
void SetKdsColumn(TFm1& fm1, int col);
void SetKdmColumn(TFm1& fm1, int col);
void SetGomColumn(TFm1& fm1, int tag, int col);
void SetProColumn(TFm1& fm1, int tag, int col);
void SetEntColumn(TFm1& fm1, int tag, int yotoKind, int col);
void SetJtnColumn(TFm1& fm1, int tag, int col);
void SetRokColumn(TFm1& fm1, int tag, int yotoKind, int col);
void SetEtcColumn(TFm1& fm1, int tag, int yotoKind, int col);
void SetToiletColumn(TFm1& fm1, int tag, int type, int col);
void SetMsoColumn(TFm1& fm1, int tag, int flag, int col);
void SetChuColumn(TFm1& fm1, int tag, int col);
void SetYknColumn(TFm1& fm1, int tag, int col);
void SetYkaColumn(TFm1& fm1, int tag, int col);
void SetObuColumn(TFm1& fm1, int tag, int col);
void SetMecColumn(TFm1& fm1, int tag, int yotoKind, int col);
void SetLabelColumn(TFm1& fm1, int tag, const QString& header, int col);
void SetRoomKindColumn(TFm1& fm1, int tag, int flag, const QString& header, int col);
void SetMirrorColumn(TFm1& fm1, int tag, int col);
void SetTailColumn(TFm1& fm1, int col);
void SetRayColumn(TFm1& fm1, int col);
void SetShiftButtonColumn(TFm1& fm1, int col);

// Appends count use slots (room type, count, area and, for offices, the mean short side) after
// column c; returns the last column set up.
int AddUseSlotColumns(TFm1& fm1, int tag, int yotoKind, int c, int count);
// Type 1 room type, 2 count, 3 area, 4 short side of slot 1..6.
void SetUseSlotColumn(TFm1& fm1, int type, int slot, int col);

// The dwelling columns "No1", "No2", ... of an apartment house.
int AddJuukoNoFirstColumns(TFm1& fm1, int firstCol);
int AddJuukoNoColumns(TFm1& fm1, int n);
void RenumberJuukoNoColumns(TFm1& fm1);

// The room-type names of the use at even indexes from 2 on, for the per-dwelling trade grids.
void BuildYotoMeiAry(TFm1& fm1, QStringList& ary, int tag, int count);
