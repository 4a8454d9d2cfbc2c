#pragma once

#include "platform/Errors.h"
#include "platform/Variant.h"

#include <QIODevice>
#include <QString>

// The byte encoding in which the record lists write themselves into project and page data files:
// every value is a tag byte and a payload, little-endian, with no header or terminator. Reading and
// writing happen at the device's current position, so blocks follow each other in one stream.
// A text whose bytes are not text in the encoding its tag declares: UTF-8, or code page 932 for
// a short or long text. The stream is damaged: read on, the text would come back as substitutes
// and the next save would keep them. The record lists say where the text stands.
class UndecodableTextError : public StreamError {
public:
    enum class Place { Value, ItemName, ItemValue, RecordName };
    explicit UndecodableTextError(const QString& encoding);
    // The same text as the index-th (0-based) item or record of a list; owner is the name of the
    // item whose value it is, or the serial and code of the record whose name it is.
    UndecodableTextError(const UndecodableTextError& text, Place place, int index, const QString& owner);
    // "UTF-8" or "Shift_JIS".
    const QString& Encoding() const { return m_encoding; }
    Place Where() const { return m_place; }
    // The place in words ("3 番目の項目 (Label2) の値"), as the message names it.
    QString PlaceText() const;
    int Index() const { return m_index; }
    const QString& Owner() const { return m_owner; }

private:
    QString m_encoding;
    Place m_place = Place::Value;
    int m_index = -1;
    QString m_owner;
};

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
    // Bytes that are not text of their tag's encoding are an UndecodableTextError.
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
