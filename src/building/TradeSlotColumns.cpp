/*
 * Builds the columns of the trade grids, keeping each input grid and its template grid in step
 * column for column. The Add functions take the last used column and return the new last one, so
 * calls are chained and their order fixes the layout. Tags 42 and 43 are ventilation, 44 and 45
 * air conditioning and 52 lighting; 42, 44 and 52 record six use slots, 43 and 45 up to seven
 * common areas. StartFloorTradeGrid opens a pair of grids with a working width, and
 * FinishFloorTradeGrid cuts both to the columns really used.
 */
#include "building/TradeSlotColumns.h"

#include "app/TFm1.h"
#include "building/FloorGridLayout.h"
#include "building/GridColumns.h"
#include "platform/Colors.h"

namespace {

using namespace gridcolumns;

const QString kNumber = QStringLiteral("%.0n");

// A copy button that writes the template value down its column, at the top of the template row.
void CopyButton(StringGrid* t, int c, int width, Qt::Alignment a) {
    // Row 1 is the template's only data row, so the button always sits there. A tag without a
    // template grid passes null and gets no button.
    if (t) t->AddButton(c, 1, width, 21, QStringLiteral("転写"), a | Qt::AlignTop);
}

// A template column that shows the slot: width, centred, fixed or not and the text colour; the
// read-only mark and a cell colour where given (a negative colour keeps the column's).
void ShownTemplate(StringGrid* t, int c, int width, bool fixed, quint32 fontColor, bool readOnly = false,
                   qint64 color = -1) {
    if (!t) return;
    t->SetColWidth(c, width);
    t->SetColumnAlignment(c, kCentre);
    t->SetColumnFixed(c, fixed);
    t->SetColumnFontColor(c, ColorFromBgr(fontColor));
    // The mark is only ever set here, never cleared; a caller that needs an editable column must
    // reset it.
    if (readOnly) t->SetColumnReadOnly(c, true);
    if (color >= 0) t->SetColumnColor(c, ColorFromBgr(quint32(color)));
}

// A column of a trade grid in the current colour set, not fixed and editable.
void SetColumn(TFm1& f, StringGrid& g, int c, const QString& header, int width, TEditorType ed, int len,
               const QString& fmt, int tag, bool headerCentred) {
    // The colours come from the form's gSet fields, so SelectColumnColours must have run for the
    // slot first.
    Col(g, c, header, width, kCentre, f.gSetColor, ed, len, fmt, tag);
    if (headerCentred) g.SetColumnHeaderAlignment(c, kCentre);
    Looks(g, c, false, false, f.gSetFont, f.gSetHeaderFont);
}

QString LoadHeader(const TFm1& f, const char* head) {
    // The warm region sizes the air conditioning for cooling, the others for heating.
    return QString::fromUtf8(head) + (f.gKanrei == 2 ? QStringLiteral(";C:w/m2") : QStringLiteral(";H:w/m2"));
}

} // namespace

void SetTradeSlotColumn(TFm1& f, int tag, int slot, int col) {
    // Slot numbers start at 1. Other tags and slots out of range are ignored, and a later call for
    // the same slot replaces the stored column.
    if ((tag == 42 || tag == 44 || tag == 52) && slot >= 1 && slot <= 6) f.ggYtArAs[size_t(slot)] = col;
    if ((tag == 43 || tag == 45) && slot >= 1 && slot <= 7) f.ggYtArAp[size_t(slot)] = col;
}

// Adds the six use slots, each with name, room count and area followed by its trade columns. A
// slot takes 8 columns for tags 42 and 44 and 9 for tag 52, so a lighting grid started with c = 1
// ends at column 55.
int AddTradeUseSlotColumns(TFm1& f, int tag, int kind, int c) {
    const Grids gs = GridsOf(f, tag);
    if (!gs.grid) return c;
    StringGrid& g = *gs.grid;
    for (int s = 1; s <= 6; ++s) {
        SelectColumnColours(f, s);
        Col(g, c + 1, QStringLiteral("用途 -%1").arg(s), 72, kCentre, clBtnFace, edNormal, 0, QString(), 0);
        Looks(g, c + 1, true, true, f.gSetFont, f.gSetHeaderFont);
        ShownTemplate(gs.tpl, c + 1, 72, true, f.gSetFont, true, clBtnFace);

        Col(g, c + 2, QStringLiteral("室数"), 34, kCentre, f.gSetColor, edNormal, 0, kNumber, 1);
        g.SetColumnHeaderAlignment(c + 2, kCentre);
        Looks(g, c + 2, true, true, f.gSetFont, f.gSetHeaderFont);
        ShownTemplate(gs.tpl, c + 2, 34, true, f.gSetFont, true);

        Col(g, c + 3, QStringLiteral("面積計;[m2]"), 46, kRight, f.gSetColor, edNormal, 0, kNumber, 1);
        Looks(g, c + 3, true, true, f.gSetFont, f.gSetHeaderFont);
        ShownTemplate(gs.tpl, c + 3, 46, true, f.gSetFont, true, clBtnFace);
        if (gs.tpl) {
            gs.tpl->SetColumnEditor(c + 3, edPositiveNumeric);
            gs.tpl->SetColumnFloatFormat(c + 3, kNumber);
        }
        // The returned column is where the next slot starts, so the slots stay adjacent whatever
        // the tag adds.
        c = AddSlotTradeColumns(f, tag, kind, 0, s, c + 3);
    }
    return c;
}

// Adds the trade's own columns for slot s after column c and returns the last one. For tag 42 and
// c = 10 these are rate 11, model 12, count 13 and the B pair 14 and 15. Tags 43 and 45 stop after
// the first count, and mode 1 gives the shared-area headers without a slot number.
int AddSlotTradeColumns(TFm1& f, int tag, int /*kind*/, int mode, int s, int c) {
    const Grids gs = GridsOf(f, tag);
    if (!gs.grid) return c;
    StringGrid& g = *gs.grid;
    // Repeated here because AddCommonAreaGroups calls this function directly, without choosing
    // colours itself.
    SelectColumnColours(f, s);
    const quint32 K = f.gSetColor;

    if (tag == 52) {
        SetColumn(f, g, c + 1, QStringLiteral("机;上"), 34, edNormal, 0, QString(), 0, true);
        ShownTemplate(gs.tpl, c + 1, 34, true, f.gSetFont);
        ++c;
    }

    QString rate, model;
    int rateWidth = 45;
    switch (tag) {
    case 42:
    case 43:
        rate = QStringLiteral("換気量;m3/m2･h");
        rateWidth = 50;
        model = QStringLiteral("機種");
        break;
    case 44:
    case 45:
        rate = LoadHeader(f, mode == 1 ? "共用部" : "熱負荷");
        model = mode == 1 ? QStringLiteral("共用部;外気処理ｴｱｺﾝ") : QStringLiteral("室内機");
        break;
    case 52:
        rate = QStringLiteral("照度;[Lx]");
        rateWidth = 50;
        model = QStringLiteral("照明");
        break;
    // Any other tag leaves the rate empty and so gets no rate column.
    default:
        model = QStringLiteral("照明");
        break;
    }

    if (!rate.isEmpty()) {
        const int col = c + 1;
        if (tag == 42 || tag == 43) {
            // The toilet kinds of the common ventilation grid are ventilated by volume, not by area.
            const bool byVolume = tag == 43 && (col == 20 || col == 24 || col == 28);
            // The volume columns are tested by absolute number. They lie four apart, the width of
            // one common-area group (label, rate, model, count), so a column added before them
            // means changing these numbers too.
            SetColumn(f, g, col, byVolume ? QStringLiteral("換気量;CMH") : rate, rateWidth, edFloat, 4,
                      byVolume ? QStringLiteral("%2.0n") : QStringLiteral("%2.1f"), 1, true);
        } else {
            SetColumn(f, g, col, rate, rateWidth, edNormal, 4, kNumber, 1, true);
        }
        ShownTemplate(gs.tpl, col, rateWidth, false, f.gSetFont, false, clBtnFace);
        // Clears a read-only mark left by an earlier layout, which ShownTemplate does not do; the
        // user types the value to copy here.
        if (gs.tpl) gs.tpl->SetColumnReadOnly(col, false);
        CopyButton(gs.tpl, col, 37, Qt::AlignRight);
        ++c;
    }

    SetColumn(f, g, c + 1, mode == 1 ? model : QStringLiteral("%1 -%2").arg(model).arg(s), 92, edNormal, 0,
              kNumber, 0, false);
    // Must follow SetColumn, which leaves the column editable.
    g.SetColumnReadOnly(c + 1, true);
    ShownTemplate(gs.tpl, c + 1, 92, false, f.gSetFont, true, K);
    SetTradeSlotColumn(f, tag, s, c + 1);
    ++c;

    SetColumn(f, g, c + 1, QStringLiteral("台数"), 37, edPositiveNumeric, 3, kNumber, 1, true);
    ShownTemplate(gs.tpl, c + 1, 37, true, f.gSetFont, true, clBtnFace);
    ++c;

    // Only the per-floor use grids have a second model and count, marked B.
    if (tag == 42 || tag == 44 || tag == 52) {
        SetColumn(f, g, c + 1, QStringLiteral("%1 -%2;B").arg(model).arg(s), 92, edNormal, 0, kNumber, 0,
                  false);
        ShownTemplate(gs.tpl, c + 1, 92, true, f.gSetFont, true, tag == 52 ? clBtnFace : K);
        SetTradeSlotColumn(f, tag, s, c + 1);

        SetColumn(f, g, c + 2, QStringLiteral("台数;B"), 40, edPositiveNumeric, 3, kNumber, 1, true);
        ShownTemplate(gs.tpl, c + 2, 40, true, f.gSetFont);
        // The last count of the lighting grid's template copies down like a rate.
        if (tag == 52 && c + 2 == 55 && gs.tpl) {
            // Undoes the fixed state that ShownTemplate has just set. Column 55 is reached only
            // when the six slots start after column 1.
            gs.tpl->SetColumnFixed(c + 2, false);
            gs.tpl->SetColumnReadOnly(c + 2, false);
            CopyButton(gs.tpl, c + 2, 37, Qt::AlignHCenter);
        }
        c += 2;
    }
    return c;
}

// Adds one group per listed area: its label column, then the trade columns. The list order gives
// both the column order and the slot numbers, and SetTradeSlotColumn records only the first seven.
int AddCommonAreaGroups(TFm1& f, int tag, int kind, int c, std::initializer_list<CommonArea> areas) {
    int slot = 0;
    for (const CommonArea area : areas) {
        // Reserves the label column. The setters below do not move c, so each has to stay within
        // this one column.
        ++c;
        switch (area) {
        case CommonArea::Pilotis:
            SetProColumn(f, tag, c);
            break;
        case CommonArea::Parking:
            SetJtnColumn(f, tag, c);
            break;
        case CommonArea::Entrance:
            SetEntColumn(f, tag, kind, c);
            break;
        case CommonArea::Corridor:
            SetRokColumn(f, tag, kind, c);
            break;
        case CommonArea::Other:
            SetEtcColumn(f, tag, kind, c);
            break;
        case CommonArea::ToiletsAndOthers:
            SetLabelColumn(f, tag, QStringLiteral("wc･他;m2"), c);
            break;
        case CommonArea::ToiletGroups:
            SetToiletColumn(f, tag, 0, c);
            break;
        case CommonArea::MultiPurposeToilets:
            SetToiletColumn(f, tag, 1, c);
            break;
        case CommonArea::Kitchenettes:
            SetToiletColumn(f, tag, 2, c);
            break;
        }
        c = AddSlotTradeColumns(f, tag, kind, 0, ++slot, c);
    }
    return c;
}

// Adds the five outdoor-unit columns. Only tag 44 has them; for other tags c comes back unchanged,
// so the call can stay in a common sequence.
int AddAcOutdoorColumns(TFm1& f, int tag, int /*kind*/, int c) {
    if (tag != 44) return c;
    const Grids gs = GridsOf(f, tag);
    if (!gs.grid) return c;
    StringGrid& g = *gs.grid;
    constexpr quint32 kUnitColor = 0xFFF4FF;
    struct Outdoor {
        const char* header;
        int width;
        quint32 color;
        TEditorType editor;
        int length;
        const char* format;
    };
    static const Outdoor columns[] = {
        {"屋外機;kw", 55, clBtnFace, edPositiveNumeric, 3, "%.0n"},
        {"台;数", 34, clBtnFace, edPositiveNumeric, 3, "%.0n"},
        {"代表空調;機種", 70, kUnitColor, edComboEdit, 0, "%.0f"},
        {"耐塩;仕様", 50, kUnitColor, edComboEdit, 0, "%.0f"},
        {"設置;場所", 50, kUnitColor, edComboEdit, 0, "%.0f"},
    };
    for (int i = 0; i < 5; ++i) {
        const Outdoor& o = columns[i];
        const int col = c + 1 + i;
        Col(g, col, QString::fromUtf8(o.header), o.width, kCentre, o.color, o.editor, o.length,
            QString::fromUtf8(o.format), 0);
        g.SetColumnHeaderAlignment(col, kCentre);
        Looks(g, col, false, false, kMaroon, kMaroon);
        // Without a template only the input grid is set up, and the returned column is the same.
        if (!gs.tpl) continue;
        StringGrid& t = *gs.tpl;
        t.SetColWidth(col, o.width);
        t.SetColumnAlignment(col, kCentre);
        t.SetColumnColor(col, ColorFromBgr(o.color));
        t.SetColumnFontColor(col, ColorFromBgr(kMaroon));
        t.SetColumnFixed(col, false);
        t.SetColumnReadOnly(col, false);
    }
    if (gs.tpl) {
        StringGrid& t = *gs.tpl;
        CopyButton(&t, c + 2, 32, Qt::AlignLeft);
        t.SetColumnEditor(c + 3, edComboEdit);
        // The salt-proofing and place choices come with the editor; the design list holds a blank.
        const QStringList blank{QStringLiteral("      ")};
        // In the template these two are pure lists, while the input grid's columns also accept
        // typed text.
        t.SetColumnEditor(c + 4, edComboList);
        t.SetColumnComboItems(c + 4, blank);
        t.SetColumnDropDownCount(c + 4, 6);
        t.SetColumnEditor(c + 5, edComboList);
        t.SetColumnComboItems(c + 5, blank);
        t.SetColumnDropDownCount(c + 5, 4);
    }
    return c + 5;
}

// Adds an equipment name and its count to the input grid only. The colour depends on the absolute
// column: c = 15 gives columns 16 and 17 the window colour, c = 26 gives 27 and 28 their own tint,
// and the other pairs share the last one. Moving a pair therefore changes its colour.
int SetEquipPairColumns(TFm1& f, int tag, const QString& header, int c) {
    const Grids gs = GridsOf(f, tag);
    if (!gs.grid) return c;
    StringGrid& g = *gs.grid;
    const quint32 color = c + 1 == 16 || c + 1 == 17   ? clWindow
                          : c + 1 == 27 || c + 1 == 28 ? 0xEEFFF2
                                                       : 0xE2FEE4;
    Col(g, c + 1, header, 92, kCentre, color, edNormal, 0, kNumber, 0);
    Looks(g, c + 1, false, false, f.gSetFont, f.gSetHeaderFont);
    Col(g, c + 2, QStringLiteral("台数;[台]"), 34, kCentre, color, edPositiveNumeric, 3, kNumber, 0);
    g.SetColumnHeaderAlignment(c + 2, kCentre);
    Looks(g, c + 2, false, false, f.gSetFont, f.gSetHeaderFont);
    return c + 2;
}

// Call before adding columns: colCount has to be wide enough for all of them, since the final
// width is only known in FinishFloorTradeGrid.
void StartFloorTradeGrid(StringGrid& grid, StringGrid& tpl, int colCount) {
    grid.SetColCount(colCount);
    tpl.SetColCount(colCount);
    // The template grid holds one template row under its fixed row.
    tpl.SetRowCount(2);
    tpl.SetFixedRows(1);
    // Empties the template row, so values typed for a previous layout are not copied into the new
    // one.
    tpl.ClearRows(1, 1);
    grid.SetColWidth(0, 40);
}

void FinishFloorTradeGrid(StringGrid& grid, StringGrid& tpl, int lastCol, int fixedCols, int currentCol) {
    grid.SetFixedCols(fixedCols);
    grid.SetCurrentCell(currentCol, 1);
    // Focus is asked for only when the grid can take it, for instance not while its page is
    // hidden.
    if (grid.CanFocus()) grid.SetFocus();
    // Columns count from 0, so lastCol 55 means 56 columns. The template then takes its width from
    // the grid, which keeps the two equal.
    grid.SetColCount(lastCol + 1);
    tpl.SetColWidth(0, 40);
    tpl.SetColCount(grid.ColCount());
    tpl.SetFixedCols(fixedCols);
    // Comes last, when all headers are in place.
    BreakHeaderLines(grid);
}

void StartCopyStrip(StringGrid& t, int colCount, int rowHeight, int tag, quint32 col0Color) {
    t.SetColCount(colCount);
    t.SetRowCount(2);
    t.SetFixedRows(1);
    t.SetDefaultRowHeight(rowHeight);
    // The fixed row is needed for the grid's structure but shows nothing, so it is only 2 high and
    // the strip looks like a single row.
    t.SetFixedRowHeight(2);
    t.SetTag(tag);
    t.SetFixedCols(0);
    t.SetColWidth(0, 40);
    // Column 0 is released from its fixed, read-only state because it carries the copy button.
    t.SetColumnFixed(0, false);
    t.SetColumnReadOnly(0, false);
    t.SetColumnColor(0, ColorFromBgr(col0Color));
    t.AddButton(0, 1, 34, 21, QStringLiteral("ｺﾋﾟ↑"), Qt::AlignRight | Qt::AlignTop);
}
