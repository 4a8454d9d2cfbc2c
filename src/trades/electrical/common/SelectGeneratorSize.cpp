#include "trades/electrical/common/SelectGeneratorSize.h"

void SelectGeneratorSize(TFm1&) {}
