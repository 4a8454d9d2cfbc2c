// The electrical choice lists come with the vocabulary of the electrical page.
#include "datamodule/SpecLists.h"

void RegisterElectricalSpecLists(ChoiceListRegistry&) {}
