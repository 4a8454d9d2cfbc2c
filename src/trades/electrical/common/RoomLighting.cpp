/*
 * Turns a name and an area value into a fixture code and an illuminance. GetRoomLux asks the data
 * module for the room's type, sets the lux by that type and gets the code from GetRoomFixtureCode.
 * A name without a usable type goes to GetSpaceLux, which searches it for known words.
 */
#include "trades/electrical/common/RoomLighting.h"

#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

int GetRoomFixtureCode(int typeIndex, int areaValue) {
    const bool large = areaValue > 9;
    switch (typeIndex) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
        return large ? 36603 : 36601;
    case 5:
    case 6:
    case 7:
    case 10:
        return large ? 36602 : 36601;
    case 9:
        return 36612;
    case 11:
        return large ? 36612 : 36601;
    case 12:
        return large ? 36602 : 36611;
    case 13:
        return large ? 36622 : 36621;
    // GetRoomLux reaches this case only with type 99, as 1 to 13 have their own.
    default:
        return large ? 36642 : 36641;
    }
}

int GetSpaceLux(const QString& spaceName, int areaValue, int& lux) {
    lux = 0;
    const QString name = TrimText(spaceName);
    if (name.isEmpty()) return 0;
    // The first word found decides: a toilet group's name that also names outdoor lights is a group.
    static const struct {
        const char16_t* word;
        int lux, small, large;
    } kSpaces[] = {
        {u"風除", 200, 36641, 36642}, {u"駐車", 150, 36621, 36622}, {u"ENT", 300, 36643, 36610},
        {u"廊下", 300, 36642, 36610}, {u"その", 300, 36642, 36610}, {u"群", 200, 36642, 36642},
        {u"外灯", 100, 36664, 36665}, {u"庭園", 100, 36671, 36672}, {u"壁灯", 100, 36681, 36682},
    };
    // Table order decides, not the word's place in the name. A 廊下 with area 12 gives 300 lx and
    // code 36610.
    for (const auto& s : kSpaces) {
        if (!name.contains(QString::fromUtf16(s.word))) continue;
        lux = s.lux;
        return areaValue > 9 ? s.large : s.small;
    }
    return 0;
}

bool GetRoomLux(TDM1& dm1, const QString& roomName, int areaValue, int& code, int& lux) {
    code = 0;
    lux = 0;
    const QString name = TrimText(roomName);
    if (name.isEmpty()) return false;
    const int type = dm1.GetRoomTypeIndex(name);
    // The result is false here even when a space was recognised, so a caller tells a match by
    // code, not by the return value.
    if ((type < 1 || type > 13) && type != 99) {
        code = GetSpaceLux(name, areaValue, lux);
        return false;
    }
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
        lux = 800;
        break;
    case 5:
        lux = 480;
        break;
    case 6:
    case 7:
        lux = 550;
        break;
    case 8:
    case 10:
        lux = 700;
        break;
    case 9:
        lux = 400;
        break;
    case 11:
        lux = 600;
        break;
    default:
        lux = 280;
        break; // 12, 13 and the toilet groups
    }
    code = GetRoomFixtureCode(type, areaValue);
    return type <= 4;
}
