// The air conditioners that no catalogue block lists: the building-multi outdoor units that the
// outdoor-unit bands choose, the branch selectors of heat-recovery systems, and the indoor units of
// the multi series (with their outside-air units) that the pickers offer and the sizing counts.
// Every unit's name carries its rating as "cooling kw/heating kw" within the first 24 bytes, so
// that the name cell of a grid (code, blank, name; 30 bytes) still holds both figures where the
// page and the work items read them. The even code after an indoor unit, and the two codes after
// an outdoor unit, are the accessory entries that the equipment work item writes beside the unit.
#include "MasterOnlyRecords.h"

#include <QString>

#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace shippedmasters {
namespace {

struct Unit {
    int code;
    int coolW;
    int heatW;
};

struct Series {
    const char16_t* kind; // at most 10 bytes, so that a rating of 13 bytes fits the grid cell
    std::vector<Unit> units;
};

// The indoor-unit series of the multi systems, by their first code.
const Series kIndoor[] = {
    {u"ﾏﾙﾁ天ｶｾ4方",
     {{22781, 2800, 3200},
      {22783, 3600, 4000},
      {22785, 4500, 5000},
      {22787, 5600, 6300},
      {22789, 7100, 8000},
      {22791, 8000, 9000},
      {22793, 9000, 10000},
      {22795, 11200, 12500},
      {22797, 14000, 16000},
      {22799, 16000, 18000}}},
    {u"ﾏﾙﾁｶｾ加湿",
     {{22805, 2800, 3200},
      {22807, 3600, 4000},
      {22809, 4500, 5000},
      {22811, 5600, 6300},
      {22813, 7100, 8000},
      {22815, 8000, 9000},
      {22817, 9000, 10000},
      {22819, 11200, 12500},
      {22821, 14000, 16000},
      {22823, 16000, 18000}}},
    {u"ﾏﾙﾁ天ｶｾ2方",
     {{22831, 2200, 2500},
      {22833, 2800, 3200},
      {22835, 3600, 4000},
      {22837, 4500, 5000},
      {22839, 5600, 6300},
      {22841, 7100, 8000},
      {22843, 8000, 9000},
      {22845, 9000, 10000},
      {22847, 11200, 12500},
      {22849, 16000, 16000},
      {22851, 18000, 18000}}},
    {u"ﾏﾙﾁ2方加湿",
     {{22855, 2200, 2500},
      {22857, 2800, 3200},
      {22859, 3600, 4000},
      {22861, 4500, 5000},
      {22863, 5600, 6300},
      {22865, 7100, 8000},
      {22867, 8000, 9000},
      {22869, 9000, 10000},
      {22871, 11200, 12500},
      {22873, 16000, 16000},
      {22875, 18000, 18000}}},
    {u"ﾏﾙﾁ天ｶｾ1方",
     {{22881, 2200, 2500},
      {22883, 2800, 3200},
      {22885, 3600, 4000},
      {22887, 4500, 5000},
      {22889, 5600, 6300},
      {22891, 7100, 8000},
      {22893, 9000, 10000},
      {22895, 11200, 12500},
      {22897, 16000, 16000}}},
    {u"ﾏﾙﾁ天埋",
     {{22931, 4500, 5000},
      {22933, 5600, 6300},
      {22935, 7100, 8000},
      {22937, 9000, 10000},
      {22939, 11200, 12500},
      {22941, 14000, 16000},
      {22943, 16000, 18000},
      {22945, 22400, 25000},
      {22947, 28000, 31500}}},
    {u"ﾏﾙﾁ埋加湿",
     {{22955, 4500, 5000},
      {22957, 5600, 6300},
      {22959, 7100, 8000},
      {22961, 9000, 10000},
      {22963, 11200, 12500},
      {22965, 14000, 16000},
      {22967, 16000, 18000},
      {22969, 22400, 25000},
      {22971, 28000, 31500}}},
    // Outside-air units: the small ones humidify, as do 23215-23219.
    {u"外調機加湿", {{23181, 4830, 5760}, {23183, 7530, 8870}, {23185, 9290, 11030}}},
    {u"外調機", {{23201, 14000, 16000}, {23203, 22400, 25000}, {23205, 28000, 31500}}},
    {u"外調機加湿", {{23215, 14000, 16000}, {23217, 22400, 25000}, {23219, 28000, 31500}}},
    {u"ﾏﾙﾁ天吊",
     {{23301, 3600, 4000},
      {23303, 4500, 5000},
      {23305, 5600, 6300},
      {23307, 7100, 8000},
      {23309, 8000, 9000},
      {23311, 9000, 10000},
      {23313, 11200, 12500},
      {23315, 14000, 16000},
      {23317, 16000, 18000}}},
    {u"ﾏﾙﾁ床置",
     {{23331, 14000, 16000},
      {23333, 22400, 25000},
      {23335, 28000, 31500},
      {23337, 45000, 50000},
      {23339, 56000, 63000}}},
};

// The outdoor units of the bands, eleven sizes three codes apart: standard, cold-region, and
// heat-recovery ("冷暖ﾌﾘｰ") systems.
const Unit kOutdoorSizes[] = {{0, 22400, 25000}, {0, 28000, 31500}, {0, 33500, 37500}, {0, 40000, 45000},
                              {0, 45000, 50000}, {0, 50000, 56000}, {0, 56000, 63000}, {0, 67000, 77500},
                              {0, 77500, 90000}, {0, 85000, 95000}, {0, 95000, 106000}};
const struct {
    int first;
    const char16_t* kind;
} kOutdoor[] = {{22401, u"室外機"}, {22471, u"室外機寒冷"}, {22541, u"室外機ﾌﾘｰ"}};

// A rating in kW with one decimal; 100 kW and above as a whole number.
QString Kw(int watts) {
    return watts >= 100000 ? QString::number(watts / 1000) : QString::number(watts / 1000.0, 'f', 1);
}

QString Rating(const Unit& u) {
    return Kw(u.coolW) + QStringLiteral("kw/") + Kw(u.heatW) + QStringLiteral("kw");
}

std::vector<MasterOnly> Build() {
    // The names live as long as the generator: the records point at them.
    static std::deque<std::u16string> names;
    std::vector<MasterOnly> records;
    const auto add = [&](int code, const QString& name) {
        names.push_back(name.toStdU16String());
        records.push_back({code, names.back().c_str()});
    };
    for (const Series& s : kIndoor)
        for (const Unit& u : s.units) {
            add(u.code, QString::fromUtf16(s.kind) + u' ' + Rating(u));
            add(u.code + 1, QStringLiteral("付属品等 室内機用"));
        }
    for (const auto& o : kOutdoor)
        for (int i = 0; i < int(std::size(kOutdoorSizes)); ++i) {
            const int code = o.first + 3 * i;
            add(code, QString::fromUtf16(o.kind) + u' ' + Rating(kOutdoorSizes[i]));
            add(code + 1, QStringLiteral("付属品等 室外側"));
            add(code + 2, QStringLiteral("防雪ﾌｰﾄﾞ他 寒冷地用"));
        }
    add(22601, QStringLiteral("BSﾕﾆｯﾄ 小形"));
    add(22602, QStringLiteral("BSﾕﾆｯﾄ 中形"));
    add(22603, QStringLiteral("BSﾕﾆｯﾄ 大形"));
    return records;
}

} // namespace

std::vector<MasterOnly> MasterOnlyAirConditioners() {
    static const std::vector<MasterOnly> records = Build();
    return records;
}

} // namespace shippedmasters
