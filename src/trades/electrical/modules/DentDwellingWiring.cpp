// The wiring of the dwelling part of 541: the room-length table of a column pair of MOGrid51, the
// home runs of each dwelling, the lighting circuits of the common rooms, and the switch legs and
// outlet circuits that each room's switch and outlet arrangement lays.
//
// Run lengths. Every run from a room's entrance to a device in it is the room's run length times
// 1.65 (the way up, along and down the walls), multiplied by the count per dwelling and the
// dwellings. A room's run length is the long side of the room (its area over the program's aspect
// 0.56, square-rooted) in the type's reference plan scaled to the type's average dwelling area:
// living and dining rooms, alcove, balcony and garden the living room's (limits 0..8 m, i.e. none),
// the main bedroom's limited to 1.5..3 m, further bedrooms, Japanese room and walk-in closet
// 0..7 m (none), the kitchen's 4..7 m, the toilet's 5..7 m and the washroom's 5.5..7 m; entrance
// and corridor take the remainder of the dwelling's area, the corridor being a metre wide. Common
// rooms: the room's average area gives a length of area - 3 m from 10 m² on, its long side below;
// entrance, corridor, toilet and washroom take 1.5 m each (none in machine and storage rooms).
#include "trades/electrical/modules/DentDwelling.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/electrical/modules/DentDwellingTables.h"

#include <algorithm>
#include <cmath>

using namespace dent;

namespace {

constexpr long double kAspect = 0.56L;
constexpr long double kWallFactor = 1.65L;

// Lighting rows of the rooms.
enum RoomRow {
    kLiving = 4,
    kDining = 5,
    kMainBedroom = 6,
    kBedrooms = 7,
    kWalkInCloset = 8,
    kJapanese = 9,
    kKitchen = 10,
    kEntrance = 11,
    kCorridor = 12,
    kToilet = 13,
    kWashroom = 14,
    kAlcove = 15,
    kBalcony = 16,
    kGarden = 17,
};

constexpr int kLastDwellingCol = 12;
constexpr int kMachineRoomCol = 22;
// The fire-alarm choice of the dwelling (tmsC561 row 1).
constexpr int kFireAlarmRow = 1;

long double LongSide(long double area) {
    return area > 0 ? std::sqrt(area / kAspect) : 0;
}

long double Limited(long double length, double lower, double upper) {
    return TDM1::ClampValue(double(length), lower, upper);
}

QString Cell(const DwellingRun& run, int col, int row) {
    return TrimText(run.grid.Cells(col, row));
}

int Count(const DwellingRun& run, int col, int row) {
    return LeadingInt(run.grid.Cells(col + 1, row));
}

bool HasDevice(const DwellingRun& run, int col, int row) {
    return !Cell(run, col, row).isEmpty() && Count(run, col, row) > 0;
}

bool IsCircuitRowOfCommonRoom(int roomRow) {
    return roomRow == kLiving || roomRow == kToilet || roomRow == kWashroom;
}

// The lighting row of the room of a lighting, switch or outlet row; 0 for other rows.
int RoomRowOf(int row) {
    if (row >= kFirstRoomRow + kOutletOffset)
        row -= kOutletOffset;
    else if (row >= kFirstRoomRow + kSwitchOffset)
        row -= kSwitchOffset;
    return row >= kFirstRoomRow && row <= kLastRoomRow ? row : 0;
}

void SetDwellingLengths(DwellingRun& run, int k) {
    TDM1& dm1 = run.dm1;
    const long double A = run.area;
    const int small = k == 2 && CeilAmount(A) < 80 ? 1 : 0;
    double U = 0, mbr = 0, wic = 0, bed = 0, kt = 0, ut = 0, rk = 0;
    dm1.GetJuukoTypeDefaults(k, small, U, mbr, wic, bed, kt, ut, rk);
    int japanese = HasDevice(run, k, kJapanese) ? 1 : 0;
    std::array<int, 5> flags{};
    dm1.GetJuukoTypeRooms(k, small, flags, japanese);
    const long double r = U > 0 ? A / U : 0;
    int further = 0;
    for (int b : flags)
        further += b;
    const long double wc = 1.5L;
    // A one-room dwelling is its own living room: no bedrooms besides it.
    const long double bedrooms = k == kLastDwellingCol ? 0 : mbr * r + bed * r * (further + japanese);
    const long double rooms = bedrooms + wc + kt * r + ut * r;
    long double living = A - rooms - rk * r;
    if (living < 0) living = 7.0L;
    const long double hall = std::max(0.0L, A - rooms - living);
    auto& L = run.lengths;
    L[kLiving] = L[kDining] = L[kAlcove] = L[kBalcony] = L[kGarden] = Limited(LongSide(living), 0, 8);
    L[kMainBedroom] = Limited(LongSide(mbr * r), 1.5, 3);
    L[kBedrooms] = L[kJapanese] = Limited(LongSide(bed * r), 0, 7);
    L[kWalkInCloset] = Limited(LongSide(wic * r), 0, 7);
    L[kKitchen] = Limited(LongSide(kt * r), 4, 7);
    L[kToilet] = Limited(LongSide(wc), 5, 7);
    L[kWashroom] = Limited(LongSide(ut * r), 5.5, 7);
    L[kEntrance] = L[kCorridor] = hall;
}

void SetCommonRoomLengths(DwellingRun& run, int k) {
    const long double a = run.area;
    const long double room = a >= 10 ? a - 3 : LongSide(a);
    const long double allowance = k == kMachineRoomCol ? 0 : 1.5L;
    auto& L = run.lengths;
    for (int r = kFirstRoomRow; r <= kLastRoomRow; ++r)
        L[size_t(r)] = room;
    L[kEntrance] = L[kCorridor] = L[kToilet] = L[kWashroom] = allowance;
}

// The home runs of a dwelling: its branch circuits from the panel, the link to the dwelling's
// fire-alarm equipment and the IH cooker circuit of 8 kVA and more.
void AddHomeRuns(DwellingRun& run, int k) {
    const qint64 N = run.dwellings;
    const long double s = LongSide(run.area) * 0.5L;
    const qint64 R = CeilMetres(s + 1.2L);
    // Branch circuits: 8 in a 5LDK down to 4 in the one-room types, two more when all-electric.
    static constexpr int kCircuits[] = {8, 7, 6, 5, 4, 4};
    const qint64 n = kCircuits[k / 2 - 1] + (run.allElectric > 0 ? 2 : 0);
    int wire = 32105, conduit = 31162, cores = 1;
    qint64 conduitLength = CeilMetres(1.2L + 1.5L);
    if (run.method == 1 || run.method == 2) {
        wire = 32003;
        conduit = run.method == 1 ? 31162 : 31042;
        cores = 3;
        conduitLength = R;
    }
    const int at = run.wiringSerial;
    AddQty(run, wire, CeilMetres((R + 1.0L) * cores * n * N), at);
    AddQty(run, conduit, conduitLength * n * N, at);
    const int fireAlarm = run.dm1.GetCellInt(run.fm1.tmsC561, kFireAlarmRow, 2);
    if (fireAlarm > 0) {
        const int link = fireAlarm == 3 || fireAlarm == 4 ? 32105 : 32553;
        AddQty(run, link, CeilMetres((R + 1.0L) * N), at);
        AddQty(run, conduit, conduitLength * N, at);
    }
    if (run.capacity >= 7) {
        AddQty(run, 35166, N, at);
        AddQty(run, 32106, CeilMetres(R + 1.2L + 1) * N, at);
        AddQty(run, conduit, CeilMetres(conduitLength + 1.2L) * N, at);
    }
}

// The lighting circuit of a common room: one run of the room's length per fixture.
void AddCommonLightingCircuit(DwellingRun& run, int k, int r) {
    const long double runLength = RoomWallDistance(run, r) * kWallFactor;
    const qint64 units = qint64(Count(run, k, r)) * run.dwellings;
    const int at = run.wiringSerial;
    if (run.method == 2)
        AddQty(run, 32003, CeilMetres(runLength * 2 * units), at);
    else
        AddQty(run, 32102, CeilMetres(runLength * units), at);
    AddQty(run, 31162, CeilMetres(runLength * units), at);
}

// Whether the lighting pass of a common room type has already laid the wiring of a switch or
// outlet row.
bool LaidByLightingPass(const DwellingRun& run, int k, int row) {
    const int room = RoomRowOf(row);
    return row != room && IsCircuitRowOfCommonRoom(room) && HasDevice(run, k, room);
}

} // namespace

void SetRoomLengths(DwellingRun& run, int k) {
    run.lengths.fill(0);
    if (k <= kLastDwellingCol)
        SetDwellingLengths(run, k);
    else
        SetCommonRoomLengths(run, k);
}

void CalcRoomWiring(DwellingRun& run, int k, int r, int N, int flag) {
    run.dwellings = N;
    if (flag == 0) {
        run.wiringSerial = run.dwellingSerial;
        CalcRoomCircuitWiring(run, k, r);
        if (k > kLastDwellingCol && LaidByLightingPass(run, k, r)) return;
        CalcDeviceWiring(run, k, r);
        return;
    }
    if (k <= kLastDwellingCol || !IsCircuitRowOfCommonRoom(r)) return;
    run.wiringSerial = run.commonSerial;
    CalcRoomCircuitWiring(run, k, r);
    CalcDeviceWiring(run, k, r);
}

void CalcRoomCircuitWiring(DwellingRun& run, int k, int r) {
    if (k >= 2 && k <= kLastDwellingCol && r == kMainBedroom)
        AddHomeRuns(run, k);
    else if (k > kLastDwellingCol && IsCircuitRowOfCommonRoom(r))
        AddCommonLightingCircuit(run, k, r);
}

int RoomDeviceGeometry(const DwellingRun& run, int row, long double& runLength) {
    const int room = RoomRowOf(row);
    runLength = room > 0 ? RoomWallDistance(run, room) * kWallFactor : 0;
    return room;
}

long double RoomWallDistance(const DwellingRun& run, int roomRow) {
    if (roomRow < kFirstRoomRow || roomRow > kLastRoomRow) return 0;
    return run.lengths[size_t(roomRow)];
}

void CalcDeviceWiring(DwellingRun& run, int k, int r) {
    int rows[2] = {r, 0};
    if (r >= kFirstRoomRow && r <= kLastRoomRow) {
        rows[0] = r + kSwitchOffset;
        rows[1] = r + kOutletOffset;
    }
    for (const int row : rows) {
        if (row == 0 || !HasDevice(run, k, row)) continue;
        long double runLength = 0;
        if (RoomDeviceGeometry(run, row, runLength) == 0) continue;
        const qint64 units = qint64(Count(run, k, row)) * run.dwellings;
        const QString text = Cell(run, k, row);
        if (row < kFirstRoomRow + kOutletOffset) {
            const int i = TFm1::CommaListIndex(text, SwitchArrangementList());
            if (i >= 1) AddSwitchWire(run, i - 1, runLength, units);
        } else {
            const int i = TFm1::CommaListIndex(text, OutletArrangementList());
            if (i >= 1) AddOutletWire(run, i - 1, runLength, units);
        }
    }
}

void AddSwitchWire(DwellingRun& run, int arrangement, long double runLength, qint64 units) {
    const auto all = SwitchArrangements();
    if (arrangement < 0 || arrangement >= int(all.size())) return;
    const SwitchArrangement& a = all[size_t(arrangement)];
    const bool cable = run.method == 0;
    const int at = run.wiringSerial;
    if (cable) {
        AddQty(run, 32101, CeilMetres(runLength * a.twoWire * units), at);
        AddQty(run, 32104, CeilMetres(runLength * a.threeWire * units), at);
    } else {
        AddQty(run, 32002, CeilMetres(runLength * (2 * a.twoWire + 3 * a.threeWire) * units), at);
    }
    const bool large = a.conduit == LegConduit::Large || (a.conduit == LegConduit::SmallForCable && !cable);
    const int conduit = run.method == 2 ? (large ? 31042 : 31041) : (large ? 31162 : 31161);
    AddQty(run, conduit, CeilMetres(runLength * (cable ? a.conduitRuns : a.conduitRunsIv) * units), at);
}

void AddOutletWire(DwellingRun& run, int arrangement, long double runLength, qint64 units) {
    const auto all = OutletArrangements();
    if (arrangement < 0 || arrangement >= int(all.size())) return;
    const OutletArrangement& a = all[size_t(arrangement)];
    AddOutletCircuitWire(run, a.twoWire + a.dedicated2, a.threeWire + a.dedicated3, runLength, units);
    const int conduit = run.method == 0 ? 31162 : 31161;
    AddQty(run, conduit, CeilMetres(runLength * a.conduitRuns * units), run.wiringSerial);
}

void AddOutletCircuitWire(DwellingRun& run, int twoWire, int threeWire, long double runLength, qint64 units) {
    const int at = run.wiringSerial;
    if (run.method == 0) {
        AddQty(run, 32102, CeilMetres(runLength * twoWire * units), at);
        AddQty(run, 32105, CeilMetres(runLength * threeWire * units), at);
    } else {
        AddQty(run, 32003, CeilMetres(runLength * (2 * twoWire + 3 * threeWire) * units), at);
    }
}
