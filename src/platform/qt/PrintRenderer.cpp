#include "platform/qt/PrintRenderer.h"
#include "platform/qt/QtFontFamilies.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The resolution texts are measured at: that of the PDF writer, fine enough for widths of a
// hundredth of a millimetre.
constexpr int kMeasureDpi = 1200;

void DrawText(QPainter& painter, const PrintDocument::Op& op, double dx, double dy) {
    painter.setFont(printrender::DeviceFont(op.font, dy));
    painter.setPen(op.color);
    const double left = op.x1 * dx;
    const double right = op.x2 * dx;
    const double natural = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(op.text);
    double stretch = op.font.stretch > 0 ? op.font.stretch : 1.0;
    // The device's faces may run wider than the document measured them: a cell text still keeps
    // within its cell.
    if (right > left && natural * stretch > right - left) stretch = (right - left) / natural;
    const double width = natural * stretch;
    double x = left;
    switch (op.align) {
    case PrintDocument::Align::Left:
        break;
    case PrintDocument::Align::Center:
        x = (left + right - width) / 2.0;
        break;
    case PrintDocument::Align::Right:
        x = right - width;
        break;
    }
    if (stretch == 1.0) {
        painter.drawText(QPointF(x, op.y1 * dy), op.text);
        return;
    }
    painter.save();
    painter.translate(x, op.y1 * dy);
    painter.scale(stretch, 1.0);
    painter.drawText(QPointF(0, 0), op.text);
    painter.restore();
}

} // namespace

namespace printrender {

QFont DeviceFont(const PrintDocument::Font& font, double dotsPerUnitY) {
    QFont qfont(fontfamilies::ForProgramFont(font.name));
    // The height is the character height (the em), the way the program sizes its fonts in mm.
    const double pixels = font.heightMm * 10.0 * dotsPerUnitY;
    qfont.setPixelSize(std::max(1, int(std::lround(pixels))));
    qfont.setBold(font.bold);
    // Printed texts are set glyph by glyph, never shaped: shaping gives the Japanese faces' digits
    // within a text glyphs of their own that carry no character, so a PDF would draw "PE 104" and
    // let a reader copy or find only "PE". Widths are measured with the same face, so a text that
    // fits its cell on the page fits it in the measure too.
    qfont.setStyleStrategy(QFont::PreferNoShaping);
    return qfont;
}

double TextWidth(const PrintDocument::Font& font, const QString& text) {
    const double dots = DotsPerUnit(kMeasureDpi);
    return QFontMetricsF(DeviceFont(font, dots)).horizontalAdvance(text) / dots;
}

double DotsPerUnit(int dpi) {
    return dpi > 0 ? dpi / 254.0 : 1.0;
}

void DrawPage(QPainter& painter, const PrintDocument::Page& page, double dx, double dy) {
    for (const PrintDocument::Op& op : page.ops) {
        switch (op.kind) {
        case PrintDocument::OpKind::FillRect: {
            const QRectF rect(QPointF(op.x1 * dx, op.y1 * dy), QPointF(op.x2 * dx, op.y2 * dy));
            painter.fillRect(rect.normalized(), op.color);
            break;
        }
        case PrintDocument::OpKind::Line: {
            QPen pen(op.color);
            pen.setWidthF(std::max(1.0, std::max(op.penWidth, 1) * std::min(dx, dy)));
            // Square ends close the corners where a thick frame rule meets the next one.
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(op.x1 * dx, op.y1 * dy), QPointF(op.x2 * dx, op.y2 * dy));
            break;
        }
        case PrintDocument::OpKind::Text:
            DrawText(painter, op, dx, dy);
            break;
        }
    }
}

bool RenderDocument(const PrintDocument& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double dx = DotsPerUnit(device.logicalDpiX());
    const double dy = DotsPerUnit(device.logicalDpiY());
    const std::vector<PrintDocument::Page>& pages = document.Pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        DrawPage(painter, pages[i], dx, dy);
    }
    return painter.end();
}

} // namespace printrender
