/*
 * Corrects the characters that a finished PDF names for its glyphs, so that its text reads as the
 * document drew it. NameDrawnCharacters collects the drawn characters and the faces they use, and
 * builds from them a rule that maps a named character to the drawn one of the same glyph.
 * RenameCharacters finds each font's ToUnicode map through the cross-reference table, has
 * RenamedMap rewrite it, and then mends every offset that moved. A file whose structure it does
 * not read comes back unchanged.
 */
#include "platform/qt/PdfTextLayer.h"
#include "platform/qt/PrintRenderer.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

// One replacement of bytes of the file.
struct ByteEdit {
    // The position counts in the file as it was read, before any edit. Edits are applied in
    // ascending order and must not overlap.
    qsizetype at = 0;
    qsizetype length = 0;
    QByteArray bytes;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

qsizetype SkipBlanks(const QByteArray& bytes, qsizetype at) {
    while (at < bytes.size() && IsBlank(bytes[at]))
        ++at;
    return at;
}

// The unsigned number at a position (after blanks), and where it ends; -1 when there is none.
qint64 NumberAt(const QByteArray& bytes, qsizetype& at) {
    at = SkipBlanks(bytes, at);
    const qsizetype from = at;
    // Twelve digits at most are taken, which always fit in 64 bits; any further digits stay unread
    // at the new position.
    while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && at - from < 12)
        ++at;
    if (at == from) return -1;
    return bytes.mid(from, at - from).toLongLong();
}

// Writes each UTF-16 unit as four hex digits: the letter A becomes 0041, and a character beyond
// the basic plane becomes eight digits, its surrogate pair.
QByteArray Hex(const QString& units) {
    QByteArray hex;
    for (const QChar c : units)
        hex += QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
    return hex;
}

// The reverse of Hex; a rest of fewer than four digits at the end is dropped.
QString Units(const QByteArray& hex) {
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

// A ToUnicode map renamed: its text, or an empty one when nothing changes or the map holds what
// these routines do not read.
QByteArray RenamedMap(const QByteArray& cmap, const QByteArray& baseFont,
                      const pdftextlayer::Rename& rename) {
    static const QRegularExpression sectionStart(QStringLiteral("(\\d+)\\s+begin(bfchar|bfrange)\\b"));
    static const QRegularExpression hexToken(QStringLiteral("<([0-9A-Fa-f]*)>"));
    // The \G ties a match to the given position. Without it the search would skip over text it
    // cannot read, and that text would be lost from the rewritten map.
    static const QRegularExpression rangeEntry(
        QStringLiteral("\\G\\s*<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<[0-9A-Fa-f]+>|\\[[^\\]]*\\])"));
    static const QRegularExpression charEntry(QStringLiteral("\\G\\s*<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    const QString text = QString::fromLatin1(cmap);

    // Every code and the characters it names, in the order of the codes.
    std::map<uint, QString> names;
    // The widest code seen sets the width for writing all codes back, so code 3 read as 0003 is
    // written as 0003 again and not as 3.
    int codeDigits = 0;
    // These bound the stretch from the first section to the end of the last, which is replaced as
    // a whole.
    qsizetype first = -1, end = -1;
    qsizetype at = 0;
    while (true) {
        const auto start = sectionStart.match(text, at);
        if (!start.hasMatch()) break;
        // Only blanks between one section and the next: anything else would be lost.
        if (end >= 0 && !text.mid(end, start.capturedStart() - end).trimmed().isEmpty()) return {};
        if (first < 0) first = start.capturedStart();
        const bool ranges = start.captured(2) == QLatin1String("bfrange");
        const QString endWord = ranges ? QStringLiteral("endbfrange") : QStringLiteral("endbfchar");
        const qsizetype stop = text.indexOf(endWord, start.capturedEnd());
        if (stop < 0) return {};
        const QString body = text.mid(start.capturedEnd(), stop - start.capturedEnd());
        qsizetype in = 0;
        const QRegularExpression& entry = ranges ? rangeEntry : charEntry;
        while (true) {
            const auto m = entry.match(body, in);
            if (!m.hasMatch()) break;
            in = m.capturedEnd();
            const uint lo = m.captured(1).toUInt(nullptr, 16);
            codeDigits = std::max(codeDigits, int(m.captured(1).size()));
            if (!ranges) {
                names[lo] = Units(m.captured(2).toLatin1());
                continue;
            }
            const uint hi = m.captured(2).toUInt(nullptr, 16);
            // A range that runs backwards or spans more than 65536 codes makes the whole map
            // unreadable here, which also bounds the loops below.
            if (hi < lo || hi - lo > 0xFFFF) return {};
            const QString target = m.captured(3);
            if (target.startsWith(QLatin1Char('['))) {
                auto each = hexToken.globalMatch(target);
                // The counter has 64 bits because hi may be the largest 32-bit value, where a
                // 32-bit counter would wrap and never pass it. An array shorter than the range
                // leaves the remaining codes without a name.
                for (quint64 code = lo; code <= hi && each.hasNext(); ++code)
                    names[uint(code)] = Units(each.next().captured(1).toLatin1());
            } else {
                // Consecutive codes name consecutive characters: the last unit counts up.
                QString name = Units(target.mid(1, target.size() - 2).toLatin1());
                if (name.isEmpty()) return {};
                // The range 0010 to 0012 with target 0041 names code 10 as A, 11 as B and 12 as C.
                // Each code gets its own name, so one of them can be renamed without the others.
                for (quint64 code = lo; code <= hi; ++code) {
                    names[uint(code)] = name;
                    name.back() = QChar(char16_t(name.back().unicode() + 1));
                }
            }
        }
        // The entry loop stops at the first thing it cannot match; if more than blanks remain, the
        // map is given up rather than written back incomplete.
        if (!body.mid(in).trimmed().isEmpty()) return {};
        end = stop + endWord.size();
        at = end;
    }
    if (first < 0) return {};

    bool changed = false;
    for (auto& [code, name] : names) {
        // Surrogate pairs are joined first, so one character beyond the basic plane counts as one.
        // A code that names several characters, such as a ligature, keeps its name.
        const QList<uint> points = name.toUcs4();
        if (points.size() != 1) continue;
        if (const auto renamed = rename(baseFont, char32_t(points.front()));
            renamed && *renamed != points.front()) {
            const char32_t point = *renamed;
            name = QString::fromUcs4(&point, 1);
            changed = true;
        }
    }
    if (!changed) return {};

    // The codes written one by one, a hundred to a section at most, as a map may hold.
    QByteArray sections;
    auto it = names.begin();
    while (it != names.end()) {
        // The entries are gathered before the section is written because its count stands in front
        // of them: 250 codes give sections of 100, 100 and 50.
        QByteArray entries;
        int count = 0;
        for (; it != names.end() && count < 100; ++it, ++count)
            entries += '<' + QByteArray::number(it->first, 16).toUpper().rightJustified(codeDigits, '0') +
                       "> <" + Hex(it->second) + ">\n";
        sections += QByteArray::number(count) + " beginbfchar\n" + entries + "endbfchar\n";
    }
    // Everything outside the replaced stretch, such as the code space ranges in front of it, is
    // kept byte for byte.
    QByteArray renamed = cmap.left(first);
    renamed += sections;
    QByteArray rest = cmap.mid(end);
    // The section's own line break is already written.
    if (rest.startsWith('\n')) rest.remove(0, 1);
    renamed += rest;
    return renamed;
}

// An object's place in the file and the field of the cross-reference table that holds it.
struct XrefEntry {
    // The field is the position of the entry's own ten digits, so the new offset can be written
    // over the old one.
    qsizetype offset = 0;
    qsizetype field = 0;
};

} // namespace

namespace pdftextlayer {

// Reads the table of object offsets, collects the edits of the maps, builds the new file in one
// pass and then writes the moved offsets into it. All positions up to that pass refer to the
// original bytes. Every early return hands back the original file, never a partly edited one.
QByteArray RenameCharacters(const QByteArray& pdf, const Rename& rename) {
    // The start of the cross-reference table, which the file names at its end.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return pdf;
    qsizetype at = startxref + 9;
    const qint64 xref = NumberAt(pdf, at);
    // The start and end of the number are kept so that exactly its digits are replaced later.
    const qsizetype startxrefNumber = SkipBlanks(pdf, startxref + 9);
    const qsizetype startxrefNumberEnd = at;
    // A file with a cross-reference stream has an object at this position instead of the word
    // xref, and is left alone.
    if (xref <= 0 || xref >= startxref || pdf.mid(xref, 4) != "xref") return pdf;
    // One table of one revision only.
    const qsizetype trailer = pdf.indexOf("trailer", xref);
    if (trailer < 0 || trailer > startxref) return pdf;
    const QByteArray trailerDict = pdf.mid(trailer, startxref - trailer);
    // Either key points to further offsets elsewhere in the file, which would go stale once bytes
    // move.
    if (trailerDict.contains("/Prev") || trailerDict.contains("/XRefStm")) return pdf;

    std::map<int, XrefEntry> objects;
    at = xref + 4;
    while (true) {
        at = SkipBlanks(pdf, at);
        if (at >= trailer) break;
        // Each subsection opens with its first object number and its count: 0 6 announces the six
        // entries of objects 0 to 5.
        const qint64 firstNumber = NumberAt(pdf, at);
        const qint64 count = NumberAt(pdf, at);
        if (firstNumber < 0 || count < 0 || count > 10'000'000) return pdf;
        for (qint64 i = 0; i < count; ++i) {
            at = SkipBlanks(pdf, at);
            const qsizetype field = at;
            const qint64 offset = NumberAt(pdf, at);
            // The offset must be exactly ten digits wide, since it is later overwritten with ten
            // digits in place.
            if (offset < 0 || at - field != 10) return pdf;
            const qint64 generation = NumberAt(pdf, at);
            at = SkipBlanks(pdf, at);
            if (generation < 0 || at >= pdf.size()) return pdf;
            // Only entries marked n have an object in the file. The number in a free entry, marked
            // f, is not a file offset, so it must not be moved.
            const char kind = pdf[at++];
            if (kind == 'n')
                objects[int(firstNumber + i)] = {qsizetype(offset), field};
            else if (kind != 'f')
                return pdf;
        }
    }

    // The dictionary of an object, up to its stream or its end.
    const auto dictOf = [&pdf](qsizetype offset) {
        // The nearer of the two words ends the dictionary. Looking for the stream alone would run
        // on into a later object when this one has none.
        const qsizetype endobj = pdf.indexOf("endobj", offset);
        const qsizetype stream = pdf.indexOf("stream", offset);
        const qsizetype stop = stream >= 0 && (endobj < 0 || stream < endobj) ? stream : endobj;
        return stop < 0 ? QByteArray() : pdf.mid(offset, stop - offset);
    };

    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+)\\s+\\d+\\s+R"));
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([^\\s/<>\\[\\]()]+)"));
    static const QRegularExpression length(QStringLiteral("/Length\\s+(\\d+)(\\s+\\d+\\s+R)?"));
    std::vector<ByteEdit> edits;
    std::set<int> renamedMaps;
    for (const auto& [number, entry] : objects) {
        if (entry.offset <= 0 || entry.offset >= xref) continue;
        const QString dict = QString::fromLatin1(dictOf(entry.offset));
        const auto map = toUnicode.match(dict);
        if (!map.hasMatch()) continue;
        const int mapNumber = map.captured(1).toInt();
        // Fonts may share a map. It is edited once, under the name of the first font that refers
        // to it, because two edits of the same bytes would overlap.
        if (!renamedMaps.insert(mapNumber).second) continue;
        const auto found = objects.find(mapNumber);
        if (found == objects.end()) continue;
        const qsizetype mapOffset = found->second.offset;
        if (mapOffset <= 0 || mapOffset >= xref) continue;
        // The map's own stream: its length given in the dictionary, and not compressed.
        const QByteArray mapDict = dictOf(mapOffset);
        const auto size = length.match(QString::fromLatin1(mapDict));
        // The second group matches when the length is a reference to another object; the number
        // captured would then be an object number, not a length.
        if (!size.hasMatch() || size.hasCaptured(2) || mapDict.contains("/Filter")) continue;
        // The dictionary text ends just where the word stream begins, so its size leads straight
        // to that word.
        qsizetype data = mapOffset + mapDict.size();
        if (pdf.mid(data, 6) != "stream") continue;
        data += 6;
        if (pdf.mid(data, 2) == "\r\n")
            data += 2;
        else if (pdf.mid(data, 1) == "\n")
            data += 1;
        else
            continue;
        const qint64 bytes = size.captured(1).toLongLong();
        // The stated length is accepted only if nothing but blanks lies between the end of the
        // data and endstream, and the data ends before the cross-reference table.
        if (bytes < 0 || data + bytes > xref ||
            pdf.indexOf("endstream", data + bytes) != SkipBlanks(pdf, data + bytes))
            continue;
        const QByteArray renamed =
            RenamedMap(pdf.mid(data, bytes), baseFont.match(dict).captured(1).toLatin1(), rename);
        if (renamed.isEmpty()) continue;
        // Each map takes two edits, its length and its data. A length going from 98 to 105 adds a
        // byte by itself, which moves later objects too.
        edits.push_back(
            {mapOffset + size.capturedStart(1), size.capturedLength(1), QByteArray::number(renamed.size())});
        edits.push_back({data, qsizetype(bytes), renamed});
    }
    if (edits.empty()) return pdf;
    // The objects were visited by number, which need not be their order in the file, while the
    // copying below only goes forward.
    std::sort(edits.begin(), edits.end(), [](const ByteEdit& a, const ByteEdit& b) { return a.at < b.at; });

    // Where a byte of the file lands once the edits before it are made.
    const auto moved = [&edits](qsizetype offset) {
        qsizetype shift = 0;
        // Only edits that end at or before the offset shift it. If 2 bytes at 500 become 3, offset
        // 700 moves to 701 and offset 400 stays.
        for (const ByteEdit& edit : edits)
            if (edit.at + edit.length <= offset) shift += edit.bytes.size() - edit.length;
        return offset + shift;
    };
    QByteArray out;
    out.reserve(pdf.size() + 4096);
    qsizetype copied = 0;
    for (const ByteEdit& edit : edits) {
        out += pdf.mid(copied, edit.at - copied);
        out += edit.bytes;
        copied = edit.at + edit.length;
    }
    // All edits lie before the cross-reference table, so the rest up to the startxref number is
    // copied as it is.
    out += pdf.mid(copied, startxrefNumber - copied);
    out += QByteArray::number(moved(xref));
    out += pdf.mid(startxrefNumberEnd);
    for (const auto& [number, entry] : objects) {
        const QByteArray field = QByteArray::number(moved(entry.offset)).rightJustified(10, '0');
        // An offset that needs more than ten digits does not fit the table, so the original file
        // is returned instead.
        if (field.size() != 10) return pdf;
        // Ten bytes replace ten, so no position shifts during this loop and moved stays right for
        // the entries that follow.
        out.replace(moved(entry.field), 10, field);
    }
    return out;
}

// Works in three steps: gather the characters and distinct fonts of the text operations, resolve
// the fonts to raw faces, and rename by comparing glyphs in those faces. The faces and the set of
// drawn characters are locals that the rule refers to, so it may be used only during this call.
QByteArray NameDrawnCharacters(const QByteArray& pdf, const PrintDocument& document) {
    std::set<char32_t> drawn;
    std::vector<PrintDocument::Font> fonts;
    for (const PrintDocument::Page& page : document.Pages())
        for (const PrintDocument::Op& op : page.ops) {
            if (op.kind != PrintDocument::OpKind::Text) continue;
            for (const uint point : op.text.toUcs4())
                drawn.insert(char32_t(point));
            PrintDocument::Font font = op.font;
            font.heightMm = 3.0; // the glyphs of a face are the same at every size
            font.stretch = 1.0;
            if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) fonts.push_back(font);
        }

    // The faces the document is drawn in: each font's own and the one its Japanese characters fall
    // back to, known by the name the writer gives them in the file (the PostScript name).
    struct Face {
        QByteArray name;
        QRawFont raw;
        std::unordered_map<quint32, std::vector<char32_t>> drawnByGlyph;
    };
    const auto postScriptName = [](const QRawFont& raw) {
        const QByteArray table = raw.fontTable("name");
        if (table.size() < 6) return QByteArray();
        const auto u16 = [&table](qsizetype at) { return qFromBigEndian<quint16>(table.constData() + at); };
        // The name table starts with six bytes, holding the record count at 2 and the start of the
        // strings at 4; records of twelve bytes follow. The loop also stops where the table ends,
        // should the count promise more.
        const int count = u16(2), strings = u16(4);
        for (int i = 0; i < count && 6 + (i + 1) * 12 <= table.size(); ++i) {
            const qsizetype record = 6 + i * 12;
            if (u16(record + 6) != 6) continue;
            const QByteArray name = table.mid(strings + u16(record + 10), u16(record + 8));
            const int platform = u16(record);
            // Platforms 0 and 3 store names as big-endian UTF-16, which is decoded below; names of
            // other platforms are taken as single bytes.
            if (platform != 0 && platform != 3) return name;
            QString units;
            for (qsizetype k = 0; k + 1 < name.size(); k += 2)
                units += QChar(char16_t((uchar(name[k]) << 8) | uchar(name[k + 1])));
            return units.toLatin1();
        }
        return QByteArray();
    };
    std::vector<Face> faces;
    // Each font is resolved twice, once for any script and once for Japanese; when both give the
    // same face, the check below keeps one.
    for (const PrintDocument::Font& font : fonts)
        for (const auto system : {QFontDatabase::Any, QFontDatabase::Japanese}) {
            QRawFont raw = QRawFont::fromFont(printrender::DeviceFont(font, 1.0), system);
            if (!raw.isValid()) continue;
            const QByteArray name = postScriptName(raw);
            if (std::any_of(faces.begin(), faces.end(), [&](const Face& f) {
                    return f.name == name && f.raw.familyName() == raw.familyName() &&
                           f.raw.styleName() == raw.styleName();
                }))
                continue;
            faces.push_back({name, raw, {}});
        }
    // Gives 0, the glyph for a missing character, also when the face returns no glyph at all.
    const auto glyphOf = [](const QRawFont& raw, char32_t point) {
        return raw.glyphIndexesForString(QString::fromUcs4(&point, 1)).value(0);
    };

    // Suppose a font draws U+2F00 and U+4E00 with one glyph, the file names U+2F00 and the
    // document drew only U+4E00. The glyph of the named character then leads to the single
    // candidate U+4E00, which is returned. An empty result keeps the name in the file.
    const Rename byDrawn = [&](const QByteArray& base, char32_t named) -> std::optional<char32_t> {
        // A name that the document really drew is taken as right, even if another drawn character
        // shares its glyph.
        if (drawn.count(named)) return std::nullopt;
        // A subset's name carries a tag of six capitals and a plus in front.
        QByteArray name = base;
        if (name.size() > 7 && name[6] == '+') name.remove(0, 7);
        std::vector<Face*> matching;
        for (Face& face : faces)
            if (face.name == name) matching.push_back(&face);
        // When no face bears the font's name, all of them are tried; the demand for a single
        // candidate still guards against a wrong choice.
        if (matching.empty())
            for (Face& face : faces)
                matching.push_back(&face);
        std::set<char32_t> candidates;
        for (Face* face : matching) {
            const quint32 glyph = glyphOf(face->raw, named);
            // Glyph 0 stands for every character the face lacks, so matching on it would join
            // unrelated characters.
            if (glyph == 0) continue;
            // The index from glyph to drawn characters is built when a face is first needed and
            // kept for later calls.
            if (face->drawnByGlyph.empty())
                for (const char32_t point : drawn)
                    face->drawnByGlyph[glyphOf(face->raw, point)].push_back(point);
            if (const auto it = face->drawnByGlyph.find(glyph); it != face->drawnByGlyph.end())
                candidates.insert(it->second.begin(), it->second.end());
        }
        // Two drawn characters of one glyph leave the writer's name: either would do as well.
        if (candidates.size() != 1) return std::nullopt;
        return *candidates.begin();
    };
    return RenameCharacters(pdf, byDrawn);
}

} // namespace pdftextlayer
