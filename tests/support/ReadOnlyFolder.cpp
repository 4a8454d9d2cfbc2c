/*
 * Blocks writing to a folder in two stages and measures the result instead of assuming it. The
 * immutable flag is tried only if a probe file can still be created after the permission change,
 * and a second probe sets m_effective.
 */
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
const QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions kWritable = kReadOnly | QFileDevice::WriteOwner;
} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : m_path(path) {
    QFile::setPermissions(m_path, kReadOnly);
    if (CanCreateFile()) m_immutable = SetImmutable(true);
    m_effective = !CanCreateFile();
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // The flag has to go first, because an immutable folder refuses a change of permissions.
    if (m_immutable) SetImmutable(false);
    QFile::setPermissions(m_path, kWritable);
}

bool ReadOnlyFolder::SetImmutable(bool on) const {
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    // The current flags are read first so that only the immutable bit changes.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

bool ReadOnlyFolder::CanCreateFile() const {
    QFile probe(QDir(m_path).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    probe.remove();
    return true;
}
