// The wizard's steps, as far as the main window's lifecycle calls them. The step machinery with
// its page commits gives them their effect.
#include "app/TFm1.h"

void TFm1::SetStep(int) {}

void TFm1::GoToStep(int) {}
