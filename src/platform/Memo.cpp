/*
 * Keeps a text as a list of lines and converts it to and from one string. SetText and Clear go
 * through SetLines, which calls Changed only when StoreIfChanged reports a difference; AddLine
 * calls it each time.
 */
#include "platform/Memo.h"

#include "platform/ControlSupport.h"

QString Memo::ClassName() const {
    return QStringLiteral("TMemo");
}

void Memo::SetLines(const QStringList& lines) {
    if (StoreIfChanged(m_lines, lines)) Changed();
}

void Memo::AddLine(const QString& line) {
    m_lines.append(line);
    Changed();
}

void Memo::Clear() {
    SetLines({});
}

QString Memo::Text() const {
    return m_lines.join(QStringLiteral("\r\n"));
}

void Memo::SetText(const QString& text) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            line.append(c);
            continue;
        }
        // Takes CR LF as one break; counted as two, it would add an empty line after each line.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        lines.append(line);
        line.clear();
    }
    if (!line.isEmpty()) lines.append(line);
    SetLines(lines);
}
