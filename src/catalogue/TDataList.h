#pragma once

#include "platform/Variant.h"

#include <QIODevice>
#include <QString>

#include <vector>

// One named item of a project or page data file.
struct TDataItem {
    QString Name;
    Variant Value;
    int Int1 = 0;
    int Int2 = 0;
    int Int3 = 0;
};

// The list of named items that project files and page data files are made of. Items are copied
// in and out; callers never hold references into the list.
class TDataList {
public:
    int Add(const TDataItem& item);
    // Copies the item at the index out; an index outside the list is a RangeError.
    void GetItem(int index, TDataItem& item) const;
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }
    // The first item at or after start whose name equals name exactly; a start beyond the list
    // searches from 0; -1 when none (the search does not wrap to the items before start).
    int IndexOfName(const QString& name, int start = 0) const;

    void LoadFromStream(QIODevice& device);
    void SaveToStream(QIODevice& device) const;

private:
    std::vector<TDataItem> m_items;
};
