/*
 * Turns integers, texts and variants into tagged little-endian bytes and back. The writer mostly
 * picks the form from the value itself, while the reader takes the tag first and lets it decide
 * the width and decoding of what follows. Both work straight on the caller's device and keep no
 * other state, so values must be read in the order they were written. Failed reads and writes end
 * in a StreamError; text that cannot be decoded raises a derived error, which a list loader can
 * catch and rethrow with the place added.
 */
#include "catalogue/ValueStream.h"

#include "platform/ByteText.h"
#include "platform/Errors.h"

#include <cfloat>
#include <cstring>

// Extended values are copied as the first 10 bytes of a long double, which is right only for the
// 64-bit mantissa format. Where long double is narrower or wider, the build stops here instead of
// producing unreadable files.
static_assert(LDBL_MANT_DIG == 64, "project files keep 80-bit extended floats");

namespace {

// These numbers are stored in the files, so changing one makes existing data unreadable.
enum Tag : quint8 {
    TagNull = 0x00,
    TagInt8 = 0x02,
    TagInt16 = 0x03,
    TagInt32 = 0x04,
    TagExtended = 0x05,
    TagShortText = 0x06,
    TagFalse = 0x08,
    TagTrue = 0x09,
    TagLongText = 0x0C,
    TagEmpty = 0x0D,
    TagSingle = 0x0F,
    TagCurrency = 0x10,
    TagDate = 0x11,
    TagWideText = 0x12,
    TagInt64 = 0x13,
    TagUtf8Text = 0x14,
};

// Shifting the unsigned form keeps negative values in two's complement: 258 in 4 bytes gives 02 01
// 00 00.
QByteArray littleEndian(qint64 value, int bytes) {
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char((quint64(value) >> (8 * i)) & 0xFF);
    return out;
}

bool isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0x7F) return false;
    return true;
}

// Text read from a wide or UTF-8 source, as the program holds it: characters that code page 932
// cannot hold become its substitute.
QString asProgramText(const QString& text) {
    // ASCII skips the round trip because the decoder could alter its control codes.
    if (isAscii(text)) return text;
    return cp932::Decode(cp932::Encode(text));
}

// A short or long text: the bytes of code page 932, read back as the writer wrote them. A text of
// ASCII alone was written byte for byte, so it is read byte for byte: the code page's decoder
// would turn control codes such as #28 and #127 into one another.
QString decodeStoredText(const QByteArray& bytes) {
    // One byte above 0x7F sends the whole text, from its first byte, through the decoder, since a
    // double-byte character cannot be judged from one byte alone.
    for (char c : bytes)
        if (quint8(c) > 0x7F) {
            bool ok = false;
            QString text = cp932::Decode(bytes, &ok);
            if (!ok) throw UndecodableTextError(QStringLiteral("Shift_JIS"));
            return text;
        }
    return QString::fromLatin1(bytes);
}

QString decodeUtf8(const QByteArray& bytes) {
    bool ok = false;
    QString text = utf8::Decode(bytes, &ok);
    if (!ok) throw UndecodableTextError(QStringLiteral("UTF-8"));
    return text;
}

QString decodeUtf16(const QByteArray& bytes) {
    // The length is halved, so callers pass an even number of bytes; the low byte comes first, and
    // 42 30 becomes U+3042.
    QString out(bytes.size() / 2, Qt::Uninitialized);
    for (int i = 0; i < out.size(); ++i)
        out[i] = QChar(char16_t(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8)));
    // A surrogate without its pair is no character: it reads as U+FFFD, as every other encoding
    // of the stream would write it, so that the text saves and reads back as it was read.
    for (int i = 0; i < out.size(); ++i) {
        // A high surrogate needs a low one right after it. A low one met here is always alone,
        // because the loop steps over the second half of each pair: in D83D DE00 D83D the first
        // two stay and the last becomes U+FFFD.
        const bool paired = out[i].isHighSurrogate() ? i + 1 < out.size() && out[i + 1].isLowSurrogate()
                                                     : !out[i].isLowSurrogate();
        if (!paired)
            out[i] = QChar::ReplacementCharacter;
        else if (out[i].isHighSurrogate())
            ++i;
    }
    return out;
}

QString placeText(UndecodableTextError::Place place, int index, const QString& owner) {
    using P = UndecodableTextError::Place;
    switch (place) {
    case P::ItemName:
        return QStringLiteral("%1 番目の項目の名前").arg(index + 1);
    case P::ItemValue:
        return owner.isEmpty() ? QStringLiteral("%1 番目の項目の値").arg(index + 1)
                               : QStringLiteral("%1 番目の項目 (%2) の値").arg(index + 1).arg(owner);
    case P::RecordName:
        return QStringLiteral("%1 番目のレコード (%2) の名称").arg(index + 1).arg(owner);
    // A lone value has no list position, so the index, -1 by default, is not used.
    case P::Value:
        break;
    }
    return QStringLiteral("値");
}

} // namespace

UndecodableTextError::UndecodableTextError(const QString& encoding)
    : StreamError(QStringLiteral("%1 として読めない文字列があります｡").arg(encoding)), m_encoding(encoding) {}

// Builds a new message from the place and keeps only the encoding of the caught error. The
// two-argument arg() fills both places at once, so a "%2" inside an owner's name stays as it is.
UndecodableTextError::UndecodableTextError(const UndecodableTextError& text, Place place, int index,
                                           const QString& owner)
    : StreamError(QStringLiteral("%1が %2 の文字列として読めません｡")
                      .arg(placeText(place, index, owner), text.Encoding())),
      m_encoding(text.Encoding()), m_place(place), m_index(index), m_owner(owner) {}

QString UndecodableTextError::PlaceText() const {
    return placeText(m_place, m_index, m_owner);
}

void ValueWriter::put(const QByteArray& bytes) {
    put(bytes.constData(), bytes.size());
}

void ValueWriter::put(const char* data, qint64 size) {
    // A short write counts as failure, but the bytes already accepted stay on the device.
    if (m_device.write(data, size) != size) throw StreamError(QStringLiteral("書き込みエラー"));
}

// A project file holds hundreds of thousands of values: their tags and numbers go out without a
// byte array of their own.
void ValueWriter::putTagged(quint8 tag, qint64 value, int bytes) {
    // Room for the tag and at most 8 payload bytes; a larger width would overrun it.
    char out[9];
    out[0] = char(tag);
    for (int i = 0; i < bytes; ++i)
        out[1 + i] = char((quint64(value) >> (8 * i)) & 0xFF);
    put(out, 1 + bytes);
}

void ValueWriter::putTag(quint8 tag) {
    put(QByteArray(1, char(tag)));
}

void ValueWriter::WriteInteger(qint64 value) {
    // The narrowest signed width that holds the value is used: -1 goes out as 02 FF, while 200
    // exceeds 127 and becomes 03 C8 00.
    if (value >= -128 && value <= 127)
        putTagged(TagInt8, value, 1);
    else if (value >= -32768 && value <= 32767)
        putTagged(TagInt16, value, 2);
    else if (value >= INT32_MIN && value <= INT32_MAX)
        putTagged(TagInt32, value, 4);
    else
        putTagged(TagInt64, value, 8);
}

void ValueWriter::WriteText(const QString& text) {
    if (!isAscii(text)) {
        const QByteArray utf8 = text.toUtf8();
        // The length counts UTF-8 bytes, not characters.
        putTagged(TagUtf8Text, utf8.size(), 4);
        put(utf8);
        return;
    }
    const QByteArray bytes = text.toLatin1();
    // 255 is the largest length that fits the short form's single byte.
    if (bytes.size() <= 255)
        putTagged(TagShortText, bytes.size(), 1);
    else
        putTagged(TagLongText, bytes.size(), 4);
    put(bytes);
}

void ValueWriter::WriteVariant(const Variant& value) {
    using K = Variant::Kind;
    switch (value.GetKind()) {
    case K::Empty:
        putTag(TagEmpty);
        return;
    case K::Null:
        putTag(TagNull);
        return;
    // The stored width follows the value, not its kind: an Int32 holding 5 is read back as an
    // Int8.
    case K::Int8:
    case K::Int16:
    case K::Int32:
    case K::Int64:
        WriteInteger(value.IntValue());
        return;
    // A double fits exactly into the extended format, so widening loses nothing. Only the 10
    // significant bytes are copied, leaving out the padding of long double.
    case K::Double: {
        const long double x = value.DoubleValue();
        QByteArray bytes(10, '\0');
        std::memcpy(bytes.data(), &x, 10);
        putTag(TagExtended);
        put(bytes);
        return;
    }
    case K::Single: {
        const float f = float(value.DoubleValue());
        QByteArray bytes(4, '\0');
        std::memcpy(bytes.data(), &f, 4);
        putTag(TagSingle);
        put(bytes);
        return;
    }
    case K::Currency:
        putTag(TagCurrency);
        put(littleEndian(value.IntValue(), 8));
        return;
    case K::Date: {
        const double d = value.DoubleValue();
        QByteArray bytes(8, '\0');
        std::memcpy(bytes.data(), &d, 8);
        putTag(TagDate);
        put(bytes);
        return;
    }
    case K::Bool:
        putTag(value.BoolValue() ? TagTrue : TagFalse);
        return;
    case K::AnsiText:
        WriteText(value.TextValue());
        return;
    case K::WideText: {
        const QString text = value.TextValue();
        // UTF-8 is chosen only when it is shorter than two bytes per unit. "あab" takes 5 bytes
        // against 6 and goes to WriteText; "あ" takes 3 against 2 and stays wide. Pure ASCII
        // therefore loses its wide tag and is read back through FromText.
        if (text.toUtf8().size() < 2 * text.size()) {
            WriteText(text);
            return;
        }
        putTag(TagWideText);
        // The length counts UTF-16 units, which the reader doubles to get bytes.
        put(littleEndian(text.size(), 4));
        QByteArray bytes(2 * text.size(), '\0');
        for (int i = 0; i < text.size(); ++i) {
            bytes[2 * i] = char(text.at(i).unicode() & 0xFF);
            bytes[2 * i + 1] = char(text.at(i).unicode() >> 8);
        }
        put(bytes);
        return;
    }
    }
}

QByteArray ValueReader::take(qint64 count) {
    // Checked before reading, so a damaged length fails before a buffer of that size is requested.
    // On a sequential device bytesAvailable() counts only what has arrived, so the data must
    // already be there in full.
    if (count < 0 || count > m_device.bytesAvailable())
        throw StreamError(QStringLiteral("データの終わりを超えて読もうとしました。"));
    QByteArray bytes = m_device.read(count);
    if (bytes.size() != count) throw StreamError(QStringLiteral("読み込みエラー"));
    return bytes;
}

// Tags and numbers are read into the stack: a project file holds hundreds of thousands of them.
void ValueReader::takeInto(char* out, int count) {
    if (count > m_device.bytesAvailable())
        throw StreamError(QStringLiteral("データの終わりを超えて読もうとしました。"));
    if (m_device.read(out, count) != count) throw StreamError(QStringLiteral("読み込みエラー"));
}

quint8 ValueReader::takeByte() {
    char c = 0;
    takeInto(&c, 1);
    return quint8(c);
}

quint8 ValueReader::tag() {
    return takeByte();
}

qint64 ValueReader::takeSigned(int bytes) {
    char b[8] = {};
    takeInto(b, bytes);
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= quint64(quint8(b[i])) << (8 * i);
    // Copies the sign bit into the upper bytes: FF read as one byte becomes -1, while C8 00 stays
    // 200. Eight bytes are left alone, as they fill the result and a shift by 64 would be
    // undefined.
    if (bytes < 8 && (v >> (8 * bytes - 1)) & 1) v |= ~quint64(0) << (8 * bytes);
    return qint64(v);
}

quint32 ValueReader::takeLength() {
    // The cast undoes the sign extension: FF FF FF FF is a length of 4294967295, not -1, and then
    // meets the check in take().
    return quint32(takeSigned(4));
}

qint32 ValueReader::ReadInteger() {
    switch (tag()) {
    case TagInt8:
        return qint32(takeSigned(1));
    case TagInt16:
        return qint32(takeSigned(2));
    case TagInt32:
        return qint32(takeSigned(4));
    // This includes a 64-bit integer, which would not fit the result; ReadVariant accepts it.
    default:
        throw StreamError(QStringLiteral("整数の位置に別の値があります。"));
    }
}

QString ValueReader::ReadText() {
    switch (tag()) {
    case TagShortText:
        return decodeStoredText(take(takeByte()));
    case TagLongText:
        return decodeStoredText(take(takeLength()));
    case TagUtf8Text:
        return asProgramText(decodeUtf8(take(takeLength())));
    case TagWideText:
        // Widened before doubling, so a large length cannot wrap round to a small one.
        return asProgramText(decodeUtf16(take(qint64(takeLength()) * 2)));
    default:
        throw StreamError(QStringLiteral("文字列の位置に別の値があります。"));
    }
}

Variant ValueReader::ReadVariant() {
    const quint8 t = tag();
    switch (t) {
    case TagNull:
        return Variant::Null();
    case TagEmpty:
        return Variant();
    case TagInt8:
        return Variant::Int(Variant::Kind::Int8, takeSigned(1));
    case TagInt16:
        return Variant::Int(Variant::Kind::Int16, takeSigned(2));
    case TagInt32:
        return Variant::Int(Variant::Kind::Int32, takeSigned(4));
    case TagExtended: {
        const QByteArray b = take(10);
        long double x = 0;
        std::memcpy(&x, b.constData(), 10);
        // Narrowing to double rounds any precision beyond 53 bits.
        return Variant::FromDouble(double(x));
    }
    case TagShortText:
        return Variant::FromText(decodeStoredText(take(takeByte())));
    case TagLongText:
        return Variant::FromText(decodeStoredText(take(takeLength())));
    case TagFalse:
        return Variant::FromBool(false);
    case TagTrue:
        return Variant::FromBool(true);
    case TagSingle: {
        const QByteArray b = take(4);
        float f = 0;
        std::memcpy(&f, b.constData(), 4);
        return Variant::FromSingle(f);
    }
    case TagCurrency:
        return Variant::FromCurrencyCount(takeSigned(8));
    case TagDate: {
        const QByteArray b = take(8);
        double d = 0;
        std::memcpy(&d, b.constData(), 8);
        return Variant::FromDate(d);
    }
    case TagWideText:
        // Unlike ReadText, this does not reduce the text to code page 932, so characters outside
        // it survive in a variant.
        return Variant::FromWideText(decodeUtf16(take(qint64(takeLength()) * 2)));
    case TagInt64:
        return Variant::Int(Variant::Kind::Int64, takeSigned(8));
    case TagUtf8Text:
        return Variant::FromWideText(decodeUtf8(take(takeLength())));
    // An unknown tag gives no payload width, so the reader cannot skip it and go on.
    default:
        throw StreamError(QStringLiteral("不明な値の種類 (%1) です。").arg(t));
    }
}
