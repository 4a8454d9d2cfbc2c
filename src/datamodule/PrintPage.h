#pragma once

#include "platform/PrintDocument.h"

#include <QString>

class TFm1;

// The page model of the printouts: positions in 0.1 mm on an A4 portrait page. A table starts at
// Top on every page and ends above Bottom; its first line carries the column titles, the other
// lines one row each.
namespace printpage {

constexpr int Top = 150;
constexpr int Bottom = 2850;
// Line heights of breakdowns and plain grids, and of the summary.
constexpr int BreakdownLineHeight = 55;
constexpr int SummaryLineHeight = 47;
// Blank space between a cell text and its rules.
constexpr int Inset = 6;

// The lines a page holds: 49 for breakdowns, 57 for the summary.
constexpr int LinesPerPage(int lineHeight) {
    return lineHeight > 0 ? (Bottom - Top) / lineHeight : 0;
}
// The rows of data under the title line: 48 and 56.
constexpr int DataRowsPerPage(int lineHeight) {
    return LinesPerPage(lineHeight) - 1;
}

// Column rules of the breakdown (code, name, specification, unit, quantity, unit price, amount,
// labour factor, man-days, remarks) and of the summary (item number, name, unit cost, amount,
// outline).
inline constexpr int BreakdownRules[] = {70, 160, 540, 932, 1000, 1148, 1347, 1546, 1646, 1756, 2030};
inline constexpr int SummaryRules[] = {90, 170, 590, 800, 1040, 1990};

// A document of the printouts, measuring its texts by the faces of the program's printer.
PrintDocument NewDocument(const TFm1& fm1, const QString& title);

// The faces and the colour of the printouts.
QString MinchoFace();
QString GothicFace();
QColor TitleBandColor();

// A cell text between the x positions of its rules, inset from them and standing on the bottom
// edge of its line, in the document's current font. A text too wide for the cell, as the
// document measures it, is drawn whole in a smaller font down to two thirds of the height and
// beyond that in narrower characters, so that it never runs into the next cell.
void CellText(PrintDocument& doc, int left, int right, int lineBottom, const QString& text,
              PrintDocument::Align align);
// A text whose top edge is at y: from x to the right (Left), or ending at x (Right).
void TextFromTop(PrintDocument& doc, int x, int y, const QString& text,
                 PrintDocument::Align align = PrintDocument::Align::Left);

// The property line above a table: name, total floor area, storeys above ground and basements,
// and for an apartment house the dwelling count, from the captions of the outline labels.
QString PropertyHeaderText(const TFm1& fm1, int yotoKind);
// Today as "yyyy /mm /dd".
QString TodayText();
// The property line at (headerX, 110) and the date at (dateX, 110), in 9 pt.
void DrawPropertyHeader(PrintDocument& doc, const QString& header, int headerX, int dateX);

} // namespace printpage
