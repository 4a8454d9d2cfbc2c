#pragma once

#include <QByteArray>

namespace cp932 {
// The line, counted from 1 as an editor shows the file, that holds the first bytes that are not
// code page 932; 0 when every byte is. Files refused for such bytes name it.
int UndecodableLine(const QByteArray& bytes);
} // namespace cp932
