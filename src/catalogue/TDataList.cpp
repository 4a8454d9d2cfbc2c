/*
 * Keeps named items in insertion order and moves the whole list to and from a stream. Saving
 * writes the count, then each item's name, value and three integers. Loading reads that same
 * sequence, so the two loops must change together.
 */
#include "catalogue/TDataList.h"

#include "catalogue/ValueStream.h"
#include "platform/Errors.h"

int TDataList::Add(const TDataItem& item) {
    m_items.push_back(item);
    return Count() - 1;
}

void TDataList::GetItem(int index, TDataItem& item) const {
    if (index < 0 || index >= Count())
        throw RangeError(QStringLiteral("リストのインデックスが範囲を超えています (%1)").arg(index));
    item = m_items[size_t(index)];
}

int TDataList::IndexOfName(const QString& name, int start) const {
    if (m_items.empty() || name.isEmpty()) return -1;
    // An out-of-range start falls back to 0 instead of failing: with 3 items, start 3 searches
    // from the first again, so a find-next loop must stop by itself after the last index.
    if (start < 0 || start >= Count()) start = 0;
    for (int i = start; i < Count(); ++i)
        if (m_items[size_t(i)].Name == name) return i;
    return -1;
}

void TDataList::LoadFromStream(QIODevice& device) {
    // The old items go before anything is read, so a failure at item 2 leaves the list holding
    // just the new items 0 and 1.
    Clear();
    ValueReader reader(device);
    const qint32 count = reader.ReadInteger();
    if (count < 0) throw StreamError(QStringLiteral("項目数が不正です (%1)").arg(count));
    for (qint32 i = 0; i < count; ++i) {
        TDataItem item;
        // A text that does not decode is named by its item, so the caller can say where it stands.
        try {
            item.Name = reader.ReadText();
        } catch (const UndecodableTextError& e) {
            throw UndecodableTextError(e, UndecodableTextError::Place::ItemName, i, {});
        }
        try {
            item.Value = reader.ReadVariant();
        } catch (const UndecodableTextError& e) {
            throw UndecodableTextError(e, UndecodableTextError::Place::ItemValue, i, item.Name);
        }
        item.Int1 = reader.ReadInteger();
        item.Int2 = reader.ReadInteger();
        item.Int3 = reader.ReadInteger();
        Add(item);
    }
}

void TDataList::SaveToStream(QIODevice& device) const {
    ValueWriter writer(device);
    writer.WriteInteger(Count());
    for (const TDataItem& item : m_items) {
        writer.WriteText(item.Name);
        writer.WriteVariant(item.Value);
        writer.WriteInteger(item.Int1);
        writer.WriteInteger(item.Int2);
        writer.WriteInteger(item.Int3);
    }
}
