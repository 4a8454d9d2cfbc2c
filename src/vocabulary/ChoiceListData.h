#pragma once

#include "vocabulary/ChoiceListRegistry.h"
#include "vocabulary/TComboArray.h"

#include <span>

// A run of counted items: prefix, the decimal number, suffix, for every number from..to in order
// ("1 [系統]", "鋼板製 3 [基]").
struct CountedRun {
    const char* prefix;
    int from;
    int to;
    const char* suffix;
};

// The items of one choice list as data: its fixed texts (UTF-8, exact, blanks included) first,
// then its counted runs. Where one row offers different lists by the state of the project, the
// variants share the key and differ in alt.
struct ChoiceListData {
    ChoiceListKey key;
    std::span<const char* const> texts;
    std::span<const CountedRun> runs = {};
};

// The items of the list in order, built afresh.
TComboArray ChoiceItems(const ChoiceListData& list);
// The list of the key in the table; nullptr when the table has none.
const ChoiceListData* FindChoiceList(std::span<const ChoiceListData> table, const ChoiceListKey& key);
