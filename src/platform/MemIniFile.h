#pragma once

#include <QList>
#include <QString>

// The program's ini file, read whole when it is made and written back whole by UpdateFile.
// Sections and keys compare without regard to letter case and keep the case they were first
// written with. The file is code page 932 with CR LF line ends: each section as "[Name]", its
// "Key=Value" lines and one empty line. On reading, blanks around keys and values are dropped,
// and comment lines (";"), lines outside a section and lines without "=" are skipped; of a key
// or section written twice the first counts (later lines of a repeated section join it).
class MemIniFile {
public:
    // The largest file that is read: an ini of settings holds a few hundred bytes, a file beyond
    // this is none and is refused by its size.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // A missing file is an empty ini. A file that cannot be read (also one that is no plain file
    // or is larger than kMaxBytes) or is not code page 932 counts as empty as well; ErrorText()
    // then says why, and Unreadable() is true.
    explicit MemIniFile(const QString& fileName);

    const QString& FileName() const { return m_fileName; }
    const QString& ErrorText() const { return m_error; }
    bool Unreadable() const { return m_unreadable; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // The value read as the runtime reads an integer ("$1F" too); the default when it is none.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // Any integer text: 0 is false, every other value true; the default for anything else.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    // Written as "1" or "0".
    void WriteBool(const QString& section, const QString& key, bool value);

    void EraseSection(const QString& section);
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    // Writes the whole file through a temporary file in its folder. False, with ErrorText() set
    // and the previous file left as it was, when a value has no code page 932 form, the file
    // cannot be written, or the file was there but could not be read (its settings would be lost).
    bool UpdateFile();

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    void Parse(const QString& text);
    // The section of that name, added at the end when there is none.
    Section& SectionFor(const QString& name);
    static int KeyIndex(const Section& section, const QString& key); // -1 when absent
    const Section* FindSection(const QString& name) const;
    const Entry* FindEntry(const QString& section, const QString& key) const;

    QString m_fileName;
    QString m_error;
    bool m_unreadable = false;
    QList<Section> m_sections;
};
