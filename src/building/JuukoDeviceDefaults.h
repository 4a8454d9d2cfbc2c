#pragma once

class TFm1;

// The first devices of the per-dwelling device grid MOGrid51, row by row in the order of the
// electrical defaults: the apartment house by dwelling type, the elderly-care home by room type.
void SetApartmentDeviceDefaults(TFm1& fm1);
void SetElderlyDeviceDefaults(TFm1& fm1);
