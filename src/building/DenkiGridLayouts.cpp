// The electrical input grids laid out for the building use: the devices per dwelling type, the
// lighting of the private and the common areas per floor, the fire-alarm panels per floor and the
// trunk lines, with the trunk-line page's controls of the use.
#include "building/TradeGridLayouts.h"

#include "app/TFm1.h"
#include "building/FloorGridLayout.h"
#include "building/GridColumns.h"
#include "building/JuukoGridLayout.h"
#include "building/TradeSlotColumns.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"

#include <span>

namespace {

using namespace gridcolumns;

const QString kNumber = QStringLiteral("%.0n");

// The common areas of the lighting grid in pairs of area kind and fixture count; the count column
// takes the colour of its area.
struct LightArea {
    const char* header;
    quint32 color;
};

const LightArea kLightAreas[] = {
    {"ENT･ELVﾎｰﾙ等", clWindow}, {"機械･倉庫", 0xE3F8FB}, {"階段室", clWindow},
    {"その他1", 0xE3F8FB},      {"その他2", clWindow},   {"その他3", 0xE3F8FB},
    {"外灯", 0xFEFFEE},         {"庭園灯", 0xFFF7EE},    {"ﾌﾞﾗｹｯﾄ類", 0xFEFFEE},
};

// The nine pairs of the common-area lighting grid, one row per floor, and its template row, whose
// counts of the first six areas copy down.
void LayoutCommonLightPairs(TFm1& f) {
    StringGrid& g = f.MOGrid53;
    StringGrid& t = f.MOGrid53_b;
    t.ClearRows(1, t.RowCount() - 1);
    g.SetDefaultRowHeight(28);
    g.SetFixedRowHeight(30);
    g.SetColCount(19);
    g.SetRowCount(f.MOGrid1.RowCount() - 1);
    g.SetFixedFontColor(ColorFromBgr(0x804000));
    StartCopyStrip(t, 19, 28, 953, clWindow);
    for (int c = 1; c <= 18; ++c) {
        const LightArea& area = kLightAreas[(c - 1) / 2];
        const bool count = c % 2 == 0;
        if (count) {
            Col(g, c, QStringLiteral("台数 [台]"), 38, kCentre, area.color, edPositiveNumeric, 4, kNumber, 1);
            g.SetColumnReadOnly(c, false);
        } else {
            Col(g, c, QString::fromUtf8(area.header), 80, kLeft, area.color, edNormal, 0, kNumber, 0);
            g.SetColumnReadOnly(c, true);
        }
        // The template stands over the grid: its columns take the grid's widths.
        t.SetColWidth(c, g.ColWidth(c));
        t.SetColumnColor(c, ColorFromBgr(clBtnFace));
        t.SetColumnReadOnly(c, true);
        t.SetColumnEditor(c, edNormal);
        t.SetColumnTag(c, 0);
        if (c > 12) continue;
        if (count) {
            t.SetColumnReadOnly(c, false);
            t.SetColumnTag(c, c / 2);
            if (c <= 10) t.AddButton(c, 1, 23, 21, QStringLiteral("↑"), Qt::AlignRight | Qt::AlignTop);
        } else {
            t.SetColumnColor(c, ColorFromBgr(area.color));
            t.SetColumnTag(c, -1);
        }
    }
}

void LayoutDwellingDevices(TFm1& f) {
    SetJuukoTypeColumns(f, f.MOGrid51, 51, false);
    FillJuukoRowCaptions(f, 51);
}

void LayoutApartmentCommonLight(TFm1& f) {
    StringGrid& g = f.MOGrid53;
    LayoutCommonLightPairs(f);
    g.SetHeader(1, QStringLiteral("ENT･ELVﾎｰﾙ 風除室等"));
    g.SetHeader(3, QStringLiteral("  外廊下･    (内廊下)"));
    g.SetHeader(5, QStringLiteral("階段･その他"));
    // Buildings of more than ten floors above ground need emergency lights and guide lights.
    if (f.gEt_Ukai > 10) {
        g.SetHeader(9, QStringLiteral("非常照明等"));
        g.SetHeader(11, QStringLiteral("誘導灯等"));
    }
}

// A column of the fire-alarm list or of the trunk-line list.
struct ListColumn {
    const char* header;
    int width;
    bool fixed;
    int tag;
};

void SetListColumn(StringGrid& g, int c, const ListColumn& x) {
    g.SetHeader(c, QString::fromUtf8(x.header));
    g.SetColWidth(c, x.width);
    g.SetColumnFixed(c, x.fixed);
    g.SetColumnReadOnly(c, x.fixed);
    g.SetColumnTag(c, x.tag);
}

void LayoutFireAlarmPanels(TFm1& f, int kind) {
    StringGrid& g = f.MOGridKaho;
    g.SetFixedRowHeight(30);
    if (kind == 0) {
        // Panels, speakers and emergency outlets; an apartment house counts no detectors per floor.
        for (int c = 1; c <= 3; ++c) {
            static const char* const headers[] = {"総合盤等", "ｽﾋﾟｰｶ", "非常ｺﾝｾﾝﾄ"};
            SetListColumn(g, c, {headers[c - 1], 58, false, 1});
        }
        for (int c = 4; c <= 8; ++c) {
            g.SetHeader(c, QString());
            g.SetColWidth(c, 0);
            g.SetColumnReadOnly(c, true);
            g.SetColumnFixed(c, true);
        }
        return;
    }
    static const ListColumn office[] = {
        {"総合盤等", 55, false, 1},         {"空気管場所", 68, false, 0},
        {"非常ｺﾝｾﾝﾄ", 40, false, 1},        {"煙感知器(専有部)", 55, false, 1},
        {"差動感知(専有部)", 55, false, 1}, {"煙m             ", 0, true, 1},
        {"熱m             ", 0, true, 1},   {"中継器          ", 0, true, 1},
    };
    for (int c = 1; c <= 8; ++c)
        SetListColumn(g, c, office[c - 1]);
}

const QStringList& SwitchChoices() {
    static const QStringList choices{
        QStringLiteral(" "),     QStringLiteral("100AF"), QStringLiteral("225AF"), QStringLiteral("400AF"),
        QStringLiteral("600AF"), QStringLiteral("800AF"), QStringLiteral("1000AF")};
    return choices;
}

const QStringList& CableChoices() {
    static const QStringList choices{QStringLiteral("14"),  QStringLiteral("22"),  QStringLiteral("38"),
                                     QStringLiteral("60"),  QStringLiteral("100"), QStringLiteral("150"),
                                     QStringLiteral("200"), QStringLiteral("250"), QStringLiteral("325")};
    return choices;
}

void ChoiceColumn(StringGrid& g, int c, const QStringList& choices) {
    g.SetColumnEditor(c, edComboList);
    g.SetColumnComboItems(c, choices);
}

// The apartment house lists its feeders by dwelling group with loads, panels, switch and cable sizes
// and the voltage drop, which the page recalculates and adjusts; the office lists one feeder a
// row, copied and deleted by the row buttons.
const ListColumn kApartmentTrunkColumns[] = {
    {"幹線名", 45, true, 0},  {"負荷kw", 45, true, 0},  {"盤数", 45, true, 0},    {"電流A ", 45, true, 0},
    {"需要率", 45, false, 0}, {"開閉器", 45, false, 0}, {"幹線sq", 45, false, 0}, {"水平m ", 45, false, 0},
    {"鉛直m ", 45, true, 0},  {"降下% ", 45, true, 0},  {"□    ", 45, true, 0},
};
const ListColumn kOfficeTrunkColumns[] = {
    {"幹線名", 50, true, 0},  {"電流A ", 45, true, 0}, {"負荷kw", 45, false, 0}, {"幹線sq", 45, false, 0},
    {"水平m ", 45, false, 0}, {"鉛直m ", 40, true, 0}, {"降下% ", 45, true, 0},  {"□    ", 40, true, 0},
};

void LayoutTrunkLines(TFm1& f, bool apartment) {
    StringGrid& g = f.MOGrid55;
    // The list starts empty on every layout; the trunk-line routines fill it. Each layout gives the
    // choice columns their lists afresh, every choice once.
    g.SetColCount(50);
    g.SetRowCount(3);
    g.ClearCells();
    g.ClearEditorItems();
    for (int c = 0; c < g.ColCount(); ++c) {
        g.SetColumnEditor(c, edNormal);
        g.SetColumnComboItems(c, {});
    }
    f.ShineBtn551.SetVisible(!apartment);
    f.ShineBtn552.SetVisible(!apartment);
    if (apartment) f.ShineBtn553.SetVisible(false);
    for (Component* c :
         std::initializer_list<Component*>{&f.ShineBtn_kw, &f.SpinEdit_kw, &f.Label7, &f.RadioKeito,
                                           &f.ShineBtn11, &f.SpinEdit_rit, &f.Label21})
        c->SetVisible(apartment);
    const std::span<const ListColumn> columns = apartment
                                                    ? std::span<const ListColumn>(kApartmentTrunkColumns)
                                                    : std::span<const ListColumn>(kOfficeTrunkColumns);
    for (size_t c = 0; c < columns.size(); ++c)
        SetListColumn(g, int(c), columns[c]);
    g.SetColumnHeaderAlignment(7, kCentre);
    if (apartment) {
        g.SetColumnAlignment(7, kCentre);
        ChoiceColumn(g, 5, SwitchChoices());
        ChoiceColumn(g, 6, CableChoices());
    } else {
        g.SetColumnAlignment(7, kRight);
        ChoiceColumn(g, 3, CableChoices());
    }
    g.SetColCount(int(columns.size()));
    g.SetFixedRows(1);
    g.SetFixedCols(apartment ? 4 : 2);
}

// Office-room lighting: the ceiling, six use slots of nine columns (use, rooms, area, desk top,
// illuminance, fixture, count, fixture B, count B) and the floor's main wiring method.
void LayoutOfficeRoomLight(TFm1& f, int kind) {
    StringGrid& g = f.MOGrid52;
    StringGrid& t = f.MOGrid52_b;
    StartFloorTradeGrid(g, t, 62);
    SetTenColumn(f, 52, 1, 1);
    const int c = AddTradeUseSlotColumns(f, 52, kind, 1);
    constexpr quint32 kCream = 0xF0FBFF;
    Col(g, c + 1, QStringLiteral("当該階;主配線方式"), 70, kCentre, kCream, edNormal, 0, QString(), 0);
    g.SetColumnFixed(c + 1, false);
    g.SetColumnReadOnly(c + 1, false);
    t.SetColWidth(c + 1, 70);
    t.SetColumnColor(c + 1, ColorFromBgr(kCream));
    t.SetColumnReadOnly(c + 1, false);
    t.SetColumnFixed(c + 1, false);
    t.SetColumnAlignment(c + 1, kCentre);
    // The wiring class number of the method: kept, never shown.
    g.SetHeader(c + 2, QString());
    g.SetColWidth(c + 2, 0);
    g.SetColumnReadOnly(c + 2, true);
    t.SetColWidth(c + 2, 0);
    t.SetColumnReadOnly(c + 2, true);
    FinishFloorTradeGrid(g, t, c + 2, 1, 6);
    t.SetCol(6);
    g.SetDefaultRowHeight(29);
    g.SetFixedRowHeight(30);
}

// Common-area lighting of an office: each common area (pilotis, parking, entrance, corridor, other
// areas, toilets) followed by its fixture and count, then the guide and emergency lights and the
// outdoor fixtures.
void LayoutOfficeCommonLight(TFm1& f, int kind) {
    StringGrid& g = f.MOGrid53;
    StringGrid& t = f.MOGrid53_b;
    StartFloorTradeGrid(g, t, 37);
    int c = AddCommonAreaGroups(f, 53, kind, 0,
                                {CommonArea::Pilotis, CommonArea::Parking, CommonArea::Entrance,
                                 CommonArea::Corridor, CommonArea::Other, CommonArea::ToiletsAndOthers});
    for (const char* light : {"避難口;誘導灯", "通路;誘導灯", "非常;照明"}) {
        SetRoomKindColumn(f, 53, 0, QString::fromUtf8(light), ++c);
        SetRoomKindColumn(f, 53, 1, QStringLiteral("台数;[台]"), ++c);
    }
    for (const char* equipment : {"外灯", "庭園灯", "壁灯･他"})
        c = SetEquipPairColumns(f, 53, QString::fromUtf8(equipment), c);
    FinishFloorTradeGrid(g, t, c, 1, 3);
    f.MOGrid52.SetDefaultRowHeight(29);
    f.MOGrid52.SetFixedRowHeight(30);
}

} // namespace

void LayoutDenkiGrids(TFm1& f) {
    const int kind = BuildingUse::KindOfCaption(f.Panel_yoto.Caption());
    if (f.DM1) f.DM1->WriteTotalRow(f.MOGridKaho, 0);
    f.MOGrid53.SetHeader(0, QStringLiteral("階"));
    f.MOGrid53.SetColWidth(0, 40);
    f.FrameMg503.RadioGrp.SetVisible(true);
    switch (kind) {
    case 0:
        LayoutDwellingDevices(f);
        f.FrameMg503.RadioGrp.SetVisible(false);
        LayoutApartmentCommonLight(f);
        LayoutFireAlarmPanels(f, kind);
        LayoutTrunkLines(f, true);
        break;
    case 1:
        LayoutOfficeRoomLight(f, kind);
        LayoutOfficeCommonLight(f, kind);
        LayoutTrunkLines(f, false);
        LayoutFireAlarmPanels(f, kind);
        break;
    case 2: {
        // The per-room device grid gets its nineteen item rows, which its devices and defaults
        // are read and written by (no layout of the use names them; without them the grid keeps
        // the rows of the last use).
        FillJuukoRowCaptions(f, 51);
        // The elderly-care home keeps the designed nine pairs of the common-area lighting grid and
        // names its own areas.
        LayoutCommonLightPairs(f);
        StringGrid& g = f.MOGrid53;
        const char* headers[] = {" ELVﾎｰﾙ ﾗｳﾝｼﾞ等", "廊下等",  "階段室",
                                 "その他1",         "その他2", " 厨房/ 誘導灯等"};
        for (int i = 0; i < 6; ++i)
            g.SetHeader(1 + 2 * i, QString::fromUtf8(headers[i]));
        break;
    }
    default:
        break;
    }
}
