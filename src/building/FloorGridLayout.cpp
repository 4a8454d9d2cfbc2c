/*
 * Lays out the columns of the floor table MOGrid1 and of its one-row template MOGrid1_b for the
 * building use, and serves other grids with the same kinds of column. BuildFloorGrid reads the use
 * from the caption of Panel_yoto, resets both grids, calls one setter per column from left to
 * right, stores the column numbers in the gg fields of TFm1 and finally cuts both grids to the
 * width used. Setters that take a tag find their grid and template through GridsOf and change
 * nothing when there is no grid. The numbered columns at the right end can later be added to or
 * renumbered.
 */
#include "building/FloorGridLayout.h"

#include "app/TFm1.h"
#include "building/GridColumns.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/StringListText.h"

namespace {

using namespace gridcolumns;

// Colours are written blue, green, red: 0xE1FFFF is red FF, green FF and blue E1, a pale yellow.
// Swapping the bytes to the usual RGB order would turn it pale blue.
constexpr quint32 kAreaColor = 0xE1FFFF;
constexpr quint32 kCountColor = 0xFEEDF2;
// The stripe follows the parity of the column index, not of the number in the header, and
// JuukoColumn and RenumberJuukoNoColumns must use the same rule.
constexpr quint32 kOddJuuko = 0xEEFFFF;
constexpr quint32 kEvenJuuko = 0xE3F8FB;

// The copy button of the lighting-fixture grid's template.
void CopyButton(StringGrid* t, int c, quint32 fontColor) {
    // The template is optional, so callers may pass gs.tpl untested. They call this after Tpl, so
    // that the button face and the font colour given here are the ones that stay.
    if (!t) return;
    t->SetColumnColor(c, ColorFromBgr(clBtnFace));
    t->SetColumnFontColor(c, ColorFromBgr(fontColor));
    t->AddButton(c, 1, 34, 21, QStringLiteral("転写"), Qt::AlignHCenter | Qt::AlignTop);
}

// Dereferences gs.grid, so the caller must have tested it. The grid column and its template column
// get the same width, editor, length and number format; the callers then add the colours that
// depend on the tag.
void AreaColumn(Grids gs, int c, const QString& header) {
    Col(*gs.grid, c, header, 45, kRight, kAreaColor, edPositiveNumeric, 4, QStringLiteral("%.0n"), 1);
    gs.grid->SetColumnFixed(c, false);
    Tpl(gs.tpl, c, 45, edPositiveNumeric, 4, QStringLiteral("%.0n"));
}

// Kitchen, bathroom and soiled-utility columns of the elderly-care layout.
void CareColumn(TFm1& f, int tag, int c, const QString& header, int width, quint32 color) {
    // The floor table, tag 20, gets plain window text. Other grids get the two font colours that
    // SelectColumnColours chooses for an odd number, set directly and without touching the shared
    // gSet fields.
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    Col(*gs.grid, c, header, width, kRight, color, edPositiveNumeric, 4, QStringLiteral("%.0n"), 1);
    if (tag == 20)
        Looks(*gs.grid, c, false, false, clWindowText, clWindowText);
    else
        Looks(*gs.grid, c, true, false, 0xBF0000, kBlue);
    Tpl(gs.tpl, c, width, edPositiveNumeric, 4, QStringLiteral("%.0n"));
}

} // namespace

// Leaves its choice in three shared fields of the form, where it stays until they are set again.
// SetMsoColumn reads the two font colours from there, so whatever was chosen last decides how that
// column looks. Odd numbers, negative ones too, give the tinted set and even numbers the plain
// one.
void SelectColumnColours(TFm1& f, int n) {
    if (n % 2 != 0) {
        f.gSetColor = 0xFFF9EE;
        f.gSetHeaderFont = kBlue;
        f.gSetFont = 0xBF0000;
    } else {
        f.gSetColor = clWindow;
        f.gSetHeaderFont = clWindowText;
        f.gSetFont = clWindowText;
    }
}

void SetMenColumn(TFm1& f, int tag, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    // The same floor area is headed as ventilated area for tags 42 and 43, as air-conditioned area
    // for 44 and 45, and as plain floor area for the others.
    const QString header = tag == 42 || tag == 43   ? QStringLiteral("換気;床面m2")
                           : tag == 44 || tag == 45 ? QStringLiteral("空調;床面m2")
                                                    : QStringLiteral("床面;[m2]");
    Col(*gs.grid, c, header, 50, kRight, clBtnFace, edNormal, 0, QStringLiteral("%.0n"), 1);
    gs.grid->SetColumnFixed(c, true);
    // The template gets only the width here, which keeps the columns after it in line with those
    // of the grid.
    if (gs.tpl) gs.tpl->SetColWidth(c, 50);
}

// Takes no tag because it writes to the floor table and its template directly. The format shows
// one decimal, so a storey height of 3 appears as 3.0.
void SetKaiColumn(TFm1& f, int c) {
    Col(f.MOGrid1, c, QStringLiteral("階高;[ｍ]"), 32, kCentre, clWindow, edFloat, 4, QStringLiteral("%2.1f"),
        1);
    f.MOGrid1.SetColumnFixed(c, false);
    Tpl(&f.MOGrid1_b, c, 32, edFloat, 4, QStringLiteral("%2.1f"));
}

void SetTenColumn(TFm1& f, int tag, int flag, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    // Flag 0 hides the column by width instead of leaving it out, so its number and the numbers
    // after it stay valid. The apartment layout passes 0 and the office layout 1, and both keep
    // column 3 for it.
    const int width = flag != 0 ? 32 : 0;
    Col(*gs.grid, c, QStringLiteral("天井;[ｍ]"), width, kCentre, tag == 52 ? clBtnFace : clWindow, edFloat,
        4, QStringLiteral("%2.1f"), 0);
    gs.grid->SetColumnReadOnly(c, false);
    // A hidden column is also fixed, except for tag 52, where the column is grey but stays unfixed
    // whatever the flag.
    gs.grid->SetColumnFixed(c, tag != 52 && flag == 0);
    Tpl(gs.tpl, c, width, edFloat, 4, QStringLiteral("%2.1f"));
    if (gs.tpl) {
        gs.tpl->SetColumnFixed(c, false);
        if (tag == 52) gs.tpl->SetColumnColor(c, ColorFromBgr(clBtnFace));
    }
}

void SetKdsColumn(TFm1& f, int c) {
    Col(f.MOGrid1, c, QStringLiteral("外階;段数"), 30, kCentre, 0xFEF5F7, edPositiveNumeric, 2,
        QStringLiteral("%.0n"), 0);
    f.MOGrid1.SetColumnFixed(c, false);
    Tpl(&f.MOGrid1_b, c, 30, edPositiveNumeric, 2, QStringLiteral("%.0n"));
}

// Reuses the outer-stairs column and replaces only its header, so a change of width, editor or
// colour in SetKdsColumn also changes the inner-stairs column.
void SetKdmColumn(TFm1& f, int c) {
    SetKdsColumn(f, c);
    f.MOGrid1.SetHeader(c, QStringLiteral("内階;段数"));
}

void SetGomColumn(TFm1& f, int tag, int c) {
    Grids gs = GridsOf(f, tag);
    if (gs.grid) AreaColumn(gs, c, QStringLiteral("ｺﾞﾐ･他;[m2]"));
}

void SetProColumn(TFm1& f, int tag, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    AreaColumn(gs, c, QStringLiteral("ﾋﾟﾛﾃｨ､;風除m2"));
    if (tag == 20)
        Looks(*gs.grid, c, false, false, clWindowText, clWindowText);
    else
        ColourSet(f, *gs.grid, c, 1);
    if (tag == 53) CopyButton(gs.tpl, c, kBlue);
}

// The header depends on the building use and the colours on the tag. Tag 20 gets no colour set
// here; BuildFloorGrid gives its header the window text colour at the end.
void SetEntColumn(TFm1& f, int tag, int yotoKind, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    AreaColumn(gs, c, yotoKind == 0 ? QStringLiteral("ENT･EV;ﾎｰﾙ m2") : QStringLiteral("EVﾎｰﾙ､;ENTm2"));
    if (tag == 43) ColourSet(f, *gs.grid, c, 2);
    if (tag == 45 || tag == 53) ColourSet(f, *gs.grid, c, 1);
    if (tag == 53) CopyButton(gs.tpl, c, kBlue);
    if (tag == 45 && gs.tpl) {
        gs.tpl->SetColumnFontColor(c, ColorFromBgr(0xBF0000));
        gs.tpl->SetColumnHeaderFontColor(c, ColorFromBgr(kBlue));
    }
}

void SetJtnColumn(TFm1& f, int tag, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    AreaColumn(gs, c, QStringLiteral("屋内;駐車m2"));
    // AreaColumn has just given the template an edit length of 4. This second call has to follow
    // it so that the template ends with 2, while the grid column keeps 4.
    Tpl(gs.tpl, c, 45, edPositiveNumeric, 2, QStringLiteral("%.0n"));
    if (tag == 20) {
        Looks(*gs.grid, c, false, false, clWindowText, clWindowText);
    } else if (tag == 53) {
        // For tag 53 the column is shown but not typed into, and it replaces the area tint with
        // the plain window colour.
        gs.grid->SetColumnReadOnly(c, true);
        gs.grid->SetColumnColor(c, ColorFromBgr(clWindow));
        gs.grid->SetColumnFontColor(c, ColorFromBgr(clWindowText));
        gs.grid->SetColumnHeaderFontColor(c, ColorFromBgr(clWindowText));
        CopyButton(gs.tpl, c, clWindowText);
    } else {
        ColourSet(f, *gs.grid, c, 1);
    }
}

// The colour numbers are the reverse of those in SetEtcColumn: 2 here against 1 there for tags 45
// and 53, and 1 against 2 for the other tags except 20. The two columns stand side by side in the
// office layout, so change both together to keep them distinct.
void SetRokColumn(TFm1& f, int tag, int yotoKind, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    AreaColumn(gs, c, yotoKind == 0 ? QStringLiteral("内外;廊下m2") : QStringLiteral("廊下;[m2]"));
    if (tag == 20)
        Looks(*gs.grid, c, false, false, clWindowText, clWindowText);
    else
        ColourSet(f, *gs.grid, c, tag == 45 || tag == 53 ? 2 : 1);
    if (tag == 53) CopyButton(gs.tpl, c, clWindowText);
}

void SetEtcColumn(TFm1& f, int tag, int yotoKind, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    // Apartments get the column without a header, and its width and editor stay the same.
    AreaColumn(gs, c, yotoKind == 0 ? QString() : QStringLiteral("その他;ｴﾘｱm2"));
    if (tag == 20)
        Looks(*gs.grid, c, false, false, clWindowText, clWindowText);
    else
        ColourSet(f, *gs.grid, c, tag == 45 || tag == 53 ? 1 : 2);
    if (tag == 53) CopyButton(gs.tpl, c, kBlue);
}

void SetToiletColumn(TFm1& f, int tag, int type, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    static const char* const headers[] = {"ﾄｲﾚ群;[ｹ所]", "多目的;ﾄｲﾚ[ｹ]", "給湯室;[ｹ所]"};
    // Types 0, 1 and 2 are toilet groups, multi-purpose toilets and kitchenettes. A type outside
    // that range still lays the column, with an empty header, and never reads past the array.
    const QString header = type >= 0 && type <= 2 ? QString::fromUtf8(headers[type]) : QString();
    Col(*gs.grid, c, header, 42, kCentre, kCountColor, edPositiveNumeric, 2, QStringLiteral("%.0n"), 1);
    if (tag == 20) {
        Looks(*gs.grid, c, false, false, clWindowText, clWindowText);
    } else if (tag == 45 || tag == 53) {
        ColourSet(f, *gs.grid, c, 1);
    } else {
        // In grids other than the floor table and those of tags 45 and 53 the counts are
        // read-only, and the multi-purpose toilet stands out from its two neighbours by a plain
        // background.
        gs.grid->SetColumnReadOnly(c, true);
        gs.grid->SetColumnColor(c, ColorFromBgr(type == 1 ? clWindow : 0xFFF9EE));
        gs.grid->SetColumnFontColor(c, ColorFromBgr(clWindowText));
        gs.grid->SetColumnHeaderFontColor(c, ColorFromBgr(clWindowText));
    }
    Tpl(gs.tpl, c, 42, edPositiveNumeric, 4, QStringLiteral("%.0n"));
}

// The judgement is text, so the column has neither number format nor numeric editor. A flag other
// than 0 keeps the column and its width but leaves the header empty.
void SetMsoColumn(TFm1& f, int tag, int flag, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    Col(*gs.grid, c, flag == 0 ? QStringLiteral("無窓階;判定") : QString(), 42, kCentre, kCountColor,
        edNormal, 2, QString(), 0);
    gs.grid->SetColumnFixed(c, false);
    gs.grid->SetColumnReadOnly(c, false);
    gs.grid->SetColumnFontColor(c, ColorFromBgr(f.gSetFont));
    gs.grid->SetColumnHeaderFontColor(c, ColorFromBgr(f.gSetHeaderFont));
    f.MOGrid1_b.SetColWidth(c, 42);
}

void SetChuColumn(TFm1& f, int tag, int c) {
    CareColumn(f, tag, c, QStringLiteral("厨房;等m2"), 48, kAreaColor);
}
void SetYknColumn(TFm1& f, int tag, int c) {
    CareColumn(f, tag, c, QStringLiteral("浴室;[ｹ所]"), 35, kCountColor);
}
void SetYkaColumn(TFm1& f, int tag, int c) {
    CareColumn(f, tag, c, QStringLiteral("浴室;[m2]"), 40, 0xFEF5F9);
}
void SetObuColumn(TFm1& f, int tag, int c) {
    CareColumn(f, tag, c, QStringLiteral("汚物;処理"), 35, kCountColor);
}

// Only the wording depends on the building use: kind 2 reads machinery and other, the remaining
// kinds machinery and storage. Width and colour are the same for both.
void SetMecColumn(TFm1& f, int tag, int yotoKind, int c) {
    CareColumn(f, tag, c, yotoKind == 2 ? QStringLiteral("機械･他m2") : QStringLiteral("機械･倉庫"), 48,
               kAreaColor);
}

// The caller supplies the header. The column has no number format and an edit length of 0.
void SetLabelColumn(TFm1& f, int tag, const QString& header, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    Col(*gs.grid, c, header, 45, kRight, clBtnFace, edNormal, 0, QString(), 0);
    Looks(*gs.grid, c, false, true, clWindowText, clWindowText);
    Tpl(gs.tpl, c, 45, edNormal, 0, QString());
    if (tag == 53) CopyButton(gs.tpl, c, clWindowText);
}

// Flag 0 makes a wide column of 90 without an editor, and any other flag a narrow numeric one of
// 38 that takes up to four characters.
void SetRoomKindColumn(TFm1& f, int tag, int flag, const QString& header, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    const int width = flag != 0 ? 38 : 90;
    Col(*gs.grid, c, header, width, kCentre, clWindow, flag != 0 ? edPositiveNumeric : edNone,
        flag != 0 ? 4 : 0, flag != 0 ? QStringLiteral("%.0n") : QString(), 0);
    Looks(*gs.grid, c, false, false, clWindowText, clWindowText);
    Tpl(gs.tpl, c, width, flag != 0 ? edNormal : edNone, 0, QString());
    if (!gs.tpl) return;
    if (flag == 0) gs.tpl->SetColumnColor(c, ColorFromBgr(clWindow));
    // The copy button belongs two columns to the left of the count: for c = 5 it goes into
    // template column 3, which is opened for input first. The test for c >= 2 keeps that index
    // from going below 0.
    if (flag != 0 && tag == 53 && c >= 2) {
        gs.tpl->SetColumnReadOnly(c - 2, false);
        CopyButton(gs.tpl, c - 2, clWindowText);
    }
}

// Sets width, fixing and read-only state without calling Col, so a header or colour the grid
// column already has is left alone.
void SetMirrorColumn(TFm1& f, int tag, int c) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return;
    gs.grid->SetColWidth(c, 50);
    gs.grid->SetColumnFixed(c, true);
    gs.grid->SetColumnReadOnly(c, true);
    if (!gs.tpl) return;
    gs.tpl->SetColWidth(c, 50);
    gs.tpl->SetColumnFixed(c, true);
    gs.tpl->SetColumnReadOnly(c, true);
    gs.tpl->SetColumnAlignment(c, kCentre);
}

// Closes the office layout with a column of width 0 that cannot be edited. With six use slots it
// is column 39, the last of 40.
void SetTailColumn(TFm1& f, int c) {
    Col(f.MOGrid1, c, QString(), 0, kLeft, k3DLight, edNormal, 4, QString(), 0);
    f.MOGrid1.SetColumnFixed(c, true);
    f.MOGrid1.SetColumnReadOnly(c, true);
    Tpl(&f.MOGrid1_b, c, 0, edNormal, 4, QStringLiteral("%.0n"));
    f.MOGrid1_b.SetColumnReadOnly(c, true);
}

// The column is hidden twice over: its width is 0 and its font has the colour of its background,
// so a value in it would not show even if the column were widened.
void SetRayColumn(TFm1& f, int c) {
    Col(f.MOGrid1, c, QStringLiteral("   "), 0, kLeft, clBtnFace, edNormal, 0, QStringLiteral("%.0n"), 0);
    f.MOGrid1.SetColumnFontColor(c, ColorFromBgr(clBtnFace));
    f.MOGrid1.SetColumnFixed(c, true);
    f.MOGrid1.SetColumnReadOnly(c, true);
    f.MOGrid1_b.SetColWidth(c, 0);
    f.MOGrid1_b.SetColumnReadOnly(c, true);
}

// Lays only the empty column. RenumberJuukoNoColumns asks DM1 for the shift buttons after the
// numbers are written.
void SetShiftButtonColumn(TFm1& f, int c) {
    Col(f.MOGrid1, c, QString(), 30, kLeft, clBtnFace, edNormal, 0, QStringLiteral("%.1n"), 0);
    f.MOGrid1.SetColumnFontColor(c, ColorFromBgr(0x804000));
    f.MOGrid1.SetColumnFixed(c, false);
    f.MOGrid1.SetColumnReadOnly(c, false);
    Tpl(&f.MOGrid1_b, c, 30, edNormal, 0, QString());
}

// Types 1 to 4 stand for the use, the count, the area and the average short side of a slot. Slots
// run from 1 to 6 and anything outside is dropped, which protects the arrays; an unknown type
// stores nothing.
void SetUseSlotColumn(TFm1& f, int type, int slot, int col) {
    if (slot < 1 || slot > 6) return;
    switch (type) {
    case 1:
        f.ggYt[slot] = col;
        break;
    case 2:
        f.ggSu[slot] = col;
        break;
    case 3:
        f.ggMe[slot] = col;
        break;
    case 4:
        f.ggTn[slot] = col;
        break;
    default:
        break;
    }
}

// The argument c is the last column already laid, and the result is the last one laid here, so
// callers go on at the result plus 1. A slot takes three columns, or four for kind 1: from c = 9
// six slots end at 27, and from c = 14 six office slots end at 38. Without a grid c comes back
// unchanged.
int AddUseSlotColumns(TFm1& f, int tag, int yotoKind, int c, int count) {
    Grids gs = GridsOf(f, tag);
    if (!gs.grid) return c;
    StringGrid& g = *gs.grid;
    // The result of this call is dropped. It must stay ahead of the next line, which reads the
    // room-type names from the shared gCmbStr.
    TDM1::RoomTypeIndexOf(f, QString());
    QStringList choices = SplitCommaText(f.gCmbStr);
    // Puts a blank entry ahead of the names, so index 0 of the drop-down is not a room type and
    // the names start at 1.
    choices.prepend(QStringLiteral("      "));
    g.ClearEditorItems();
    for (int s = 1; s <= count; ++s) {
        // All columns of one slot share this tint, and it alternates from slot to slot, so a slot
        // reads as one band.
        const quint32 K = s % 2 == 1 ? 0xFFF9EE : clWindow;
        int col = c + 1;
        Col(g, col, QStringLiteral("用途 -%1").arg(s), 72, kCentre, K, edComboList, 0, QStringLiteral("%.0n"),
            0);
        g.SetColumnFixed(col, false);
        g.SetColumnReadOnly(col, false);
        g.SetColumnComboItems(col, choices);
        g.SetColumnDropDownCount(col, 12);
        Tpl(gs.tpl, col, 72, edComboList, 0, QString());
        if (gs.tpl) {
            gs.tpl->SetColumnColor(col, ColorFromBgr(K));
            gs.tpl->SetColumnComboItems(col, choices);
            gs.tpl->SetColumnDropDownCount(col, 12);
        }
        SetUseSlotColumn(f, 1, s, col);

        col = c + 2;
        Col(g, col, yotoKind == 0 ? QStringLiteral("戸数") : QStringLiteral("室数"), 36, kCentre, K,
            edPositiveNumeric, 3, QStringLiteral("%.0f"), 1);
        g.SetColumnHeaderAlignment(col, kCentre);
        g.SetColumnFixed(col, false);
        g.SetColumnReadOnly(col, false);
        Tpl(gs.tpl, col, 36, edPositiveNumeric, 3, QStringLiteral("%.0n"));
        if (gs.tpl)
            gs.tpl->AddButton(col, 1, 32, 21, QStringLiteral("転写"), Qt::AlignHCenter | Qt::AlignTop);
        SetUseSlotColumn(f, 2, s, col);

        col = c + 3;
        Col(g, col, QStringLiteral("面積計"), 46, kRight, K, edPositiveNumeric, 4, QStringLiteral("%.0n"), 1);
        g.SetColumnFixed(col, false);
        g.SetColumnReadOnly(col, false);
        Tpl(gs.tpl, col, 46, edPositiveNumeric, 4, QStringLiteral("%.0n"));
        if (gs.tpl) gs.tpl->SetColumnColor(col, ColorFromBgr(K));
        SetUseSlotColumn(f, 3, s, col);
        // Moves c to the area column so that the optional fourth column, or the next slot, follows
        // directly. The three offsets above all count from the old c, so this must not move up.
        c = col;

        if (yotoKind == 1) {
            col = c + 1;
            Col(g, col, QStringLiteral("平均短辺m"), 40, kRight, K, edFloat, 4, QStringLiteral("%3.1n"), 0);
            g.SetColumnFixed(col, false);
            g.SetColumnReadOnly(col, false);
            Tpl(gs.tpl, col, 40, edPositiveNumeric, 4, QStringLiteral("%3.1n"));
            if (gs.tpl) {
                // The average short side is entered in the grid only; its template cell is grey
                // and fixed.
                gs.tpl->SetColumnColor(col, ColorFromBgr(clBtnFace));
                gs.tpl->SetColumnFixed(col, true);
            }
            SetUseSlotColumn(f, 4, s, col);
            c = col;
        }
    }
    return c;
}

namespace {

// The grid column is read-only and not fixed, and the template cell below the same index takes a
// positive number.
void JuukoColumn(TFm1& f, int col, int number) {
    StringGrid& g = f.MOGrid1;
    const quint32 color = col % 2 == 1 ? kOddJuuko : kEvenJuuko;
    Col(g, col, QStringLiteral("No%1").arg(number), 33, kCentre, color, edNormal, 0, QStringLiteral("%.0n"),
        0);
    g.SetColumnReadOnly(col, true);
    g.SetColumnFixed(col, false);
    Tpl(&f.MOGrid1_b, col, 33, edPositiveNumeric, 0, QString());
    f.MOGrid1_b.SetColumnColor(col, ColorFromBgr(color));
}

} // namespace

// Lays No1 to No20 and returns the index of No20; starting at 31 that is 50. It does not widen the
// grid, so both grids must already reach that column, which BuildFloorGrid ensures with its 52
// columns.
int AddJuukoNoFirstColumns(TFm1& f, int first) {
    for (int k = 1; k <= 20; ++k)
        JuukoColumn(f, first + k - 1, k);
    return first + 19;
}

int AddJuukoNoColumns(TFm1& f, int n) {
    StringGrid& g = f.MOGrid1;
    if (n <= 0) return g.ColCount() - 1;
    // Numbering continues from the header of the last column: No20 yields 20 and the first new
    // column becomes No21. The last column must therefore be a numbered one when this is called.
    int N = RoundInt(TDM1::TextToValue(g.Header(g.ColCount() - 1).mid(2, 2)));
    g.BeginUpdate();
    for (int i = 0; i < n; ++i) {
        g.SetColCount(g.ColCount() + 1);
        // The template has to grow together with the grid before JuukoColumn writes to the new
        // index in both.
        f.MOGrid1_b.SetColCount(g.ColCount());
        JuukoColumn(f, g.ColCount() - 1, ++N);
    }
    g.EndUpdate();
    return g.ColCount() - 1;
}

// Numbers the headers afresh from ggNo1 to the right edge and repaints the stripes, which restores
// an unbroken sequence after columns were moved or removed. A negative ggNo1, or one beyond the
// last column, leaves the headers as they are.
void RenumberJuukoNoColumns(TFm1& f) {
    StringGrid& g = f.MOGrid1;
    f.MOGrid1_b.SetColCount(g.ColCount());
    g.BeginUpdate();
    for (int c = f.ggNo1, k = 1; c >= 0 && c < g.ColCount(); ++c, ++k) {
        g.SetHeader(c, QStringLiteral("No%1").arg(k));
        const QColor color = ColorFromBgr(c % 2 == 1 ? kOddJuuko : kEvenJuuko);
        g.SetColumnColor(c, color);
        f.MOGrid1_b.SetColumnColor(c, color);
    }
    g.EndUpdate();
    if (f.DM1) f.DM1->AddJuukoShiftButtons(g);
}

// Fills the list with room-type names at the even indices from 2 on and leaves the rest empty:
// with a length of 7, three names go to 2, 4 and 6. The length comes from a grid for apartments
// and from count for kind 2.
void BuildYotoMeiAry(TFm1& f, QStringList& ary, int tag, int count) {
    const int kind = BuildingUse::KindOfCaption(f.Panel_yoto.Caption());
    int length = -1;
    bool common = false;
    if (kind == 0 && tag == 31) {
        length = f.MOGrid31.ColCount();
        common = true;
    } else if (kind == 0 && (tag == 41 || tag == 51)) {
        length = f.MOGrid51.ColCount();
    } else if (kind == 2) {
        length = count;
    }
    // No combination matched, or count was negative: the caller's list stays as it was instead of
    // being emptied.
    if (length < 0) return;
    TDM1::RoomTypeIndexOf(f, QString());
    QStringList names = SplitCommaText(f.gCmbStr);
    if (common) names << QStringLiteral("共用");
    ary = QStringList(std::max(0, length), QString());
    // A grid too narrow for the names keeps the names that fit.
    for (int i = 0; i < names.size() && 2 + 2 * i < ary.size(); ++i)
        ary[2 + 2 * i] = names[i];
}

void BuildFloorGrid(TFm1& f) {
    StringGrid& g = f.MOGrid1;
    StringGrid& b = f.MOGrid1_b;
    const int kind = BuildingUse::KindOfCaption(f.Panel_yoto.Caption());
    // Both grids stay in update mode until the end of the function, so an early return added in
    // between would leave them locked.
    g.BeginUpdate();
    b.BeginUpdate();
    g.SetFloatingFooterVisible(false);
    g.ClearRows(1, g.RowCount() - 1);
    for (int c = 1; c <= 30; ++c)
        g.SetColumnTag(c, 0);
    // A working width that holds the widest layout, the apartment one, which needs 51 columns. The
    // setters write by index without growing the grids; each case then sets the final width.
    g.SetColCount(52);
    g.SetFixedCols(2);
    g.SetDefaultRowHeight(28);
    g.SetFixedRowHeight(30);
    g.SetFixedFontColor(ColorFromBgr(0x804000));
    b.ClearCells();
    b.SetColCount(52);
    b.SetRowCount(2);
    b.SetFixedRows(1);
    b.SetDefaultRowHeight(28);
    b.SetFixedRowHeight(2);
    // Wipes what an earlier layout left in the template, such as tints, fixed cells and drop-down
    // choices, since a column number can mean something else after the use changes.
    for (int c = 2; c < b.ColCount(); ++c) {
        b.SetColumnFixed(c, false);
        b.SetColumnColor(c, ColorFromBgr(clBtnFace));
        b.SetColumnReadOnly(c, false);
        b.SetColumnTag(c, 0);
        b.SetColumnEditor(c, edNormal);
        b.SetColumnFontColor(c, ColorFromBgr(0x9B4E00));
        b.SetColumnComboItems(c, {});
    }
    g.SetColWidth(0, 40);
    b.SetColWidth(0, 40);
    switch (kind) {
    case 0: {
        SetMenColumn(f, 20, 1);
        f.ggMen = 1;
        SetKaiColumn(f, 2);
        f.ggKai = 2;
        SetTenColumn(f, 20, 0, 3);
        f.ggTen = 3;
        SetKdsColumn(f, 4);
        f.ggKds = 4;
        SetKdmColumn(f, 5);
        f.ggKdm = 5;
        SetGomColumn(f, 20, 6);
        f.ggGom = 6;
        SetJtnColumn(f, 20, 7);
        f.ggJtn = 7;
        SetRokColumn(f, 20, kind, 8);
        f.ggRok = 8;
        SetEntColumn(f, 20, kind, 9);
        f.ggEnt = 9;
        const int L = AddUseSlotColumns(f, 20, kind, 9, 6);
        // With six slots L is 27: the hidden column is 28, the two button columns are 29 and 30,
        // and No1 to No20 fill 31 to 50.
        f.ggRay = L + 1;
        f.ggNo1 = L + 4;
        SetRayColumn(f, L + 1);
        SetShiftButtonColumn(f, L + 2);
        SetShiftButtonColumn(f, L + 3);
        const int M = AddJuukoNoFirstColumns(f, L + 4);
        g.SetColCount(M + 1);
        b.SetColCount(M + 1);
        break;
    }
    case 1: {
        SetMenColumn(f, 20, 1);
        f.ggMen = 1;
        SetKaiColumn(f, 2);
        f.ggKai = 2;
        SetTenColumn(f, 20, 1, 3);
        f.ggTen = 3;
        SetKdsColumn(f, 4);
        f.ggKds = 4;
        SetKdmColumn(f, 5);
        f.ggKdm = 5;
        SetMsoColumn(f, 20, 0, 6);
        f.ggMso = 6;
        SetProColumn(f, 20, 7);
        f.ggPro = 7;
        SetJtnColumn(f, 20, 8);
        f.ggJtn = 8;
        SetEntColumn(f, 20, kind, 9);
        f.ggEnt = 9;
        SetRokColumn(f, 20, kind, 10);
        f.ggRok = 10;
        SetEtcColumn(f, 20, kind, 11);
        f.ggEtc = 11;
        SetToiletColumn(f, 20, 0, 12);
        f.ggWCn = 12;
        SetToiletColumn(f, 20, 1, 13);
        f.ggWCk = 13;
        SetToiletColumn(f, 20, 2, 14);
        f.ggPot = 14;
        const int L = AddUseSlotColumns(f, 20, kind, 14, 6);
        SetTailColumn(f, L + 1);
        g.SetColCount(L + 2);
        b.SetColCount(L + 2);
        break;
    }
    case 2: {
        SetMenColumn(f, 20, 1);
        SetKaiColumn(f, 2);
        SetKdmColumn(f, 3);
        SetProColumn(f, 20, 4);
        SetRokColumn(f, 20, kind, 5);
        SetEntColumn(f, 20, kind, 6);
        SetChuColumn(f, 20, 7);
        SetMecColumn(f, 20, kind, 8);
        SetYknColumn(f, 20, 9);
        SetYkaColumn(f, 20, 10);
        SetToiletColumn(f, 20, 0, 11);
        SetObuColumn(f, 20, 12);
        const int L = AddUseSlotColumns(f, 20, kind, 12, 6);
        g.SetColCount(L + 1);
        b.SetColCount(L + 1);
        f.ggMen = 1;
        f.ggKai = 2;
        f.ggKdm = 3;
        f.ggPro = 4;
        f.ggRok = 5;
        f.ggEnt = 6;
        f.ggChu = 7;
        f.ggMec = 8;
        f.ggYkn = 9;
        f.ggYka = 10;
        f.ggWCn = 11;
        f.ggObu = 12;
        // These two are written out but equal L + 1 and L + 4 with L = 30, so they must follow any
        // change in the columns or slots above. The grid ends at column 30, so
        // RenumberJuukoNoColumns finds nothing to number.
        f.ggRay = 31;
        f.ggNo1 = 34;
        break;
    }
    default: {
        // Hotels, shops, clinics and other uses keep one area per floor: the heights, the floor's
        // area in the entrance column, machine rooms, parking, inner staircases and four use slots,
        // which is what their floor models write.
        SetMenColumn(f, 20, 1);
        f.ggMen = 1;
        SetKaiColumn(f, 2);
        f.ggKai = 2;
        SetKdmColumn(f, 3);
        f.ggKdm = 3;
        SetEntColumn(f, 20, kind, 4);
        f.ggEnt = 4;
        SetMecColumn(f, 20, kind, 5);
        f.ggMec = 5;
        SetJtnColumn(f, 20, 6);
        f.ggJtn = 6;
        const int L = AddUseSlotColumns(f, 20, kind, 6, 4);
        // Four slots of three columns after column 6 end at 18, which makes 19 columns. The two
        // positions stored below lie past that edge.
        g.SetColCount(L + 1);
        b.SetColCount(L + 1);
        f.ggRay = L + 1;
        f.ggNo1 = L + 4;
        break;
    }
    }
    g.SetFloatingFooterVisible(true);
    // Works on the headers already in place, so it has to come after the setters.
    BreakHeaderLines(g);
    // Runs last and overrides the header colours the setters chose, so all headers of the floor
    // table end up in the window text colour.
    for (int c = 0; c < g.ColCount(); ++c)
        g.SetColumnHeaderFontColor(c, ColorFromBgr(clWindowText));
    b.EndUpdate();
    g.EndUpdate();
}
