#pragma once

#include <QString>

#include <sys/types.h>

#include <vector>

// A file the user has write-protected, in a folder the user may write, for the life of the object:
// the case where a save must refuse the file although the folder would take a new one.
//
// Root may write any file whatever its permission bits. As root, the file and its folder are
// handed to an unprivileged user, and the process's real user and group become that user's
// meanwhile (the folders above are opened to it for searching): whether the user may write a file
// is asked of the system for the real user, while every file operation keeps root's rights, as a
// rename over a protected file succeeds for its owner. Everything is undone at the end.
class WriteProtectedFile {
public:
    explicit WriteProtectedFile(const QString& path);
    ~WriteProtectedFile();
    WriteProtectedFile(const WriteProtectedFile&) = delete;
    WriteProtectedFile& operator=(const WriteProtectedFile&) = delete;

    // False when this machine would not set the case up: the user could still write the file, or
    // could not write its folder (the test cannot show anything).
    bool Effective() const { return m_effective; }

private:
    struct Kept {
        QByteArray path;
        mode_t mode;
        uid_t owner;
    };
    // Keeps the path's mode and owner for the end; false when it has none.
    bool Keep(const QString& path);

    QString m_path;
    std::vector<Kept> m_kept;
    gid_t m_realGroup = 0;
    bool m_realGroupChanged = false;
    bool m_realUserChanged = false;
    bool m_effective = false;
};
