#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

class TFm1;
class TDM1;
class StringGrid;

// The dwelling part of the lighting and outlet wiring (541) of an apartment house: per used column
// pair of the device grid MOGrid51 (a dwelling type or a common room type) the panels, boxes,
// switches, outlets, ceiling hook outlets and the wires and conduits of the lighting and outlet
// circuits, all multiplied by the number of dwellings (or rooms) of the type.
namespace dent {

inline constexpr int kModule = 541;
// The sub-headings after which the additions go: panels, dwelling wiring, common-room wiring.
inline constexpr int kPanelHeading = 30923;
inline constexpr int kDwellingHeading = 30924;
inline constexpr int kCommonHeading = 30926;
inline constexpr int kBlank = 30989;
// The first and last lighting row of the fourteen rooms; their switch rows follow 14 rows later,
// their outlet rows 28 rows later.
inline constexpr int kFirstRoomRow = 4;
inline constexpr int kLastRoomRow = 17;
inline constexpr int kSwitchOffset = 14;
inline constexpr int kOutletOffset = 28;

// One run of the dwelling part: the serials of the sub-headings, and the column pair being worked
// on with its values and its room-length table.
struct DwellingRun {
    TFm1& fm1;
    TDM1& dm1;
    StringGrid& grid;
    int panelSerial = 0;
    int dwellingSerial = 0;
    int commonSerial = 0;
    // The column pair: device column k, dwellings N, wiring method (row 2: 0 cable in wall
    // conduit, 1 PF conduit, 2 steel conduit), capacity and all-electric indexes (rows 1 and 3).
    int col = 0;
    int dwellings = 0;
    int method = 0;
    int capacity = 0;
    int allElectric = 0;
    // The type's average area of one dwelling or room [m²].
    long double area = 0;
    // The serial after which the wiring of the row being worked on is booked.
    int wiringSerial = 0;
    // The run length [m] of the room of each lighting row (index 4 .. 17).
    std::array<long double, kLastRoomRow + 1> lengths{};
};

// A numeric cell of the device grid: the integer its leading digits form, 0 without any.
int LeadingInt(const QString& text);
// Adds a quantity to a code of the section after a serial; nothing for a quantity of 0 or less.
void AddQty(DwellingRun& run, int code, qint64 qty, int afterSerial);
// Metres of a run, rounded up for the book.
qint64 CeilMetres(long double metres);

} // namespace dent

bool CalcDentDwelling(TFm1& fm1);
// One room (lighting row) of a dwelling type.
void AddDwellingDevice(dent::DwellingRun& run, int col, int row, int dwellings);
// One switch or outlet row of a common room type, and the material of its choice.
void CalcDwellingSwitchRow(dent::DwellingRun& run, int col, int row, int dwellings);
void CalcDwellingOutletRow(dent::DwellingRun& run, int col, int row, int dwellings);
void AddDwellingDeviceCode(dent::DwellingRun& run, int row, int count, int dwellings);
// The boxes of a device by its class code 9ABCD (A one-gang .. D four-gang), per dwelling.
void AddSwitchBoxes(dent::DwellingRun& run, int classCode, int dwellings, bool flush);

// The wiring of one row (flag 1: the lighting pass of a common room type).
void CalcRoomWiring(dent::DwellingRun& run, int col, int row, int dwellings, int flag);
// The room-length table of a column pair.
void SetRoomLengths(dent::DwellingRun& run, int col);
// The home runs of a dwelling (main-bedroom row) or the lighting circuit of a common room.
void CalcRoomCircuitWiring(dent::DwellingRun& run, int col, int row);
// The room of a row (its lighting row) and the length of one run to a device in it [m].
int RoomDeviceGeometry(const dent::DwellingRun& run, int row, long double& runLength);
// The distance along the walls from the room's entrance to its devices [m].
long double RoomWallDistance(const dent::DwellingRun& run, int roomRow);
// The switch legs and outlet circuits of a row (a lighting row: its switch and outlet rows).
void CalcDeviceWiring(dent::DwellingRun& run, int col, int row);
void AddSwitchWire(dent::DwellingRun& run, int arrangement, long double runLength, qint64 units);
void AddOutletWire(dent::DwellingRun& run, int arrangement, long double runLength, qint64 units);
void AddOutletCircuitWire(dent::DwellingRun& run, int twoWire, int threeWire, long double runLength,
                          qint64 units);
