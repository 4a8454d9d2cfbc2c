#pragma once

#include <QString>

// Makes a folder read-only for the life of the object: no file can be created, renamed or removed
// in it. Write permission is taken away and, where the process may set it (as root, which write
// permission does not stop), the folder's immutable flag is set too. Both are undone at the end.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when this machine still let a file be created there (the test cannot show anything).
    bool Effective() const { return m_effective; }

private:
    bool SetImmutable(bool on) const;
    bool CanCreateFile() const;

    QString m_path;
    bool m_immutable = false;
    bool m_effective = false;
};
