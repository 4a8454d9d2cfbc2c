#include "trades/sanitary/ChangeShokaSpec.h"

void ChangeShokaSpec(TFm1&, StringGrid&, int, int) {}
