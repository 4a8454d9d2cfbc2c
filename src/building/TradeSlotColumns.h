#pragma once

#include <QString>
#include <QtGlobal>

#include <initializer_list>

class TFm1;
class StringGrid;

// The column groups that the per-floor trade grids (air conditioning and ventilation 42 to 45,
// lighting 52 and 53) repeat per use slot of the floor table: a read-only mirror of the slot and
// its equipment columns. Each appends after column c and returns the last column it set up.

// Use slots 1 to 6: mirror (use, rooms, area) and equipment columns of each.
int AddTradeUseSlotColumns(TFm1& fm1, int tag, int yotoKind, int c);
// The equipment columns of slot s (mode 0) or of the common part (mode 1): a rate column (not on
// the common lighting grid), a model and its count, and on the private-area grids a second model
// "B" with its count.
int AddSlotTradeColumns(TFm1& fm1, int tag, int yotoKind, int mode, int s, int c);
// The area columns of the floor table that the common-area grids repeat per floor.
enum class CommonArea {
    Pilotis,
    Parking,
    Entrance,
    Corridor,
    Other,
    ToiletsAndOthers,
    ToiletGroups,
    MultiPurposeToilets,
    Kitchenettes
};
// Each area's mirror column followed by the equipment columns of slot 1, 2, ... in order (mode 0).
int AddCommonAreaGroups(TFm1& fm1, int tag, int yotoKind, int c, std::initializer_list<CommonArea> areas);
// The five outdoor-unit columns of the private air-conditioning grid (Tag 44); other Tags get none.
int AddAcOutdoorColumns(TFm1& fm1, int tag, int yotoKind, int c);
// An equipment column with the header and its count; no template column is touched.
int SetEquipPairColumns(TFm1& fm1, int tag, const QString& header, int c);
// Records the column of a slot's model: slots 1..6 of Tags 42, 44 and 52 in ggYtArAs, slots 1..7
// of Tags 43 and 45 in ggYtArAp; other Tags and slots record nothing.
void SetTradeSlotColumn(TFm1& fm1, int tag, int slot, int col);

// Shared steps of the per-floor trade grids' layouts: the grid and its template row get the
// initial column count, the template row is emptied and column 0 becomes 40 wide.
void StartFloorTradeGrid(StringGrid& grid, StringGrid& tpl, int colCount);
// The grid gets lastCol + 1 columns and fixedCols fixed columns, its current cell (currentCol,
// row 1) and the focus when it can take it; the template follows its column count and fixed
// columns; the headers get their line breaks.
void FinishFloorTradeGrid(StringGrid& grid, StringGrid& tpl, int lastCol, int fixedCols, int currentCol);

// A template strip whose column 0 holds the button "ｺﾋﾟ↑" that copies the whole template row:
// colCount columns, the template row under a fixed row 2 pixels high, no fixed columns, Tag
// tag, column 0 40 wide, editable and in col0Color.
void StartCopyStrip(StringGrid& strip, int colCount, int rowHeight, int tag, quint32 col0Color);
