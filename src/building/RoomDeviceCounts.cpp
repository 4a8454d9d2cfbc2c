/*
 * Works out default capacity and count texts for the device grid from the building variables. The
 * two count functions turn the device column into a room type, average its area per room and
 * divide that by what one device covers; the lumen method takes over for ordinary fixtures. Each
 * function resets the text before its first early return, so no old value survives.
 */
#include "building/RoomDeviceCounts.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/LumenMethod.h"

#include <algorithm>

namespace {

constexpr int kCapacityRow = 1;

// The room count and total room area of the type of a device column; a variable the catalogue
// lacks counts as none.
int RoomCountOf(const TFm1& fm1, int col) {
    // Column 6 is type 3 and reads variable 103, its area variable 303. The count is not clamped,
    // so callers test it before dividing.
    return fm1.GetDListVar(100 + col / 2);
}
int RoomAreaOf(const TFm1& fm1, int col) {
    return std::max(0, fm1.GetDListVar(300 + col / 2));
}

// The design illuminance [lx] of the rooms of a device column.
int DesignLux(int yotoKind, int col) {
    // Kind 2 has its own table and every other kind takes the second: column 20 gives 500 lx here,
    // 100 there.
    if (yotoKind == 2) {
        switch (col) {
        case 14:
            return 300;
        case 16:
        case 18:
        case 20:
            return 500;
        case 22:
        case 24:
            return 400;
        default:
            return 300;
        }
    }
    switch (col) {
    case 14:
        return 300;
    case 16:
        return 500;
    case 18:
        return 650;
    case 20:
        return 100;
    case 22:
        return 200;
    default:
        return 250;
    }
}

// The area one emergency light covers, by the lamp the fixture's specification starts with.
int EmergencyCoverage(int lamp) {
    // For 40 m2 a 9 gives 3 lights, a 30 gives 1 and any other number 2; the fallback also keeps
    // the divisor above zero.
    if (lamp == 9) return 19;
    if (lamp == 30) return 60;
    return 38;
}

} // namespace

void GetDefaultCapacityText(TFm1& fm1, int col, QString& text) {
    text.clear();
    int item = -1;
    switch (col) {
    case 2:
        item = 9;
        break;
    case 4:
        item = 7;
        break;
    case 6:
    case 18:
    case 20:
        item = 5;
        break;
    case 8:
        item = 4;
        break;
    case 10:
    case 12:
        item = 3;
        break;
    case 14:
    case 16:
        item = 2;
        break;
    default:
        return;
    }
    if (fm1.DM1) text = fm1.DM1->SpecIndexToText(fm1.MOGrid51, kCapacityRow, item, 0);
}

void RoomDeviceCountByArea(TFm1& fm1, int col, int divisor, QString& text) {
    text.clear();
    const int rooms = RoomCountOf(fm1, col);
    if (rooms <= 0 || divisor <= 0) return;
    // The cast keeps the fraction for rounding up: 100 m2 in 3 rooms gives 34, and a divisor of 33
    // then 2 devices, where integer division would give 1.
    const qint64 perRoom = Ceil((long double)RoomAreaOf(fm1, col) / rooms);
    text = QString::number(Ceil((long double)perRoom / divisor));
}

void RoomFixtureCountByLux(TFm1& fm1, int col, int code, QString& text, bool emergency) {
    text = QStringLiteral("0");
    const int rooms = RoomCountOf(fm1, col);
    if (rooms <= 0 || !fm1.DM1) return;
    TDM1& dm1 = *fm1.DM1;
    const int perRoom = CeilInt((long double)RoomAreaOf(fm1, col) / rooms);
    // Emergency lights return before the check on LookupZaiBikoNum, so they get a count even where
    // that number is zero.
    if (emergency) {
        QString spec;
        dm1.LookupZaiSiyo(code, true, spec);
        const int coverage = EmergencyCoverage(TDM1::NthNumberInText(spec, 1));
        text = QString::number(Ceil((long double)perRoom / coverage));
        return;
    }
    if (dm1.LookupZaiBikoNum(code, true) <= 0) return;
    text = QString::number(
        LumenFixtureCountByCode(dm1, code, perRoom, DesignLux(dm1.GetYotoKind(), col), false));
}
