#include "app/HvacModelColumns.h"

#include "trades/hvac/HvacEquipGrids.h"

QList<int> HvacModelColumns(int tag) {
    QList<int> cols;
    if (tag == 41 || tag == 412) {
        // The dwelling types' (the common rooms') pairs: the model, then its count.
        for (int c = 2; c <= (tag == 41 ? 22 : 12); c += 2)
            cols << c;
    } else if (tag >= 42 && tag <= 45) {
        for (int c = 0; c < 64; ++c)
            if (IsFloorModelColumn(tag, c)) cols << c;
    }
    return cols;
}
