#pragma once

#include "datamodule/TDataWriteRec.h"

class StringGrid;
class TFm1;
class TDM1;

// A work item's section of the catalogue written into its breakdown grid as its trade module
// writes it: the grid filtered to the work item, then the heading (catalogue entry title), the
// second line and every entry that makes a line, up to the section's end. The run's record comes
// back (its Total is the work item's amount).
TDataWriteRec WriteSectionLines(TFm1& fm1, TDM1& dm1, StringGrid& grid, int module, int title);
