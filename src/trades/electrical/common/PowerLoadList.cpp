// The default rows of the power-equipment list and of the generator list, from the outline, the
// floor table and the sanitary pumps, and their totals; the receiving load follows them.
#include "trades/electrical/common/PowerLoadList.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/LoadLists.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/sanitary/WaterSupplyCalcs.h"

#include <QString>

#include <algorithm>

namespace {

constexpr int kPowerRows = 17;     // header, 15 loads, totals
constexpr int kGeneratorRows = 12; // header, 9 loads, emergency outlets, totals

// One load: kW of a unit and the units.
struct Load {
    double kw = 0;
    int units = 0;
};

// A pump's load from its specification text; no text, no pump.
Load PumpLoad(const TDM1& dm, const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    int size = 0, units = 0;
    const double kw = dm.ParseLoadText(text, size, 0, units);
    return {kw, units};
}

// kind 0: the entrance hall of the first floor above ground, 60 % of it air-conditioned at the
// region's W/m²; kind 1: the mean load of the floors that have air conditioning; kind 2: the area
// that is neither rooms nor machine rooms.
Load AirConditioningLoad(TFm1& fm1, TDM1& dm, int kind) {
    switch (kind) {
    case 0: {
        const long double hall = TDM1::TextToValue(fm1.MOGrid1.Cells(fm1.ggEnt, fm1.gEt_Gkai + 1));
        const qint64 area = Ceil(hall * 0.6L);
        const int region = dm.GetOutlineChoice(4);
        const int watts = region == 0 ? 150 : region == 1 ? 200 : region == 2 ? 270 : 0;
        if (watts == 0) return {};
        return {double(CeilAmount(area * watts * 0.0003L)), 1};
    }
    case 1: {
        qint64 sum = 0;
        int floors = 0;
        for (int row = 1; row <= fm1.gEt_kaiSo; ++row) {
            int first = 0, second = 0;
            dm.CalcKaiAirconLoads(row, first, second);
            sum += second;
            if (second > 2) ++floors;
        }
        if (floors == 0) return {};
        return {double(Ceil(static_cast<long double>(sum) / floors)), floors};
    }
    case 2: {
        const int watts = fm1.gKanrei == 0 ? 60 : fm1.gKanrei == 1 ? 75 : fm1.gKanrei == 2 ? 85 : 0;
        long double rest = fm1.gEt_HoMen;
        for (int code = 301; code <= 305; ++code)
            rest -= fm1.GetDListQty(100, code, 0);
        for (int row = 1; row <= fm1.gEt_kaiSo; ++row)
            rest -= TDM1::TextToValue(fm1.MOGrid1.Cells(fm1.ggMec, row));
        // Rooms larger than the floor area leave nothing to air-condition, not a negative load.
        if (rest <= 0 || watts == 0) return {0, 1};
        return {double(CeilAmount(watts * rest * 0.001L)), 1};
    }
    default:
        return {};
    }
}

// The kitchens of an elderly-care home: 800 W/m² over the floors that have one, per floor.
Load KitchenLoad(TFm1& fm1) {
    long double area = 0;
    int floors = 0;
    for (int row = 1; row <= fm1.gEt_kaiSo; ++row) {
        const QString cell = fm1.MOGrid1.Cells(fm1.ggChu, row).trimmed();
        if (cell.isEmpty()) continue;
        area += TDM1::TextToValue(cell);
        ++floors;
    }
    if (floors == 0) return {};
    return {double(CeilAmount(area * 800 * 0.001L / floors)), floors};
}

int ElevatorCount(const TFm1& fm1, const TDM1& dm) {
    if (dm.GetOutlineChoice(13) <= 0) return 0;
    return std::max(0, dm.GetCellNum(fm1.tmsCGrid0, 14, 1));
}

void SetHeaders(StringGrid& grid) {
    static const char16_t* const headers[] = {u"負荷名称", u"容量 kw", u"機器数", u"容量計kw"};
    for (int col = 0; col < 4 && col < grid.ColCount(); ++col)
        if (grid.Header(col).isEmpty()) grid.SetHeader(col, QString::fromUtf16(headers[col]));
}

} // namespace

int ParkingUnitCount(const TFm1& fm1, int parkingType) {
    const long double spaces = std::max(0, fm1.gEt_PKsu);
    switch (parkingType) {
    case 1:
        return CheckedInt32(Ceil(spaces / 9));
    case 2:
        return 1;
    case 3:
        return CheckedInt32(Ceil(spaces / 5));
    case 4:
        return CheckedInt32(Ceil(spaces / 6));
    default:
        return 0;
    }
}

int EmergencyElevatorCount(const TFm1& fm1) {
    return fm1.gEt_Ukai >= 15 && fm1.gEt_Noki > 30 ? 1 : 0;
}

void LayOutLoadLists(TFm1& fm1) {
    for (auto [grid, rows] :
         {std::pair{&fm1.MOGrid54, kPowerRows}, std::pair{&fm1.MOGridGE, kGeneratorRows}}) {
        if (grid->ColCount() < 4) grid->SetColCount(4);
        if (grid->RowCount() != rows) {
            // The totals row moves to the new last row; the old one becomes an empty load row.
            const int oldTotals = grid->RowCount() - 1;
            grid->SetRowCount(rows);
            if (oldTotals >= 1 && oldTotals < rows - 1)
                for (int col = 0; col < grid->ColCount(); ++col)
                    grid->SetCells(col, oldTotals, QString());
        }
        SetHeaders(*grid);
        grid->SetColumnTag(3, 1);
    }
    // The emergency outlets' row, whose load and outlets the fire-alarm quantities enter.
    fm1.MOGridGE.SetCells(0, kGeneratorRows - 2, QStringLiteral(" 非常ｺﾝｾﾝﾄ"));
}

void FillPowerLoadList(TFm1& fm1) {
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    LayOutLoadLists(fm1);
    const int kind = dm.GetYotoKind();

    // Row 1: the water-supply pumps with their units.
    {
        int size = 0, units = 0;
        const double kw = dm.ParseLoadText(fm1.tmsC346.Cells(1, 3), size, 1, units);
        SetPowerListRow(fm1, 1, units, GetKyusuiMethodName(fm1, -1), kw);
    }
    // Row 6: the machines of a mechanical car park; the outdoor ones are marked for the wiring.
    {
        const int type = dm.GetOutlineChoice(15);
        const QString name =
            QStringLiteral(" 機械駐車機") + (type == 1 || type == 2 ? QStringLiteral("(out) ") : QString());
        const double kw = type == 2 ? 37 : type == 1 || type == 3 || type == 4 ? 5.5 : 0;
        SetPowerListRow(fm1, 6, ParkingUnitCount(fm1, type), name, kw);
    }
    // Rows 2 and 3: a drainage pump set is two pumps.
    {
        const int rain = std::max(0, dm.GetCellInt(fm1.tmsC351, 9, 2));
        const int grey = std::max(0, dm.GetCellInt(fm1.tmsC351, 10, 2));
        const int sewage = std::max(0, dm.GetCellInt(fm1.tmsC351, 11, 2));
        SetPowerListRow(fm1, 2, 2 * (rain + grey), QStringLiteral(" 雑排･雨水ﾎﾟﾝﾌﾟ"), 0.75);
        SetPowerListRow(fm1, 3, 2 * sewage, QStringLiteral(" 汚物ﾎﾟﾝﾌﾟ"), 1.5);
    }
    {
        const Load air = AirConditioningLoad(fm1, dm, kind);
        SetPowerListRow(fm1, 4, air.units, QStringLiteral(" 空調機器類"), air.kw);
    }
    if (kind == 2)
        SetPowerListRow(fm1, 5, 1, QStringLiteral(" ファン機器類"),
                        double(CeilAmount(fm1.gEt_HoMen * 3 * 0.001L)));
    else
        SetPowerListRow(fm1, 5, 0, QStringLiteral(" ファン機器類"), 0);
    if (kind == 2) {
        const Load kitchen = KitchenLoad(fm1);
        SetPowerListRow(fm1, 7, kitchen.units, QStringLiteral(" 其の他動力(厨房等)"), kitchen.kw);
    } else {
        SetPowerListRow(fm1, 7, 0, QStringLiteral(" 其の他動力"), 0);
    }
    // Row 8: the elevators that are not emergency elevators; a building of no floors has the
    // smaller machine, and an emergency elevator beyond the outline's count leaves none, never
    // a negative number.
    const int emergency = EmergencyElevatorCount(fm1);
    {
        const bool large = fm1.gEt_Ukai > 0 && static_cast<long double>(fm1.gEt_HoMen) / fm1.gEt_Ukai > 430;
        SetPowerListRow(fm1, 8, std::max(0, ElevatorCount(fm1, dm) - emergency),
                        QStringLiteral(" 常用エレベータ"), large ? 7.5 : 5.5);
    }

    // Rows 9 to 15 and their twins, rows 1 to 7 of the generator list.
    int sprinklerCount = 0;
    const Load sprinkler{dm.ParseKwCount(fm1.tmsC372.Cells(1, 7), sprinklerCount),
                         dm.GetCellInt(fm1.tmsC372, 1, 2) > 0 ? 1 : 0};
    const struct {
        const char16_t* name;
        Load load;
    } emergencyLoads[] = {
        {u" 非常用エレベータ", {18.5, emergency}},
        {u" 消火栓ﾎﾟﾝﾌﾟ(基)", PumpLoad(dm, fm1.tmsC371.Cells(1, 7))},
        {u" ＳＰﾎﾟﾝﾌﾟ(基)", sprinkler},
        {u" ＳＰﾌﾞｰｽﾀﾎﾟﾝﾌﾟ", {}},
        {u" 連送ﾌﾞｰｽﾀﾎﾟﾝﾌﾟ", PumpLoad(dm, fm1.tmsC371.Cells(1, 14))},
        {u" 泡消火ﾎﾟﾝﾌﾟ", PumpLoad(dm, fm1.tmsC372.Cells(1, 14))},
        {u" 排煙機", {}},
    };
    int row = 9;
    for (const auto& e : emergencyLoads) {
        const QString name = QString::fromUtf16(e.name);
        SetPowerListRow(fm1, row, e.load.units, name, e.load.kw);
        SetGeneratorListRow(fm1, row - 8, e.load.units, name, e.load.kw);
        ++row;
    }
    SetGeneratorListRow(fm1, 8, 0, QStringLiteral(" その他1"), 0);
    SetGeneratorListRow(fm1, 9, 0, QStringLiteral(" その他2"), 0);

    SumLoadList(fm1, fm1.MOGrid54);
    CalcGeneratorLoad(fm1);
    CalcJusinLoad(fm1);
}
