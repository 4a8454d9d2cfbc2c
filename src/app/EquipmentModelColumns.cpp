#include "app/EquipmentModelColumns.h"

#include "trades/hvac/HvacEquipGrids.h"

namespace {

// Every step-th column from first to last.
QList<int> Every(int first, int last, int step) {
    QList<int> cols;
    for (int c = first; c <= last; c += step)
        cols << c;
    return cols;
}

} // namespace

QList<int> EquipmentModelColumns(int tag, int yotoKind) {
    const bool apartment = yotoKind == 0, office = yotoKind == 1, care = yotoKind == 2;
    switch (tag) {
    case 31:
        // The dwelling types' and common rooms' pairs (the model, then its count), then the
        // common fixtures' model column.
        return apartment ? Every(2, 22, 2) << 24 : QList<int>();
    case 33:
        // The fixture of each group of the floor's toilets; the elderly-care home's nine pairs.
        if (office) return {1, 4, 6, 9, 11, 13, 15};
        return care ? Every(1, 17, 2) : QList<int>();
    case 36:
        return {2}; // the water heater
    case 41:
    case 412:
        // The dwelling types' (the common rooms') pairs: the model, then its count.
        return Every(2, tag == 41 ? 22 : 12, 2);
    case 42:
    case 43:
    case 44:
    case 45: {
        QList<int> cols;
        for (int c = 0; c < 64; ++c)
            if (IsFloorModelColumn(tag, c)) cols << c;
        return cols;
    }
    case 51:
        // The devices of the dwelling types' and common rooms' pairs.
        return apartment || care ? Every(2, 22, 2) : QList<int>();
    case 52: {
        // The first and second fixtures of the six room slots of an office floor.
        QList<int> cols;
        for (int k = 0; office && k < 6; ++k)
            cols << 7 + 9 * k << 9 + 9 * k;
        return cols;
    }
    case 53:
        // An office: the fixture of each common area, the guide and emergency lights and the
        // outdoor lights; the other uses: the fixture of each area's pair.
        if (office) return Every(2, 17, 3) << 19 << 21 << 23 << 25 << 27 << 29;
        return apartment || care ? Every(1, 17, 2) : QList<int>();
    default:
        return {};
    }
}
