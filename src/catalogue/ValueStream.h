#pragma once

#include "platform/Variant.h"

#include <QIODevice>
#include <QString>

// The byte encoding in which the record lists write themselves into project and page data files:
// every value is a tag byte and a payload, little-endian, with no header or terminator. Reading and
// writing happen at the device's current position, so blocks follow each other in one stream.
class ValueWriter {
public:
    explicit ValueWriter(QIODevice& device) : m_device(device) {}
    void WriteInteger(qint64 value);
    // A text the program holds in code page 932: UTF-8 (tag 0x14) when it holds anything beyond
    // ASCII, else a short (0x06) or long (0x0C) text.
    void WriteText(const QString& text);
    void WriteVariant(const Variant& value);

private:
    void put(const QByteArray& bytes);
    void put(const char* data, qint64 size);
    // A tag and a little-endian number of the given width (1, 2, 4 or 8 bytes), in one write.
    void putTagged(quint8 tag, qint64 value, int bytes);
    void putTag(quint8 tag);
    QIODevice& m_device;
};

class ValueReader {
public:
    explicit ValueReader(QIODevice& device) : m_device(device) {}
    // An integer where the layout requires one (tags 0x02, 0x03, 0x04); anything else is an error.
    qint32 ReadInteger();
    // A text where the layout requires one; wide and UTF-8 texts come back as the program's text.
    QString ReadText();
    Variant ReadVariant();

private:
    quint8 tag();
    quint8 takeByte();
    void takeInto(char* out, int count);
    QByteArray take(qint64 count);
    qint64 takeSigned(int bytes);
    quint32 takeLength();
    QIODevice& m_device;
};
