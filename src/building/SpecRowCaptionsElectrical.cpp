// The rows of the electrical specification grids for the building use: the shared steps of their
// branches, the dispatch by Tag, and the branches of the power grids (power-load list, service
// entrance and substation, transformers, generator, solar power).
#include "building/SpecRowCaptionsElectrical.h"

#include "app/TFm1.h"
#include "building/SpecRowCaptions.h"
#include "datamodule/TDM1.h"
#include "platform/StringGrid.h"

#include <iterator>

namespace {

using enum CaptionRow::Value;

constexpr const char16_t* kLoadListHeaders[] = {u"負荷名称", u"容量 kw", u"機器数", u"容量計kw"};

constexpr CaptionRow kServiceRows[] = {
    {2, u" 電灯負荷    [kw]"},
    {3, u" 動力負荷    [kw]"},
    {4, u"     合計    [kw]"},
};
constexpr CaptionRow kEntranceRows[] = {
    {5, u" 電力の引込方式  "},
    {6, u" 埋設m Ａ (右図) "},
};
constexpr CaptionRow kSubstationRows[] = {
    {9, u" キュービクル設備"},  {10, u" 設置場所        "}, {11, u" Cub ～ 建物間[m]"},
    {12, u" 変圧器の種類    "}, {13, u" 自動力率調整    "},
};

// tmsC512: column 4 marks the multiplication by the unit count in rows 5 to 15.
constexpr const char16_t* kTransformerCaptions[] = {
    kTopCaption, kTopCaption,  u"  [w/m2]", u"  [w/m2]", kTopCaption, u" 1φTR ",
    u"  〃　 ",  u"  〃　 ",   u"  〃　 ",  u" 3φTR ",   u"  〃   ",  u"  〃   ",
    u"  〃   ",  u"SC+(SR6%)", u"  〃   ",  u"  〃   ",  u"ｽｺｯﾄTR ",
};

constexpr CaptionRow kGeneratorRows[] = {
    {0, kTopCaption},
    {1, u" 発電機容量", Code, 0},
    {2, u"   〃  種類", Code, 0},
    {3, u"   〃  騒音", Code, 1},
};

constexpr CaptionRow kSolarRows[] = {
    {0, kTopCaption},
    {1, u"太陽光発電 [kw]　", Number, 0},
    {2, u"  〃   設置場所　", Code, 0},
    {3, u"  〃   鉄骨架台　", Code, 0},
    {4, u"  計測･表示装置　", Code, 1},
    {5, u"  ﾊﾟﾜｰｺﾝﾃﾞｨｼｮﾅｰ　", Code, 0},
    {6, u"蓄電池容量[kwh]　", Number, 0},
};

// The captions of the service-pole and service-panel rows of tmsC511; the panel names the
// electrical room's distance of the outline (row 18).
void WriteServiceCaptions(TDM1& dm1, StringGrid& grid) {
    dm1.SetCellText(grid, 7, QStringLiteral("(埋設mB↓) 引込柱"), 0);
    dm1.SetCellText(grid, 8, QStringLiteral("(    ") + dm1.GetDistanceText(18) + QStringLiteral(" ) 引込盤"),
                    0);
}

// tmsC511: loads, service entrance and substation. The service-pole and service-panel rows belong
// to the apartment house; other uses keep their captions in hidden rows.
void SetServiceRows(ElectricalRows& r) {
    r.Caption(1, r.kind == 0 ? QStringLiteral("( ※集合住宅時は､専有部の負荷を除く)")
                             : QStringLiteral("( ※ 電力負荷 )"));
    r.Write(kServiceRows);
    r.dm1.SetChoiceRowState(511, 4, false, -4, 1);
    r.Write(kEntranceRows);
    if (r.kind == 0) WriteServiceCaptions(r.dm1, r.grid);
    for (int row : {7, 8})
        r.grid.SetRowHeight(row, r.kind == 0 ? r.grid.DefaultRowHeight() : 0);
    for (int row : {7, 8})
        r.grid.SetRowSelectable(row, r.kind == 0);
    r.Write(kSubstationRows);
    r.Caption(14, r.kind <= 1 ? QStringLiteral(" 消防認定  ") : QStringLiteral(" "));
}

void SetTransformerRows(ElectricalRows& r) {
    for (int row = 0; row < int(std::size(kTransformerCaptions)); ++row) {
        r.Caption(row, QString::fromUtf16(kTransformerCaptions[row]));
        if (row >= 5 && row <= 15) r.grid.SetCells(4, row, QStringLiteral("×"));
    }
}

} // namespace

// --- Shared steps ---

ElectricalRows::ElectricalRows(TFm1& fm1, TDM1& dm1, StringGrid& grid)
    : fm1(fm1), dm1(dm1), grid(grid), kind(dm1.GetYotoKind()) {}

void ElectricalRows::Write(std::span<const CaptionRow> rows) {
    for (const CaptionRow& row : rows) {
        Caption(row.row, QString::fromUtf16(row.caption));
        if (row.value == CaptionRow::Code) Code(row.row, row.n);
        if (row.value == CaptionRow::Number) Number(row.row, row.n);
    }
}

void ElectricalRows::Caption(int row, const QString& text) {
    dm1.SetCellText(grid, row, text, 0);
}

void ElectricalRows::Code(int row, int index) {
    dm1.SetCellCode(grid, row, index, 2);
}

void ElectricalRows::Number(int row, int value, int col) {
    dm1.SetCellInt(grid, row, value, col);
}

void ElectricalRows::CutBackTo(int rowCount) {
    if (grid.RowCount() > 2) grid.RemoveRows(2, grid.RowCount() - 2);
    grid.SetRowCount(rowCount);
}

void ElectricalRows::Separator(int row) {
    dm1.MergeCaptionCells(grid, row);
}

// --- Dispatch ---

void SetPowerRowCaptions(ElectricalRows& rows) {
    switch (rows.grid.Tag()) {
    case 54:
        for (int col = 0; col < int(std::size(kLoadListHeaders)); ++col)
            rows.grid.SetHeader(col, QString::fromUtf16(kLoadListHeaders[col]));
        break;
    case 511:
        SetServiceRows(rows);
        break;
    case 512:
        SetTransformerRows(rows);
        break;
    case 521:
        rows.Write(kGeneratorRows);
        break;
    case 522:
        // The details start greyed until power is entered.
        rows.Write(kSolarRows);
        rows.dm1.SetChoiceRowState(522, 2, false, 6, 1);
        break;
    default:
        break;
    }
}

void SetElectricalRowCaptions(TFm1& fm1, StringGrid& grid) {
    if (!fm1.DM1) return;
    ElectricalRows rows(fm1, *fm1.DM1, grid);
    const int tag = grid.Tag();
    if (tag == 54 || (tag >= 511 && tag <= 522))
        SetPowerRowCaptions(rows);
    else if (tag >= 541 && tag <= 556)
        SetSignalRowCaptions(rows);
    else if (tag >= 561 && tag <= 571)
        SetSafetyRowCaptions(rows);
}

void SetHikiRowCaptions(TFm1& fm1, StringGrid& grid) {
    if (grid.Tag() == 511 && fm1.DM1) WriteServiceCaptions(*fm1.DM1, grid);
}
