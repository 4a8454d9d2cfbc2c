#include "support/SmallDisk.h"

#include <QFile>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace {
const QString kFiller = QStringLiteral(".filler");
}

SmallDisk::SmallDisk(qint64 bytes) {
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("vam-small-disk", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) == 0)
        m_mounted = true;
    else
        m_failure = QString::fromLocal8Bit(std::strerror(errno));
}

SmallDisk::~SmallDisk() {
    // Lazily, so that a file still open elsewhere cannot keep the folder from being removed.
    if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void SmallDisk::Fill() {
    QFile filler(filePath(kFiller));
    if (!filler.open(QIODevice::Append | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, '\0');
    while (filler.write(block) == block.size()) {
    }
    // The last block may have gone in part: what is left is less than a block, and is taken too.
    while (filler.write(block.constData(), 1) == 1) {
    }
}

void SmallDisk::Free() {
    QFile::remove(filePath(kFiller));
}
