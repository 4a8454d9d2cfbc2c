// The HVAC page's handlers of its equipment grids: a press opens the equipment picker (or the grid
// menu, or fills a column from its strip), an edit or a choice sizes the row's indoor units, fans
// and outdoor units again, the strips' transfer buttons copy a model down its column, and the
// capacity basis and region of the air conditioners choose the floors' models afresh.
#include "app/TFm1.h"

#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/UpdateTrunkLineRow.h"
#include "trades/hvac/AcSelection.h"
#include "trades/hvac/ChangeKuchoCtrlSpec.h"
#include "trades/hvac/HvacEquipGrids.h"
#include "trades/hvac/SelectRoomAircon.h"
#include "trades/hvac/VentFans.h"

#include <algorithm>
#include <array>

namespace {

double Value(const StringGrid& grid, int col, int row) {
    return TDM1::TextToValue(grid.Cells(col, row));
}

template <size_t N> bool OneOf(const std::array<int, N>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The load-density columns of the six room groups of MOGrid44; the model and count follow each.
constexpr std::array<int, 6> kAcLoadCols{11, 19, 27, 35, 43, 51};
// The load-density columns of the common areas of MOGrid45 (the area stands before each).
constexpr std::array<int, 3> kCommonLoadCols{4, 8, 12};
// The count blocks of MOGrid43 (toilet groups, multi-purpose toilets, hot-water rooms): the number
// of places stands before their volume, the other blocks have an area there.
constexpr std::array<int, 3> kPlaceBlocks{20, 24, 28};

// The building-multi models that the outdoor units of a floor serve.
bool IsBuildingMulti(const QString& text) {
    const int code = TDM1::GetCodeOfText(text);
    return code >= 22781 && code <= 23340;
}

// The transfer buttons of the strips over the per-floor grids and the column pairs each one's
// undo keeps.
struct Transfer {
    int strip;
    std::array<int, 7> cols;
    int pairs;
};
constexpr Transfer kTransfers[] = {
    {942, {6, 14, 22, 30, 38, 46, -1}, 4},
    {943, {4, 8, 12, 16, 20, 24, 28}, 2},
    {944, {4, 11, 19, 27, 35, 43, 51}, 4},
    {945, {4, 8, 12, 15, -1, -1, -1}, 2},
};

// The outdoor-unit settings button of MOGrid44_b: kind, region and place of the outdoor units.
constexpr int kOutdoorButton = 4;

// The capacity basis of RBtn_CH ("C:" cooling, "H:" heating) in the load headers of the
// air-conditioning grids, whichever of the settings was clicked.
void ShowCapacityBasis(TFm1& f) {
    const int basis = f.RBtn_CH.ItemIndex();
    if (basis != 0 && basis != 1) return;
    const QString from = basis == 1 ? QStringLiteral("C:") : QStringLiteral("H:");
    const QString to = basis == 1 ? QStringLiteral("H:") : QStringLiteral("C:");
    for (StringGrid* g : {&f.MOGrid45, &f.MOGrid44})
        for (int c = 0; c < g->ColCount(); ++c)
            if (g->Header(c).contains(from)) g->SetHeader(c, QString(g->Header(c)).replace(from, to));
}

// The indoor units of a load [W] into the model and count columns after column c: the series'
// automatic model and its units per room times the rooms. A group without load or rooms has none
// (as the floors' own choice leaves it), not the smallest model of the series.
void WriteSeriesUnits(TFm1& f, StringGrid& g, int c, int r, qint64 load, int area, double side,
                      AcSeriesRoutine series, int rooms) {
    if (load < 1 || rooms < 1) {
        g.SetCells(c + 1, r, QString());
        g.SetCells(c + 2, r, QString());
        return;
    }
    int units = 0;
    QString model;
    series(f, CheckedInt32(load), area, side, units, QString(), model);
    g.SetCells(c + 1, r, model);
    g.SetCells(c + 2, r, QString::number(CheckedInt32(qint64(units) * rooms)));
}

// A room group of MOGrid44 from its load density in column c: the room slot is the digit after
// "-" in the header of the model column; its rooms, area per room and ceiling height come from the
// floor table. High ceilings take the 22781 series, lower ones the 22831 series.
void SizeRoomGroupUnits(TFm1& f, int c, int r) {
    StringGrid& g = f.MOGrid44;
    QString digit;
    f.DM1->RegExSubMatches(g.Header(c + 1), QStringLiteral("-(\\d{1,1})"), digit);
    const int slot = digit.toInt();
    if (slot < 1 || slot > 6) return;
    double ceiling = 0, length = 0;
    int area = 0, rooms = 0;
    f.DM1->GetAreaDimensions(slot, r, QString(), ceiling, length, area, rooms);
    const qint64 load = Ceil((long double)Value(g, c, r) * area);
    WriteSeriesUnits(f, g, c, r, load, area, ceiling, ceiling < 3.2 ? SizeAcSeries22831 : SizeAcSeries22781,
                     rooms);
}

// A common area of MOGrid45 from its load density in column c and its area in the column before;
// the corridors (column 8) take the 22831 series. The units are not multiplied.
void SizeCommonAreaUnits(TFm1& f, int c, int r) {
    StringGrid& g = f.MOGrid45;
    const double area = Value(g, c - 1, r);
    const qint64 load = Ceil((long double)Value(g, c, r) * area);
    WriteSeriesUnits(f, g, c, r, load, RoundInt(area), 1.0, c == 8 ? SizeAcSeries22831 : SizeAcSeries22781,
                     1);
}

// The outdoor units of a floor (MOGrid44 columns 3 and 4) from the kW of its building-multi units
// in MOGrid44 and MOGrid45, for the system kind at the start of kindText.
void RecountOutdoorUnits(TFm1& f, int r, const QString& kindText) {
    int units = 0;
    const double kw = f.DM1->SumAirconKw(r, units, 0);
    int load = CeilInt(kw);
    int outdoor = 0;
    SelectRoomAircon(f, load, outdoor, RoundInt(TDM1::TextToValue(kindText)));
    f.MOGrid44.SetCells(3, r, FormatFloat(QStringLiteral("##0"), (long double)kw / std::max(outdoor, 1)));
    f.MOGrid44.SetCells(4, r, kw > 2 ? QString::number(outdoor) : QStringLiteral("0"));
}

// The fan of a ventilation block whose volume stands in column b: the automatic choice for its
// kind, places and area (or guard), into the model column and the fans of all places after it.
void ChooseVentFan(TFm1& f, StringGrid& g, int b, int r, const QString& kind, int places, double area) {
    const double volume = Value(g, b, r);
    int perPlace = 0;
    QString model;
    SelectCommonVentFan(f, kind, places, area, Value(g, 2, r), volume, volume, perPlace, 1, model);
    g.SetCells(b + 1, r, model);
    g.SetCells(b + 2, r, QString::number(CheckedInt32(qint64(perPlace) * places)));
}

} // namespace

void TFm1::BindHvacGridHandlers() {
    for (StringGrid* g : {&MOGrid41, &MOGrid41b, &MOGrid42, &MOGrid43, &MOGrid44, &MOGrid45, &MOGrid42_b,
                          &MOGrid43_b, &MOGrid44_b, &MOGrid45_b})
        g->OnMouseDown = [this, g](StringGrid::MouseButton button, StringGrid::ShiftState shift, int x,
                                   int y) { MOGrid41MouseDown(*g, button, shift, x, y); };
    for (StringGrid* g : {&MOGrid41, &MOGrid41b})
        g->OnCellValidate = [this, g](int col, int row, QString& value, bool&) {
            MOGrid41CellValidate(*g, col, row, value);
        };
    for (StringGrid* g : {&MOGrid42, &MOGrid43, &MOGrid44, &MOGrid45})
        g->OnCellValidate = [this, g](int col, int row, QString& value, bool&) {
            MOGrid44CellValidate(*g, col, row, value);
        };
    for (StringGrid* g : {&MOGrid44, &MOGrid45})
        g->OnComboChange = [this, g](int col, int row, int index, const QString& text) {
            MOGrid44ComboObjectChange(*g, col, row, index, text);
        };
    for (StringGrid* g : {&MOGrid42_b, &MOGrid43_b, &MOGrid44_b, &MOGrid45_b})
        g->OnButtonClick = [this, g](int col, int row) { MOGrid44_bButtonClick(*g, col, row); };
    MOGrid44_b.OnComboChange = [this](int, int, int, const QString&) { MOGrid44_bComboObjectChange(); };
    tmsC461.OnComboChange = [this](int col, int row, int index, const QString& text) {
        tmsC461ComboObjectChange(tmsC461, col, row, index, text);
    };
    // The capacity basis and the cold-region outdoor units choose the floors' models afresh.
    for (RadioGroup* g : {&RBtn_CH, &RBtn_cold})
        g->OnClick = [this] { RBtn_CHClick(); };
    // The drain pipe material and the hidden outlet place do not enter the choice of the
    // air-conditioner models: a click on them keeps the floors' models, the user's picks among them.
    for (RadioGroup* g : {&RBtn_drn, &RBtn_OA})
        g->OnClick = [this] {
            ShowCapacityBasis(*this);
            if (MOGrid44.CanFocus()) MOGrid44.SetFocus();
        };
}

void TFm1::MOGrid41MouseDown(StringGrid& grid, StringGrid::MouseButton button, StringGrid::ShiftState, int x,
                             int y) {
    if (x < 30) return;
    gGrdTag = grid.Tag();
    int col = -1, row = -1;
    if (!grid.MouseToCell(x, y, col, row)) return;
    if (button == StringGrid::MouseButton::Right) {
        const bool strip = grid.Tag() > 900;
        if (!strip) {
            if (col == 0 || row == 0) return;
            PopupMenu1Popup();
            if (OnPopupMenu1) OnPopupMenu1(x, y);
            return;
        }
        const bool shiftDown = m_services.keyboard && m_services.keyboard->IsDown(KeyModifier::Shift);
        if (shiftDown && col != 0 && row != 0) {
            if (DM1) DM1->FillColumnFromHeader(grid.Tag(), col);
            return;
        }
    }
    if (DM1 && DM1->GetYotoKind() == 0)
        PickJuukoKuchoEquip(*this, grid, x, y);
    else
        PickFloorKuchoEquip(*this, grid, x, y);
}

void TFm1::MOGrid41CellValidate(StringGrid& grid, int col, int row, const QString& value) {
    // The row of choices (MOGrid41 row 8, MOGrid41b row 3) holds no model/count pairs.
    const int choiceRow = &grid == &MOGrid41b ? 3 : 8;
    if (row <= 0 || row == choiceRow || value.isEmpty()) return;
    // A count of none leaves no model beside it; the row captions are never touched.
    if (!(TDM1::TextToValue(value) > 0) && col - 1 >= grid.FixedCols())
        grid.SetCells(col - 1, row, QString());
}

void TFm1::MOGrid44CellValidate(StringGrid& grid, int col, int row, const QString&) {
    if (DM1) DM1->UnbindFrameMg(grid.Tag());
    RecalcAcGridRow(grid.Tag(), col, row, false);
    int privateUnits = 0, commonUnits = 0;
    CountAcUnitsOfFloor(row, privateUnits, commonUnits);
}

void TFm1::MOGrid44ComboObjectChange(StringGrid& grid, int col, int row, int index, const QString&) {
    RecalcAcGridRow(grid.Tag(), col, row, false);
    // No outdoor units (or the first capacity) on a floor: it has no building-multi units either.
    if (&grid != &MOGrid44 || (col != 3 && col != 4) || index != 0) return;
    for (int c : {5, 9, 13, 16})
        if (IsBuildingMulti(MOGrid45.Cells(c, row)))
            for (int k : {c, c + 1})
                MOGrid45.SetCells(k, row, QString());
    // Each model of a room group goes with its count; a package or wall unit beside a removed
    // building-multi unit stays.
    for (int g = 0; g < 6; ++g)
        for (int c : {12 + 8 * g, 14 + 8 * g})
            if (IsBuildingMulti(MOGrid44.Cells(c, row)))
                for (int k : {c, c + 1})
                    MOGrid44.SetCells(k, row, QString());
}

void TFm1::MOGrid44_bButtonClick(StringGrid& strip, int col, int) {
    if (!DM1) return;
    const int T = strip.Tag();
    const Transfer* transfer = nullptr;
    for (const Transfer& t : kTransfers)
        if (t.strip == T) transfer = &t;
    StringGrid* grid = DM1->GridByTag(T - 900);
    if (!transfer || !grid) return;
    gCalTag = T - 900;
    if (!OneOf(transfer->cols, col)) return;
    const int c = col;
    const bool acGrid = T == 944 || T == 945;
    const bool outdoorSettings = T == 944 && c == kOutdoorButton;
    const int pairs = outdoorSettings ? 3 : transfer->pairs;
    const auto recalcRows = [&] {
        if (!acGrid) return;
        for (int r = 1; r <= grid->RowCount() - 1; ++r)
            RecalcAcGridRow(T - 900, c + 1, r, false);
    };
    const auto recountOutdoorUnits = [&] {
        if (!outdoorSettings) return;
        for (int r = 1; r <= MOGrid44.RowCount() - 1; ++r) {
            RecalcAcGridRow(44, 7, r, true);
            int privateUnits = 0, commonUnits = 0;
            CountAcUnitsOfFloor(r, privateUnits, commonUnits);
        }
    };
    // One generation of the columns is remembered before each transfer; Alt puts it back. A press
    // through the keyboard cannot be told apart here (the keyboard service knows only the
    // modifier keys), so every press that is not an undo transfers.
    if (m_services.keyboard && m_services.keyboard->IsDown(KeyModifier::Alt)) {
        DM1->SaveRestoreColumns(T, c + 1, pairs, 1);
        recalcRows();
        recountOutdoorUnits();
        return;
    }
    const QString model = strip.Cells(c + 1, 1).trimmed();
    // A blank transfer answered No changes nothing, not even the generation Alt puts back.
    if (!outdoorSettings && model.isEmpty() && !ConfirmBlankTransfer()) return;
    DM1->SaveRestoreColumns(T, c + 1, pairs, 0);
    if (outdoorSettings) {
        for (int k : {5, 6, 7}) {
            const QString text = strip.Cells(k, 1);
            if (text.isEmpty()) continue;
            for (int r = 1; r <= MOGrid44.RowCount() - 1; ++r)
                MOGrid44.SetCells(k, r, text);
        }
        recalcRows();
        recountOutdoorUnits();
        return;
    }
    gCol = c + 1;
    if (!model.isEmpty()) {
        DM1->UnbindFrameMg(grid->Tag());
        for (int r = 1; r <= grid->RowCount() - 1; ++r)
            if (Value(*grid, c, r) > 0 && Value(*grid, c - 1, r) > 0) grid->SetCells(c + 1, r, model);
    } else {
        DM1->UnbindFrameMg(grid->Tag());
        // The room groups of the ventilation and air-conditioning grids carry a second model.
        const bool second = T == 942 || (T == 944 && c >= 11 && c <= 51);
        for (int r = 1; r <= grid->RowCount() - 1; ++r)
            for (int k = c + 1; k <= c + (second ? 4 : 2); ++k)
                grid->SetCells(k, r, QString());
    }
    recalcRows();
}

void TFm1::MOGrid44_bComboObjectChange() {
    if (MOGrid44_b.CanFocus()) MOGrid44_b.SetFocus();
}

void TFm1::RBtn_CHClick() {
    if (DM1) {
        DM1->UnbindFrameMg(44);
        DM1->UnbindFrameMg(45);
    }
    SelectFloorAcModels(*this);
    ShowCapacityBasis(*this);
    if (MOGrid44.CanFocus()) MOGrid44.SetFocus();
}

void TFm1::tmsC461ComboObjectChange(StringGrid& grid, int, int row, int index, const QString&) {
    // What the work items read is column 2; column 4 keeps the index as the user last picked it.
    const QString text = QString::number(index);
    grid.SetCells(2, row, text);
    grid.SetCells(4, row, text);
    ChangeKuchoCtrlSpec(*this, grid, row, index);
}

void TFm1::RecalcAcGridRow(int tag, int c, int r, bool force44) {
    if (!DM1) return;
    TDM1& dm = *DM1;
    if (tag == 44 || force44) {
        StringGrid& g = MOGrid44;
        if (OneOf(kAcLoadCols, c)) SizeRoomGroupUnits(*this, c, r);
        RecountOutdoorUnits(*this, r, bytetext::Left(g.Cells(5, r), 2));
        const struct {
            int col;
            const char16_t* text;
        } defaults[] = {{5, u"1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)"}, {6, u"標準"}, {7, u"屋上"}};
        for (const auto& d : defaults)
            if (g.Cells(d.col, r).isEmpty()) g.SetCells(d.col, r, QString::fromUtf16(d.text));
        return;
    }
    if (tag == 45) {
        if (OneOf(kCommonLoadCols, c)) SizeCommonAreaUnits(*this, c, r);
        RecountOutdoorUnits(*this, r, bytetext::Left(MOGrid44.Cells(5, r), 1));
        return;
    }
    if (tag == 42) {
        // The groups' volume columns 6, 14, .. 46 and the model column after each.
        if (c < 6 || c > 47 || (c - 6) % 8 > 1) return;
        const int b = c - (c - 6) % 8;
        const double volume = Value(MOGrid42, b, r);
        if (!(volume > 0)) return;
        ChooseVentFan(*this, MOGrid42, b, r, MOGrid42.Cells(b - 3, r), NumTextToInt(MOGrid42.Cells(b - 2, r)),
                      Value(MOGrid42, b - 1, r));
        return;
    }
    if (tag == 43) {
        // The blocks' volume columns 4, 8, .. 28 and the model column after each.
        if (c < 4 || c > 29 || c % 4 > 1) return;
        const int b = c - c % 4;
        if (!(Value(MOGrid43, b, r) > 0)) return;
        const QString kind = dm.CleanText(MOGrid43.Header(b - 1), 0);
        // A count block counts its places, each sized for the floor area; an area block is one
        // place of its area.
        if (OneOf(kPlaceBlocks, b))
            ChooseVentFan(*this, MOGrid43, b, r, kind, NumTextToInt(MOGrid43.Cells(b - 1, r)),
                          Value(MOGrid1, 1, r));
        else
            ChooseVentFan(*this, MOGrid43, b, r, kind, 1, Value(MOGrid43, b - 1, r));
    }
}

int TFm1::CountAcUnitsOfFloor(int row, int& privateUnits, int& commonUnits) {
    privateUnits = 0;
    commonUnits = 0;
    for (int col : {13, 15, 21, 23, 29, 31, 37, 39, 45, 47, 53, 55})
        privateUnits += NumTextToInt(MOGrid44.Cells(col, row));
    for (int col : {6, 10, 14, 17})
        commonUnits += NumTextToInt(MOGrid45.Cells(col, row));
    // The floor whose riser column carries the line: the roof, the ground floor or the floor itself.
    const QString place = MOGrid44.Cells(7, row);
    const int floor = place.contains(QStringLiteral("屋"))    ? gEt_kaiSo + 1
                      : !place.contains(QStringLiteral("当")) ? gEt_Gkai + 1
                                                              : row;
    const QString caption = QStringLiteral("空調") + QString::number(row);
    for (int r = 1; r <= MOGrid55.RowCount() - 1; ++r) {
        if (MOGrid55.Cells(0, r) != caption) continue;
        const QString load = MOGrid55.Cells(2, r);
        UpdateTrunkLineRow(*this, r, load, floor + 7, caption, 0);
        return NumTextToInt(load);
    }
    return 0;
}
