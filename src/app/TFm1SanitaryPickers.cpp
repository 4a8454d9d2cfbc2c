// The fixture grids of the sanitary page: a press opens the picker of the pressed fixture cell
// (or the grid menu on a right press), and the transfer buttons of the strips over MOGrid33 and
// MOGrid36 copy a model down its column.
#include "app/TFm1.h"

#include "datamodule/TDM1.h"
#include "trades/sanitary/PickJuukoKigu.h"

namespace {

// A transfer button of a strip: the model column is the one right of it; groups are the column
// pairs the undo keeps.
struct Transfer {
    int col;
    int groups;
};

constexpr Transfer kToiletTransfers[] = {{0, 3}, {3, 1}, {5, 3}, {8, 1}, {10, 1}, {12, 1}};
constexpr Transfer kHeaterTransfers[] = {{1, 1}};

template <size_t N> const Transfer* FindTransfer(const Transfer (&list)[N], int col) {
    for (const Transfer& t : list)
        if (t.col == col) return &t;
    return nullptr;
}

} // namespace

void TFm1::SetUpSanitaryPickers() {
    for (StringGrid* g : {&MOGrid31, &MOGrid32, &MOGrid33, &MOGrid33_b, &MOGrid36, &MOGrid36_b})
        g->OnMouseDown = [this, g](StringGrid::MouseButton button, StringGrid::ShiftState shift, int x,
                                   int y) { MOGrid31MouseDown(*g, button, shift, x, y); };
    for (StringGrid* g : {&MOGrid33_b, &MOGrid36_b})
        g->OnButtonClick = [this, g](int col, int row) { MOGrid33_bButtonClick(*g, col, row); };
}

void TFm1::MOGrid31MouseDown(StringGrid& grid, StringGrid::MouseButton button, StringGrid::ShiftState, int x,
                             int y) {
    if (x < 30) return;
    int col = -1, row = -1;
    if (!grid.MouseToCell(x, y, col, row) || col < 0 || row < 0 || col >= grid.ColCount() ||
        row >= grid.RowCount())
        return;
    if (button == StringGrid::MouseButton::Right && grid.Tag() < 900) {
        gGrdTag = grid.Tag();
        if (col == 0 || row == 0) return;
        PopupMenu1Popup();
        if (OnPopupMenu1) OnPopupMenu1(x, y);
        return;
    }
    PickJuukoKigu(*this, grid, x, y);
}

void TFm1::MOGrid33_bButtonClick(StringGrid& strip, int col, int) {
    if (!DM1) return;
    const bool toilets = strip.Tag() == 933;
    if (!toilets && strip.Tag() != 936) return;
    const Transfer* transfer =
        toilets ? FindTransfer(kToiletTransfers, col) : FindTransfer(kHeaterTransfers, col);
    if (!transfer) return;
    StringGrid& grid = toilets ? MOGrid33 : MOGrid36;
    const int c = transfer->col;
    // One generation of the columns is remembered before each transfer; Alt puts it back. A press
    // through the keyboard cannot be told apart here (the keyboard service knows only the
    // modifier keys), so every press that is not an undo transfers.
    if (m_services.keyboard && m_services.keyboard->IsDown(KeyModifier::Alt)) {
        DM1->SaveRestoreColumns(strip.Tag(), c + 1, transfer->groups, 1);
        return;
    }
    const QString model = strip.Cells(c + 1, 1);
    // A blank transfer answered No changes nothing, not even the generation Alt puts back.
    if (model.trimmed().isEmpty() && !ConfirmBlankTransfer()) return;
    DM1->SaveRestoreColumns(strip.Tag(), c + 1, transfer->groups, 0);
    // The heater grid's last row is its total row.
    const int lastRow = toilets ? grid.RowCount() - 1 : grid.RowCount() - 2;
    const auto counted = [&](int row) {
        if (!toilets) return TDM1::TextToValue(grid.Cells(1, row)) > 0;
        if (c == 0 || c == 5)
            return TDM1::TextToValue(grid.Cells(c + 2, row)) + TDM1::TextToValue(grid.Cells(c + 3, row)) > 0;
        return TDM1::TextToValue(grid.Cells(c + 2, row)) > 0;
    };
    if (!model.trimmed().isEmpty()) {
        DM1->UnbindFrameMg(grid.Tag());
        for (int row = 1; row <= lastRow; ++row)
            if (counted(row)) grid.SetCells(c + 1, row, model);
        return;
    }
    DM1->UnbindFrameMg(grid.Tag());
    for (int row = 1; row <= lastRow; ++row) {
        grid.SetCells(c + 1, row, QString());
        if (!toilets) continue;
        grid.SetCells(c + 2, row, QString());
        if (c == 0 || c == 5) grid.SetCells(c + 3, row, QString());
    }
}
