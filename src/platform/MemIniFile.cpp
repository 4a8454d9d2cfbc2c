/*
 * Turns settings text into a list of sections with key and value entries, answers lookups from it
 * and writes it back as a file. The constructor reads and decodes the bytes and hands the text to
 * Parse; after that, reading, writing and erasing work on m_sections alone, and changes reach the
 * disk only through UpdateFile. Typed values are converted to and from text on top of ReadString
 * and WriteString. A failed load leaves m_unreadable set, which makes UpdateFile refuse.
 */
#include "platform/MemIniFile.h"

#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/FileBytes.h"

#include <QFileInfo>

namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

MemIniFile::MemIniFile(const QString& fileName) : m_fileName(fileName) {
    if (!QFileInfo::exists(fileName)) return;
    // Set before the first attempt and cleared only once decoding has succeeded, so each early
    // return below leaves the file marked as unreadable.
    m_unreadable = true;
    QByteArray bytes;
    const QString reason = filebytes::TryRead(fileName, bytes, kMaxBytes);
    if (!reason.isEmpty()) {
        m_error = QStringLiteral("設定ファイル %1 を読込めません。\r\n%2").arg(fileName, reason);
        return;
    }
    bool ok = false;
    const QString text = cp932::Decode(bytes, &ok);
    if (!ok) {
        m_error =
            QStringLiteral("設定ファイル %1 を読込めません。\r\n文字ｺｰﾄﾞが正しくありません。").arg(fileName);
        return;
    }
    m_unreadable = false;
    Parse(text);
}

void MemIniFile::Parse(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Section* current = nullptr;
    for (const QString& raw : lines.split(QLatin1Char('\n'))) {
        const QString line = TrimText(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // SectionFor may append and so move the list's elements, which would leave an older
            // pointer dangling; current is replaced in the same step, and adding entries does not
            // move the sections.
            current = &SectionFor(line.mid(1, line.size() - 2));
            continue;
        }
        // The cut is at the first "=", so "A=B=C" gives the key "A" and the value "B=C", and "A="
        // is kept as a key with an empty value.
        const int eq = line.indexOf(QLatin1Char('='));
        if (!current || eq < 0) continue;
        const QString key = TrimText(line.left(eq));
        if (KeyIndex(*current, key) < 0) current->entries.append({key, TrimText(line.mid(eq + 1))});
    }
}

// The reference holds only until a section is added or removed, so it has to be used before the
// next such call.
MemIniFile::Section& MemIniFile::SectionFor(const QString& name) {
    for (Section& s : m_sections)
        if (SameName(s.name, name)) return s;
    m_sections.append({name, {}});
    return m_sections.last();
}

int MemIniFile::KeyIndex(const Section& section, const QString& key) {
    for (int i = 0; i < section.entries.size(); ++i)
        if (SameName(section.entries.at(i).key, key)) return i;
    return -1;
}

const MemIniFile::Section* MemIniFile::FindSection(const QString& name) const {
    for (const Section& s : m_sections)
        if (SameName(s.name, name)) return &s;
    return nullptr;
}

const MemIniFile::Entry* MemIniFile::FindEntry(const QString& section, const QString& key) const {
    const Section* s = FindSection(section);
    const int i = s ? KeyIndex(*s, key) : -1;
    return i >= 0 ? &s->entries.at(i) : nullptr;
}

QString MemIniFile::ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    const Entry* e = FindEntry(section, key);
    return e ? e->value : defaultValue;
}

int MemIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    return StrToIntDef(ReadString(section, key, QString()), defaultValue);
}

// The default travels as 1 or 0 and the comparison turns it back unchanged; a stored "-5" reads
// true.
bool MemIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double MemIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const {
    return static_cast<double>(StrToFloatDef(ReadString(section, key, QString()), defaultValue));
}

// An existing entry gets only a new value: writing "size" where "Size" is held keeps the old
// spelling and place. A new section or key goes to the end.
void MemIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section& s = SectionFor(section);
    const int i = KeyIndex(s, key);
    if (i >= 0)
        s.entries[i].value = value;
    else
        s.entries.append({key, value});
}

void MemIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, IntToStr(value));
}

void MemIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void MemIniFile::EraseSection(const QString& section) {
    m_sections.removeIf([&](const Section& s) { return SameName(s.name, section); });
}

bool MemIniFile::SectionExists(const QString& section) const {
    return FindSection(section) != nullptr;
}

bool MemIniFile::ValueExists(const QString& section, const QString& key) const {
    return FindEntry(section, key) != nullptr;
}

// The text is built from m_sections alone, so comment lines and other lines skipped by Parse are
// not written back. All of it is encoded before the file is touched.
bool MemIniFile::UpdateFile() {
    // The settings of a file that could not be read are not known: writing would lose them.
    if (m_unreadable) {
        m_error = QStringLiteral("設定ファイル %1 は読込めなかったため、書き換えません。").arg(m_fileName);
        return false;
    }
    QString text;
    for (const Section& s : m_sections) {
        text += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const Entry& e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    bool ok = false;
    const QByteArray bytes = cp932::Encode(text, &ok);
    if (!ok) {
        m_error = QStringLiteral("設定ファイル %1 に書込めない文字があります。").arg(m_fileName);
        return false;
    }
    const QString reason = filebytes::TryWrite(m_fileName, bytes, kMaxBytes);
    if (!reason.isEmpty()) {
        m_error = QStringLiteral("設定ファイル %1 に書込めません。\r\n%2").arg(m_fileName, reason);
        return false;
    }
    // Drops the message of an earlier failed attempt, so that ErrorText() is empty after a
    // success.
    m_error.clear();
    return true;
}
