/*
 * Turns a list held as data into its items and finds a list by a linear scan on the whole key,
 * where the first match wins.
 */
#include "vocabulary/ChoiceListData.h"

TComboArray ChoiceItems(const ChoiceListData& list) {
    TComboArray items;
    for (const char* text : list.texts)
        items << QString::fromUtf8(text);
    for (const CountedRun& run : list.runs) {
        const QString prefix = QString::fromUtf8(run.prefix), suffix = QString::fromUtf8(run.suffix);
        // A run from 2 to 2 gives one item.
        for (int n = run.from; n <= run.to; ++n)
            items << prefix + QString::number(n) + suffix;
    }
    return items;
}

const ChoiceListData* FindChoiceList(std::span<const ChoiceListData> table, const ChoiceListKey& key) {
    for (const ChoiceListData& list : table)
        if (list.key == key) return &list;
    return nullptr;
}
