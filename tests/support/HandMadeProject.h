#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Project and page files written byte by byte from the format's rules, not by the program: every
// value is a tag byte and a little-endian payload.
namespace handmade {

QByteArray Int(qint32 value);         // the smallest of 0x02, 0x03, 0x04
QByteArray Text(const QString& text); // 0x06 for ASCII up to 255 bytes, else 0x14 with UTF-8
QByteArray Bool(bool value);
QByteArray Item(const QString& name, const QByteArray& value, int int1 = 0, int int2 = 0, int int3 = 0);
// A count followed by the items or records as they stand.
QByteArray Block(const QList<QByteArray>& entries);
QByteArray Record(int serial, int code, int qty, const QString& name);
// The two items every readable project file starts with: the version and the building use.
QList<QByteArray> Head(int version = 2200, int yotoIndex = 0,
                       const QString& yotoCaption = QStringLiteral("【集合住宅】"));

} // namespace handmade
