#include "building/JuukoDeviceDefaults.h"

void SetApartmentDeviceDefaults(TFm1&) {}

void SetElderlyDeviceDefaults(TFm1&) {}
