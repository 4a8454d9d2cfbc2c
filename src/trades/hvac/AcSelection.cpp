// The air-conditioning sizing of the office grids: the load of a room group or common-area block,
// and the indoor units of a series that carry it.
#include "trades/hvac/AcSelection.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/hvac/AcSeriesTables.h"
#include "trades/hvac/VentFans.h"

#include <algorithm>
#include <cmath>

namespace {

// The load of one square metre: the region, the occupancy factor d and the outside air v left
// after heat recovery (η) on the cooling basis; on the heating basis the building depth k and
// whether the floor is the top one.
int AcLoad(TFm1& f, bool topFloor, int rooms, int area, double ceiling, long double rate, long double eta,
           long double density, bool heating) {
    // Rooms and area serve only this check, as the result is per square metre. CalcCommonAcLoad
    // has no check of its own and relies on this one.
    if (rooms < 1 || area < 1 || ceiling < 1.0) return 0;
    const int region = f.gKanrei;
    // This goes negative when little outside air is left, and then lowers the load: a rate of 5
    // with η 0.6 gives -2.
    const long double outsideAir = (1 - eta) * rate - 4;
    if (!heating) {
        const long double factor = region == 0 ? 0.89L : region == 1 ? 1.03L : 1.0L;
        // The inner terms are rounded before the factors apply. With density 0.5, rate 6, η 0 and
        // factor 1.0 this is (140 + 36 + 11) × 1.15 = 215.05, so 215. A density below 0.2 takes
        // watts off.
        return CheckedInt32(
            Round((140 + Round((density - 0.2L) * 120) + Round(outsideAir * 5.5L)) * factor * 1.15L));
    }
    const long double factor = region == 0 ? 1.23L : region == 1 ? 1.14L : 1.0L;
    // A building without a short side counts as one metre deep, which the logarithm can take.
    const qint64 depth = std::max<qint64>(Ceil(f.gEt_TanHen * 0.66L), 1);
    const long double base = topFloor ? 229 : 215;
    // The load falls as the building gets deeper. A short side of 15 gives depth 10; below the top
    // floor, with an outside air term of 1 and factor 1.0, that is (154 + 8) × 1.15 = 186.3, so
    // 186.
    return CheckedInt32(
        Round((Round(-26.4L * std::log(static_cast<long double>(depth)) + base) + Round(outsideAir * 8)) *
              factor * 1.15L));
}

// The routine of a series: a picked model's count, or the automatic choice by the load bands.
void SizeAcSeries(TFm1& f, AcSeriesIndex index, int watts, int& count, const QString& modelText,
                  QString& result) {
    const AcSeries& series = GetAcSeries(index);
    // The basis is read from RBtn_CH here, while the load functions take it as an argument. The
    // watts passed in must have been worked out on the same basis, or they are compared with the
    // wrong capacities.
    const bool heating = f.RBtn_CH.ItemIndex() == 1;
    if (!modelText.trimmed().isEmpty()) {
        result = modelText.left(5);
        const int capacity = AcSeriesCapacity(series, TDM1::GetCodeOfText(modelText.trimmed()), heating);
        // A code the series does not list has capacity 0, so the check also prevents a division by
        // zero. 10000 W on units of 4500 W gives 3.
        count = capacity > 0 && watts > 0 ? CeilInt(static_cast<long double>(watts) / capacity) : 0;
        return;
    }
    // Both outputs are reset before the early return, so a series without bands for this basis
    // reports no model and a count of 0 rather than the caller's old values.
    result.clear();
    count = 0;
    const auto bands = heating ? series.heatBands : series.coolBands;
    if (bands.empty()) return;
    // This code stands unless a band is found below.
    int code = series.aboveCode;
    // The first band that reaches the load wins, so the table must be sorted by rising upToW. The
    // limit is inclusive: with bands up to 3000 and 5000, 3000 W takes the first and 3001 W the
    // second.
    const auto band =
        std::find_if(bands.begin(), bands.end(), [&](const AcBand& b) { return watts <= b.upToW; });
    if (band != bands.end()) {
        code = band->code;
        count = band->count;
    } else {
        count = CeilInt(static_cast<long double>(watts) / (heating ? series.aboveHeatW : series.aboveCoolW));
    }
    // Without a data module the count is still set, but the result text stays empty.
    if (f.DM1) f.DM1->LookupZaiPmei(code, true, result);
}

// The index comes from RoomTypeIndexOf, so a change in that numbering shifts these ranges. Any
// index outside 1 to 11 falls to 0.1.
long double RoomDensity(TFm1& f, const QString& use) {
    const int index = TDM1::RoomTypeIndexOf(f, use);
    if (index >= 1 && index <= 9) return 0.2L;
    if (index == 10 || index == 11) return 0.5L;
    return 0.1L;
}

long double CommonDensity(const QString& block) {
    return block.contains(u'多') ? 0.5L : 0.2L;
}

} // namespace

double GetRoomDensityFactor(TFm1& fm1, const QString& use) {
    return double(RoomDensity(fm1, use));
}

double GetCommonDensityFactor(const QString& block) {
    return double(CommonDensity(block));
}

int CalcRoomAcLoad(TFm1& fm1, const QString& use, bool topFloor, int rooms, int area, int fanCode,
                   int fanCount, double ceiling, double rate, double, bool heating) {
    // AcLoad repeats this check, but it is needed here too, before the division by rooms.
    if (rooms < 1 || area < 1 || ceiling < 1.0) return 0;
    if (use.contains(QStringLiteral("機械"))) return 0;
    const qint64 perRoom = Ceil(static_cast<long double>(area) / rooms);
    // The heat recovery depends on the volume of a single fan, so the room's air is shared among
    // its fans; no fans count as one. An area of 100 in 3 rooms gives 34 each, and at rate 5 with
    // 2 fans 85 per fan.
    const qint64 volume = Round(perRoom * static_cast<long double>(rate) / std::max(fanCount, 1));
    const double eta = GetHeatExchangeEfficiency(fanCode, double(volume), heating);
    return AcLoad(fm1, topFloor, rooms, area, ceiling, rate, eta, RoomDensity(fm1, use), heating);
}

int CalcCommonAcLoad(TFm1& fm1, const QString& block, bool topFloor, int rooms, int area, int, int,
                     double ceiling, double rate, double, bool heating) {
    // An η of 0 leaves the whole rate as outside air; the fan code and count are therefore
    // ignored.
    return AcLoad(fm1, topFloor, rooms, area, ceiling, rate, 0, CommonDensity(block), heating);
}

void SelectFloorAcUnits(TFm1& fm1, const QString& use, int rooms, int area, int load, double side, int& count,
                        QString& model) {
    model.clear();
    count = 0;
    if (rooms < 1 || area < 1 || side < 1.0) return;
    const qint64 perRoom = Ceil(static_cast<long double>(area) / rooms);
    // The load is per square metre, so it is multiplied by the area of one room: 34 m² at 186 W/m²
    // needs 6324 W.
    const int watts = CeilInt(static_cast<long double>(perRoom) * load);
    // The word may stand anywhere in the use text. A short side of exactly 3.2 already counts as
    // wide in the choice below.
    const bool store = use.contains(QStringLiteral("倉庫"));
    // Narrow rooms take two-way cassettes, wider ones four-way; storage takes package units.
    const AcSeriesRoutine routine = side < 3.2 ? (store ? SizeAcSeries24331 : SizeAcSeries22831)
                                               : (store ? SizeAcSeries24371 : SizeAcSeries22781);
    int units = 0;
    // The empty model text asks for the automatic choice, which fills in the model and the units
    // of one room.
    routine(fm1, watts, int(std::min<qint64>(perRoom, 2147483647)), side, units, QString(), model);
    // The units were sized for one room, so 2 units in each of 3 rooms give 6.
    count = CheckedInt32(qint64(units) * rooms);
}

// This routine and those below differ only in the series index. They share the AcSeriesRoutine
// signature so that callers can hold them as pointers; area and side are part of it but do not
// affect the result.
void SizeAcSeries22781(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries22781, watts, count, modelText, result);
}
void SizeAcSeries22831(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries22831, watts, count, modelText, result);
}
void SizeAcSeries22881(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries22881, watts, count, modelText, result);
}
void SizeAcSeries22931(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries22931, watts, count, modelText, result);
}
void SizeAcSeries23301(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries23301, watts, count, modelText, result);
}
void SizeAcSeries23331(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries23331, watts, count, modelText, result);
}
void SizeAcSeries23181(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries23181, watts, count, modelText, result);
}
// SelectFloorAcUnits uses this series for narrow storage rooms and the next one for wide ones.
void SizeAcSeries24331(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries24331, watts, count, modelText, result);
}
void SizeAcSeries24371(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries24371, watts, count, modelText, result);
}
void SizeAcSeries24281(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries24281, watts, count, modelText, result);
}
void SizeAcSeries24461(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries24461, watts, count, modelText, result);
}
// A further series follows the same pattern: an enumerator before kAcSeriesCount, a table that
// GetAcSeries returns for it, and a routine with these parameters.
void SizeAcSeries24481(TFm1& fm1, int watts, int, double, int& count, const QString& modelText,
                       QString& result) {
    SizeAcSeries(fm1, kAcSeries24481, watts, count, modelText, result);
}
