/*
 * Converts a string list to its comma text and back. Joining quotes an item only where splitting
 * would otherwise cut or lose it, and both sides use the same blank test, so they agree on what
 * separates items. Splitting moves one index forward through the text, one item per turn of its
 * loop.
 */
#include "platform/StringListText.h"

namespace {

bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

bool NeedsQuotes(const QString& item) {
    // An empty item is written as two quotes, so a list of one empty item stays apart from an
    // empty list, which gives no text.
    if (item.isEmpty()) return true;
    for (const QChar c : item)
        if (IsBlank(c) || c == QLatin1Char(',') || c == QLatin1Char('"')) return true;
    return false;
}

} // namespace

QString JoinCommaText(const QStringList& items) {
    QString text;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0) text += QLatin1Char(',');
        QString item = items.at(i);
        if (NeedsQuotes(item))
            item = QLatin1Char('"') + item.replace(QLatin1String("\""), QLatin1String("\"\"")) +
                   QLatin1Char('"');
        text += item;
    }
    return text;
}

QStringList SplitCommaText(const QString& text) {
    QStringList items;
    const int n = text.size();
    int i = 0;
    auto skipBlanks = [&] {
        while (i < n && IsBlank(text.at(i)))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i; // the closing quote
                    break;
                }
                item += text.at(i++);
            }
        } else {
            // Blanks are already skipped, so an empty run here means a comma, which is consumed
            // below; the loop therefore advances every turn.
            const int start = i;
            while (i < n && !IsBlank(text.at(i)) && text.at(i) != QLatin1Char(','))
                ++i;
            item = text.mid(start, i - start);
        }
        items << item;
        skipBlanks();
        if (i < n && text.at(i) == QLatin1Char(',')) {
            // The loop ends after this comma, so the empty last item is added here: "a," gives a
            // and an empty item.
            if (i + 1 == n) items << QString();
            ++i;
            skipBlanks();
        }
    }
    return items;
}
