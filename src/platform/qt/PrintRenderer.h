#pragma once

#include "platform/PrintDocument.h"

#include <QFont>

class QPagedPaintDevice;
class QPainter;

// Draws a recorded print document on any paged device: the preview's printer, a real printer or
// a PDF writer. The device must show the whole A4 sheet from its top-left corner (no margins),
// so that a position of the document is a position on the paper.
namespace printrender {
// Device pixels per unit of the document (0.1 mm) at a resolution in dots per inch.
double DotsPerUnit(int dpi);
// Draws every page, the first on the device's current page; false when the device cannot be
// painted on. A document without pages leaves one blank page.
bool RenderDocument(const PrintDocument& document, QPagedPaintDevice& device);
// The natural width of a text in the face the renderer draws a program font with, in units of the
// document (0.1 mm), the font's stretch left out.
double TextWidth(const PrintDocument::Font& font, const QString& text);
// The face and pixel size the renderer draws a program font with, at a device's pixels per unit.
QFont DeviceFont(const PrintDocument::Font& font, double dotsPerUnitY);
// Draws one page's operations. Rules keep their width on paper, 0.1 mm per unit of pen width,
// never thinner than one device pixel; text stands on its base line between its x positions, and a
// cell text (right > left) wider than its cell is drawn narrower, so that it never reaches into
// the next cell.
void DrawPage(QPainter& painter, const PrintDocument::Page& page, double dotsPerUnitX, double dotsPerUnitY);
} // namespace printrender
