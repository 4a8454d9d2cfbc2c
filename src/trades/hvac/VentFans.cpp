// The ventilation of the office's per-floor grids: the rate of a room group or common-area block,
// the pressure losses of a fan's duct run and the automatic choice of a fan for a room kind.
#include "trades/hvac/VentFans.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// Air per person of the HVAC page [m³/h per person] times a factor, as the grids show a rate.
QString PerPersonRate(TFm1& fm1, long double factor) {
    return FormatText(QStringLiteral("%2.1f"), {fm1.SpinEdit_Fu.Value() * factor});
}

// k air changes an hour of a room of area a under a ceiling h, as a rate per m²: Ceil(Ceil(a·h)·k / a).
QString AirChangeRate(long double area, long double ceiling, int changes) {
    const qint64 a = Ceil(area);
    const qint64 volume = Ceil(a * ceiling);
    return FormatFloat(QStringLiteral("#0.0"), Ceil(static_cast<long double>(volume) * changes / a));
}

// The duct run of a fan: two thirds of the building's short side, rounded up.
long double DuctRun(const TFm1& fm1) {
    return static_cast<long double>(Ceil(fm1.gEt_TanHen * 0.67L));
}

// A room kind's class for the fan choice: the office room-type index, overruled by the keywords of
// the common-area blocks (21 parking .. 27 hot-water rooms).
int FanClass(TFm1& fm1, const QString& kind) {
    static const struct {
        const char16_t* word;
        int cls;
    } kKeywords[] = {{u"駐車", 21}, {u"ENT", 22},  {u"廊下", 23}, {u"ｺｰﾅｰ", 24},
                     {u"ｲﾚ群", 25}, {u"ﾄｲﾚ[", 26}, {u"給湯", 27}};
    const int index = TDM1::RoomTypeIndexOf(fm1, kind);
    for (const auto& k : kKeywords)
        if (kind.contains(QString::fromUtf16(k.word))) return k.cls;
    return index;
}

// Beyond any fan of the chains even when split 51 ways: the choice can only end empty.
constexpr long double kNoFanVolume = 1.0e9L;

} // namespace

QString CalcKankiRate(TFm1& fm1, const QString& use, int rooms, int area, double ceiling) {
    if (rooms < 1 || area < 1 || ceiling < 0.1) return {};
    switch (TDM1::RoomTypeIndexOf(fm1, use)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        return PerPersonRate(fm1, 0.2L);
    case 10:
    case 11:
        return PerPersonRate(fm1, 0.5L);
    case 12:
    case 13:
        return AirChangeRate(static_cast<long double>(area) / rooms, ceiling, 1);
    default:
        return {};
    }
}

QString CalcCommonKankiVolume(TFm1& fm1, const QString& kind, int count, int area, double ceiling) {
    if (count < 1 || area < 1 || ceiling < 0.1) return {};
    if (kind.contains(QStringLiteral("ｲﾚ群"))) {
        // The people a floor's toilets serve, from the floor area. The fitted curve falls below
        // zero on floors under about 150 m², where it means nobody rather than a negative air volume.
        const qint64 people =
            std::max<qint64>(0, Round(20.117L * std::log(static_cast<long double>(area)) - 100.94L));
        const qint64 perGroup = Ceil(static_cast<long double>(people) / count);
        return QString::number(Round(perGroup * 2.5L * 5));
    }
    if (kind.contains(QStringLiteral("ﾄｲﾚ["))) return QString::number(Round(5 * 2.5L * 5));
    if (kind.contains(QStringLiteral("給湯"))) return QString::number(Round(15 * 2.5L * 5));
    if (kind.contains(QStringLiteral("駐車")))
        return AirChangeRate(static_cast<long double>(area) / count, ceiling, 5);
    if (kind.contains(QStringLiteral("ENT")) || kind.contains(QStringLiteral("廊下")) ||
        kind.contains(QStringLiteral("ｺｰﾅｰ")))
        return PerPersonRate(fm1, 0.2L);
    return {};
}

std::array<int, 5> CalcDuctPressureLosses(double volume, double run) {
    static constexpr struct {
        long double d, extra;
    } kClasses[] = {{0.10L, 12}, {0.15L, 18}, {0.20L, 32}, {0.25L, 46}, {0.30L, 54}};
    std::array<int, 5> losses{};
    for (int i = 0; i < 5; ++i) {
        const long double d = kClasses[i].d;
        const long double v = volume / (d * d) * 0.00111L / 3.14159L;
        const long double p = v * v * ((run + kClasses[i].extra) * 0.01L / d * 1.2L);
        // A volume far beyond any fan gives a loss past the Integer range: every curve is spent
        // there already, so the largest Integer stands for it.
        if (!(p < std::numeric_limits<int>::max()))
            losses[i] = p < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        else if (p <= std::numeric_limits<int>::min())
            losses[i] = std::numeric_limits<int>::min();
        else
            losses[i] = RoundInt(p);
    }
    return losses;
}

void SelectCommonVentFan(TFm1& fm1, const QString& kind, int count, double areaOrGuard, double ceiling,
                         double rate, double baseRate, int& units, int depth, QString& model) {
    model.clear();
    units = 0;
    if (count < 1 || areaOrGuard < 1 || ceiling < 0.1) return;
    const int cls = FanClass(fm1, kind);
    const bool perPlace = cls >= 25 && cls <= 27;
    const long double need =
        perPlace ? static_cast<long double>(rate)
                 : static_cast<long double>(Ceil(static_cast<long double>(areaOrGuard) / count)) * rate;
    if (!(need < kNoFanVolume)) return;
    // Any fan carries a volume of nothing or less: the smallest of the chain, as for -1.
    const qint64 volume = Ceil(std::max(need, -1.0L));
    const std::array<int, 5> losses = CalcDuctPressureLosses(double(volume), double(DuctRun(fm1)));

    // The first model of the chain that carries the volume; 0 when none does.
    const auto firstFit = [&](std::initializer_list<int> chain) {
        for (int code : chain)
            if (volume < GetFanMaxVolume(code, losses)) return code;
        return 0;
    };
    const auto split = [&] {
        SelectCommonVentFan(fm1, kind, count, areaOrGuard, ceiling, baseRate / (depth + 1), baseRate, units,
                            depth + 1, model);
    };
    // No model fits only when the volume reaches the last one's capacity. A volume equal to it is
    // split as a larger one is, so that it gets fans rather than none.
    const int maxDepth = 50;
    int code = 0;
    switch (cls) {
    case 5:
    case 6:
    case 7:
    case 25:
    case 26:
    case 27:
        code = firstFit({25531, 25532, 25533, 25534, 25535});
        break;
    case 10:
        code = firstFit({25421, 25422, 25423, 25424, 25434, 25435, 25436});
        break;
    case 11:
    case 12:
    case 13:
    case 21:
        code = firstFit({25551, 25552, 25553, 25554, 25555, 25556, 25557, 25558, 25559, 25560, 25561, 25562});
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
    case 22:
    case 23:
    case 24:
        // Up to five of the small units before one of the large ones.
        code = firstFit({25411, 25412, 25413, 25414});
        if (code == 0 && depth <= 4) return split();
        if (code == 0) code = firstFit({25434, 25435, 25436});
        break;
    default:
        return;
    }
    if (code == 0) {
        if (depth <= maxDepth) split();
        return;
    }
    if (fm1.DM1) fm1.DM1->LookupZaiPmei(code, true, model);
    // The cell must still name the code where the master lacks the record.
    if (model.isEmpty()) model = QString::number(code);
    units = cls == 13 || cls == 21 ? 2 * depth : depth;
}
