// The sanitary and air-conditioning choice lists: the texts are the vocabulary's tables; what the
// data module adds is the state a few lists follow (the building use, another row's choice).
#include "datamodule/SpecLists.h"

#include "datamodule/TDM1.h"
#include "platform/StringGrid.h"
#include "vocabulary/HvacLists.h"
#include "vocabulary/SanitaryLists.h"

namespace {

// The item index chosen in another row; an empty cell reads 0, a row or grid that is not there -1.
int ChosenIndex(const TDM1& dm1, int tag, int row) {
    const StringGrid* grid = dm1.GridByTag(tag);
    return grid ? dm1.GetCellInt(*grid, row, 2) : -1;
}

void KeepFirst(TComboArray& items, int count) {
    if (items.size() > count) items.resize(count);
}

bool BuildMechanicalList(const ChoiceListData& list, TDM1& dm1, TComboArray& items) {
    const ChoiceListKey& key = list.key;
    const bool apartment = dm1.GetYotoKind() == 0;
    // The pump units follow the water-supply method: in series on a booster pump, as parallel
    // systems on pressure pumps, and none on the mains' own pressure.
    if (key == PumpUnitsInSeries) {
        const int method = ChosenIndex(dm1, 345, 1);
        if (method == 1) items = ChoiceItems(list);
        if (method >= 2) items = ChoiceItems(*FindChoiceList(SanitaryChoiceLists(), PumpUnitsInParallel));
        return true;
    }
    const auto is = [&](int tag, int row) { return key == ChoiceListKey{tag, row}; };
    // Central meter reading and the dwellings' own piping exist in an apartment house only.
    if (!apartment && (is(345, 10) || is(345, 11) || is(345, 12))) return false;
    items = ChoiceItems(list);
    if (is(345, 7) && !apartment) {
        KeepFirst(items, 8);
    } else if (is(345, 12)) {
        // Steel and stainless dwelling pipes are run with branches on the floor only.
        if (ChosenIndex(dm1, 345, 11) >= 2) KeepFirst(items, 1);
    } else if (is(346, 6) && apartment) {
        KeepFirst(items, 3); // no pumps on the roof of an apartment house
    } else if (is(346, 10)) {
        // A roof supply pump to the elevated tank goes with a booster pump outside apartment houses.
        if (apartment || ChosenIndex(dm1, 345, 1) != 1) KeepFirst(items, 3);
    }
    return true;
}

} // namespace

void RegisterMechanicalSpecLists(ChoiceListRegistry& registry) {
    for (const std::span<const ChoiceListData> table : {SanitaryChoiceLists(), HvacChoiceLists()})
        for (const ChoiceListData& list : table) {
            // A variant is served by the builder of its row's first list.
            if (list.key.alt != 0) continue;
            registry.Register(list.key, [&list](TDM1& dm1, TComboArray& items) {
                return BuildMechanicalList(list, dm1, items);
            });
        }
}
