#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The compound document container that holds the streams of an older binary workbook (.xls).
// Reads only: every sector number, chain and size the file gives is checked against the file's
// own length before it is followed, so that a damaged file is refused, never read past its end.
namespace compoundfile {

// The whole stream of that name (compared without regard to case) among the file's entries;
// nothing when the bytes are no compound document, hold no such stream, or a chain or size of
// the stream is damaged.
std::optional<QByteArray> ReadStream(const QByteArray& file, const QString& name);

} // namespace compoundfile
