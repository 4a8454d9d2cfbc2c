#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// One match of a RegExp: the matched text, where it starts (0-based character index) and its
// length, and the text of every group ("" for a group that took no part in the match).
struct RegExpMatch {
    QString Value;
    int FirstIndex = 0;
    int Length = 0;
    QStringList SubMatches;
};

// The regular-expression object the program picks numbers out of texts with: "\d" is an ASCII
// digit, "\s" an ASCII blank or line break (the full-width blank is none), "." any character but a
// line feed. IgnoreCase matches without regard to letter case; Global finds or replaces every
// match instead of the first only. A pattern that is no valid expression raises ConvertError when
// it is used.
class RegExp {
public:
    const QString& Pattern() const { return m_pattern; }
    void SetPattern(const QString& pattern);
    bool IgnoreCase() const { return m_ignoreCase; }
    void SetIgnoreCase(bool ignoreCase);
    bool Global() const { return m_global; }
    void SetGlobal(bool global) { m_global = global; }

    // Whether the pattern matches anywhere in the text.
    bool Test(const QString& text);
    // The matches in the text, from left to right: the first only unless Global is set.
    QList<RegExpMatch> Execute(const QString& text);
    // The text with the matches replaced: in the replacement "$1".."$9" stand for the groups
    // ("" for one that took no part; "$n" of a group the pattern does not have stays as written)
    // and "$$" for one "$".
    QString Replace(const QString& text, const QString& replacement);

private:
    const QRegularExpression& Compiled();

    QString m_pattern;
    bool m_ignoreCase = false;
    bool m_global = false;
    QRegularExpression m_regex;
    bool m_dirty = true;
};
