#include "support/WriteProtectedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kUnprivilegedUser = 65534;  // "nobody"
constexpr gid_t kUnprivilegedGroup = 65534; // "nogroup"

bool UserMay(const QString& path, int mode) {
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

// Setting up and undoing go as far as the system lets them: Effective() tells whether the case
// stands.
void AsFarAsItGoes(int) {}

mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

WriteProtectedFile::WriteProtectedFile(const QString& path) : m_path(QFileInfo(path).absoluteFilePath()) {
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!Keep(m_path) || !Keep(folder)) return;
    if (::geteuid() == 0) {
        for (QDir up(folder); up.cdUp();) {
            const mode_t mode = ModeOf(up.path());
            if (!(mode & S_IXOTH) && Keep(up.path()))
                AsFarAsItGoes(::chmod(QFile::encodeName(up.path()).constData(), mode | S_IXOTH));
            if (up.isRoot()) break;
        }
        const bool handedOver =
            ::chown(QFile::encodeName(m_path).constData(), kUnprivilegedUser, gid_t(-1)) == 0 &&
            ::chown(QFile::encodeName(folder).constData(), kUnprivilegedUser, gid_t(-1)) == 0;
        // The real group too, or the folders above, root's group, would be judged by the group's
        // bits rather than by those for others.
        m_realGroup = ::getgid();
        m_realGroupChanged = handedOver && ::setresgid(kUnprivilegedGroup, gid_t(-1), gid_t(-1)) == 0;
        m_realUserChanged = m_realGroupChanged && ::setresuid(kUnprivilegedUser, uid_t(-1), uid_t(-1)) == 0;
    }
    AsFarAsItGoes(::chmod(QFile::encodeName(m_path).constData(),
                          ModeOf(m_path) & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)));
    m_effective = !UserMay(m_path, W_OK) && UserMay(folder, W_OK | X_OK);
}

WriteProtectedFile::~WriteProtectedFile() {
    if (m_realUserChanged) AsFarAsItGoes(::setresuid(0, uid_t(-1), uid_t(-1)));
    if (m_realGroupChanged) AsFarAsItGoes(::setresgid(m_realGroup, gid_t(-1), gid_t(-1)));
    // A save that replaced the file leaves a new one, which is given the old mode and owner.
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
        if (::geteuid() == 0) AsFarAsItGoes(::chown(it->path.constData(), it->owner, gid_t(-1)));
        AsFarAsItGoes(::chmod(it->path.constData(), it->mode));
    }
}

bool WriteProtectedFile::Keep(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) return false;
    m_kept.push_back({native, mode_t(st.st_mode & 07777), st.st_uid});
    return true;
}
