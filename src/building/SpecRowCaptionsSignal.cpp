// The rows of the weak-current specification grids for the building use: telephone and television,
// LAN, intercom, cameras with car-park control and remote meter reading, broadcasting, and
// audio-visual equipment with staff call.
#include "building/SpecRowCaptionsElectrical.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

namespace {

using enum CaptionRow::Value;

// --- tmsC541, telephone and television ---

constexpr CaptionRow kApartmentTelRows[] = {
    {0, kTopCaption},
    {1, u"【電話配線 】    ", Code, 1},
    {2, u"  TELｱｳﾄﾚｯﾄ      ", Code, 3},
    {3, u"  情報板ｽﾍﾟｰｽ    ", Code, 1},
    {4, u"  回線数         ", Code, 1},
    {5, u"  共用部工事     ", Code, 0},
};
constexpr CaptionRow kApartmentTvRows[] = {
    {10, u"【テレビ共聴 】   ", Code, 1}, {11, u"  TVｱｳﾄﾚｯﾄ        ", Code, 8},
    {12, u"  受信方式        ", Code, 1}, {13, u"  受信波          ", Code, 2},
    {14, u"  ｱﾝﾃﾅ仕様        ", Code, 4}, {15, u"  TVﾌﾞｰｽﾀ     [台]"},
};
constexpr CaptionRow kOtherTelRows[] = {
    {1, u"【電話設備 】     ", Code, 3}, {2, u"  弱電総合盤      ", Code, 0}, {3, u"  想定床ｱｳﾄﾚｯﾄ[個]"},
    {4, u"   〃 壁  〃  [個]"},          {5, u"  多機能電話  [台]"},          {6, u"  一般電話機  [台]"},
};
constexpr CaptionRow kOtherTvRows[] = {
    {10, u"【テレビ共聴 】   ", Code, 1}, {11, u"  TVｱｳﾄﾚｯﾄ   [個] "},
    {12, u"  受信方式        ", Code, 0}, {13, u"  受信波          ", Code, 0},
    {14, u"  ｱﾝﾃﾅ仕様        ", Code, 0}, {15, u"  TVﾌﾞｰｽﾀ    [台] "},
};

// --- tmsC542, LAN ---

constexpr CaptionRow kApartmentLanRows[] = {
    {0, kTopCaption},
    {1, u"【LAN･WAN設備 】", Code, 1},
    {2, u"  LANｱｳﾄﾚｯﾄ     ", Code, 3},
    {3, u"  配線形態      ", Code, 1},
    {4, u"  専有部工事    ", Code, 3},
};
constexpr CaptionRow kOtherLanRows[] = {
    {1, u"【LAN･WAN設備 】", Code, 1},
    {2, u"  想定床ｱｳﾄﾚｯﾄ[個]"},
    {3, u"   〃 壁  〃  [個]"},
    {4, u"  "},
};

// --- tmsC551, intercom ---

constexpr CaptionRow kApartmentIntercomRows[] = {
    {1, u"【 ｲﾝﾀｰﾎﾝ 設備 】 ", Code, 1},
    {2, u"  ｲﾝﾀｰﾎﾝ  ｼｽﾃﾑ    ", Code, 0},
    {3, u" "},
    {4, u"  映像    機能    ", Code, 1},
    {5, u"  ﾄﾞｱﾎﾝｶﾒﾗ 〃     ", Code, 1},
    {6, u"  住戸防犯 〃     ", Code, 5},
    {7, u"  ｾﾝｻｰ類   〃     ", Code, 3},
    {8, u"  警報類   〃     ", Code, 2},
    {9, u"  その他   〃     ", Code, 1},
};
constexpr CaptionRow kOtherIntercomRows[] = {
    {1, u"【 ｲﾝﾀｰﾎﾝ設備 】 ", Code, 1},   {2, u"  玄関機     [台]", Number, 1},
    {3, u"  各所親機   [台]", Number, 1}, {4, u" "},
    {5, u"  <ﾄｲﾚ呼出設備 > ", Code, 1},   {6, u"  呼出ﾎﾞﾀﾝ [ヶ所]"},
};

// --- tmsC552, cameras, car-park control, remote meter reading ---

constexpr CaptionRow kCameraRows[] = {
    {0, kTopCaption},
    {1, u"【 監視ｶﾒﾗ設備 】  ", Code, 2},
    {2, u"  屋内ﾄﾞｰﾑｶﾒﾗ  [台]", Number, 3},
    {3, u"  屋外ｶﾒﾗ      [台]", Number, 2},
    {4, u"  屋外ｶﾒﾗ<PTZ> [台]", Number, 0},
    {5, u"  屋外ﾎﾟｰﾙ     [組]", Number, 0},
};
constexpr CaptionRow kApartmentCameraRows[] = {
    {6, u"  液晶ﾓﾆﾀ      [台]", Code, 1},
    {7, u"  ITVﾚｺｰﾀﾞｰ･他     ", Code, 1},
    {8, u"  設置場所         ", Code, 0},
    {9, u" "},
    {10, u"【 駐車場管制 】   ", Code, 1},
    {11, u"  管制方式         ", Code, 0},
    {12, u" "},
    {13, u" "},
    {14, u"【 水道ﾘﾓｰﾄ検針 】 ", Code, 0},
};
constexpr CaptionRow kOtherCameraRows[] = {
    {6, u"  液晶ﾓﾆﾀ  [台]    ", Code, 4},  {7, u"  ITVﾚｺｰﾀﾞｰ･他     ", Code, 2},
    {8, u"  設置場所         ", Code, 0},  {9, u" "},
    {10, u"【 駐車場管制 】   ", Code, 1}, {11, u"  管制方式         ", Code, 0},
};

// --- tmsC555, broadcasting: the counts are the user's ---

constexpr CaptionRow kBroadcastRows[] = {
    {1, u"【非常･業務放送設備】"}, {2, u"  ﾘﾓｰﾄ ﾏｲｸ       [台]"}, {3, u"  天井埋込SP 1w  [台]"},
    {4, u"    〃 ATT付 1w  [台]"}, {5, u"  天井直付SP 3w  [台]"}, {6, u"    〃 ATT付 3w  [台]"},
    {7, u"  壁付SP ATT 3w  [台]"}, {8, u"  ﾎｰﾝSP      6w  [台]"}, {9, u"  ｱｯﾃﾈｰﾀ         [個]"},
};

// --- tmsC556, audio-visual equipment and staff call ---

constexpr CaptionRow kAudioVisualRows[] = {
    {2, u"  AVﾜｺﾞﾝ接続盤   [面]", Number, 1}, {3, u"  ﾒｲﾝｽﾋﾟｰｶ       [台]", Number, 2},
    {4, u"  天井ｽﾋﾟｰｶ      [台]", Number, 4}, {5, u"  液晶ﾌﾟﾛｼﾞｪｸﾀ   [台]", Number, 1},
    {6, u"  電動ｽｸﾘｰﾝ          ", Code, 1},   {7, u"  液晶ﾓﾆﾀｰ           ", Code, 0},
    {8, u"  ﾜｲﾔﾚｽﾏｲｸ類     [組]", Number, 2},
};
constexpr CaptionRow kStaffCallRows[] = {
    {10, u"【スタッフ呼出設備】 "},
    {11, u"  仕様 "},
    {12, u"  局数 "},
    {13, u"  子機仕様 "},
};

// The telephone and LAN outlets of all floors from the per-floor lighting table: floor outlets,
// wall outlets, and the floor outlets of the rooms with OA taps.
struct TelOutlets {
    int floor = 0, wall = 0, floorOnOa = 0;
};

TelOutlets SumTelOutlets(TDM1& dm1) {
    TelOutlets t;
    dm1.SumKaiTelOutlets(t.floor, t.wall, 0, t.floorOnOa);
    return t;
}

// tmsC541, apartment house: telephone wiring of the dwellings and television common reception,
// one booster per horizontal section of the floors.
void SetApartmentTelTvRows(ElectricalRows& r) {
    r.Write(kApartmentTelRows);
    r.fm1.HideShow(&r.grid, 8, false, 1);
    r.fm1.HideShow(&r.grid, 9, false, 1);
    r.grid.MergeCells(0, 6, 2, 2);
    r.Write(kApartmentTvRows);
    r.Number(15, r.dm1.SumFloorSectionCounts());
}

// tmsC541, other uses: the telephone system with the outlets of the lighting table, and television
// outlets by room, one booster per ten rooms.
void SetOtherTelTvRows(ElectricalRows& r) {
    const TelOutlets tel = SumTelOutlets(r.dm1);
    r.Caption(0, QString::fromUtf16(kTopCaption));
    r.dm1.SetChoiceRowState(541, 5, false, 7, 1);
    r.Write(kOtherTelRows);
    r.Number(3, tel.floor);
    r.Number(4, tel.wall);
    r.Number(3, tel.floorOnOa, 3);
    r.Caption(7, QStringLiteral("  構内PHS機   [台]"));
    r.Number(3, tel.floor - tel.floorOnOa, 4);
    r.grid.MergeCells(0, 8, 2, 2);
    int rooms = 0;
    const int devices = r.dm1.CountRoomDevices(rooms, 0);
    r.Write(kOtherTvRows);
    r.Number(11, devices);
    r.Number(15, CeilInt(rooms / 10.0L));
}

void SetTelTvRows(ElectricalRows& r) {
    r.CutBackTo(16);
    r.fm1.HideShow(&r.grid, 6, true, 10);
    if (r.kind == 0)
        SetApartmentTelTvRows(r);
    else
        SetOtherTelTvRows(r);
}

void SetLanRows(ElectricalRows& r) {
    r.grid.SetRowCount(5);
    r.dm1.SetChoiceRowState(542, 1, true, 4, 1);
    if (r.kind == 0) {
        r.Write(kApartmentLanRows);
        return;
    }
    r.grid.SetRowCount(5);
    const TelOutlets tel = SumTelOutlets(r.dm1);
    r.Caption(0, QString::fromUtf16(kTopCaption));
    r.dm1.SetChoiceRowState(542, 4, false, 4, 1);
    r.Write(kOtherLanRows);
    r.Number(2, tel.floor);
    r.Number(3, tel.wall);
    r.dm1.SetCellText(r.grid, 4, QStringLiteral(" "), 1);
    r.Number(2, tel.floorOnOa, 3);
    r.Number(2, tel.floor - tel.floorOnOa, 4);
}

void SetIntercomRows(ElectricalRows& r) {
    r.grid.SetColWidth(0, 110);
    r.CutBackTo(10);
    r.Caption(0, QString::fromUtf16(kTopCaption));
    if (r.kind == 0) {
        r.Write(kApartmentIntercomRows);
        r.Separator(3);
        return;
    }
    r.grid.SetRowCount(7);
    // Call buttons: the multipurpose toilets of every floor (column 13 of the floor table).
    const int callButtons = r.dm1.SumGridColumn(r.fm1.MOGrid1, 13, 0, 0);
    r.Write(kOtherIntercomRows);
    r.Number(6, callButtons);
    r.Separator(4);
}

// Remote meter reading is the apartment house's; the other uses end with car-park control.
void SetCameraRows(ElectricalRows& r) {
    r.grid.SetColWidth(0, 120);
    r.CutBackTo(15);
    r.Write(kCameraRows);
    if (r.kind == 0) {
        r.Write(kApartmentCameraRows);
        for (int row : {9, 12, 13})
            r.Separator(row);
        return;
    }
    r.grid.SetRowCount(12);
    r.Write(kOtherCameraRows);
    r.Separator(9);
}

void SetBroadcastRows(ElectricalRows& r) {
    r.CutBackTo(10);
    r.grid.MergeCells(0, 0, 2, 1);
    r.Write(kBroadcastRows);
}

// Audio-visual equipment for the office, hotel, shop and other uses; staff call for the
// elderly-care home and the clinic; nothing more for the apartment house.
void SetAudioVisualRows(ElectricalRows& r) {
    r.CutBackTo(14);
    r.grid.MergeCells(0, 0, 2, 1);
    if (r.kind == 2 || r.kind == 5) {
        r.grid.SetRowCount(14);
        for (const CaptionRow& row : kStaffCallRows) {
            r.Write({&row, 1});
            r.dm1.SetChoiceCellState(r.grid, row.row, true, false, -1);
        }
        r.Separator(9);
        return;
    }
    if (r.kind == 0) return;
    r.grid.SetRowCount(9);
    r.Caption(1, QStringLiteral("【映像音響設備】     "));
    r.Code(1, 0);
    r.dm1.SetChoiceRowState(556, 2, false, 8, 1);
    r.Write(kAudioVisualRows);
}

} // namespace

void SetSignalRowCaptions(ElectricalRows& rows) {
    switch (rows.grid.Tag()) {
    case 541:
        SetTelTvRows(rows);
        break;
    case 542:
        SetLanRows(rows);
        break;
    case 551:
        SetIntercomRows(rows);
        break;
    case 552:
        SetCameraRows(rows);
        break;
    case 555:
        SetBroadcastRows(rows);
        break;
    case 556:
        SetAudioVisualRows(rows);
        break;
    default:
        break;
    }
}
