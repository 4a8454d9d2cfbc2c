// The property outline page: its change tracking, shared with the floor table.
#include "app/TFm1.h"

#include "datamodule/TDM1.h"

bool TFm1::NoteChange(const QString& text, int kind) {
    if (text.compare(compare, Qt::CaseInsensitive) == 0) return false;
    MarkChanged(kind);
    return true;
}

void TFm1::MarkChanged(int kind) {
    if (kind < 2) {
        MgP = 0;
        MgE = 0;
    } else if (kind == 2) {
        kFlgPi = true;
        kFlgAc = true;
        MgP = 0;
    } else if (kind == 3) {
        kFlgDe = true;
        MgE = 0;
    }
    StatusBar1.SetSimpleText(QStringLiteral("変更あり"));
}

void TFm1::tmsCGrid0CellChanging(StringGrid& sender, int oldRow, int oldCol, int newRow, int newCol) {
    Q_UNUSED(oldRow);
    Q_UNUSED(oldCol);
    if (!DM1 || DM1->GetYotoKind() != 0) return;
    if (WindowActivated) compare = sender.Cells(newCol, newRow);
    // Entering a storey cell of a floor table shown upside down turns it back first.
    if (&sender == &MOGrid1 && newRow >= 1 && newRow <= sender.RowCount() - 2 && newCol >= 2 && newCol <= 27)
        DM1->UnflipKaiRows(false);
}
