// The choice lists of the specification cells come with the vocabulary of the trade pages; until
// then the cells keep the plain editor the grid gave them.
#include "vocabulary/SpecEditors.h"

void FillSpecComboEditor(StringGrid&, int, int, TEditorType&) {}

void FillDeviceComboEditor(StringGrid&, int, int, TEditorType&) {}

void SetHikiRowCaptions(StringGrid&) {}
