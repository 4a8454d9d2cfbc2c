// A grid loaded from a workbook (.xlsx), as the grid menu loads one: any bytes load into the grid
// or are refused with a message, with the grid kept as it was.
#include "FuzzProgram.h"

#include "WorkbookGridLoad.h"

extern "C" void FuzzTargetSetUp() {
    FuzzProgram::Instance();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadGridWorkbook(QStringLiteral("Grid30_.xlsx"), InputBytes(data, size));
    return 0;
}
