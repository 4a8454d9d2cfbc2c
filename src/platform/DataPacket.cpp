/*
 * Turns the bytes of an XML data packet into field definitions and rows, and back. Reading decodes
 * the bytes to text first, then walks the elements once with a stream reader; METADATA must come
 * before ROWDATA, because each value is parsed by the type of its field. Writing builds the XML as
 * one string, leaves out calculated fields and null values, and encodes it as code page 932 at the
 * end. Faults are thrown as DatabaseError.
 */
#include "platform/DataPacket.h"

#include "platform/ByteText.h"
#include "platform/Errors.h"
#include "platform/ValueText.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

// Marked noreturn, so callers can go on after a failed check without a return of their own.
[[noreturn]] void Damaged(const QString& what) {
    throw DatabaseError(QStringLiteral("データパケットが壊れています: %1").arg(what));
}

// "L 行 C 桁" of the character at index at, counted as the XML reader counts them (lines
// from 1, columns from 0), so that every message of a packet places its fault the same way.
QString PlaceInText(const QString& text, int at) {
    const qsizetype lineStart = at > 0 ? text.lastIndexOf(QLatin1Char('\n'), at - 1) + 1 : 0;
    return QStringLiteral("%1 行 %2 桁").arg(text.left(at).count(QLatin1Char('\n')) + 1).arg(at - lineStart);
}

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Bytes that are no code page 932 text: where the first such character stands. A file cut inside
// a two-byte character ends on its lone first byte, and that file has ended early.
[[noreturn]] void FailOnUndecodable(const QByteArray& bytes) {
    std::vector<qsizetype> starts; // where each character starts
    // A lead byte takes the next byte with it, whatever that is, so the prefixes tried below are
    // not cut inside a pair.
    for (qsizetype i = 0; i < bytes.size(); i += IsLeadByte(uchar(bytes[i])) ? 2 : 1)
        starts.push_back(i);
    const auto decodes = [&](size_t chars) {
        bool ok = false;
        cp932::Decode(bytes.left(chars < starts.size() ? starts[chars] : bytes.size()), &ok);
        return ok;
    };
    size_t good = 0, bad = starts.size(); // the first `good` characters read, all of them do not
    // Bisects, so that a long file needs few trial decodes. The caller has already seen the whole
    // text fail. With 8 characters and the fault at index 5, the tries are 4 (reads), 6 (fails)
    // and 5 (reads), which leaves good = 5, the index of the faulty character.
    while (bad - good > 1) {
        const size_t mid = good + (bad - good) / 2;
        (decodes(mid) ? good : bad) = mid;
    }
    const QString before = cp932::Decode(bytes.left(starts[good]));
    const QString place = PlaceInText(before, int(before.size()));
    if (starts[good] == bytes.size() - 1 && IsLeadByte(uchar(bytes.back())))
        Damaged(place + QStringLiteral("でファイルが途中で終わっています"));
    Damaged(place + QStringLiteral("にシフト JIS として読めないバイトがあります"));
}

// The packet's text: UTF-8 when marked or declared so, code page 932 otherwise.
QString DecodePacket(const QByteArray& bytes) {
    if (bytes.isEmpty()) Damaged(QStringLiteral("ファイルが空です"));
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Stateless makes a sequence cut off at the end an error, instead of input kept for a
        // later call. The three bytes of the mark are left out of the text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(bytes.mid(3));
        if (utf8.hasError()) Damaged(QStringLiteral("UTF-8 として読めないバイトがあります"));
        return text;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        Damaged(QStringLiteral("UTF-16 のファイルは読めません"));
    QString encoding;
    // The declaration must close within the first 512 bytes; blanks before it are tolerated.
    const QByteArray head = bytes.left(512).trimmed();
    if (head.startsWith("<?xml")) {
        const qsizetype end = head.indexOf("?>");
        if (end < 0) Damaged(QStringLiteral("XML 宣言が閉じていません"));
        const QByteArray declaration = head.left(end);
        qsizetype at = declaration.indexOf("encoding");
        if (at >= 0) {
            // Steps over the word, then over blanks and the equals sign, to the opening quote.
            // Either kind of quote will do, but the same one must close the name:
            // encoding="Shift_JIS" gives shift_jis.
            at += 8;
            while (at < end && (declaration.at(at) == ' ' || declaration.at(at) == '='))
                ++at;
            const char quote = at < end ? declaration.at(at) : '\0';
            const qsizetype close = quote == '"' || quote == '\'' ? declaration.indexOf(quote, at + 1) : -1;
            if (close < 0) Damaged(QStringLiteral("XML 宣言の encoding が読めません"));
            encoding = QString::fromLatin1(declaration.mid(at + 1, close - at - 1)).toLower();
        }
    }
    static const QStringList cp932Names = {"",      "shift_jis", "shift-jis",   "sjis",     "x-sjis",
                                           "cp932", "ms932",     "windows-31j", "ms_kanji", "csshiftjis"};
    if (encoding == u"utf-8" || encoding == u"utf8") {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError()) Damaged(QStringLiteral("UTF-8 として読めないバイトがあります"));
        return text;
    }
    if (!cp932Names.contains(encoding))
        throw DatabaseError(QStringLiteral("データパケットの文字コード '%1' は読めません").arg(encoding));
    bool ok = false;
    const QString text = cp932::Decode(bytes, &ok);
    if (!ok) FailOnUndecodable(bytes);
    return text;
}

FieldDef ReadFieldDef(const QXmlStreamAttributes& a, int number) {
    FieldDef def;
    def.name = a.value(QLatin1String("attrname")).toString();
    if (def.name.isEmpty()) Damaged(QStringLiteral("%1 番目のフィールドに名前がありません").arg(number));
    const QString type = a.value(QLatin1String("fieldtype")).toString();
    const QString subtype = a.value(QLatin1String("SUBTYPE")).toString();
    // Throws whenever it is called, so the branches that use it leave def.type unset without harm.
    // The message joins type and subtype with a slash.
    const auto unknown = [&]() {
        throw DatabaseError(QStringLiteral("データパケットのフィールド '%1' の型 '%2%3' は扱えません")
                                .arg(def.name, type, subtype.isEmpty() ? QString() : u'/' + subtype));
    };
    if (type == u"i4") {
        def.type = FieldType::Integer;
    } else if (type == u"string") {
        def.type = FieldType::String;
        bool ok = false;
        def.size = a.value(QLatin1String("WIDTH")).toInt(&ok);
        // A missing WIDTH reads as empty text, fails the conversion and is refused like a width
        // out of range.
        if (!ok || def.size < 1 || def.size > 32767)
            Damaged(QStringLiteral("フィールド '%1' の幅 '%2' が不正です")
                        .arg(def.name, a.value(QLatin1String("WIDTH"))));
    } else if (type == u"r8") {
        if (subtype.isEmpty())
            def.type = FieldType::Float;
        else if (subtype == u"Money")
            def.type = FieldType::Currency;
        else
            unknown();
    } else if (type == u"bin.hex") {
        def.type = FieldType::Blob;
        if (subtype == u"Graphics")
            def.graphic = true;
        else if (!subtype.isEmpty() && subtype != u"Binary")
            unknown();
    } else {
        unknown();
    }
    return def;
}

FieldValue ReadValue(const FieldDef& def, QStringView text, int line) {
    // Quotes at most 40 characters of the value, so that a long blob does not fill the message.
    const auto bad = [&]() {
        throw DatabaseError(
            QStringLiteral("データパケットの %1 行目のフィールド '%2' の値 '%3' は %4 として読めません")
                .arg(line)
                .arg(def.name, text.left(40), FieldTypeName(def.type)));
    };
    switch (def.type) {
    case FieldType::Integer: {
        qint32 v = 0;
        if (!valuetext::ParseInteger(text, &v)) bad();
        return FieldValue(v);
    }
    case FieldType::String: {
        // No character takes more than two bytes, so most texts need no measuring.
        const QString value = text.toString();
        // A text too long for its field is cut, not refused. For a size of 10, five characters
        // take at most 10 bytes and pass unmeasured, while six are handed to Left.
        return FieldValue(value.size() * 2 <= def.size ? value : bytetext::Left(value, def.size));
    }
    case FieldType::Currency: {
        Currency c;
        if (!Currency::TryFromText(text, &c)) bad();
        return FieldValue(c);
    }
    case FieldType::Float: {
        double v = 0;
        if (!valuetext::ParseFloat(text, &v)) bad();
        return FieldValue(v);
    }
    case FieldType::Blob: {
        const auto decoded =
            QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // The type is called bin.hex, but the values are Base64. The length check also refuses
        // text without its padding, which the decoder alone would accept.
        if (!decoded || (text.size() % 4) != 0) bad();
        return FieldValue(*decoded);
    }
    }
    return {};
}

void ReadFields(QXmlStreamReader& r, DataPacket& packet) {
    while (r.readNextStartElement()) {
        if (r.name() != u"FIELD") {
            // Consumes the element up to its end tag; readNextStartElement would otherwise go down
            // into its children.
            r.skipCurrentElement();
            continue;
        }
        FieldDef def = ReadFieldDef(r.attributes(), int(packet.fields.size()) + 1);
        // Names that differ only in case count as duplicates here, although ReadRows matches
        // attributes by exact case.
        for (const FieldDef& f : packet.fields)
            if (f.name.compare(def.name, Qt::CaseInsensitive) == 0)
                Damaged(QStringLiteral("フィールド '%1' が二度定義されています").arg(def.name));
        packet.fields.push_back(def);
        r.skipCurrentElement();
    }
}

void ReadRows(QXmlStreamReader& r, DataPacket& packet) {
    const int fieldCount = int(packet.fields.size());
    while (r.readNextStartElement()) {
        if (r.name() != u"ROW") Damaged(QStringLiteral("ROWDATA に '%1' があります").arg(r.name()));
        // Placed by the line of the file, as the reader's own faults are, not by the record.
        const int number = int(r.lineNumber());
        // One slot for each field, so a field without an attribute in this row keeps its default
        // value.
        std::vector<FieldValue> row(fieldCount);
        int next = 0; // values come in field order, nulls left out
        for (const QXmlStreamAttribute& a : r.attributes()) {
            const QStringView name = a.qualifiedName();
            if (name == u"RowState") {
                // Rows of a merged packet are plain (absent or 0) or inserted (4); other states
                // belong to a pending change log, which these datasets never keep.
                if (a.value() != u"0" && a.value() != u"4")
                    Damaged(
                        QStringLiteral("%1 行目は変更ログの行です (RowState=%2)").arg(number).arg(a.value()));
                continue;
            }
            int field = -1;
            // The search starts after the last field matched and wraps round, so attributes in
            // field order are found quickly and others are still found. With 4 fields and values
            // for 0 and 2, the second search starts at 1 and finds 2 on its second try. After the
            // last field, the remainder leads back to 0.
            for (int k = 0; k < fieldCount && field < 0; ++k) {
                const int candidate = (next + k) % fieldCount;
                if (packet.fields[candidate].name == name) field = candidate;
            }
            if (field < 0)
                Damaged(
                    QStringLiteral("%1 行目の '%2' に当たるフィールドがありません").arg(number).arg(name));
            row[field] = ReadValue(packet.fields[field], a.value(), number);
            next = field + 1;
        }
        packet.rows.push_back(std::move(row));
        r.skipCurrentElement();
    }
}

// What XML cannot hold even as a reference; tab, CR and LF are handled before this is asked.
bool IsControlCharacter(QChar c) {
    return (c.unicode() < 32 && c != u'\t' && c != u'\r' && c != u'\n') || c.unicode() == 0xFFFE ||
           c.unicode() == 0xFFFF;
}

// Attribute text: markup characters and line ends as references, so that they read back as written.
void AppendEscaped(QString& out, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate needs a low one after it, and a low one needs a high one before it;
        // other characters pass. Both halves of a pair are checked, each on its own turn of the
        // loop.
        const bool paired = c.isHighSurrogate()
                                ? i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                                : !c.isLowSurrogate() || (i > 0 && text.at(i - 1).isHighSurrogate());
        if (!paired)
            throw DatabaseError(QStringLiteral("対になっていないサロゲート文字はデータパケットに書けません"));
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\r':
            // An XML reader turns a raw CR, LF or tab in an attribute into a space; a reference
            // keeps the character.
            out += QLatin1String("&#13;");
            break;
        case '\n':
            out += QLatin1String("&#10;");
            break;
        case '\t':
            out += QLatin1String("&#9;");
            break;
        default:
            if (IsControlCharacter(c))
                throw DatabaseError(
                    QStringLiteral("制御文字 (コード %1) はデータパケットに書けません").arg(c.unicode()));
            out += c;
        }
    }
}

// A row holds each value in an attribute named after its field, so a name must be an XML name.
void CheckAttributeName(const QString& name) {
    // RowState is refused because ReadRows takes an attribute of that name for the state of the
    // row, not for a value.
    bool ok = !name.isEmpty() && (name.at(0).isLetter() || name.at(0) == u'_') && name != u"RowState";
    for (QChar c : name)
        ok = ok && (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.');
    bool encodable = false;
    // A name must encode directly: the character references that EncodeWithReferences puts in are
    // not allowed in XML names.
    cp932::Encode(name, &encodable);
    if (!ok || !encodable)
        throw DatabaseError(QStringLiteral("フィールド名 '%1' はデータパケットに書けません").arg(name));
}

// The counterpart of ReadFieldDef: a type written here must be one that is accepted there, or the
// packet cannot be read back.
QString TypeAttributes(const FieldDef& def) {
    switch (def.type) {
    case FieldType::Integer:
        return QStringLiteral(" fieldtype=\"i4\"");
    case FieldType::String:
        return QStringLiteral(" fieldtype=\"string\" WIDTH=\"%1\"").arg(def.size);
    case FieldType::Currency:
        return QStringLiteral(" fieldtype=\"r8\" SUBTYPE=\"Money\"");
    case FieldType::Float:
        return QStringLiteral(" fieldtype=\"r8\"");
    case FieldType::Blob:
        return def.graphic ? QStringLiteral(" fieldtype=\"bin.hex\" SUBTYPE=\"Graphics\"")
                           : QStringLiteral(" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"");
    }
    return {};
}

// The counterpart of ReadValue, which must be able to parse what this gives: Base64 for blobs, and
// for floats a text of their own instead of AsString.
QString ValueText(const FieldDef& def, const FieldValue& value) {
    switch (def.type) {
    case FieldType::Float:
        return valuetext::ExactFloatText(value.AsFloat());
    case FieldType::Blob:
        return QString::fromLatin1(value.AsBytes().toBase64());
    default:
        return value.AsString();
    }
}

// Code page 932 lacks a few characters (some symbols, rare kanji); XML keeps them as references.
QByteArray EncodeWithReferences(const QString& text) {
    bool ok = false;
    QByteArray bytes = cp932::Encode(text, &ok);
    // The usual case; the slow pass by single characters runs only when something did not encode.
    if (ok) return bytes;
    QString safe;
    safe.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // A surrogate pair is taken as one character, so that it becomes a single reference:
        // U+1F600 gives &#x1F600; and not two halves.
        const QString one = text.mid(i, pair ? 2 : 1);
        // ASCII needs no trial encoding, which spares the call for the markup and most numbers.
        bool charOk = one.at(0).unicode() < 128;
        if (!charOk) cp932::Encode(one, &charOk);
        if (charOk)
            safe += one;
        else
            safe += QLatin1String("&#x") + QString::number(one.toUcs4().value(0), 16).toUpper() + u';';
        if (pair) ++i;
    }
    return cp932::Encode(safe);
}

} // namespace

DataPacket DataPacket::Read(const QByteArray& bytes) {
    QXmlStreamReader r(DecodePacket(bytes));
    DataPacket packet;
    bool sawMetadata = false;
    try {
        if (!r.readNextStartElement()) Damaged(QStringLiteral("DATAPACKET がありません"));
        if (r.name() != u"DATAPACKET") Damaged(QStringLiteral("最初の要素が '%1' です").arg(r.name()));
        while (r.readNextStartElement()) {
            // A second METADATA, or a ROWDATA before the first, falls through to the last branch
            // and is refused. Further ROWDATA elements are accepted and add their rows.
            if (r.name() == u"METADATA" && !sawMetadata) {
                sawMetadata = true;
                while (r.readNextStartElement()) {
                    if (r.name() == u"FIELDS")
                        ReadFields(r, packet);
                    else
                        r.skipCurrentElement();
                }
                if (packet.fields.empty()) Damaged(QStringLiteral("フィールドの定義がありません"));
            } else if (r.name() == u"ROWDATA" && sawMetadata) {
                ReadRows(r, packet);
            } else {
                Damaged(QStringLiteral("'%1' の位置が違います").arg(r.name()));
            }
        }
        if (!sawMetadata && !r.hasError()) Damaged(QStringLiteral("METADATA がありません"));
        while (!r.atEnd() && !r.hasError())
            r.readNext(); // anything after the packet is damage too
    } catch (const DatabaseError& e) {
        // When the XML breaks off, the loops end early and a check may blame a missing element.
        // The reader's own error is the real cause, so it replaces that message and is reported
        // below with its place.
        if (!r.hasError()) throw;
    }
    if (r.hasError()) {
        const QString what = r.error() == QXmlStreamReader::PrematureEndOfDocumentError
                                 ? QStringLiteral("ファイルが途中で終わっています")
                                 : QStringLiteral("XML の書式が正しくありません");
        Damaged(QStringLiteral("%1 行 %2 桁で%3 (%4)")
                    .arg(r.lineNumber())
                    .arg(r.columnNumber())
                    .arg(what, r.errorString()));
    }
    return packet;
}

QByteArray DataPacket::Write(const std::vector<FieldDef>& fields,
                             const std::vector<std::vector<FieldValue>>& rows) {
    QString xml;
    xml.reserve(256 + int(rows.size()) * 160);
    xml += QLatin1String("<?xml version=\"1.0\" encoding=\"Shift_JIS\" standalone=\"yes\"?>\r\n"
                         "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    // Indexes of the fields that are written. Definitions and rows both follow this list, so
    // values come out in the order of the definitions, which ReadRows finds fastest.
    std::vector<int> stored;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].calculated) continue;
        CheckAttributeName(fields[i].name);
        stored.push_back(int(i));
        xml += QLatin1String("<FIELD attrname=\"") + fields[i].name + u'"';
        xml += TypeAttributes(fields[i]);
        xml += QLatin1String("/>");
    }
    xml += QLatin1String("</FIELDS><PARAMS/></METADATA><ROWDATA>\r\n");
    for (const auto& row : rows) {
        xml += QLatin1String("<ROW");
        for (int i : stored) {
            // A null, or a value missing from a short row, gets no attribute. A value that is not
            // null but has an empty text is written as an empty attribute, so the two stay
            // distinct.
            if (size_t(i) >= row.size() || row[i].IsNull()) continue;
            xml += u' ';
            xml += fields[i].name;
            xml += QLatin1String("=\"");
            AppendEscaped(xml, ValueText(fields[i], row[i]));
            xml += u'"';
        }
        xml += QLatin1String("/>\r\n");
    }
    xml += QLatin1String("</ROWDATA></DATAPACKET>\r\n");
    return EncodeWithReferences(xml);
}

int DataPacket::FirstControlCharacter(const QString& text) {
    // Gives the character's code, not its position. Code 0 is a possible find, so callers must
    // compare with -1. AppendEscaped refuses the same characters, so a text can be checked before
    // it is written.
    const auto at = std::find_if(text.cbegin(), text.cend(), IsControlCharacter);
    return at == text.cend() ? -1 : int(at->unicode());
}
