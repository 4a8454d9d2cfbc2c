#pragma once

#include "vocabulary/ChoiceListData.h"

// The choice lists of the air-conditioning page: the per-dwelling grid (41, row 8), the
// common-area grid (412, row 3), automatic control (461) and snow melting (471), and the five
// column lists of the outdoor-unit grid (44, columns 3 to 7), which its strips share.
std::span<const ChoiceListData> HvacChoiceLists();
