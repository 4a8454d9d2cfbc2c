#include "platform/ByteText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

// One converter of each way per thread, kept: opening the code page costs more than converting
// most of the texts a project holds, and a project file carries tens of thousands of them. A
// converter's error count survives its reset, so one that has met an error is replaced. (UTF-8 costs
// little to open, but its error count survives a reset all the same.)
template <typename Converter, typename Encoding>
Converter& KeptConverter(std::optional<Converter>& kept, Encoding encoding) {
    if (!kept || kept->hasError())
        kept.emplace(encoding, QStringConverter::Flag::Stateless);
    else
        kept->resetState();
    return *kept;
}

} // namespace

namespace cp932 {

QByteArray Encode(const QString& text, bool* ok) {
    thread_local std::optional<QStringEncoder> kept;
    QStringEncoder& enc = KeptConverter(kept, "windows-31j");
    QByteArray out = enc.encode(text);
    if (ok) *ok = !enc.hasError();
    return out;
}

QString Decode(const QByteArray& bytes, bool* ok) {
    thread_local std::optional<QStringDecoder> kept;
    QStringDecoder& dec = KeptConverter(kept, "windows-31j");
    QString out = dec.decode(bytes);
    if (ok) *ok = !dec.hasError();
    return out;
}

} // namespace cp932

namespace utf8 {

QString Decode(const QByteArray& bytes, bool* ok) {
    thread_local std::optional<QStringDecoder> kept;
    QStringDecoder& dec = KeptConverter(kept, QStringConverter::Utf8);
    QString out = dec.decode(bytes);
    if (ok) *ok = !dec.hasError();
    return out;
}

} // namespace utf8

namespace bytetext {

int CharBytes(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return 1;
    if (u >= 0xFF61 && u <= 0xFF9F) return 1; // half-width katakana
    if (QChar::isLowSurrogate(u)) return 0;   // counted with its high surrogate
    return 2;
}

int Length(const QString& text) {
    int n = 0;
    for (QChar c : text)
        n += CharBytes(c);
    return n;
}

int BytesBefore(const QString& text, int charIndex) {
    int n = 0;
    for (int i = 0; i < charIndex && i < text.size(); ++i)
        n += CharBytes(text.at(i));
    return n;
}

QString Mid(const QString& text, int start, int count) {
    if (count <= 0) return {};
    if (start < 1) {
        count += start - 1;
        start = 1;
        if (count <= 0) return {};
    }
    const int first = start - 1;    // bytes to skip
    const int last = first + count; // end, exclusive
    int pos = 0;
    int from = -1, to = text.size();
    for (int i = 0; i < text.size(); ++i) {
        const int w = CharBytes(text.at(i));
        if (w == 0) continue;
        if (from < 0 && pos >= first) from = i;
        if (pos + w > last) {
            to = i;
            break;
        }
        pos += w;
    }
    if (from < 0) return {};
    if (to < from) return {};
    return text.mid(from, to - from);
}

QString Left(const QString& text, int count) {
    return Mid(text, 1, count);
}

int Pos(const QString& sub, const QString& text) {
    if (sub.isEmpty()) return 0;
    const int i = text.indexOf(sub);
    if (i < 0) return 0;
    return BytesBefore(text, i) + 1;
}

} // namespace bytetext

static bool IsTrimmed(QChar c) {
    return c.unicode() <= 32;
}

QString TrimText(const QString& text) {
    return TrimLeftText(TrimRightText(text));
}

QString TrimLeftText(const QString& text) {
    int i = 0;
    while (i < text.size() && IsTrimmed(text.at(i)))
        ++i;
    return text.mid(i);
}

QString TrimRightText(const QString& text) {
    int n = text.size();
    while (n > 0 && IsTrimmed(text.at(n - 1)))
        --n;
    return text.left(n);
}
