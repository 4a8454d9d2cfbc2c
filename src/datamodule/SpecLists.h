#pragma once

class ChoiceListRegistry;

// The choice lists of the specification cells, registered with the data module's registry when it
// is created: the sanitary and air-conditioning lists, the electrical lists and the dwelling device
// lists of the per-dwelling electrical grid.
void RegisterMechanicalSpecLists(ChoiceListRegistry& registry);
void RegisterElectricalSpecLists(ChoiceListRegistry& registry);
void RegisterDeviceSpecLists(ChoiceListRegistry& registry);
