#pragma once

#include "vocabulary/TComboArray.h"

#include <compare>
#include <functional>
#include <map>

class TDM1;

// The name of one choice list: the grid Tag and the first row the list serves; a list chosen by
// column has row 0 and its column. Where one row offers two lists (the dwelling device rows that
// differ for common rooms, or eco-cute and three-phase power), alt tells them apart.
struct ChoiceListKey {
    int tag = 0;
    int row = 0;
    int col = 0;
    int alt = 0;
    friend auto operator<=>(const ChoiceListKey&, const ChoiceListKey&) = default;
};

// Builds the items of one list afresh from the current state of the program (the building use,
// other cells); false when the list does not exist in that state. A builder keeps no state.
using ChoiceListBuilder = std::function<bool(TDM1& dm1, TComboArray& items)>;

// The builders of the choice lists by their names. Lists are never cached: every use builds them
// again, so a list that follows the building use or another cell is always current.
class ChoiceListRegistry {
public:
    // A later builder for the same list replaces the earlier one.
    void Register(const ChoiceListKey& key, ChoiceListBuilder builder);
    bool Has(const ChoiceListKey& key) const;
    // Builds the list into items (emptied first); false when no builder is registered or the list
    // does not exist in the current state.
    bool Build(const ChoiceListKey& key, TDM1& dm1, TComboArray& items) const;

private:
    std::map<ChoiceListKey, ChoiceListBuilder> m_builders;
};
