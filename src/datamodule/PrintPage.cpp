#include "datamodule/PrintPage.h"

#include "app/TFm1.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/Format.h"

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

// The width the program's fixed-pitch faces give a text: half the character height per byte of
// code page 932.
double TextWidth(const QString& text, double heightMm) {
    return bytetext::Length(text) * heightMm * 10.0 / 2.0;
}

} // namespace

namespace printpage {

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
    const double width = TextWidth(text, font.heightMm);
    if (width <= to - from) {
        doc.Text(from, to, lineBottom - kBaselineLift, text, align);
        return;
    }
    const double height = std::max(font.heightMm / 2.0, font.heightMm * (to - from) / width);
    QString shown = text;
    const int fitting = int(std::floor((to - from) / (height * 10.0 / 2.0)));
    if (bytetext::Length(shown) > fitting) shown = bytetext::Left(shown, fitting);
    doc.SetFont(font.name, height, font.bold);
    doc.Text(from, to, lineBottom - kBaselineLift, shown, align);
    doc.SetFont(font.name, font.heightMm, font.bold);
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
