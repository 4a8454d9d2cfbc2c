// Work item 483, the snow melting, written into the snow-melting frame: the quantities and the
// summary texts.
#include "trades/GenerateModule.h"
#include "trades/hvac/HvacModules.h"
#include "trades/hvac/SnowMelt483.h"
#include "trades/hvac/SummaryPacking.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kModule = 483;

// Adds one or two entries after the same serial. A code of 0 leaves its entry out, which is how
// the second pair stays optional; note that its quantity comes before its code.
void AddSnowMeltQty(TFm1& fm1, int code, int quantity, int afterSerial, int quantity2 = 0, int code2 = 0) {
    if (code > 0) fm1.AddDListQty(kModule, code, quantity, afterSerial, 0);
    if (code2 > 0) fm1.AddDListQty(kModule, code2, quantity2, afterSerial, 0);
}

// Switches a section's sub-heading on and gives the serial its lines are added after.
int OpenSection(TFm1& fm1, int subHeading) {
    // The callers open a section after testing that its input is above 0, so the sub-heading of an
    // empty section is not switched on.
    const int s = fm1.GetDListSerial(kModule, subHeading, 0);
    fm1.SetDListQty(kModule, subHeading, 1, 0, 0, QString());
    return s;
}

// The gas heater units for a load of watts W: units of 42.5 kW, single, double or triple.
void AddGasHeaters(TFm1& fm1, qint64 watts, int s) {
    // The limits are multiples of 36550 W, one for each single unit in the combination. 700 m² at
    // 250 W are 175000 W, within five units, and give one triple and one double. Beyond six units
    // there are only triples: 250000 / 109500 = 2.28 gives 3.
    if (watts <= 36550)
        AddSnowMeltQty(fm1, 25221, 1, s);
    else if (watts <= 73100)
        AddSnowMeltQty(fm1, 25222, 1, s);
    else if (watts <= 109650)
        AddSnowMeltQty(fm1, 25223, 1, s);
    else if (watts <= 146200)
        AddSnowMeltQty(fm1, 25222, 2, s);
    else if (watts <= 182750)
        AddSnowMeltQty(fm1, 25223, 1, s, 1, 25222);
    else if (watts <= 219300)
        AddSnowMeltQty(fm1, 25223, 2, s);
    else
        AddSnowMeltQty(fm1, 25223, CeilInt(watts / 109500.0L), s);
}

bool Quantities483(TFm1& fm1, int yotoKind) {
    // For another use the calculation is not reached and the result is false.
    return yotoKind >= 0 && yotoKind <= 2 && CalcSnowMeltQty(fm1);
}

// The record is the slot in the summary's array and so sets the order of the texts. The slots may
// have gaps, as an unfilled one keeps a count of 0 and is skipped.
struct SnowMeltLabel {
    int record;
    int code;
    const char16_t* label;
    const char16_t* unit;
    const char16_t* end;
};

const SnowMeltLabel kLabels[] = {
    {0, 25221, u"ﾋｰﾀ(GAS)42kw-1連", u"台", u"/"}, {1, 25222, u"ﾋｰﾀ(GAS)42kw-2連", u"台", u"/"},
    {2, 25223, u"ﾋｰﾀ(GAS)42kw-3連", u"台", u"/"}, {3, 25225, u"融雪管16A", u"m", u" /"},
    {4, 25226, u"融雪管13A", u"m", u" /"},        {6, 25260, u"電気ﾋｰﾀ(250w/m2)", u"m", u"/"},
    {7, 25261, u"ﾘｰﾄﾞ線(5.5sq)", u"m", u"/"},     {8, 25264, u"盤", u"面", u" /"},
    {11, 25241, u"ﾄﾞﾚﾝﾋｰﾀ", u"m", u"/"},          {12, 25242, u"電源盤", u"", u" /"},
    {13, 25251, u"笠木ﾋｰﾀ300w", u"m", u"/"},      {14, 25254, u"制御盤", u"", u" /"},
};

bool IsHeaterKind(int code) {
    // Matches the gas units 25221 to 25223 and the electric heater 25260, whose text may carry the
    // heated area.
    const int m = code % 100;
    return (m >= 21 && m <= 23) || m == 60;
}

} // namespace

// The heated area, the downspouts and the parapet are three independent sections, each added when
// its own input is above 0. The result is true even when none of them is.
bool CalcSnowMeltQty(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& spec = fm1.tmsC471;
    const int eaves = fm1.gEt_Noki;
    const int heat = dm.GetCellInt(spec, 4, 2);
    const int area = dm.GetCellNum(spec, 3, 1);
    // The load is 250 W per m², and the kW are rounded up: 130 m² give 32500 W and so 33.
    const qint64 watts = 250LL * area;
    const int kw = CeilInt(watts / 1000.0L);
    if (area > 0) {
        const int s = OpenSection(fm1, 10969);
        // A value of 1 or more selects the electric heater with its lead wire and panels; anything
        // lower selects the gas units with their pipes.
        if (heat >= 1) {
            AddSnowMeltQty(fm1, 25260, area, s);
            AddSnowMeltQty(fm1, 25261, CeilInt(4.0L * area), s);
            AddSnowMeltQty(fm1, 25264, kw, s);
        } else {
            AddGasHeaters(fm1, watts, s);
            AddSnowMeltQty(fm1, 25225, CeilInt(6.0L * area), s);
            AddSnowMeltQty(fm1, 25228, CeilInt(1.2L * area), s);
            AddSnowMeltQty(fm1, 25235, CeilInt(2.0L * area), s);
            AddSnowMeltQty(fm1, 25230, 1, s);
        }
        // The snowfall and ground sensors (and the gas controller) per 220 m², at least one each.
        const int u = std::max(RoundInt(area / 220.0L), 1);
        AddSnowMeltQty(fm1, 25231, u, s, u, 25232);
        if (heat < 1) AddSnowMeltQty(fm1, 25233, u, s);
    }
    const int downspouts = dm.GetCellNum(spec, 1, 1);
    if (downspouts > 0) {
        const int s = OpenSection(fm1, 10967);
        // The heater runs the eaves height once per downspout: 6 downspouts at 9 make 54, and
        // 54×30/1000 = 1.62 gives 2 of 25242.
        const int length = CheckedInt32(qint64(downspouts) * eaves);
        AddSnowMeltQty(fm1, 25241, length, s);
        AddSnowMeltQty(fm1, 25242, CeilInt(length * 30 * 0.001L), s);
    }
    const int parapet = dm.GetCellNum(spec, 2, 1);
    if (parapet > 0) {
        const int s = OpenSection(fm1, 10968);
        AddSnowMeltQty(fm1, 25251, parapet, s);
        AddSnowMeltQty(fm1, 25253, CeilInt(parapet * 0.3L / 30), s);
        // The inner quotient is rounded up before it is multiplied by half of gEt_ChoHen. A
        // parapet of 130 gives 39/10 and so 4, which with gEt_ChoHen 20 makes 40; the line above
        // gives 39/30 and so 2.
        AddSnowMeltQty(fm1, 25252, CeilInt(fm1.gEt_ChoHen * 0.5L * Ceil(parapet * 0.3L / 10)), s);
        AddSnowMeltQty(fm1, 25254, CeilInt(parapet * 75 * 0.001L), s);
    }
    return true;
}

void SetUchi483Summary(TFm1& fm1, int summaryRow) {
    std::array<SummaryRecord, 91> recs{};
    static const QStringList kWords = {QStringLiteral("融雪"), QStringLiteral("ﾄﾞﾚﾝ"), QStringLiteral("ﾊﾟﾗ"),
                                       QStringLiteral("ユニ"), QStringLiteral("ﾘｰﾄﾞ"), QStringLiteral("ｾﾝｻ"),
                                       QStringLiteral("盤")};
    for (const ShownLine& line : ReadShownLines(BreakdownGrid(fm1, 407), kModule)) {
        const QString& name = line.name;
        if (std::none_of(kWords.begin(), kWords.end(), [&](const QString& w) { return name.contains(w); }))
            continue;
        const int code = line.code;
        const int qty = line.quantity;
        if (code < 1 || qty < 1) continue;
        for (const SnowMeltLabel& l : kLabels)
            if (l.code == code) recs[l.record] = {QString::fromUtf16(l.label), qty, 0};
    }
    // The area is put before the first heater text alone, in table order. With both a double and a
    // triple gas unit present, the double one carries it.
    bool areaShown = false;
    // The area comes from the input grid, not from a shown line, so it is the figure the
    // quantities were calculated from.
    const int area = fm1.DM1->GetCellNum(fm1.tmsC471, 3, 1);
    for (const SnowMeltLabel& l : kLabels) {
        SummaryRecord& rec = recs[l.record];
        if (rec.count < 1) continue;
        QString text = rec.text;
        if (IsHeaterKind(l.code) && !areaShown) {
            text = QStringLiteral("(外構:%1m2)").arg(area) + text;
            areaShown = true;
        }
        rec.text = text + QStringLiteral("×") + QString::number(rec.count) + QString::fromUtf16(l.unit) +
                   QString::fromUtf16(l.end);
        rec.length = bytetext::Length(rec.text);
    }
    PackSummaryTexts(fm1.MOGrid40, summaryRow, {recs.begin(), recs.end()}, 58, {1, 2, 2});
}

void MakeUchi483(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 10360;
    item.quantities = Quantities483;
    item.summary = SetUchi483Summary;
    // Frame 407 must be the one SetUchi483Summary reads.
    GenerateModule(fm1, BreakdownGrid(fm1, 407), item);
}
