// The summary texts of the indoor drainage and vent (332): the drainage method with its stacks,
// material, rain-water pipe and insulation; the drain pumps and the seismic devices.
#include "trades/sanitary/Haisui332.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

namespace {

QString Pick(std::initializer_list<const char16_t*> texts, int index) {
    if (index < 0 || index >= int(texts.size())) return QString();
    return QString::fromUtf16(*(texts.begin() + index));
}

// The pieces of the breakdown lines whose name says they are seismic devices.
int SeismicDevices(TFm1& fm1) {
    StringGrid& grid = fm1.FrameMu305.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(332, false));
    grid.SetFilterActive(true);
    int j = 0;
    for (int r = 1; r <= grid.RowCount() - 2; ++r)
        if (grid.Cells(2, r).contains(QStringLiteral("免震装置"))) j += TrimText(grid.Cells(5, r)).toInt();
    return j;
}

} // namespace

void WriteHaisuiSummary(TFm1& fm1, int summaryRow) {
    const TDM1& dm = *fm1.DM1;
    const HaisuiChoices c = ReadHaisuiChoices(fm1);
    QString c8 = c.separate ? QStringLiteral("分流式:汚(%1)､雑(%2) /").arg(c.nS).arg(c.nM)
                            : QStringLiteral("合流式:立管(%1) /").arg(c.nC);
    c8 += Pick({u"管種(DVLP) /", u"管種(FDP) /", u"管種(DNTA) /", u"管種(CIP) /"}, c.material);
    c8 += Pick({u"", u"雨水(DVLP) /", u"雨水(FDP) /", u"雨水(SGP) /"}, dm.GetCellInt(fm1.tmsC352, 8, 2));
    c8 += Pick({u"保温･遮音", u"保温工事", u"遮音ｼｰﾄ巻", u"保温無し"}, c.insulation);

    QString c9;
    if (c.pR > 0) c9 += QStringLiteral("雨水P×%1組 /").arg(c.pR);
    if (c.pM > 0) c9 += QStringLiteral("雑排P×%1組 /").arg(c.pM);
    if (c.pS > 0) c9 += QStringLiteral("汚水P×%1組 /").arg(c.pS);
    if (const int j = SeismicDevices(fm1); j > 0) c9 += QStringLiteral("免震装置×%1 /").arg(j);
    c9.chop(1);
    fm1.MOGrid30.SetCells(8, summaryRow, c8);
    fm1.MOGrid30.SetCells(9, summaryRow, c9);
}
