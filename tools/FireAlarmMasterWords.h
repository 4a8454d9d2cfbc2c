#pragma once

#include "ShippedMasters.h"

namespace shippedmasters {

// The words and layout of the fire-alarm records that the fire-alarm summary reads: a receiver's
// specification gives its mounting and then its size at fixed byte positions (addresses in bytes
// 7 .. 12, lines in bytes 7 .. 10), the spot detectors name their kind with "式", and the alarm
// wires and conduits begin their specification with their mark.
void ApplyFireAlarmWords(int code, const QString& catalogueName, Record& r);

} // namespace shippedmasters
