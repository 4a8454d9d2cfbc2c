#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reading and writing for the components' own file formats. Writing goes through a
// temporary file in the same folder that replaces the old file only when complete.
namespace filebytes {

// The largest file a reading takes unless its caller gives a limit of its own, and so the largest
// that a writing makes: no file the program keeps (a master with its pictures, a project) is
// written that its next reading would refuse.
constexpr qint64 kDefaultReadLimit = 256ll * 1024 * 1024;

// FileError when the file is missing or cannot be read; the message names the file and the reason.
QByteArray Read(const QString& path, qint64 maxBytes = kDefaultReadLimit);
// FileError when the file cannot be written; the previous file is then left as it was. The
// message names the file and the reason (a full disk, a folder without write permission, ...).
// Bytes more than maxBytes, the most that the file's reading takes, are refused before anything
// on disk changes: the program writes no file that it could not read back.
void Write(const QString& path, const QByteArray& bytes, qint64 maxBytes = kDefaultReadLimit);

// As Read and Write, for callers with messages of their own: an empty text when done, else the
// reason in words for the user.
//
// Only a plain file is read: a path that is anything else (a folder, a named pipe, a device, a
// socket; a symbolic link is judged by the file it leads to) is refused with what it is before it
// is opened for reading, so that a pipe without a writer cannot hold the reading up and a device
// cannot feed it without end. A file larger than maxBytes is refused by its size, and no more
// than maxBytes + 1 bytes are ever read, whatever size the file reports.
QString TryRead(const QString& path, QByteArray& bytes, qint64 maxBytes = kDefaultReadLimit);
QString TryWrite(const QString& path, const QByteArray& bytes, qint64 maxBytes = kDefaultReadLimit);

// Why a file of size bytes may not be written where its reading takes at most maxBytes, with
// both figures for the user; an empty text when it fits.
QString WriteSizeRefusal(qint64 size, qint64 maxBytes);

// Why an existing file may not be replaced, the way the program's saves decide it before they
// write (a write-protected file, a read-only drive): the reason for the user, or an empty text
// when the file may be replaced or does not exist.
QString ReplaceRefusal(const QString& path);

// The file a save of the path writes: where the path is a symbolic link, the file it leads to
// (through every link of a chain, whether that file exists yet or not), as the program's other
// saves write through a link; else the path itself.
QString WriteTarget(const QString& path);

// The reason of a failed file operation for the user: the system's error number taken right after
// the failing call, in Japanese where it is a usual one, else the system's text; writing says
// whether the data were being read or written.
QString FailureReason(int errorNumber, const QString& systemText, bool writing);

// Keeps a file that could not be read under a free name beside it ("name.bak", "name.bak2", ...),
// renamed or else, a plain file only, copied byte for byte; the backup's path, or an empty text
// when neither worked.
QString KeepAside(const QString& path);

// The path with its extension replaced by ext (given without the dot); a name without an
// extension gets it added.
QString WithExtension(const QString& path, const QString& ext);

} // namespace filebytes
