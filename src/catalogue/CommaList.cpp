/*
 * Finds the place of an item in a comma list, either by comparing whole elements or by the byte
 * position of the text. Both lookups strip blanks first and count from 1.
 */
#include "catalogue/CommaList.h"

#include "platform/ByteText.h"
#include "platform/StringListText.h"

namespace commalist {

namespace {

QString withoutBlanks(QString text) {
    text.remove(u' ');
    text.remove(QChar(0x3000));
    return text;
}

} // namespace

int IndexOf(const QString& item, const QString& commaList) {
    const QString needle = withoutBlanks(item);
    const QString list = withoutBlanks(commaList);
    if (needle.isEmpty() || list.isEmpty()) return -1;
    const QStringList elements = SplitCommaText(list);
    for (int i = 0; i < elements.size(); ++i)
        if (elements.at(i).compare(needle, Qt::CaseInsensitive) == 0) return i + 1;
    return -1;
}

int IndexByPos(const QString& item, const QString& commaList) {
    const QString needle = withoutBlanks(item);
    const QString list = withoutBlanks(commaList);
    if (needle.isEmpty() || list.isEmpty()) return -1;
    QString flat = list;
    flat.remove(u',');
    // Commas are gone, so a match may run across two elements; the one where it begins counts. For
    // "4L" in "5L,4L,3L" the position is 3, and the running lengths 2 and 4 give element 2.
    const int position = bytetext::Pos(needle, flat);
    if (position <= 0) return -1;
    const QStringList elements = SplitCommaText(list);
    int total = 0;
    for (int i = 0; i < elements.size(); ++i) {
        total += bytetext::Length(elements.at(i));
        if (total >= position) return i + 1;
    }
    return -1;
}

} // namespace commalist
