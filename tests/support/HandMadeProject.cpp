/*
 * Composes file bytes from small pieces: tagged values are joined into items and records, and a
 * block puts their count in front.
 */
#include "support/HandMadeProject.h"

namespace handmade {

namespace {
// Lowest byte first: 2200 is 0x0898, so two bytes give 98 08.
QByteArray LittleEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}
} // namespace

QByteArray Int(qint32 value) {
    // The ranges are signed, and the cast keeps the two's complement bits: -1 becomes 02 FF, while
    // 128 no longer fits and becomes 03 80 00.
    if (value >= -128 && value <= 127) return QByteArray("\x02") + LittleEndian(quint32(value), 1);
    if (value >= -32768 && value <= 32767) return QByteArray("\x03") + LittleEndian(quint32(value), 2);
    return QByteArray("\x04") + LittleEndian(quint32(value), 4);
}

QByteArray Text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    bool ascii = true;
    for (char c : utf8)
        ascii = ascii && uchar(c) < 0x80;
    // The length counts UTF-8 bytes, not characters, so a text of three kanji carries 9.
    if (!ascii) return QByteArray("\x14") + LittleEndian(quint32(utf8.size()), 4) + utf8;
    if (utf8.size() <= 255) return QByteArray("\x06") + char(utf8.size()) + utf8;
    // ASCII too long for a one-byte length gets its own tag and a four-byte length.
    return QByteArray("\x0C") + LittleEndian(quint32(utf8.size()), 4) + utf8;
}

QByteArray Bool(bool value) {
    return QByteArray(1, value ? '\x09' : '\x08');
}

QByteArray Item(const QString& name, const QByteArray& value, int int1, int int2, int int3) {
    return Text(name) + value + Int(int1) + Int(int2) + Int(int3);
}

QByteArray Block(const QList<QByteArray>& entries) {
    QByteArray out = Int(qint32(entries.size()));
    for (const QByteArray& e : entries)
        out += e;
    return out;
}

QByteArray Record(int serial, int code, int qty, const QString& name) {
    return Int(serial) + Int(code) + Int(qty) + Text(name);
}

QList<QByteArray> Head(int version, int yotoIndex, const QString& yotoCaption) {
    return {Item(QStringLiteral("Label_ver"), Text(QStringLiteral("3.1.0")), version),
            Item(QStringLiteral("Panel_yoto"), Text(yotoCaption), yotoIndex)};
}

} // namespace handmade
