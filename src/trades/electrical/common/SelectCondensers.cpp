/*
 * Returns at once and leaves the substation grid as it is.
 */
#include "trades/electrical/common/SelectCondensers.h"

void SelectCondensers(TFm1&) {}
