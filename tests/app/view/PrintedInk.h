#pragma once

#include "platform/PrintDocument.h"
#include "platform/qt/PrintRenderer.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <vector>

// The cell texts of a printed page whose ink, as the renderer draws them, reaches over their cells'
// edges (3 units of the inset of 6 allowed for the side bearings of the glyphs): a text that would
// run into its neighbour. Each is drawn alone, so that the rules and the other texts do not count.
inline QStringList TextsBeyondTheirCells(const PrintDocument::Page& page, double scale = 0.5) {
    constexpr int kAllowance = 3;
    QStringList beyond;
    for (const PrintDocument::Op& op : page.ops) {
        if (op.kind != PrintDocument::OpKind::Text || op.x2 <= op.x1 || op.text.trimmed().isEmpty()) continue;
        // A strip around the cell, as wide again on each side, and around the line of the text.
        const int width = op.x2 - op.x1;
        const int from = op.x1 - width, to = op.x2 + width;
        const int top = op.y1 - 60, bottom = op.y1 + 20;
        QImage image(int((to - from) * scale) + 1, int((bottom - top) * scale) + 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(-from * scale, -top * scale);
            PrintDocument::Page alone;
            alone.ops.push_back(op);
            printrender::DrawPage(painter, alone, scale, scale);
        }
        int left = INT_MAX, right = INT_MIN;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        if (left == INT_MAX) continue;
        const double inkLeft = from + left / scale;
        const double inkRight = from + (right + 1) / scale;
        if (inkLeft < op.x1 - kAllowance || inkRight > op.x2 + kAllowance)
            beyond << QStringLiteral("%1 (%2..%3 in %4..%5)")
                          .arg(op.text)
                          .arg(inkLeft)
                          .arg(inkRight)
                          .arg(op.x1)
                          .arg(op.x2);
    }
    return beyond;
}
