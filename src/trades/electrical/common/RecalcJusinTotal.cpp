/*
 * Does nothing with the form, so no grid changes.
 */
#include "trades/electrical/common/RecalcJusinTotal.h"

void RecalcJusinTotal(TFm1&) {}
