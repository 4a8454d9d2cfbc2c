// The routines the areas commit runs each live in the file of their calculation; this file keeps
// the declarations' home.
#include "trades/electrical/common/ElectricalDefaults.h"
