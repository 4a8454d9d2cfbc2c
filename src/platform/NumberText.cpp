#include "platform/NumberText.h"

#include "platform/ByteText.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Removed in exactly this order, ignoring letter case: "3φ" before "φ", "kvA" and "kw" before
// "k", "AF" before "A", and the water-heater tank labels before the single "L".
const char* const kTokens[] = {" ",    "　",     ",",    "[組]", "[台]",     "[基]",     "[式]",
                               "[個]", "[系統]", "3φ",   "φ",    "kvA",      "kw",       "k",
                               "AF",   "A",      "b",    "@",    "(300L～)", "(460L～)", "(550L～)",
                               "L",    "ｴｺｷｭｰﾄ", "なし", "深夜", "夜間",     "直列設置"};

const QStringList& tokens() {
    static const QStringList list = [] {
        QStringList l;
        for (const char* t : kTokens)
            l << QString::fromUtf8(t);
        return l;
    }();
    return list;
}

QString trimmedOfControls(const QString& text) {
    int from = 0, to = int(text.size());
    while (from < to && text.at(from).unicode() <= 32)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 32)
        --to;
    return text.mid(from, to - from);
}

} // namespace

namespace numbertext {

double TextToValue(const QString& text) {
    QString t = text;
    for (const QString& token : tokens())
        t.remove(token, Qt::CaseInsensitive);
    t = trimmedOfControls(t);

    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    static const QRegularExpression leading(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?"));
    QString number = t;
    if (!whole.match(t).hasMatch()) {
        const auto m = leading.match(t);
        if (!m.hasMatch()) return 0;
        number = m.captured(0);
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A number beyond the range of a double reads as none.
    return ok && std::isfinite(value) && value > 0 ? value : 0;
}

int SplitTextNum(const QString& text, const QString& separator, QString& head) {
    if (text.isEmpty() || separator.isEmpty()) return 0;
    const QString t = TrimText(text);
    head = t;
    // Positions are bytes of code page 932, as the catalogue names were cut.
    const int pos = bytetext::Pos(separator, t);
    if (pos == 0) return 0;
    const QString number = bytetext::Mid(t, pos + bytetext::Length(separator), 50);
    head = TrimText(bytetext::Left(t, pos - 1));
    return RoundInt(TextToValue(number));
}

} // namespace numbertext
