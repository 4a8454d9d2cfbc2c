#include "platform/UndecodableLine.h"

#include "platform/ByteText.h"

namespace cp932 {

int UndecodableLine(const QByteArray& bytes) {
    // An LF is never part of a double-byte character, so each line can be decoded alone.
    int line = 1;
    for (qsizetype from = 0; from <= bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0) end = bytes.size();
        bool ok = true;
        Decode(bytes.mid(from, end - from), &ok);
        if (!ok) return line;
        from = end + 1;
    }
    return 0;
}

} // namespace cp932
