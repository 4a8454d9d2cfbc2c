#include "trades/electrical/common/TrunkLineTables.h"

int GetAllowedVoltageDrop(int length, int kind) {
    if (kind == 21 || kind == 51 || kind == 52) return length >= 0 && length <= 60 ? 200 : 300;
    if (length >= 1 && length <= 60) return 300;
    if (length >= 61 && length <= 120) return 500;
    if (length >= 121 && length <= 200) return 600;
    if (length >= 201 && length <= 9999) return 700;
    return -1;
}
