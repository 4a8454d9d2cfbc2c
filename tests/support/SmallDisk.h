#pragma once

#include <QString>
#include <QTemporaryDir>

// A real file system of a fixed small size (a tmpfs), mounted on a folder of its own for the life
// of the object and unmounted at the end. Mounting needs root: Mounted() says whether it worked.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    // Why it is not mounted, for the skipped test's message.
    QString Failure() const { return m_failure; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Takes every free byte with a filler file, so that the next write finds the disk full.
    void Fill();
    // Gives back what Fill took.
    void Free();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_failure;
};
