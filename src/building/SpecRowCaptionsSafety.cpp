// The rows of the safety specification grids for the building use: fire alarm, emergency outlets
// with the integrated operation panel, lightning protection, rescue and obstruction lights, and
// access control.
#include "building/SpecRowCaptionsElectrical.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/StringGrid.h"

namespace {

using enum CaptionRow::Value;

// Navy text of a value the program decides.
constexpr quint32 kNavy = 0x804000;

constexpr CaptionRow kFireAlarmRows[] = {
    {0, kTopCaption}, {1, u"【防 災 設 備  】 "}, {2, u"  受 信 機 類     "}, {3, u"  主要な感知器    "},
    {4, u" "},
};
// The apartment house counts its common detectors (rows 5 to 10) and the private ones (12 to 14).
constexpr CaptionRow kApartmentDetectorRows[] = {
    {7, u"  〃  煙式 2種    "},
    {8, u"  〃  煙式 3種    "},
    {9, u"  〃  防火戸ﾚﾘｰｽﾞ "},
    {10, u"  〃  ｽﾋﾟｰｶ       "},
    {11, u" "},
    {12, u" 専有 差動 2種    "},
    {13, u"  〃  定温特種wp  "},
    {14, u"  〃  定温特種    "},
};
// The other uses total the private detectors from the floors (rows 5 and 6) and count the rest.
constexpr CaptionRow kOtherDetectorRows[] = {
    {7, u"(共用)煙式 2種    "},  {8, u"( 〃 )差動 2種    "},  {9, u"      定温 1種wp  "},
    {10, u"      煙式 3種    "}, {11, u"      閉鎖装置    "}, {12, u"      煙式(点検函)"},
    {13, u"      空気管[m]   "}, {14, u"      差動分布型  "}, {15, u"      警報ベル    "},
};

constexpr CaptionRow kEmergencyOutletRows[] = {
    {0, kTopCaption},
    {1, u" 非常ｺﾝｾﾝﾄ盤[面]"},
    {2, u" 総合操作盤     "},
};

constexpr CaptionRow kLightningRows[] = {
    {0, kTopCaption},
    {1, u"【雷保護設備 】"},
    {2, u" 突針(A)  [基] "},
    {3, u" 支持管        "},
    {4, u" "},
    {5, u" 突針(B)  [基]"},
    {6, u" 支持管       "},
    {7, u" "},
    {8, u" 棟上げ導体[m]"},
    {9, u" 避雷導線  [m]"},
    {10, u" 接地極 [ヶ所]"},
};

constexpr CaptionRow kRescueLightRows[] = {
    {0, kTopCaption},
    {1, u"【緊急救助照明 】 "},
    {2, u"  位置表示灯等    "},
    {3, u"  照明制御盤      "},
    {4, u"  "},
    {5, u"  "},
    {6, u"【航空障害灯 】    "},
    {7, u"  中光度明減光     "},
    {8, u"  低光度不動光 32cd"},
    {9, u"  低光度不動光100cd"},
};

// The controlled doors and common card readers (rows 2 and 4) follow the storeys.
constexpr CaptionRow kAccessControlRows[] = {
    {1, u"【入退出管理設備】   ", Code, 1},   {2, u"  制御扉数     [ヶ所]"},
    {3, u"  ｶｰﾄﾞﾘｰﾀﾞ(専有) [台]", Number, 0}, {4, u"    〃    (共用) [台]"},
    {5, u"    〃    (屋外) [台]", Number, 0}, {6, u"  管理用ＰＣ     [台]", Number, 1},
};

void SetValueLook(StringGrid& grid, int row, bool readOnly, quint32 brush) {
    grid.SetCellReadOnly(1, row, readOnly);
    grid.SetCellColor(1, row, ColorFromBgr(brush));
}

void SetFireAlarmRows(ElectricalRows& r) {
    r.CutBackTo(10);
    r.grid.MergeCells(0, 0, 2, 1);
    r.Write(kFireAlarmRows);
    const bool apartment = r.kind == 0;
    r.grid.SetRowCount(apartment ? 15 : 16);
    r.Caption(5, apartment ? QStringLiteral(" 共用 差動 2種    ") : QStringLiteral("(専有)煙式2種 /集計"));
    r.dm1.LockChoiceCell(561, 5, apartment ? 0 : 1);
    r.Caption(6, apartment ? QStringLiteral("  〃  定温 1種    ") : QStringLiteral("( 〃 )差動2種 /集計"));
    r.dm1.LockChoiceCell(561, 6, apartment ? 0 : 1);
    r.Write(apartment ? std::span<const CaptionRow>(kApartmentDetectorRows) : kOtherDetectorRows);
    r.dm1.SetChoiceCellState(r.grid, 4, false, false, 1);
    if (apartment) {
        r.dm1.SetChoiceCellState(r.grid, 11, false, false, 1);
        // The speakers follow from the floors: a value the user does not type.
        SetValueLook(r.grid, 10, true, clBtnFace);
        r.grid.SetCellFontColor(1, 10, ColorFromBgr(kNavy));
    } else {
        r.dm1.SetChoiceCellState(r.grid, 10, true, false, 1);
        r.dm1.SetChoiceCellState(r.grid, 11, true, false, 1);
    }
}

// tmsC562: the panel count is the program's; the integrated operation panel is what the law asks
// for in buildings of 50,000 m², or of 30,000 m² on 15 storeys above ground.
void SetEmergencyOutletRows(ElectricalRows& r) {
    r.grid.SetRowCount(3);
    r.Write(kEmergencyOutletRows);
    SetValueLook(r.grid, 1, true, clBtnFace);
    r.grid.SetCellFontColor(1, 1, ColorFromBgr(kNavy));
    r.grid.SetCellFontColor(1, 2, ColorFromBgr(kNavy));
    const int area = r.fm1.gEt_HoMen, storeys = r.fm1.gEt_Ukai;
    const bool required = area >= 50000 || (storeys >= 15 && area >= 30000);
    r.Code(2, required ? 1 : 0);
    SetValueLook(r.grid, 2, !required, required ? clWindow : clBtnFace);
}

void SetAccessControlRows(ElectricalRows& r) {
    const int doors = r.fm1.gEt_Ukai * 2;
    r.CutBackTo(2);
    r.grid.SetWidth(310);
    r.grid.SetColWidth(0, 135);
    r.grid.SetRowCount(7);
    r.grid.MergeCells(0, 0, 2, 1);
    r.Write(kAccessControlRows);
    r.Number(2, doors);
    r.Number(4, doors);
}

} // namespace

void SetSafetyRowCaptions(ElectricalRows& rows) {
    switch (rows.grid.Tag()) {
    case 561:
        SetFireAlarmRows(rows);
        break;
    case 562:
        SetEmergencyOutletRows(rows);
        break;
    case 565:
        rows.CutBackTo(11);
        rows.Write(kLightningRows);
        rows.Separator(4);
        rows.Separator(7);
        break;
    case 566:
        rows.CutBackTo(10);
        rows.Write(kRescueLightRows);
        rows.grid.MergeCells(0, 4, 2, 2);
        break;
    case 571:
        SetAccessControlRows(rows);
        break;
    default:
        break;
    }
}
