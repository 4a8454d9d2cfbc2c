#pragma once

#include "platform/PrintDocument.h"
#include "platform/qt/PrintRenderer.h"

#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <map>
#include <unordered_map>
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

// A printed text as the PDF writer names its glyphs in the text a reader copies: each character by
// the lowest code point that the face draws with the same glyph. So the Japanese faces' 戸 reads as
// the radical ⼾ and 青 as ⻘, which no compatibility form turns back; a character without a glyph
// of its own stays as it is.
inline QString AsThePdfNamesIt(const PrintDocument::Op& op) {
    static std::map<QString, std::vector<char16_t>> lowestByFace;
    const QRawFont face = QRawFont::fromFont(printrender::DeviceFont(op.font, 1.0));
    std::vector<char16_t>& lowest = lowestByFace[face.familyName() + u'/' + face.styleName()];
    if (lowest.empty()) {
        QString every(0x10000, QLatin1Char(' '));
        for (int u = 1; u < 0x10000; ++u)
            if (u < 0xD800 || u >= 0xE000) every[u] = QChar(char16_t(u));
        const QList<quint32> glyphs = face.glyphIndexesForString(every);
        lowest.assign(0x10000, 0);
        std::unordered_map<quint32, char16_t> first;
        for (int u = 1; u < int(glyphs.size()) && u < 0x10000; ++u)
            if (glyphs[u] != 0 && (u < 0xD800 || u >= 0xE000))
                lowest[size_t(u)] = first.emplace(glyphs[u], char16_t(u)).first->second;
    }
    QString text = op.text;
    for (QChar& c : text)
        if (const char16_t named = lowest[c.unicode()]) c = QChar(named);
    return text;
}
