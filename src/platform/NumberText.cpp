#include "platform/NumberText.h"

#include "platform/ByteText.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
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
    // Most cells the estimate reads hold a plain whole number: read digit by digit, it is exact (as
    // the full reading is) while it stays below 2^53, and costs none of the token removals.
    const qsizetype size = text.size();
    if (size > 0 && size <= 15) {
        double digits = 0;
        qsizetype at = 0;
        for (; at < size; ++at) {
            const char16_t c = text.at(at).unicode();
            if (c < u'0' || c > u'9') break;
            digits = digits * 10 + (c - u'0');
        }
        if (at == size) return digits;
    }
    // A text of digits, signs, points, exponents, commas and spaces holds no token but the spaces
    // and commas, and nothing at its ends that trimming would take.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar ch) {
        const char16_t c = ch.unicode();
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E' ||
               c == u',' || c == u' ';
    });
    QString t = text;
    if (plain) {
        t.remove(u' ');
        t.remove(u',');
    } else {
        for (const QString& token : tokens())
            t.remove(token, Qt::CaseInsensitive);
        t = trimmedOfControls(t);
    }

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
