#pragma once

#include "support/TextPrinters.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Helpers of the grid tests: Japanese texts from UTF-8 source, and readable texts in failure
// messages.
inline QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}
