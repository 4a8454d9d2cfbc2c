#pragma once

#include "vocabulary/ChoiceListData.h"

// The choice lists of the sanitary specification grids (Tags 345 to 372), named by the grid Tag
// and the first row they serve.
std::span<const ChoiceListData> SanitaryChoiceLists();

// The pump units of the water supply come in series on a booster pump and as parallel systems on
// a pressure pump: two variants of the list of (346, 5).
inline constexpr ChoiceListKey PumpUnitsInSeries{346, 5, 0, 0};
inline constexpr ChoiceListKey PumpUnitsInParallel{346, 5, 0, 1};
