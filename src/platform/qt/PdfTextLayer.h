#pragma once

#include "platform/PrintDocument.h"

#include <QByteArray>

#include <functional>
#include <optional>

// The text layer of a PDF file that the print writer made: what a reader copies from or searches
// in the pages. The writer names each glyph of a face by the lowest character that the face draws
// with it, so the Japanese faces' 戸, 高, 工, 金 or 青 come out as the radicals ⼾, ⾼, ⼯, ⾦ or ⻘,
// which a search for the word does not find. These routines name the glyphs again by the
// characters the document draws.
namespace pdftextlayer {

// Gives, for a character that a ToUnicode map names a glyph of the face with the base font name
// given, the character to name it by instead; nothing keeps it.
using Rename = std::function<std::optional<char32_t>(const QByteArray& baseFont, char32_t named)>;

// The file with every ToUnicode map of its fonts renamed, its stream lengths, cross-reference
// offsets and start of the cross-reference table moved along. A file laid out other than the writer
// lays it out (compressed maps, cross-reference streams, updates appended) comes back unchanged:
// its text then reads as the writer wrote it.
QByteArray RenameCharacters(const QByteArray& pdf, const Rename& rename);

// The file with each glyph named by the character the document draws with it, where the writer
// named it by another character of the same face.
QByteArray NameDrawnCharacters(const QByteArray& pdf, const PrintDocument& document);

} // namespace pdftextlayer
