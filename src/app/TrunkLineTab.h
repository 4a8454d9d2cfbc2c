#pragma once

#include <QColor>
#include <QString>

class TFm1;

// The handlers of the trunk-line tab "／幹線" of the electrical page: "再計算", "降下調整" and
// "初期値" (every feeder again, keeping the lengths the grid shows), "行複写" and "行削除" of the
// office's feeders, the target load per system and the drop adjustment, "1戸1系統"/"2戸1系統" and
// "基本式"/"簡易式", and the cell events of the trunk-line grid MOGrid55 (its drag and drop: TrunkDrag.h).

// Binds the handlers to the tab's controls; the main window calls it once as it sets its pages up.
void SetUpTrunkLineTab(TFm1& fm1);

void ShineBtn_kwClick(TFm1& fm1);
// The hidden button: only the primary feeders worked out again.
void ShineBtn3Click(TFm1& fm1);
// The bar beside the trunk-line grid moved: the grid's box keeps the grid's width.
void Splitter508Moved(TFm1& fm1);
void ShineBtn551Click(TFm1& fm1);
void ShineBtn552Click(TFm1& fm1);
void SpinEdit_kwChange(TFm1& fm1);
void SpinEdit_ritChange(TFm1& fm1);
void RadioKeitoClick(TFm1& fm1);
void RadioHohoClick(TFm1& fm1);
void MOGrid55SelectCell(TFm1& fm1, int col, int row);
void MOGrid55CellValidate(TFm1& fm1, int col, int row, const QString& value);
void MOGrid55GetCellColor(const TFm1& fm1, int col, int row, QColor& brush, QColor& fontColor);
bool MOGrid55IsFixedCell(const TFm1& fm1, int col, int row);
