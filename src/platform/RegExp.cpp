/*
 * Wraps QRegularExpression with a pattern that is compiled on first use after a change. The
 * setters just mark it dirty; Test and Execute fetch it through Compiled, and Replace builds its
 * result from the matches of Execute, so the global flag decides for both whether one match or all
 * are handled.
 */
#include "platform/RegExp.h"

#include "platform/Errors.h"

void RegExp::SetPattern(const QString& pattern) {
    m_pattern = pattern;
    m_dirty = true;
}

void RegExp::SetIgnoreCase(bool ignoreCase) {
    m_ignoreCase = ignoreCase;
    m_dirty = true;
}

const QRegularExpression& RegExp::Compiled() {
    if (m_dirty) {
        // Without Unicode properties "\d", "\s" and "\w" keep to ASCII, as the program's texts
        // expect: a full-width digit is no digit to it.
        m_regex = QRegularExpression(m_pattern, m_ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                             : QRegularExpression::NoPatternOption);
        m_dirty = false;
    }
    // Checked on each call, not just after compiling, so a bad pattern throws at every use until
    // it is replaced.
    if (!m_regex.isValid())
        throw ConvertError(
            QStringLiteral("正規表現 '%1' が正しくありません (%2)").arg(m_pattern, m_regex.errorString()));
    return m_regex;
}

bool RegExp::Test(const QString& text) {
    return Compiled().match(text).hasMatch();
}

QList<RegExpMatch> RegExp::Execute(const QString& text) {
    const QRegularExpression& re = Compiled();
    QList<RegExpMatch> matches;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        RegExpMatch match{m.captured(0), int(m.capturedStart(0)), int(m.capturedLength(0)), {}};
        // A group that took no part adds an empty text, which keeps the later groups at their
        // numbers.
        for (int g = 1; g <= re.captureCount(); ++g)
            match.SubMatches << m.captured(g);
        matches << match;
        if (!m_global) break;
    }
    return matches;
}

// Text between matches is copied unchanged; without a match the whole text comes back.
QString RegExp::Replace(const QString& text, const QString& replacement) {
    QString out;
    int done = 0; // characters of text already copied or replaced
    for (const RegExpMatch& m : Execute(text)) {
        out += text.mid(done, m.FirstIndex - done);
        for (int i = 0; i < replacement.size(); ++i) {
            const QChar c = replacement.at(i);
            // At the end of the replacement this is a null character, so a trailing "$" is copied
            // as it stands.
            const QChar next = i + 1 < replacement.size() ? replacement.at(i + 1) : QChar();
            if (c == QLatin1Char('$') && next == QLatin1Char('$')) {
                out += QLatin1Char('$');
                ++i;
            } else if (c == QLatin1Char('$') && next >= QLatin1Char('1') && next <= QLatin1Char('9') &&
                       next.unicode() - '1' < m.SubMatches.size()) {
                // One digit is read: "$12" gives group 1 followed by "2". With two groups "$3"
                // stays as written.
                out += m.SubMatches.at(next.unicode() - '1');
                ++i;
            } else {
                out += c;
            }
        }
        done = m.FirstIndex + m.Length;
    }
    return out + text.mid(done);
}
