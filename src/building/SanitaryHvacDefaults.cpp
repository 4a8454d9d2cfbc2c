#include "building/SanitaryHvacDefaults.h"

void SetJuukoKiguDefaults(TFm1&) {}

void SetKyusuiHaisuiDefaults(TFm1&) {}

void SetHaisuiPumpDefaults(TFm1&) {}

void SetHeaterPlaceDefaults(TFm1&) {}

void SetJuukoKuchoDefaults(TFm1&) {}
