// Work item 585, remote reading of the water meters (水道ﾘﾓｰﾄ検針設備工事): a signal cable from the
// meter-reading panel to every dwelling, up every stack of dwellings of the floor table.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/MeterReading585.h"

namespace {

constexpr int kModule = 585;

void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

} // namespace

QString MeterReadingCaption(int index) {
    return index == 1 ? QStringLiteral("水道用リモート検針用配線設備") : QString();
}

bool CalcMeterReadingQuantities(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    if (dm.GetCellInt(fm1.tmsC552, 14, 2) < 1) return false;
    const StringGrid& g = fm1.MOGrid1;
    const int floors = g.RowCount() - 2;
    // Every dwelling column is scanned to the end: a run of empty columns does not hide the
    // stacks to its right.
    qint64 cable = 0;
    int stacks = 0;
    for (int c = fm1.ggNo1; c < g.ColCount(); ++c) {
        long double height = 0, toDwellings = 0, storeys = 0;
        int dwellings = 0;
        for (int h = 1; h <= floors; ++h) {
            const long double storey = TDM1::TextToValue(g.Cells(fm1.ggKai, h));
            height += storey;
            if (g.Cells(c, h).trimmed().isEmpty()) continue;
            toDwellings += height;
            storeys += storey;
            ++dwellings;
        }
        if (dwellings > 0) {
            Add(fm1, 31751, dwellings);
            Add(fm1, 31941, dwellings);
            Add(fm1, 34803, Ceil(1.05L * storeys));
            Add(fm1, 34821, 1);
            ++stacks;
        }
        cable += Ceil(toDwellings);
    }
    // One cable from the ground floor up to every dwelling, and the trunk cable to the stacks.
    Add(fm1, 34292, cable);
    const qint64 inside = Ceil(0.65L * (fm1.gEt_ChoHen + fm1.gEt_TanHen));
    Add(fm1, 33833, Ceil(1.6L * inside + 10 * stacks));
    return true;
}

void WriteMeterReadingSummary(TFm1& fm1, int row) {
    qint64 metres = 0;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu510.tmsCGridMu))
        if (line.name.contains(QStringLiteral("ﾌﾞﾙ")) && line.unit == QStringLiteral("ｍ"))
            metres += line.qty;
    const QString caption = MeterReadingCaption(fm1.DM1->GetCellInt(fm1.tmsC552, 14, 2));
    fm1.MOGrid50.SetCells(8, row, caption + QStringLiteral(" /ｹｰﾌﾞﾙ類:") + QString::number(metres) + u'm');
}

void MakeUchi585(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30340;
    item.quantities = [](TFm1& f, int yotoKind) { return yotoKind == 0 && CalcMeterReadingQuantities(f); };
    item.summary = WriteMeterReadingSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 510), item);
}
