#pragma once

#include "catalogue/TDataRecList.h"

#include <QString>

#include <functional>

// How the trades, the building-use model and the line writer reach the catalogue DList: an entry is
// found by work item (its block: serials item × 1000 to item × 1000 + 999) and material code, or by a
// part of its name, optionally only after a given serial (the serial of a sub-heading, or of the
// previous slot). Every lookup scans the catalogue from its first entry.
namespace dlist {

// Told the text of the "★NotFind !!" message when a lookup is made with neither a code above 0
// nor a name part.
using NotFindReport = std::function<void(const QString& message)>;

int FindDList(const TDataRecList& list, int itemId, int code, const QString& namePart, int afterSerial,
              const NotFindReport& report);
int GetDListIndex(const TDataRecList& list, int itemId, int code, int afterSerial,
                  const NotFindReport& report);
int GetDListSerial(const TDataRecList& list, int itemId, int code, int afterSerial,
                   const NotFindReport& report);
int GetDListQty(const TDataRecList& list, int itemId, int code, int afterSerial, const NotFindReport& report);
QString GetDListName(const TDataRecList& list, int itemId, int code, int afterSerial,
                     const NotFindReport& report);

// A quantity or count stored for a code above 0 that the block does not hold is dropped, as it
// always was; the miss is logged as a warning of the category "vam.catalogue.miss" (on by default in
// debug builds), since a trade that loses a quantity there usually names the wrong code.

// count 0: the quantity becomes qty. count ≠ 0: the name's count annotation (" $n") becomes count;
// for the slot codes the quantity becomes qty and the whole name becomes name.
void SetDListQty(TDataRecList& list, int itemId, int code, int qty, int afterSerial, int count,
                 const QString& name, const NotFindReport& report);
// count < 1: qty is added to the quantity. count ≥ 1: count is added to the name's annotation.
void AddDListQty(TDataRecList& list, int itemId, int code, int qty, int afterSerial, int count,
                 const NotFindReport& report);
// The quantity of the first entry of the block whose name holds namePart; nothing for an empty or
// one-blank name part.
void SetDListQtyByName(TDataRecList& list, int itemId, const QString& namePart, int qty, int afterSerial,
                       const NotFindReport& report);
// Rewrites the entry of that serial (a slot line); returns serial + 1, or serial when none has it.
int SetDListRecord(TDataRecList& list, int serial, int code, int qty, const QString& name);

// The name of an entry split at its first "$": the trimmed text before it (the whole trimmed name
// when there is none) and the number after it (0 when there is none or it is not above 0).
int SplitNameCount(const QString& name, QString& head);

// The last line of every work item's section ("諸経費"): 10850 below block 500, 30890 from 500 on.
int SectionEndCode(int itemId);
// Whether a work item's breakdown writes an entry of its section after the title: a positive
// quantity, a cost line (a code up to the end code of the trade), or a sub-heading of 10927-10969 /
// 30927-30939, which always show. Work item 462 writes any quantity other than 0.
bool IsBreakdownLine(int itemId, int code, int qty);

// Codes of the 60-line slot runs whose modules set the whole name with the quantity.
bool IsSlotCode(int code);

} // namespace dlist
