#include "datamodule/PrintPage.h"

#include "app/TFm1.h"
#include "platform/Colors.h"
#include "platform/Format.h"
#include "platform/Services.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 kTitleBand = 0xD9FFD9;
// The part of a character's height above its base line: a text placed by its top edge stands
// on a base line this far below it.
constexpr double kAscent = 0.88;
// The lift of the base line above the bottom edge of a line, so that the descent stays inside.
constexpr int kBaselineLift = 6;

// A text too wide for its cell is set smaller down to this part of the table's height, and beyond
// it narrower at that height: smaller still would no longer read.
constexpr double kSmallestHeight = 2.0 / 3.0;

} // namespace

namespace printpage {

PrintDocument NewDocument(const TFm1& fm1, const QString& title) {
    PrintDocument doc(title);
    if (const PrinterService* printer = fm1.Svc().printer) doc.SetTextMeasure(printer->Measure());
    return doc;
}

QString MinchoFace() {
    return QStringLiteral("ＭＳ 明朝");
}

QString GothicFace() {
    return QStringLiteral("ＭＳ ゴシック");
}

QColor TitleBandColor() {
    return ColorFromBgr(kTitleBand);
}

void CellText(PrintDocument& doc, int left, int right, int lineBottom, const QString& text,
              PrintDocument::Align align) {
    if (text.isEmpty()) return;
    const int from = left + Inset;
    const int to = right - Inset;
    if (to <= from) return;
    const PrintDocument::Font font = doc.CurrentFont();
    const double room = to - from;
    const double width = doc.TextWidth(font, text);
    if (width <= room) {
        doc.Text(from, to, lineBottom - kBaselineLift, text, align);
        return;
    }
    // The whole text, never cut: smaller first, then narrower.
    PrintDocument::Font fitted = font;
    fitted.heightMm = font.heightMm * std::max(kSmallestHeight, room / width);
    const double smaller = doc.TextWidth(fitted, text);
    if (smaller > room) fitted.stretch = room / smaller;
    doc.SetFont(fitted);
    doc.Text(from, to, lineBottom - kBaselineLift, text, align);
    doc.SetFont(font);
}

void TextFromTop(PrintDocument& doc, int x, int y, const QString& text, PrintDocument::Align align) {
    const int baseline = y + int(std::lround(doc.CurrentFont().heightMm * 10.0 * kAscent));
    doc.Text(x, x, baseline, text, align);
}

QString PropertyHeaderText(const TFm1& fm1, int yotoKind) {
    QString text = QStringLiteral(" ") + fm1.Label2.Caption() + QStringLiteral("     延床：") +
                   fm1.Label227.Caption() + QStringLiteral(" [m2]") + QStringLiteral("    地上 ") +
                   fm1.Label229.Caption() + QStringLiteral(" /") + fm1.Label231.Caption();
    if (yotoKind == 0)
        text += QStringLiteral("     ") + fm1.Label_ko.Caption() + fm1.Label96.Caption();
    else
        text += QStringLiteral("     ");
    return text;
}

QString TodayText() {
    return FormatDateTime(QStringLiteral("yyyy /mm /dd"), QDateTime::currentDateTime());
}

void DrawPropertyHeader(PrintDocument& doc, const QString& header, int headerX, int dateX) {
    doc.SetFontPt(MinchoFace(), 9);
    TextFromTop(doc, headerX, 110, header);
    TextFromTop(doc, dateX, 110, TodayText());
}

} // namespace printpage
