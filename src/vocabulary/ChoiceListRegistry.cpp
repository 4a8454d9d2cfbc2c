/*
 * Keeps one builder per key in an ordered map and runs it on each Build, leaving items empty on
 * failure.
 */
#include "vocabulary/ChoiceListRegistry.h"

void ChoiceListRegistry::Register(const ChoiceListKey& key, ChoiceListBuilder builder) {
    m_builders[key] = std::move(builder);
}

bool ChoiceListRegistry::Has(const ChoiceListKey& key) const {
    return m_builders.count(key) > 0;
}

bool ChoiceListRegistry::Build(const ChoiceListKey& key, TDM1& dm1, TComboArray& items) const {
    items.clear();
    const auto it = m_builders.find(key);
    // Calling an empty std::function would throw.
    if (it == m_builders.end() || !it->second) return false;
    if (it->second(dm1, items)) return true;
    // Drops items added before the builder failed.
    items.clear();
    return false;
}
