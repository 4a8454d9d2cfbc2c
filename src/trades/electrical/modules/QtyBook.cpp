/*
 * Adds quantities to catalogue entries, remembering each index it looks up so that repeated
 * additions skip the search.
 */
#include "trades/electrical/modules/QtyBook.h"

#include "app/TFm1.h"
#include "catalogue/TDataRecList.h"
#include "platform/Numbers.h"

void QtyBook::Add(int module, int code, qint64 qty, int afterSerial) {
    if (qty <= 0 || code <= 0) return;
    const std::tuple<int, int, int> key{module, code, std::max(afterSerial, 0)};
    auto it = m_index.find(key);
    // A miss is remembered too, so the list's indexes must stay unchanged while this book lives.
    if (it == m_index.end()) it = m_index.emplace(key, m_fm1.GetDListIndex(module, code, afterSerial)).first;
    if (it->second < 0) {
        // The catalogue's own handling of a missing entry.
        m_fm1.AddDListQty(module, code, CheckedInt32(qty), afterSerial, 0);
        return;
    }
    TDataRec& rec = m_fm1.DList.GetItem(it->second);
    rec.Qty = CheckedInt32(qint64(rec.Qty) + qty);
}
