#pragma once

#include "datamodule/PumpTables.h"

// The pump tables shipped in data/Vam_Data, read once as the program reads them at start.
const PumpModelTables& ShippedPumpTables();
