#pragma once

#include "platform/PrintDocument.h"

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
// Draws one page's operations. Rules keep their width on paper, 0.1 mm per unit of pen width,
// never thinner than one device pixel; text stands on its base line between its x positions.
void DrawPage(QPainter& painter, const PrintDocument::Page& page, double dotsPerUnitX, double dotsPerUnitY);
} // namespace printrender
