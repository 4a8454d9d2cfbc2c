/*
 * Applies column settings to a grid and its template in small steps that a layout routine
 * combines. GridsOf finds the pair, Col and Tpl set the basics, and Looks, ColourSet or Colours
 * then refine marks and colours. Colours arrive as blue-green-red numbers and are converted on the
 * way to the grid.
 */
#include "building/GridColumns.h"

#include "app/TFm1.h"
#include "building/FloorGridLayout.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"

namespace gridcolumns {

// Tag 20 is answered from the form itself and so works without the data module; other tags then
// give a pair of null pointers, which callers must check.
Grids GridsOf(TFm1& f, int tag) {
    if (tag == 20) return {&f.MOGrid1, &f.MOGrid1_b};
    if (!f.DM1) return {};
    return {f.DM1->GridByTag(tag), f.DM1->GridByTag(tag + 900)};
}

void Col(StringGrid& g, int c, const QString& header, int width, Qt::Alignment a, quint32 color,
         TEditorType ed, int len, const QString& fmt, int tag) {
    g.SetHeader(c, header);
    g.SetColWidth(c, width);
    g.SetColumnAlignment(c, a);
    g.SetColumnColor(c, ColorFromBgr(color));
    g.SetColumnEditor(c, ed);
    g.SetColumnEditLength(c, len);
    g.SetColumnFloatFormat(c, fmt);
    g.SetColumnTag(c, tag);
}

// A null template is skipped, so a layout can pass on whatever GridsOf returned.
void Tpl(StringGrid* t, int c, int width, TEditorType ed, int len, const QString& fmt, Qt::Alignment a) {
    if (!t) return;
    t->SetColWidth(c, width);
    t->SetColumnEditor(c, ed);
    t->SetColumnReadOnly(c, false);
    t->SetColumnEditLength(c, len);
    t->SetColumnFloatFormat(c, fmt);
    t->SetColumnAlignment(c, a);
}

void Looks(StringGrid& g, int c, bool fixed, bool readOnly, quint32 fontColor, quint32 headerColor) {
    g.SetColumnFixed(c, fixed);
    g.SetColumnReadOnly(c, readOnly);
    g.SetColumnFontColor(c, ColorFromBgr(fontColor));
    g.SetColumnHeaderFontColor(c, ColorFromBgr(headerColor));
}

// The colours travel through the form's shared gSet fields, so the selection must come right
// before they are read.
void ColourSet(TFm1& f, StringGrid& g, int c, int n) {
    SelectColumnColours(f, n);
    g.SetColumnReadOnly(c, true);
    Colours(g, c, f.gSetColor, f.gSetFont, f.gSetHeaderFont);
}

void Colours(StringGrid& g, int c, quint32 color, quint32 fontColor, quint32 headerColor) {
    g.SetColumnColor(c, ColorFromBgr(color));
    g.SetColumnFontColor(c, ColorFromBgr(fontColor));
    g.SetColumnHeaderFontColor(c, ColorFromBgr(headerColor));
}

void BreakHeaderLines(StringGrid& g) {
    for (int c = 0; c < g.ColCount(); ++c)
        if (g.Header(c).contains(QLatin1Char(';')))
            g.SetHeader(c, QString(g.Header(c)).replace(QLatin1Char(';'), QLatin1Char('\n')));
}

} // namespace gridcolumns
