// The sanitary and air-conditioning choice lists come with the vocabulary of those pages.
#include "datamodule/SpecLists.h"

void RegisterMechanicalSpecLists(ChoiceListRegistry&) {}
