#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Helpers of the grid tests: Japanese texts from UTF-8 source, and readable texts in failure
// messages.
inline QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (int i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *os << '}';
}
