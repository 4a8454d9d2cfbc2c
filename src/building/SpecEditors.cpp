// The choice lists of the specification cells come with the vocabulary of the trade pages; until
// then the cells keep the plain editor the grid gave them.
#include "building/SpecEditors.h"

void FillSpecComboEditor(TFm1&, StringGrid&, int, int, TEditorType&) {}

void FillDeviceComboEditor(TFm1&, StringGrid&, int, int, TEditorType&) {}
