// The electrical choice lists registered with the data module: each list is built from its items
// in the vocabulary tables, taking the items whose state holds at the moment of the call.
#include "datamodule/SpecLists.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "vocabulary/ChoiceListDispatch.h"
#include "vocabulary/ElectricalLists.h"
#include "vocabulary/KahoPanelItems.h"

#include <vector>

namespace {

// The office room type of archives and storerooms ("書庫･倉庫").
constexpr int kArchiveRoomType = 12;

bool ArchiveOnFloor(TDM1& dm1) {
    TRoomTotals totals;
    dm1.CollectRoomTypeTotals(totals, dm1.Fm1().gRow);
    return kArchiveRoomType < int(totals.size()) && totals[kArchiveRoomType][1] > 0;
}

bool StateHolds(TDM1& dm1, ListState state) {
    TFm1& fm1 = dm1.Fm1();
    const int kind = dm1.GetYotoKind();
    switch (state) {
    case ListState::Always:
        return true;
    case ListState::Apartment:
        return kind == 0;
    case ListState::OtherUses:
        return kind != 0;
    case ListState::LowVoltageService:
        return kind != 0 && dm1.GetCellInt(fm1.tmsC511, 9, 2) == 0;
    case ListState::HighVoltageService:
        return kind != 0 && dm1.GetCellInt(fm1.tmsC511, 9, 2) != 0;
    case ListState::GeneralGenerator:
        return dm1.GetCellInt(fm1.tmsC521, 2, 2) == 0;
    case ListState::LongRunGenerator:
        return dm1.GetCellInt(fm1.tmsC521, 2, 2) != 0;
    case ListState::StaffCallUses:
        return kind == 2 || kind == 5;
    case ListState::ArchiveOnFloor:
        return ArchiveOnFloor(dm1);
    }
    return false;
}

// The list of the key from the items whose state holds; false when none holds, as for a list that
// does not exist in the current state.
bool BuildFromItems(TDM1& dm1, std::span<const ListItem> table, const ChoiceListKey& key,
                    TComboArray& items) {
    bool exists = false;
    for (const ListItem& item : table) {
        if (item.tag != key.tag || item.row != key.row || item.col != key.col) continue;
        if (!StateHolds(dm1, item.state)) continue;
        items.append(QString::fromUtf16(item.text));
        exists = true;
    }
    return exists;
}

// The service-pole and service-panel rows serve the apartment house only: for any other use every
// build of their lists empties their values and captions.
void ClearServicePoleRows(TDM1& dm1) {
    StringGrid& grid = dm1.Fm1().tmsC511;
    grid.SetCells(1, 7, QString());
    grid.SetCells(1, 8, QString());
    grid.SetCells(0, 7, QString());
    grid.SetCells(0, 8, QString());
}

void RegisterTable(ChoiceListRegistry& registry, std::span<const ListItem> table) {
    std::vector<ChoiceListKey> keys;
    for (const ListItem& item : table) {
        const ChoiceListKey key{item.tag, item.row, item.col};
        if (!keys.empty() && keys.back() == key) continue;
        keys.push_back(key);
    }
    for (const ChoiceListKey& key : keys) {
        const bool servicePole = key.tag == 511 && (key.row == 7 || key.row == 8);
        registry.Register(key, [table, key, servicePole](TDM1& dm1, TComboArray& items) {
            if (servicePole && dm1.GetYotoKind() != 0) ClearServicePoleRows(dm1);
            return BuildFromItems(dm1, table, key, items);
        });
    }
}

} // namespace

void RegisterElectricalSpecLists(ChoiceListRegistry& registry) {
    RegisterTable(registry, PowerListItems());
    RegisterTable(registry, SignalListItems());
    RegisterTable(registry, SafetyListItems());
    // The receivers follow the alarm system of row 1: the R-type system of the other uses asks for
    // the addressable receivers; the apartment house's systems are P type.
    registry.Register({561, 2}, [](TDM1& dm1, TComboArray& items) {
        const int kind = dm1.GetYotoKind();
        BuildKahoPanelItems(items, KahoPanelListMode(dm1.GetCellInt(dm1.Fm1().tmsC561, 1, 2), kind), kind);
        return true;
    });
}
