/*
 * Connects the trunk-line tab's controls to free functions that work on the main form's fields and
 * its grid MOGrid55. The spin edits only store their values, while the recalculation buttons and
 * the two radio groups start the calculations. What a row or a cell edit leads to depends on
 * GetYotoKind of the data module. Selecting a row also sets the Tag of SpinEdit_kw, which decides
 * where the next change of that control is stored.
 */
#include "app/TrunkLineTab.h"

#include "app/TFm1.h"
#include "app/TrunkDrag.h"

#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/ApartmentTrunkLines.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/TrunkGrid.h"
#include "trades/electrical/common/TrunkRecalc.h"
#include "trades/electrical/common/UpdateTrunkLineRow.h"

#include <vector>

namespace {

// The caption of a copied feeder: a caption of 4 to 10 bytes ending in a letter a .. y takes the
// next letter, any other gets "a" appended.
QString CopiedCaption(const QString& caption) {
    // The limits count bytes, not characters. "L1-1" becomes "L1-1a" and that becomes "L1-1b",
    // while "L1-1z" becomes "L1-1za". The length test also keeps back() away from an empty
    // caption.
    const int length = bytetext::Length(caption);
    if (length >= 4 && length <= 10) {
        const QChar last = caption.back();
        if (last >= QLatin1Char('a') && last <= QLatin1Char('y'))
            return caption.left(caption.length() - 1) + QChar(last.unicode() + 1);
    }
    return caption + QStringLiteral("a");
}

} // namespace

void SetUpTrunkLineTab(TFm1& fm1) {
    // The callbacks keep this pointer, so the form must live as long as they can run.
    TFm1* f = &fm1;
    for (TShineBtn* b : {&fm1.ShineBtn_kw, &fm1.ShineBtn11, &fm1.ShineBtn553})
        b->OnClick = [f] { ShineBtn_kwClick(*f); };
    fm1.ShineBtn3.SetVisible(false);
    fm1.ShineBtn3.SetHint(QStringLiteral(" 現在幹線グリッドの条件で､ 1次側引込幹線のみ再計算をします｡"));
    fm1.ShineBtn3.OnClick = [f] { ShineBtn3Click(*f); };
    fm1.Splitter508.OnMoved = [f] { Splitter508Moved(*f); };
    fm1.ShineBtn551.OnClick = [f] { ShineBtn551Click(*f); };
    fm1.ShineBtn552.OnClick = [f] { ShineBtn552Click(*f); };
    fm1.SpinEdit_kw.SetHint(QStringLiteral(" １系統当たりの最大負荷容量[kw] を目標設定します｡  "));
    fm1.SpinEdit_kw.OnChange = [f] { SpinEdit_kwChange(*f); };
    fm1.SpinEdit_rit.OnChange = [f] { SpinEdit_ritChange(*f); };
    fm1.RadioKeito.OnClick = [f] { RadioKeitoClick(*f); };
    fm1.RadioHoho.OnClick = [f] { RadioHohoClick(*f); };
    StringGrid& g = fm1.MOGrid55;
    g.OnSelectCell = [f](int col, int row, bool&) { MOGrid55SelectCell(*f, col, row); };
    g.OnCellValidate = [f](int col, int row, QString& value, bool&) {
        MOGrid55CellValidate(*f, col, row, value);
    };
    g.OnGetCellColor = [f](int col, int row, QColor& brush, QColor& fontColor, StringGrid::FontStyles&) {
        MOGrid55GetCellColor(*f, col, row, brush, fontColor);
    };
    // This can only add fixed cells: one the grid already holds fixed stays so.
    g.OnIsFixedCell = [f](int col, int row, bool& fixed) {
        fixed = fixed || MOGrid55IsFixedCell(*f, col, row);
    };
    SetUpGridDrag(fm1);
}

void ShineBtn_kwClick(TFm1& fm1) {
    // The box is fitted after the recalculation, so that it follows the grid as that left it.
    RecalcTrunkLines(fm1, 905);
    fm1.MOGrid55.SetFocus();
    FitTrunkGridBox(fm1);
}

void ShineBtn3Click(TFm1& fm1) {
    RecalcTrunkLines(fm1, 900);
}

void Splitter508Moved(TFm1& fm1) {
    FitTrunkGridBox(fm1);
}

void ShineBtn551Click(TFm1& fm1) {
    StringGrid& g = fm1.MOGrid55;
    const int r = g.Row();
    // Row 0 holds the headings and is never copied.
    if (r < 1 || r > g.RowCount() - 1) return;
    // The whole row is copied, however many floor columns the grid has.
    std::vector<QString> texts;
    // The texts are taken before the grid grows, and the copy goes directly below its source. With
    // 6 rows, copying row 3 inserts a new row 4, while copying row 5, the last, appends row 6.
    for (int c = 0; c < g.ColCount(); ++c)
        texts.push_back(g.Cells(c, r));
    const QString caption = CopiedCaption(texts.front());
    int target = r + 1;
    if (r == g.RowCount() - 1) {
        g.SetRowCount(g.RowCount() + 1);
    } else {
        g.InsertRows(target, 1);
    }
    g.SetCurrentCell(g.Col(), target);
    for (int c = 1; c < g.ColCount(); ++c)
        g.SetCells(c, target, texts[size_t(c)]);
    g.SetCells(0, target, caption);
}

void ShineBtn552Click(TFm1& fm1) {
    StringGrid& g = fm1.MOGrid55;
    const int r = g.Row();
    // Row 1 can't be removed, so the grid keeps at least one data row.
    if (r > 1 && r <= g.RowCount() - 1) g.RemoveRows(r, 1);
}

void SpinEdit_kwChange(TFm1& fm1) {
    // MOGrid55SelectCell sets the Tag: 1 while a "J" line of kind 2 is selected, otherwise 0.
    if (fm1.SpinEdit_kw.Tag() == 1)
        fm1.gMaxkw2 = fm1.SpinEdit_kw.Value();
    else
        fm1.gMaxkw = fm1.SpinEdit_kw.Value();
}

void SpinEdit_ritChange(TFm1& fm1) {
    fm1.gEVrit = fm1.SpinEdit_rit.Value();
}

void RadioKeitoClick(TFm1& fm1) {
    // Set before the recalculation, which must run under the new choice. The flag also decides in
    // MOGrid55IsFixedCell whether rows are locked.
    fm1.gJuko2 = fm1.RadioKeito.ItemIndex() != 0;
    RecalcTrunkLines(fm1, 905);
}

void RadioHohoClick(TFm1& fm1) {
    if (!fm1.DM1) return;
    StringGrid& g = fm1.MOGrid55;
    // Outside kind 0 each row is worked out from its own load in column 2; for kind 0 the
    // calculation gets just the row number.
    if (fm1.DM1->GetYotoKind() != 0) {
        for (int r = 1; r <= g.RowCount() - 1; ++r)
            UpdateTrunkLineRow(fm1, r, g.Cells(2, r), 0, QString(), 0);
    } else {
        for (int r = 1; r <= g.RowCount() - 1; ++r)
            CalcTrunkLineRows(fm1, r);
    }
    g.SetFocus();
}

void MOGrid55SelectCell(TFm1& fm1, int, int row) {
    // Reset before the early return, so that for kinds other than 2 the spin edit always stands
    // for gMaxkw.
    fm1.SpinEdit_kw.SetTag(0);
    fm1.gHon = TruncInt(TDM1::TextToValue(fm1.MOGrid55.Cells(10, row)));
    if (!fm1.DM1 || fm1.DM1->GetYotoKind() != 2) return;
    // The "J" lines of an elderly-care home have a target load of their own.
    if (fm1.MOGrid55.Cells(0, row).contains(QLatin1Char('J'))) {
        // The Tag goes first: a change event raised by SetValue would then store the value in
        // gMaxkw2 and leave gMaxkw alone.
        fm1.SpinEdit_kw.SetTag(1);
        fm1.SpinEdit_kw.SetValue(fm1.gMaxkw2);
    } else {
        fm1.SpinEdit_kw.SetValue(fm1.gMaxkw);
    }
}

void MOGrid55CellValidate(TFm1& fm1, int col, int row, const QString& value) {
    if (!fm1.DM1 || row < 1) return;
    // Only the columns listed here start a calculation. Edits in other columns, and all edits for
    // kind 2, pass without further work.
    switch (fm1.DM1->GetYotoKind()) {
    case 0:
        if (col == 4 || col == 6 || col == 7) ValidateTrunkLineCell(fm1, col, row, value);
        break;
    case 1:
        if (col == 2) UpdateTrunkLineRow(fm1, row, value, 0, QString(), 4);
        if (col == 3) UpdateTrunkVoltageDrop(fm1, row, value);
        if (col == 4) UpdateTrunkCableSize(fm1, row, value);
        break;
    default:
        break;
    }
}

void MOGrid55GetCellColor(const TFm1& fm1, int col, int row, QColor& brush, QColor& fontColor) {
    if (!fm1.DM1 || fm1.DM1->GetYotoKind() != 0 || row < 1) return;
    // Cells that match no condition keep the colours the grid passed in.
    if (col >= 4 && col <= 7 && fm1.DM1->IsFixedTrunkRow(row)) brush = ColorFromBgr(clBtnFace);
    // Colours are blue-green-red here, so 0x0000FF is red, for a voltage drop over its limit.
    if (col == 9) fontColor = ColorFromBgr(fm1.DM1->IsVoltageDropOver(row) ? 0x0000FF : clWindowText);
}

bool MOGrid55IsFixedCell(const TFm1& fm1, int, int row) {
    // The whole row is locked whatever the column, but only while gJuko2 is on; the grey face
    // above doesn't depend on that flag.
    return fm1.gJuko2 && fm1.DM1 && fm1.DM1->IsFixedTrunkRow(row);
}
