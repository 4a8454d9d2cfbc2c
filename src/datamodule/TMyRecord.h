#pragma once

#include <QString>

#include <array>
#include <vector>

// The general record of the main window: a text, ten integers and one floating value. A floor row
// of the floor table is read into one record per column.
struct TMyRecord {
    QString Name;
    int I1 = 0, I2 = 0, I3 = 0, I4 = 0, I5 = 0, I6 = 0, I7 = 0, I8 = 0, I9 = 0, I10 = 0;
    double D = 0;
};
using TMyRecordAry = std::vector<TMyRecord>;
// Count ([0]) and area ([1]) per room type.
using TRoomTotals = std::vector<std::array<int, 2>>;
