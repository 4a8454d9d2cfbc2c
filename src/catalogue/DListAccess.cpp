/*
 * Finds lines of a record list by item and by code or part of the name, then reads them or changes
 * them in place. The routines that take a code go through lookup to FindDList, which returns the
 * first match in list order. Passing the serial of an earlier match as afterSerial moves on to a
 * later line with the same code. A count can be kept inside the name, after a "$". The functions
 * at the end classify lines by item and code alone or with the quantity, without touching a list.
 */
#include "catalogue/DListAccess.h"

#include "platform/ByteText.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"

#include <QLoggingCategory>

#include <limits>

namespace dlist {

namespace {

#ifdef QT_NO_DEBUG
// Builds with QT_NO_DEBUG start the category at critical, so the warnings of reportQtyMiss stay
// silent there unless logging rules enable them.
Q_LOGGING_CATEGORY(lcQtyMiss, "vam.catalogue.miss", QtCriticalMsg)
#else
Q_LOGGING_CATEGORY(lcQtyMiss, "vam.catalogue.miss", QtWarningMsg)
#endif

int checkedAdd(int a, int b, const char* what) {
    // The sum is formed in 64 bits so that the range test sees the true value before it is
    // narrowed.
    const qint64 sum = qint64(a) + qint64(b);
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min())
        throw RangeError(
            QStringLiteral("%1があふれました (%2 + %3)").arg(QString::fromUtf8(what)).arg(a).arg(b));
    return int(sum);
}

// An item owns the serials from itemId × 1000 up to the next bound: 462 covers 462000 to 462999.
int blockBound(int itemId) {
    return CheckedInt32(qint64(itemId) * 1000);
}

// The index of the entry a lookup by code means; 0 answers "none" at once, as the program's lookups
// never search for code 0.
int lookup(const TDataRecList& list, int itemId, int code, int afterSerial, const NotFindReport& report) {
    // Leaves before FindDList, so code 0 does not call report either.
    if (code == 0) return -1;
    return FindDList(list, itemId, code, QString(), afterSerial, report);
}

QString annotated(const QString& head, int count) {
    return head + QStringLiteral(" $") + QString::number(count);
}

} // namespace

void reportQtyMiss(const char* routine, int itemId, int code, int afterSerial) {
    qCWarning(lcQtyMiss).noquote() << QStringLiteral("%1: 項目ID=%2 code=%3 nid=%4 の行がありません")
                                          .arg(QString::fromLatin1(routine))
                                          .arg(itemId)
                                          .arg(code)
                                          .arg(afterSerial);
}

// A positive code decides the match and namePart is then ignored; the name is searched only when
// code is 0 or less.
int FindDList(const TDataRecList& list, int itemId, int code, const QString& namePart, int afterSerial,
              const NotFindReport& report) {
    const int lo = blockBound(itemId);
    const int hi = blockBound(checkedAdd(itemId, 1, "項目ID"));
    for (int i = 0; i < list.Count(); ++i) {
        const TDataRec& rec = list.GetItem(i);
        // Tested inside the loop, so an empty list returns -1 without a report.
        if (code <= 0 && namePart.isEmpty()) {
            if (report)
                report(QStringLiteral("★NotFind !!  / 項目ID= %1 / code= %2  / nid= %3")
                           .arg(itemId)
                           .arg(code)
                           .arg(afterSerial));
            return -1;
        }
        if (rec.Serial < lo || rec.Serial >= hi) continue;
        if (afterSerial > 0 && rec.Serial <= afterSerial) continue;
        if (code > 0 ? rec.Code == code : bytetext::Pos(namePart, rec.Name) > 0) return i;
    }
    return -1;
}

int GetDListIndex(const TDataRecList& list, int itemId, int code, int afterSerial,
                  const NotFindReport& report) {
    return lookup(list, itemId, code, afterSerial, report);
}

int GetDListSerial(const TDataRecList& list, int itemId, int code, int afterSerial,
                   const NotFindReport& report) {
    const int i = lookup(list, itemId, code, afterSerial, report);
    return i < 0 ? -1 : list.GetItem(i).Serial;
}

// Returns -1 when no line is found, which a caller cannot tell from a stored quantity of -1.
int GetDListQty(const TDataRecList& list, int itemId, int code, int afterSerial,
                const NotFindReport& report) {
    const int i = lookup(list, itemId, code, afterSerial, report);
    return i < 0 ? -1 : list.GetItem(i).Qty;
}

QString GetDListName(const TDataRecList& list, int itemId, int code, int afterSerial,
                     const NotFindReport& report) {
    const int i = lookup(list, itemId, code, afterSerial, report);
    return i < 0 ? QString() : list.GetItem(i).Name;
}

// With count 0 only the quantity is written. Any other count replaces the one in the name and
// leaves the quantity alone, except for slot codes.
void SetDListQty(TDataRecList& list, int itemId, int code, int qty, int afterSerial, int count,
                 const QString& name, const NotFindReport& report) {
    const int i = lookup(list, itemId, code, afterSerial, report);
    if (i < 0) {
        if (code > 0) reportQtyMiss("SetDListQty", itemId, code, afterSerial);
        return;
    }
    TDataRec& rec = list.GetItem(i);
    if (count == 0) {
        rec.Qty = qty;
        return;
    }
    QString head;
    SplitNameCount(rec.Name, head);
    rec.Name = annotated(head, count);
    // For a slot code the given name replaces the annotated one just written, so the count does
    // not remain in it.
    if (IsSlotCode(code)) {
        rec.Qty = qty;
        rec.Name = name;
    }
}

// A count of 1 or more is added to the one in the name and qty is ignored: a stored 3 and a count
// of 2 end in " $5". Below 1, qty is added to the quantity.
void AddDListQty(TDataRecList& list, int itemId, int code, int qty, int afterSerial, int count,
                 const NotFindReport& report) {
    const int i = lookup(list, itemId, code, afterSerial, report);
    if (i < 0) {
        if (code > 0) reportQtyMiss("AddDListQty", itemId, code, afterSerial);
        return;
    }
    TDataRec& rec = list.GetItem(i);
    if (count < 1) {
        rec.Qty = checkedAdd(rec.Qty, qty, "数量");
        return;
    }
    QString head;
    const int n = SplitNameCount(rec.Name, head);
    rec.Name = annotated(head, checkedAdd(n, count, "個数"));
}

void SetDListQtyByName(TDataRecList& list, int itemId, const QString& namePart, int qty, int afterSerial,
                       const NotFindReport& report) {
    if (namePart.isEmpty() || namePart == QStringLiteral(" ")) return;
    // The code -1 makes FindDList search by name.
    const int i = FindDList(list, itemId, -1, namePart, afterSerial, report);
    if (i >= 0) list.GetItem(i).Qty = qty;
}

// Returns the next serial after a write, so calls can be chained over consecutive lines; an
// unchanged serial means that none was found.
int SetDListRecord(TDataRecList& list, int serial, int code, int qty, const QString& name) {
    const int i = list.IndexOfSerial(serial);
    if (i < 0) return serial;
    TDataRec& rec = list.GetItem(i);
    rec.Code = code;
    rec.Qty = qty;
    rec.Name = name;
    return checkedAdd(serial, 1, "連番");
}

int SplitNameCount(const QString& name, QString& head) {
    return numbertext::SplitTextNum(name, QStringLiteral("$"), head);
}

int SectionEndCode(int itemId) {
    return itemId >= 500 ? 30890 : 10850;
}

// Item 462 accepts a negative quantity, other items need a positive one: with quantity -1 and code
// 10900, 462 gives true and 471 false. Codes up to the section end or within the second range
// count even at quantity 0, as 30930 does for item 521.
bool IsBreakdownLine(int itemId, int code, int qty) {
    if (itemId == 462) return qty != 0 || code <= 10850 || (code >= 10927 && code <= 10969);
    if (qty > 0 || code <= SectionEndCode(itemId)) return true;
    return itemId >= 500 ? code >= 30927 && code <= 30939 : code >= 10927 && code <= 10969;
}

// For these codes SetDListQty stores the quantity and the caller's name even when a count is
// given.
bool IsSlotCode(int code) {
    return code == 38030 || code == 38072 || code == 38074 || code == 39984;
}

} // namespace dlist
