// The dwelling device lists come with the vocabulary of the per-dwelling electrical grid.
#include "datamodule/SpecLists.h"

void RegisterDeviceSpecLists(ChoiceListRegistry&) {}
