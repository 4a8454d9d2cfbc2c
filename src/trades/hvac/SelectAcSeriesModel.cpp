/*
 * Finds the series that a model text belongs to by its leading code and lets that series' routine
 * do the sizing. The total area is first turned into an area and a load per room, which the
 * routine receives together with the count it may change.
 */
#include "trades/hvac/SelectAcSeriesModel.h"

#include "platform/Numbers.h"
#include "trades/hvac/AcSelection.h"

namespace {

// The series routine that counts the models of a code range.
struct SeriesRange {
    int from;
    int to;
    AcSeriesRoutine routine;
};

// Both ends belong to a range and no two ranges overlap, so the order does not matter. Two
// routines serve two ranges each.
constexpr SeriesRange kRanges[] = {
    {22781, 22824, SizeAcSeries22781}, {22831, 22876, SizeAcSeries22831}, {22881, 22898, SizeAcSeries22881},
    {22931, 22972, SizeAcSeries22931}, {23181, 23219, SizeAcSeries23181}, {23301, 23317, SizeAcSeries23301},
    {23331, 23339, SizeAcSeries23331}, {24281, 24308, SizeAcSeries24281}, {24331, 24368, SizeAcSeries24331},
    {24421, 24436, SizeAcSeries24331}, {24371, 24408, SizeAcSeries24371}, {24441, 24456, SizeAcSeries24371},
    {24461, 24474, SizeAcSeries24461}, {24481, 24494, SizeAcSeries24481},
};

} // namespace

void SelectAcSeriesModel(TFm1& fm1, int units, int area, double load, double side, int& count,
                         const QString& modelText, QString& codeText) {
    if (units < 1 || area < 1) return;
    // Set before the range search, so a code outside every range still comes back here.
    codeText = modelText.left(5).trimmed();
    bool ok = false;
    const int code = codeText.toInt(&ok);
    if (!ok) return;
    for (const SeriesRange& r : kRanges) {
        if (code < r.from || code > r.to) continue;
        // Rounded up before the load is applied: 100 m² in 3 rooms give 34 m², at 150 W/m² 5100 W.
        const qint64 perRoom = Ceil(static_cast<long double>(area) / units);
        const int watts = CeilInt(static_cast<long double>(load) * perRoom);
        QString result;
        r.routine(fm1, watts, int(perRoom), side, count, modelText, result);
        codeText = result.trimmed();
        return;
    }
}
