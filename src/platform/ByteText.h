#pragma once

#include <QByteArray>
#include <QString>

// Code page 932 (Shift_JIS with the vendor extensions) at every file boundary, and the byte
// arithmetic of texts that the program cuts or measures by position: ASCII and half-width
// katakana are one byte, every other character two.
namespace cp932 {
// Encodes; *ok becomes false when a character has no code in code page 932 (a substitute byte
// stands in its place).
QByteArray Encode(const QString& text, bool* ok = nullptr);
// Decodes; *ok becomes false on bytes that are not code page 932 (each is read as U+FFFD).
QString Decode(const QByteArray& bytes, bool* ok = nullptr);
} // namespace cp932

// UTF-8, the encoding in which the program's streams keep a text that holds more than ASCII.
namespace utf8 {
// Decodes as QString::fromUtf8 does (a leading byte-order mark is dropped); *ok becomes false on
// bytes that are not UTF-8 (each such sequence is read as U+FFFD).
QString Decode(const QByteArray& bytes, bool* ok = nullptr);
} // namespace utf8

namespace bytetext {
// Bytes the character takes in code page 932 (a surrogate pair counts once, as two bytes).
int CharBytes(QChar c);
int Length(const QString& text);
// The first count bytes. A double-byte character that the cut would split is left out, so the
// result holds whole characters only and may be one byte shorter than asked.
QString Left(const QString& text, int count);
// count bytes from the 1-based byte position start, whole characters only: a character whose
// first byte lies before start is skipped, one that would be split at the end is left out.
QString Mid(const QString& text, int start, int count);
// 1-based byte position of the first occurrence of sub in text, matching whole characters only
// (never inside a double-byte character); 0 when it does not occur or sub is empty.
int Pos(const QString& sub, const QString& text);
// Byte position of a character index (0-based) of the text: the bytes before it.
int BytesBefore(const QString& text, int charIndex);
} // namespace bytetext

// Trimming as the program trims: characters up to and including the blank (code 32) go, the
// full-width blank "　" stays.
QString TrimText(const QString& text);
QString TrimLeftText(const QString& text);
QString TrimRightText(const QString& text);
