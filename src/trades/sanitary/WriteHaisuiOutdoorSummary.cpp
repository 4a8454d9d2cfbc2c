// The summary texts of the outdoor drainage (331): the metres of soil, waste and rain pipe, and the
// pits, read back from the work item's own lines.
#include "trades/sanitary/Haisui331.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

namespace {

enum { SoilPipe, RainPipe, DrainPit, RainPit, PublicPit };

const char16_t* const kTexts[] = {u"雑汚水管:VP×", u"雨水管:VP×", u"汚水桝×", u"雨水桝×", u"公設桝×"};

bool Has(const QString& name, const char16_t* word) {
    return name.contains(QString::fromUtf16(word));
}

// The entries from..to that have a count, each as text, count, unit and " /", without the last
// separator.
QString Joined(const OutdoorDrainTally& tally, int from, int to, const QString& unit) {
    QString text;
    for (int e = from; e <= to; ++e)
        if (tally.counts[e] > 0)
            text += QString::fromUtf16(kTexts[e]) + QString::number(tally.counts[e]) + unit +
                    QStringLiteral(" /");
    text.chop(2);
    return text;
}

} // namespace

void TallyOutdoorDrainLine(OutdoorDrainTally& tally, int code, int qty, const QString& name,
                           bool afterRainHeading) {
    qint64* c = tally.counts;
    if (code >= 12315 && code <= 12344)
        c[afterRainHeading ? RainPipe : SoilPipe] += qty;
    else if (Has(name, u"ﾄ桝") || Has(name, u"ﾌﾟ桝") || Has(name, u"排水桝"))
        c[DrainPit] += qty;
    else if (Has(name, u"雨水桝") || Has(name, u"ため桝"))
        c[RainPit] += qty;
    else if (Has(name, u"公設桝"))
        c[PublicPit] += qty;
}

void WriteHaisuiOutdoorSummary(TFm1& fm1, int summaryRow) {
    StringGrid& grid = fm1.FrameMu305.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(331, false));
    grid.SetFilterActive(true);
    OutdoorDrainTally tally;
    bool rain = false;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        const QString name = grid.Cells(2, r);
        rain = rain || Has(name, u"雨水管");
        if (!Has(name, u"塩ﾋﾞ") && !Has(name, u"桝")) continue;
        bool ok = false;
        const int qty = TrimText(grid.Cells(5, r)).toInt(&ok);
        TallyOutdoorDrainLine(tally, grid.Cells(1, r).trimmed().toInt(), ok ? qty : 0, name, rain);
    }
    fm1.MOGrid30.SetCells(8, summaryRow, Joined(tally, SoilPipe, RainPipe, QStringLiteral("m")));
    fm1.MOGrid30.SetCells(9, summaryRow, Joined(tally, DrainPit, PublicPit, QString()));
}
