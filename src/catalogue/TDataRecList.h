#pragma once

#include "catalogue/TDataRec.h"

#include <QIODevice>

#include <memory>
#include <vector>

// An ordered list that owns its records; the catalogue DList is one.
class TDataRecList {
public:
    int Add(std::unique_ptr<TDataRec> record);
    int Add(const TDataRec& record);
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }
    // The record at the index, still owned by the list; an index outside the list is a RangeError.
    TDataRec& GetItem(int index);
    const TDataRec& GetItem(int index) const;
    int IndexOfSerial(int serial) const;

    // Reads one list stream at the device's position (the list is cleared first and keeps what was
    // read before an error); the device is left on the byte after the block.
    void LoadFromStream(QIODevice& device);
    void SaveToStream(QIODevice& device) const;

private:
    std::vector<std::unique_ptr<TDataRec>> m_items;
};
