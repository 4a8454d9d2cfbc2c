/*
 * Moves an ordered list to and from a stream as one integer count followed by what each record
 * writes for itself. Loading and saving therefore have to walk the records in the same order.
 */
#include "catalogue/TDataRecList.h"

#include "catalogue/ValueStream.h"
#include "platform/Errors.h"

int TDataRecList::Add(std::unique_ptr<TDataRec> record) {
    m_items.push_back(std::move(record));
    return Count() - 1;
}

int TDataRecList::Add(const TDataRec& record) {
    return Add(std::make_unique<TDataRec>(record));
}

TDataRec& TDataRecList::GetItem(int index) {
    if (index < 0 || index >= Count())
        throw RangeError(QStringLiteral("リストのインデックスが範囲を超えています (%1)").arg(index));
    return *m_items[size_t(index)];
}

const TDataRec& TDataRecList::GetItem(int index) const {
    // Dropping const only shares the range check and its message; the other overload changes
    // nothing in the list.
    return const_cast<TDataRecList*>(this)->GetItem(index);
}

// With duplicate serials the lowest index wins; an empty list gives -1 like any other miss.
int TDataRecList::IndexOfSerial(int serial) const {
    for (int i = 0; i < Count(); ++i)
        if (m_items[size_t(i)]->Serial == serial) return i;
    return -1;
}

void TDataRecList::LoadFromStream(QIODevice& device) {
    Clear();
    ValueReader reader(device);
    const qint32 count = reader.ReadInteger();
    if (count < 0) throw StreamError(QStringLiteral("レコード数が不正です (%1)").arg(count));
    for (qint32 i = 0; i < count; ++i) {
        auto record = std::make_unique<TDataRec>();
        try {
            record->ReadData(reader);
        } catch (const UndecodableTextError& e) {
            // The name is read last: the serial and code say which line it is.
            throw UndecodableTextError(
                e, UndecodableTextError::Place::RecordName, i,
                QStringLiteral("連番 %1, コード %2").arg(record->Serial).arg(record->Code));
        }
        // Appended only after a complete read, so a record that fails halfway never joins the
        // list.
        Add(std::move(record));
    }
}

void TDataRecList::SaveToStream(QIODevice& device) const {
    ValueWriter writer(device);
    writer.WriteInteger(Count());
    for (const auto& record : m_items)
        record->WriteData(writer);
}
