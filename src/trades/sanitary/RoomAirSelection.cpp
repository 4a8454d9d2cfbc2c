#include "trades/sanitary/RoomAirSelection.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "datamodule/JuukoTable.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kNoPac = 10989;
constexpr int kNoFan = 10980;

// A band of a selection table: loads or volumes up to `upTo` take `count` of `code`; count 0 means
// one per `perUnit` of the load, rounded.
struct Band {
    int upTo;
    int code;
    int count;
    int perUnit;
};

constexpr Band kWallWarm[] = {{2200, 24281, 1, 0},  {2500, 24282, 1, 0},  {2800, 24283, 1, 0},
                              {3600, 24284, 1, 0},  {4000, 24285, 1, 0},  {5600, 24286, 1, 0},
                              {6300, 24287, 1, 0},  {7100, 24288, 1, 0},  {10650, 24286, 2, 0},
                              {14200, 24288, 2, 0}, {21300, 24288, 3, 0}, {90000, 24288, 0, 7100}};
constexpr Band kWallCold[] = {{2800, 24292, 1, 0},  {4000, 24293, 1, 0},  {5000, 24294, 1, 0},
                              {6700, 24295, 1, 0},  {7100, 24296, 1, 0},  {10650, 24294, 2, 0},
                              {14200, 24296, 2, 0}, {21300, 24296, 3, 0}, {90000, 24296, 0, 7100}};
constexpr Band kCassetteWarm[] = {{4000, 24331, 1, 0},  {4500, 24333, 1, 0},  {5000, 24335, 1, 0},
                                  {5600, 24337, 1, 0},  {6300, 24339, 1, 0},  {8000, 24341, 1, 0},
                                  {11200, 24351, 1, 0}, {14000, 24353, 1, 0}, {16000, 24355, 1, 0},
                                  {22400, 24363, 1, 0}, {28000, 24367, 1, 0}, {42000, 24363, 2, 0},
                                  {56000, 24367, 2, 0}, {84000, 24367, 3, 0}, {900000, 24367, 0, 28000}};
constexpr Band kCassetteCold[] = {{5200, 24331, 1, 0},  {5800, 24333, 1, 0},   {6600, 24335, 1, 0},
                                  {7300, 24337, 1, 0},  {8000, 24339, 1, 0},   {10800, 24341, 1, 0},
                                  {14000, 24351, 1, 0}, {18200, 24353, 1, 0},  {20200, 24355, 1, 0},
                                  {27000, 24363, 1, 0}, {34000, 24367, 1, 0},  {51000, 24363, 2, 0},
                                  {68000, 24367, 2, 0}, {102000, 24367, 3, 0}, {900000, 24367, 0, 34000}};

// Fan series: volumes up to `upTo`; above the last band, Ceil(volume / perUnit) of the last code.
constexpr Band kFan0[] = {{100, 25401, 1, 0}, {150, 25402, 1, 0}, {250, 25403, 1, 0},  {350, 25422, 1, 0},
                          {500, 25423, 1, 0}, {650, 25424, 1, 0}, {1000, 25423, 2, 0}, {1300, 25424, 2, 0}};
constexpr Band kFan1[] = {{50, 25521, 1, 0},   {100, 25522, 1, 0}, {120, 25523, 1, 0}, {280, 25524, 1, 0},
                          {430, 25525, 1, 0},  {550, 25526, 1, 0}, {800, 25534, 1, 0}, {900, 25535, 1, 0},
                          {1600, 25534, 2, 0}, {1800, 25535, 2, 0}};
constexpr Band kFan3[] = {{150, 25551, 1, 0},  {300, 25552, 1, 0},  {400, 25553, 1, 0},  {500, 25554, 1, 0},
                          {650, 25555, 1, 0},  {800, 25556, 1, 0},  {900, 25557, 1, 0},  {1000, 25558, 1, 0},
                          {1200, 25559, 1, 0}, {1500, 25560, 1, 0}, {1800, 25561, 1, 0}, {2100, 25562, 1, 0},
                          {3600, 25561, 2, 0}, {4200, 25562, 2, 0}};
constexpr Band kFan5[] = {{660, 25501, 1, 0},  {1140, 25502, 1, 0}, {1680, 25503, 1, 0}, {3180, 25504, 1, 0},
                          {5560, 25505, 1, 0}, {6360, 25504, 2, 0}, {12720, 25505, 2, 0}};

// Air of the common rooms: room kind, header column of its area, room height [m], air changes.
struct CommonRoomAir {
    int kind, areaCol;
    long double height;
    int changes;
};
constexpr CommonRoomAir kCommonRooms[] = {
    {2, 3, 2.5L, 3}, {4, 5, 2.5L, 3}, {6, 7, 2.3L, 2}, {8, 9, 2.5L, 8}, {10, 11, 2.5L, 5}};

// The air-conditioner band of a load; code 0 above the last band.
Band PacBand(std::span<const Band> bands, qint64 load) {
    for (const Band& b : bands)
        if (load <= b.upTo) return b;
    return {0, 0, 0, 0};
}

// A building variable of the catalogue; 0 where the catalogue has none.
int Var(const TFm1& f, int code) {
    return std::max(0, f.GetDListVar(code));
}

// The living-dining area of one dwelling of dwelling type t (0 5LDK .. 5 1K･1R) in the dwelling
// table; 0 where the type has no dwellings.
long double LivingDiningArea(const TFm1& f, int t) {
    if (t < 0 || t >= int(f.JuA.size())) return 0;
    const TJuukoRec& rec = f.JuA[size_t(t)];
    return rec.SUU >= 1 ? rec.LD.area : 0;
}

// Sum of a floor-table column over floor rows first..last; 0 for a column the layout lacks.
long double FloorColumnSum(const TFm1& f, int col, int first, int last) {
    if (col <= 0) return 0;
    long double sum = 0;
    for (int r = std::max(1, first); r <= std::min(last, f.gEt_kaiSo); ++r)
        sum += TDM1::TextToValue(f.MOGrid1.Cells(col, r));
    return sum;
}

} // namespace

int SelectRoomPacModel(TFm1& fm1, int kind, int& count, int mode) {
    count = 0;
    // The living-dining areas of the dwelling types follow the floor table as it stands now.
    if (fm1.DM1) fm1.DM1->BuildJuukoTable(0, 0);
    const TFm1& f = fm1;
    long double area = 0, divisor = 0, factor = 0;
    int floors = 1;
    if (mode <= 4) {
        if (kind < 2 || kind > 22 || kind % 2 != 0) return kNoPac;
        if (kind <= 12) {
            area = LivingDiningArea(f, kind / 2 - 1);
            divisor = 1;
            factor = 0.85L;
        } else {
            area = Var(f, 300 + kind / 2);
            divisor = Var(f, 100 + kind / 2);
            factor = 0.7L;
        }
    } else {
        factor = 0.7L;
        const int ground = f.gEt_Gkai + 1;
        if (kind == 2) {
            area = FloorColumnSum(f, f.ggEnt, ground, ground);
            divisor = 1;
        } else if (kind == 4) {
            area = FloorColumnSum(f, f.ggEnt, ground + 1, f.gEt_kaiSo);
            divisor = floors = f.gEt_Ukai - 1;
        } else if (kind == 6) {
            area = FloorColumnSum(f, f.ggRok, 1, f.gEt_kaiSo);
            divisor = floors = f.gEt_Ukai;
        } else {
            return kNoPac;
        }
    }
    // Areas are decimal figures: their binary form must not lift an exact product to the next m2.
    const qint64 a = divisor >= 1 ? CeilAmount(area / divisor * factor) : 0;
    const int perM2 = f.gKanrei == 0 ? 300 : f.gKanrei == 1 ? 270 : 220;
    // In 64 bits: a room too large for any band comes out as "no unit", never as a wrapped load.
    const qint64 load = a * perM2;
    if (load < 500) return kNoPac;
    const bool warm = f.gKanrei == 2;
    const std::span<const Band> bands = mode == 0
                                            ? (warm ? std::span<const Band>(kWallWarm) : kWallCold)
                                            : (warm ? std::span<const Band>(kCassetteWarm) : kCassetteCold);
    const Band band = PacBand(bands, load);
    if (band.code == 0) return kNoPac;
    count = band.count > 0 ? band.count : RoundInt(static_cast<long double>(load) / band.perUnit);
    if (floors > 1) count *= floors;
    return band.code;
}

int SelectRoomVentFan(TFm1& fm1, int kind, int& count, int series) {
    count = 0;
    const TFm1& f = fm1;
    long double volume = 0;
    for (const CommonRoomAir& room : kCommonRooms) {
        // The common rooms' areas stand in the header row of the common-room grid.
        if (room.kind == kind)
            volume = TDM1::TextToValue(f.MOGrid41b.Cells(room.areaCol, 0)) * room.height * room.changes;
    }
    if (kind >= 16 && kind <= 22 && kind % 2 == 0) {
        const int type = kind / 2; // room types 8..11: meeting rooms, offices, shops, machine rooms
        const int rooms = Var(f, 100 + type);
        const int changes = kind == 16 || kind == 20 ? 5 : 3;
        if (rooms > 0) volume = static_cast<long double>(Var(f, 300 + type)) / rooms * 2.5L * changes;
    }
    const qint64 v = CeilAmount(volume);
    if (v <= 10) return kNoFan;

    std::span<const Band> bands;
    int multiple = 1, lastCode = 0, perUnit = 0;
    switch (series) {
    case 0:
        bands = kFan0, lastCode = 25424, perUnit = 650;
        break;
    case 1:
        bands = kFan1, lastCode = 25535, perUnit = 900;
        break;
    case 3:
        bands = kFan3, lastCode = 25562, perUnit = 2100;
        break;
    case 5:
    case 6:
        bands = kFan5, lastCode = 25505, perUnit = 5560, multiple = series == 6 ? 2 : 1;
        break;
    case 99:
        count = CeilInt(static_cast<long double>(v) / 300);
        return 25461;
    default:
        return kNoFan;
    }
    for (const Band& b : bands) {
        if (v <= b.upTo) {
            count = b.count * multiple;
            return b.code;
        }
    }
    count = CeilInt(static_cast<long double>(v) / perUnit) * multiple;
    return lastCode;
}
