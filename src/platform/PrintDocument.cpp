/*
 * Works out text widths without a printer, from byte counts alone.
 */
#include "platform/PrintDocument.h"

#include "platform/ByteText.h"

double PrintDocument::FixedPitchWidth(const Font& font, const QString& text) {
    return bytetext::Length(text) * font.heightMm * 10.0 / 2.0;
}
