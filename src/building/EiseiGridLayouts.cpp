// The sanitary input grids laid out for the building use: the common toilets' fixtures per floor
// with their template row, the fixtures per dwelling type, the water-use list, the water heaters
// and the fire-protection quantities per floor.
#include "building/TradeGridLayouts.h"

#include "app/TFm1.h"
#include "building/GridColumns.h"
#include "building/JuukoGridLayout.h"
#include "building/TradeSlotColumns.h"
#include "datamodule/BuildingUse.h"
#include "platform/Colors.h"

#include <algorithm>

namespace {

using namespace gridcolumns;

const QString kNumber = QStringLiteral("%.0n");
constexpr quint32 kPale = 0xE3F8FB;
constexpr quint32 kMenColor = 0xDDF7FB;
constexpr quint32 kCareColor = 0xD0FDFF;

// A column of the toilet-fixture grid and its template column. A fixture column names the fixture
// chosen for the floor, a count column holds how many; the template row holds a model and its
// transfer button.
struct FixtureColumn {
    const char* header;
    int width;
    int length;
    qint64 tplColor; // -1: the template's button face
    bool tplFixed;
    bool tplEditable;
    Qt::Alignment button; // the transfer button "↑" of the template, 0: none
};

constexpr Qt::Alignment kNoButton = {};

const FixtureColumn kFixtureColumns[] = {
    {"洋風便器", 90, 0, clWindow, false, false, kNoButton},
    {"女性\r\n[組]", 32, 3, -1, true, false, kNoButton},
    {"男性\r\n[組]", 32, 3, kMenColor, false, true, Qt::AlignHCenter},
    {"小便器", 90, 0, kPale, false, false, kNoButton},
    {"[組]", 32, 3, clWhite, false, true, Qt::AlignRight},
    {"洗面器", 90, 0, clWhite, false, false, kNoButton},
    {"女性\r\n[組]", 32, 3, -1, false, false, kNoButton},
    {"男性\r\n[組]", 32, 3, kMenColor, false, true, Qt::AlignRight},
    {"ハンド\r\nドライヤ", 68, 0, kPale, false, false, kNoButton},
    {"[組]", 32, 3, clWhite, false, true, Qt::AlignRight},
    {"車イス用\r\n便器", 68, 0, clWindow, false, false, kNoButton},
    {"[組]", 32, 3, kMenColor, false, true, Qt::AlignRight},
    {"散水栓", 68, 0, kPale, false, false, kNoButton},
    {"[組]", 32, 3, -1, false, false, kNoButton},
    {"その他\r\n器具", 68, 0, -1, false, false, kNoButton},
    {"[組]", 32, 3, -1, false, false, kNoButton},
};

// The elderly-care home's fixtures, in pairs of fixture and count.
constexpr const char* kCareFixtureHeaders[] = {
    "車ｲｽ用;便器", "[組]", "洋風便器;(男女共)", "[組]", "小便器",   "[組]",
    "洗面器",      "[組]", "洗面;化粧台",       "[組]", "汚物流し", "[組]",
    "掃除流し;SK", "[組]", "浴室水栓",          "[組]", "散水栓",   "[組]",
};

// The fire-protection quantities per floor: apartment and office headers, widths and column Tag;
// a column without a header is hidden and read-only.
struct BouColumn {
    const char* apartment;
    const char* office;
    int width;
    int officeWidth;
    int tag;
};

const BouColumn kBouColumns[] = {
    {"屋内消火", "屋内消火", 36, 36, 1},
    {"連送 *併設", "連送 *併設", 36, 36, 1},
    {" SP 72℃", " SP   ﾍｯﾄﾞ", 36, 37, 1},
    {" SP 96℃", "補助 散水", 35, 35, 1},
    {" SP  ARM弁", "SP  ARM弁", 36, 36, 1},
    {" ", nullptr, 0, 0, 1},
    {"ABC  粉末", "ABC  粉末", 34, 34, 1},
    {"泡   ﾍｯﾄﾞ", "泡  ﾍｯﾄﾞ", 34, 34, 1},
    {"泡壁ﾍｯﾄﾞ", "泡壁ﾍｯﾄﾞ", 34, 34, 1},
    {nullptr, nullptr, 0, 0, 0},
    {nullptr, nullptr, 0, 0, 1},
};

QString Text(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

// The toilet fixtures of the common parts, one row per floor, for every building use.
void LayoutToiletFixtures(TFm1& f) {
    StringGrid& g = f.MOGrid33;
    StringGrid& t = f.MOGrid33_b;
    g.SetColCount(17);
    g.SetRowCount(f.gEt_kaiSo + 1);
    g.SetDefaultRowHeight(30);
    g.SetFixedFontColor(ColorFromBgr(0x804000));
    g.SetColWidth(0, 40);
    StartCopyStrip(t, 17, 30, 933, clWhite);
    for (int c = 1; c <= 16; ++c) {
        const FixtureColumn& x = kFixtureColumns[c - 1];
        const bool editable =
            c == 2 || c == 3 || c == 5 || c == 7 || c == 8 || c == 10 || c == 12 || c == 14 || c == 16;
        const bool pale = c == 4 || c == 5 || c == 9 || c == 10 || c == 13 || c == 14;
        Col(g, c, QString::fromUtf8(x.header), x.width, kCentre, pale ? kPale : clWindow,
            editable ? edPositiveNumeric : edNormal, x.length, kNumber, g.ColumnTag(c));
        g.SetColumnReadOnly(c, !editable);

        t.SetColumnColor(c, ColorFromBgr(x.tplColor < 0 ? clBtnFace : quint32(x.tplColor)));
        t.SetColumnReadOnly(c, !x.tplEditable);
        t.SetColumnEditor(c, edNormal);
        t.SetColumnFixed(c, x.tplFixed);
        // The template stands over the grid: its columns take the grid's widths.
        t.SetColWidth(c, x.width);
        if (x.button.toInt() != 0) t.AddButton(c, 1, 26, 20, QStringLiteral("↑"), x.button | Qt::AlignTop);
    }
}

// The elderly-care home's fixtures in nine pairs; the count columns of the template carry their
// position among the counts as column Tag, the fixture columns -1.
void LayoutCareToiletFixtures(StringGrid& g, StringGrid& t) {
    g.SetColCount(19);
    t.SetColCount(19);
    for (int c = 1; c <= 18; ++c) {
        t.SetCells(c, 1, QString());
        t.RemoveButton(c, 1);
    }
    int count = 0;
    for (int h = 1; h <= 18; ++h) {
        const bool tinted = (h - 1) % 4 >= 2; // 3, 4, 7, 8, 11, 12, 15, 16
        const quint32 color = tinted ? kCareColor : clWindow;
        const QString header =
            QString::fromUtf8(kCareFixtureHeaders[h - 1]).replace(QLatin1Char(';'), QLatin1Char('\n'));
        if (h % 2 == 1) {
            Col(g, h, header, h == 17 ? 56 : 60, kLeft, color, edNormal, 0, kNumber, 0);
            g.SetColumnReadOnly(h, true);
            t.SetColWidth(h, 60);
            t.SetColumnColor(h, ColorFromBgr(h == 3 || h == 7 || h == 11 || h == 15 ? kCareColor : clWindow));
            t.SetColumnReadOnly(h, true);
            t.SetColumnTag(h, -1);
        } else {
            Col(g, h, header, 26, kCentre, color, edPositiveNumeric, 4, kNumber, 1);
            g.SetColumnReadOnly(h, false);
            t.SetColWidth(h, 26);
            t.SetColumnColor(h, ColorFromBgr(clBtnFace));
            t.SetColumnReadOnly(h, false);
            t.AddButton(h, 1, 24, 20, QStringLiteral("↑"), Qt::AlignLeft | Qt::AlignTop);
            t.SetColumnTag(h, ++count);
        }
    }
}

// The water-heater grid's place column offers its choices in a drop-down that also takes a typed
// place.
void OfferPlaces(StringGrid& g, const QStringList& places) {
    g.ClearEditorItems();
    g.SetColumnEditor(3, edComboEdit);
    g.SetColumnComboItems(3, places);
}

void LayoutWaterHeaters(TFm1& f, int kind) {
    StringGrid& g = f.MOGrid36;
    // The list's design: use, count, model and place.
    g.SetColCount(4);
    const char* headers[] = {"用 途", "台数", "機 種", "設置場所"};
    for (int c = 0; c < 4; ++c)
        g.SetHeader(c, QString::fromUtf8(headers[c]));
    if (kind == 0) {
        OfferPlaces(g, {QStringLiteral("玄関側ＭＢ内"), QStringLiteral("室内に設置"),
                        QStringLiteral("屋外(ﾊﾞﾙｺﾆｰ等)")});
        return;
    }
    if (kind == 1) g.SetRowCount(f.gEt_kaiSo + 2);
    g.SetHeader(0, QStringLiteral("階  数"));
    OfferPlaces(g, {QStringLiteral("湯沸室")});
    g.SetHint(QStringLiteral("　機種のセルをクリックする事により、 画像データを呼び出します。"));
}

void LayoutWaterUse(TFm1& f, int kind) {
    StringGrid& g = f.MOGrid34;
    if (kind == 0) {
        g.SetHeader(0, QStringLiteral("用  途"));
        g.SetHeader(1, QStringLiteral("対象住戸 対象人員"));
        g.SetHint(QStringLiteral(
            "建物使用水量を、このリストで決定しています。（人員：5LDK:5.0, 4LDK:4.5, 3LDK:4.0, "
            "2LDK:3.5, 1LDK:3.0, 1R1K:2.5人： 250 L/人・日(10H) で計算)"));
    } else if (kind == 1) {
        g.SetHeader(0, QStringLiteral("階  数"));
        g.SetHeader(1, QStringLiteral("対象人員\r\n[人/階]"));
        g.SetHint(
            QStringLiteral("建物使用水量を、このリストで決定しています。（対象人員： 有効面積 ×0.2 人/m2 ), "
                           "(単位使用水量： 60 L/人・日(8H) ) で計算"));
    } else if (kind == 2) {
        g.SetHint(QStringLiteral(
            "（対象人員： 入所者数, 単位使用水量：250 L/人・日(10H) )   （対象人員2： 介護者等,"
            "その他.. , 単位使用水量：160 L/人・日(8H) ) で計算"));
        g.SetHeader(0, QStringLiteral("階  数"));
        g.SetColWidth(0, 60);
        const char* headers[] = {"対象人員  (入所者)", "対象人員2 (その他)", "使用水量  [㍑/人]",
                                 "1日 使用  水量 [m3]"};
        // A column beyond the daily volume repeats its header.
        for (int c = 1; c < g.ColCount(); ++c) {
            g.SetHeader(c, QString::fromUtf8(headers[std::min(c, 4) - 1]));
            g.SetColWidth(c, 60);
            g.SetColumnAlignment(c, kCentre);
            g.SetColumnEditor(c, edPositiveNumeric);
            g.SetColumnEditLength(c, 4);
            g.SetColumnReadOnly(c, false);
            g.SetColumnFixed(c, c == 4);
            g.SetColumnTag(c, c == 3 ? 0 : 1);
        }
    }
}

void LayoutFireProtection(TFm1& f, int kind) {
    StringGrid& g = f.MOGridBou;
    g.SetColCount(12);
    // The last row holds the totals: the largest count of a floor is read above it.
    g.SetFixedFooters(1);
    g.SetHeader(0, QStringLiteral("階/高さ"));
    g.SetColWidth(0, 55);
    for (int c = 1; c <= 11; ++c) {
        const BouColumn& b = kBouColumns[c - 1];
        const char* header = kind == 0 ? b.apartment : b.office;
        g.SetHeader(c, Text(header));
        g.SetColWidth(c, kind == 0 ? b.width : b.officeWidth);
        g.SetColumnReadOnly(c, b.width == 0);
        g.SetColumnTag(c, b.tag);
    }
}

} // namespace

void LayoutEiseiGrids(TFm1& f) {
    const int kind = BuildingUse::KindOfCaption(f.Panel_yoto.Caption());
    LayoutToiletFixtures(f);
    StringGrid& heaters = f.MOGrid36_b;
    heaters.SetRowCount(2);
    heaters.SetFixedRows(1);
    heaters.SetDefaultRowHeight(30);
    heaters.SetFixedRowHeight(4);
    heaters.AddButton(1, 1, 34, 26, QStringLiteral("↑"), Qt::AlignLeft | Qt::AlignTop);
    switch (kind) {
    case 0: {
        StringGrid& g = f.MOGrid31;
        g.SetDefaultRowHeight(28);
        g.SetColCount(kJuukoFixtureColumns);
        g.ClearRows(1, g.RowCount() - 1);
        SetJuukoTypeColumns(f, g, 31, true);
        FillJuukoRowCaptions(f, 31);
        LayoutWaterUse(f, kind);
        LayoutWaterHeaters(f, kind);
        LayoutFireProtection(f, kind);
        break;
    }
    case 1:
        LayoutWaterUse(f, kind);
        f.MOGrid33.SetFixedFontColor(ColorFromBgr(0x804000));
        LayoutWaterHeaters(f, kind);
        LayoutFireProtection(f, kind);
        break;
    case 2:
        LayoutCareToiletFixtures(f.MOGrid33, f.MOGrid33_b);
        LayoutWaterUse(f, kind);
        LayoutWaterHeaters(f, kind);
        break;
    default:
        break;
    }
}
