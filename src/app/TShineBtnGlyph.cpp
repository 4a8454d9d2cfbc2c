// The glyph of the gradient button as each state shows it: lit when hot or pressed, faded or
// greyed when up, down or disabled, or the embossing mask of the disabled look.
#include "app/TShineBtn.h"

#include <algorithm>

namespace {

// Drops the alpha byte, so that comparisons with the key look at the colour alone.
QRgb Rgb(QRgb c) {
    return c & 0xFFFFFF;
}

// Every pixel of the glyph's colour K is transparent; the rest are its picture.
QImage As32Bits(const QImage& glyph, const QColor& setColor, const QColor& clearColor) {
    // A one-bit glyph has no colours of its own: its 1 bits take setColor and its 0 bits
    // clearColor. GlyphImage passes the face colour and the font colour for them.
    if (glyph.depth() == 1) {
        QImage result(glyph.size(), QImage::Format_RGB32);
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                result.setPixel(x, y, glyph.pixelIndex(x, y) ? setColor.rgb() : clearColor.rgb());
        return result;
    }
    return glyph.convertToFormat(QImage::Format_RGB32);
}

// The mesh counter counts every pixel left to right, row after row, and once more at the end of
// each row of a glyph of even height: odd pixels form a checkerboard, or stripes for an odd height.
bool OddMesh(int x, int y, int width, int height) {
    // At width 4 and height 4, pixel (0, 1) counts 4 + 0 + 1 = 5 and is odd while (0, 0) is even:
    // a checkerboard. At height 3 it counts 4, so the odd columns line up as stripes. An odd width
    // swaps the two patterns.
    const long long counter = static_cast<long long>(y) * width + x + (height % 2 == 0 ? y : 0);
    return counter % 2 != 0;
}

// Works in place, which is sound because each change depends on its own pixel only. The result is
// made opaque, so a change may return a colour without alpha.
template <class Change> void EachNonKey(QImage& image, QRgb key, Change change) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (Rgb(c) != key) image.setPixel(x, y, change(x, y, c) | 0xFF000000);
        }
}

// The mix must stay within 0 to 255, since qRgb keeps only the low eight bits of a channel.
QRgb PerChannel(QRgb c, QRgb s, int (*mix)(int, int)) {
    return qRgb(mix(qRed(c), qRed(s)), mix(qGreen(c), qGreen(s)), mix(qBlue(c), qBlue(s)));
}

// The key-coloured pixels next to (four-neighbours of) a pixel the test picks.
std::vector<QPoint> KeyNeighbours(const QImage& image, QRgb key,
                                  const std::function<bool(int, int)>& picked) {
    std::vector<QPoint> found;
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (Rgb(image.pixel(x, y)) != key) continue;
            // The bounds are tested before the callback, so picked is never asked about a point
            // outside the image.
            const bool next = (x > 0 && picked(x - 1, y)) || (x + 1 < w && picked(x + 1, y)) ||
                              (y > 0 && picked(x, y - 1)) || (y + 1 < h && picked(x, y + 1));
            if (next) found.push_back(QPoint(x, y));
        }
    return found;
}

} // namespace

bool TShineBtn::GlyphIsDisabledMask(int state) const {
    return state == vsDisabled && m_disabledImage == diDefault;
}

// Converts the glyph to 32 bits, takes its key colour, then builds either the mask, the lit
// picture or the faded one. A missing glyph gives a null image. Effects leave the size unchanged.
QImage TShineBtn::GlyphImage(int state) const {
    if (m_glyph.isNull() || m_glyph.width() <= 0 || m_glyph.height() <= 0) return {};
    QImage image = As32Bits(m_glyph, m_colors.Color(), m_fontColor);
    const int w = image.width(), h = image.height();
    // The bottom left pixel names the transparent colour. It is read after the conversion, so for
    // a one-bit glyph it is the face or the font colour.
    const QRgb key = Rgb(image.pixel(0, h - 1));
    const QRgb shine = m_shineColor.rgb();
    const QRgb face = m_colors.Color().rgb();

    if (GlyphIsDisabledMask(state)) {
        // White where the picture changes towards the lower right: the edges to emboss.
        QImage mask(w, h, QImage::Format_RGB32);
        mask.fill(Qt::black);
        // Each pixel stands for the 2 by 2 block to its lower right and turns white if either
        // diagonal of that block differs. A single dot at (2, 2) thus whitens (1, 1), (2, 1), (1,
        // 2) and (2, 2). The last row and column have no full block and stay black.
        for (int y = 0; y + 1 < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (x + 1 < w && image.pixel(x, y) != image.pixel(x + 1, y + 1))
                    mask.setPixel(x, y, 0xFFFFFFFF);
                if (x > 0 && image.pixel(x, y) != image.pixel(x - 1, y + 1))
                    mask.setPixel(x - 1, y, 0xFFFFFFFF);
            }
        return mask;
    }

    if (state == vsHot || state == vsPressed) {
        switch (m_activeImage) {
        case aiNoLight:
            break;
        case aiXorLight:
            EachNonKey(image, key, [shine](int, int, QRgb c) { return (c ^ shine) & 0xFFFFFF; });
            break;
        case aiHalfLight:
            EachNonKey(image, key, [shine](int, int, QRgb c) {
                return PerChannel(c, shine, [](int a, int b) { return (a + b) / 2; });
            });
            break;
        case aiQuaterLight:
            // Three quarters of the light colour: a channel of 100 under a light of 200 becomes
            // (100 + 600) / 4 = 175.
            EachNonKey(image, key, [shine](int, int, QRgb c) {
                return PerChannel(c, shine, [](int a, int b) { return (a + 3 * b) / 4; });
            });
            break;
        case aiAddLight:
            EachNonKey(image, key, [shine](int, int, QRgb c) {
                // Without the cap a sum such as 200 + 100 would wrap to 44 in qRgb.
                return PerChannel(c, shine, [](int a, int b) { return std::min(a + b, 255); });
            });
            break;
        case aiMaskLight:
            EachNonKey(image, key,
                       [shine, w, h](int x, int y, QRgb c) { return OddMesh(x, y, w, h) ? shine : c; });
            break;
        case aiFrameLight:
        case aiFrameLight2: {
            // The neighbour tests read this untouched copy, so pixels already painted in the light
            // colour can't count as picture.
            const QImage original = image;
            const auto nonKey = [&original, key](int x, int y) { return Rgb(original.pixel(x, y)) != key; };
            const std::vector<QPoint> outline = KeyNeighbours(original, key, nonKey);
            std::vector<QPoint> outer;
            if (m_activeImage == aiFrameLight2) {
                QImage marked(w, h, QImage::Format_Mono);
                marked.fill(0);
                for (const QPoint& p : outline)
                    marked.setPixel(p, 1);
                // The second ring is the key pixels next to the first. Around a single dot the
                // outline has 4 pixels and this ring adds 8, as far as the image's borders allow.
                outer = KeyNeighbours(original, key, [&marked, &nonKey](int x, int y) {
                    return marked.pixelIndex(x, y) && !nonKey(x, y);
                });
            }
            for (const QPoint& p : outline)
                image.setPixel(p, shine | 0xFF000000);
            for (const QPoint& p : outer)
                image.setPixel(p, shine | 0xFF000000);
            break;
        }
        }
        return image;
    }

    // Hot and pressed have returned above, so every state other than down and disabled takes the
    // up image's effect. A disabled glyph with diDefault has returned as a mask.
    const TDecorationImageType effect = state == vsDown       ? m_downImage
                                        : state == vsDisabled ? m_disabledImage
                                                              : m_upImage;
    switch (effect) {
    case diDefault:
        break;
    case diGrayscale:
        EachNonKey(image, key, [](int, int, QRgb c) {
            const int grey = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
            return qRgb(grey, grey, grey);
        });
        break;
    case diAlphaHalfTrans:
        EachNonKey(image, key, [face](int, int, QRgb c) {
            return PerChannel(c, face, [](int a, int b) { return (a + b) / 2; });
        });
        break;
    case diAlphaQuaterTrans:
        EachNonKey(image, key, [face](int, int, QRgb c) {
            return PerChannel(c, face, [](int a, int b) { return (a + 3 * b) / 4; });
        });
        break;
    case diMaskTrans:
        // Odd pixels become the key colour and so transparent, which thins the picture out.
        EachNonKey(image, key, [key, w, h](int x, int y, QRgb c) { return OddMesh(x, y, w, h) ? key : c; });
        break;
    }
    return image;
}
