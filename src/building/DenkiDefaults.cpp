#include "building/DenkiDefaults.h"

void SetDenkiDefaults(TFm1&) {}
