// The sanitary page's handlers of its input and specification grids: a choice writes its index
// into the row before the page's worker runs, and a closed cell editor hands the new text to the
// worker that keeps the dependent cells, work items and pumps in step.
#include "app/TFm1.h"

#include "datamodule/TDM1.h"
#include "trades/sanitary/ChangeHaisuiSpec.h"
#include "trades/sanitary/ChangeShokaSpec.h"
#include "trades/sanitary/KyusuiSpecWorkers.h"
#include "trades/sanitary/ValidateBouGridCell.h"
#include "trades/sanitary/ValidateShokaSpecCell.h"
#include "trades/sanitary/WaterPumpSelection.h"
#include "trades/sanitary/WaterSupplyCalcs.h"
#include "trades/sanitary/YuGasSpecWorkers.h"

#include <algorithm>
#include <initializer_list>

namespace {

// What the trade modules read is column 2; column 4 keeps the index as the user last picked it.
void WriteChoiceIndex(StringGrid& grid, int row, int index) {
    const QString text = QString::number(index);
    grid.SetCells(2, row, text);
    grid.SetCells(4, row, text);
}

bool InRows(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

void TFm1::BindSanitaryGridHandlers() {
    using Combo = void (TFm1::*)(StringGrid&, int, int, int, const QString&);
    const auto bindCombo = [this](Combo handler, std::initializer_list<StringGrid*> grids) {
        for (StringGrid* g : grids)
            g->OnComboChange = [this, handler, g](int col, int row, int index, const QString& text) {
                (this->*handler)(*g, col, row, index, text);
            };
    };
    bindCombo(&TFm1::tmsC345ComboObjectChange, {&tmsC345, &tmsC346});
    bindCombo(&TFm1::tmsC351ComboObjectChange, {&tmsC351, &tmsC352, &tmsC381});
    bindCombo(&TFm1::tmsC361ComboObjectChange, {&tmsC361, &tmsC362, &tmsC471});
    bindCombo(&TFm1::tmsC371ComboObjectChange, {&tmsC371, &tmsC372});

    MOGrid31.OnCellValidate = [this](int col, int row, QString& value, bool&) {
        MOGrid31CellValidate(col, row, value);
    };
    tmsC346.OnCellValidate = [this](int, int row, QString& value, bool&) { tmsC346CellValidate(row, value); };
    MOGrid34.OnCellValidate = [this](int, int row, QString& value, bool&) {
        MOGrid34CellValidate(row, value);
    };
    for (StringGrid* g : {&tmsC361, &tmsC362})
        g->OnCellValidate = [this, g](int, int row, QString& value, bool&) {
            tmsC361CellValidate(*g, row, value);
        };
    MOGrid36.OnCellValidate = [this](int, int row, QString& value, bool&) {
        MOGrid36CellValidate(row, value);
    };
    for (StringGrid* g : {&tmsC371, &tmsC372}) {
        g->OnCellValidate = [this, g](int, int row, QString& value, bool&) {
            tmsC371CellValidate(*g, row, value);
        };
        g->OnKeyPress = [this, g](QChar& key) { tmsC372KeyPress(*g, key); };
    }
    MOGridBou.OnCellValidate = [this](int col, int row, QString& value, bool&) {
        MOGridBouCellValidate(col, row, value);
    };
    TabPip_kyusui.OnExit = [this] { TabPip_kyusuiExit(); };
    TabPip_kyusui.OnShow = [this] { TabPip_kyusuiShow(); };
}

void TFm1::tmsC345ComboObjectChange(StringGrid& grid, int, int row, int index, const QString&) {
    WriteChoiceIndex(grid, row, index);
    ChangeKyusuiSpec(*this, grid, index, row);
    // A pump-fed supply from row 11 on takes row 12 back to its first choice.
    if (&grid == &tmsC345 && grid.Row() == 11 && index > 1 && DM1) DM1->SetCellCode(tmsC345, 12, 0, 2);
}

void TFm1::tmsC351ComboObjectChange(StringGrid& grid, int, int row, int index, const QString&) {
    WriteChoiceIndex(grid, row, index);
    ChangeHaisuiSpec(*this, grid, index, row);
}

void TFm1::tmsC361ComboObjectChange(StringGrid& grid, int, int row, int index, const QString&) {
    WriteChoiceIndex(grid, row, index);
    ChangeYuGasSpec(*this, grid, index, row);
}

void TFm1::tmsC371ComboObjectChange(StringGrid& grid, int, int row, int index, const QString&) {
    WriteChoiceIndex(grid, row, index);
    const bool worked = &grid == &tmsC371 ? InRows(row, {1, 2, 3, 4, 6, 9, 11, 12, 15, 16})
                                          : &grid == &tmsC372 && InRows(row, {1, 2, 3, 5, 6, 9});
    if (worked) ChangeShokaSpec(*this, grid, index, row);
}

void TFm1::MOGrid31CellValidate(int col, int row, const QString& value) {
    if (row <= 0 || value.isEmpty()) return;
    // A count of none leaves no model beside it; the row captions are never touched.
    if (!(TDM1::TextToValue(MOGrid31.Cells(col, row)) > 0) && col - 1 >= MOGrid31.FixedCols())
        MOGrid31.SetCells(col - 1, row, QString());
}

void TFm1::tmsC346CellValidate(int row, const QString&) {
    if (!DM1) return;
    if (InRows(row, {1, 2, 5, 6})) {
        // Row 5 is a list: its choice handler has put the index into column 2 already, and the
        // text of the choice must not take the index's place.
        SelectKyusuiPumpUnit(*this, DM1->GetCellNum(tmsC346, 2, 1), DM1->GetCellNum(tmsC346, 1, 1), 0);
        int flow = 0, sizeMm = 0;
        DM1->SetCellCode(tmsC345, 4, CalcServicePipeSize(*this, flow, sizeMm), 2);
        RegisterKyusuiPump(*this);
    } else if (row == 12 || row == 13) {
        SelectKyusuiPumpUnit(*this, DM1->GetCellNum(tmsC346, 13, 1), DM1->GetCellNum(tmsC346, 12, 1), 1);
    }
}

void TFm1::MOGrid34CellValidate(int row, const QString& value) {
    UpdateKyusuiDemandRow(*this, MOGrid34, value, row);
}

void TFm1::tmsC361CellValidate(StringGrid& grid, int row, const QString& value) {
    ValidateGasSpecCell(*this, grid, value, row);
}

void TFm1::MOGrid36CellValidate(int, const QString&) {
    UpdateYuGasItems(*this);
}

void TFm1::tmsC371CellValidate(StringGrid& grid, int row, const QString& value) {
    const bool worked =
        &grid == &tmsC371 ? InRows(row, {5, 13}) : &grid == &tmsC372 && InRows(row, {4, 10, 11, 12, 13});
    if (worked) ValidateShokaSpecCell(*this, grid, value, row);
}

void TFm1::MOGridBouCellValidate(int col, int row, const QString& value) {
    ValidateBouGridCell(*this, MOGridBou, col, value, row);
}

void TFm1::tmsC372KeyPress(StringGrid& grid, QChar& key) {
    if (key != QLatin1Char('\r')) return;
    key = QChar();
    grid.UserKeyDown(Qt::Key_Down, 0);
}

void TFm1::TabPip_kyusuiExit() {
    RegisterKyusuiPump(*this);
    TabE_JuukoHide(TabPip_kyusui);
}

void TFm1::TabPip_kyusuiShow() {}
