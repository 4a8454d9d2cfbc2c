// Work item 477, the automatic control (自動制御設備工事): the central remote-control wiring, its
// summary texts and the generate routine.
#include "trades/GenerateModule.h"
#include "trades/hvac/HvacModules.h"
#include "trades/hvac/Keiso477.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kModule = 477;
constexpr int kWiringHeading = 10970;
constexpr int kLastGroupHeading = 10973;
// The summary texts fill column 8 up to this many bytes before column 9 starts.
constexpr int kColumnBytes = 57;

// The quantity of an entry of another work item's block; 0 when the block has none (the lookup's
// -1 is no count).
qint64 QtyOf(const TFm1& fm1, int module, int code) {
    return fm1.GetDListIndex(module, code, 0) < 0 ? 0 : fm1.GetDListQty(module, code, 0);
}

bool Quantities477(TFm1& fm1, int yotoKind) {
    return (yotoKind == 1 || yotoKind == 2) && CalcKeisoQty(fm1);
}

bool IsControlCable(int code) {
    return code == 16751 || code == 16754 || code == 16757;
}

QString CutEnd(const QString& text, int bytes) {
    return bytetext::Left(text, bytetext::Length(text) - bytes);
}

} // namespace

bool CalcKeisoQty(TFm1& fm1) {
    const int units = CheckedInt32(std::max<qint64>(0, QtyOf(fm1, 462, 10310)));
    qint64 controllers = 0;
    for (int code : {24211, 24212, 24215})
        controllers += std::max<qint64>(0, QtyOf(fm1, 462, code));
    if (controllers <= 0) return false;
    const qint64 length = std::llabs(QtyOf(fm1, 463, 13441));

    const int s = fm1.GetDListSerial(kModule, kWiringHeading, 0);
    fm1.SetDListQty(kModule, kWiringHeading, 1, 0, 0, QString());
    fm1.AddDListQty(kModule, 16751, CheckedInt32(Ceil(1.1L * length)), s, 0);
    fm1.AddDListQty(kModule, 16702, CheckedInt32(Ceil(length * 1.0L)), s, 0);
    fm1.AddDListQty(kModule, 16722, units, s, 0);
    // The first outlet-box entry of the section, the middle square box.
    fm1.AddDListQty(kModule, 16741, units, s, 0);
    return true;
}

void AddKeisoGroupCount(std::vector<SummaryRecord>& table, int group, int code, int count) {
    if (code < 1 || count < 1 || group < 1 || group >= int(table.size())) return;
    table[group].count = CheckedInt32(qint64(table[group].count) + count);
}

void FlushKeisoSummary(StringGrid& summary, int summaryRow, QString& buffer, const QString& entry) {
    summary.SetCells(8, summaryRow, CutEnd(buffer, 2));
    buffer = entry;
}

void SetUchi477Summary(TFm1& fm1, int summaryRow) {
    std::vector<SummaryRecord> table(5);
    StringGrid& grid = fm1.FrameMu406.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(kModule, false));
    grid.SetFilterActive(true);
    const auto codeOf = [&grid](int row) { return RoundInt(TDM1::TextToValue(grid.Cells(1, row))); };
    for (int i = 1; i <= grid.RowCount() - 1; ++i) {
        const int code = codeOf(i);
        if (code < kWiringHeading || code > kLastGroupHeading) continue;
        // The group's cable, the line right under its heading; a group without cable (no wiring
        // length) has no metres to tell, whatever its conduits and boxes count.
        const bool cable = i + 1 <= grid.RowCount() - 1 && IsControlCable(codeOf(i + 1));
        const int qty = cable ? RoundInt(TDM1::TextToValue(grid.Cells(5, i + 1))) : 0;
        AddKeisoGroupCount(table, code - kWiringHeading + 1, code, qty);
    }
    const char16_t* const labels[] = {u"(集中ﾘﾓｺﾝ)", u"(計装2)", u"(計装3)", u"(計装4)"};
    for (int g = 1; g <= 4; ++g) {
        table[g].text = QString::fromUtf16(labels[g - 1]) + QStringLiteral(":CVV1.25×") +
                        QString::number(table[g].count) + QStringLiteral("m /");
        table[g].length = bytetext::Length(table[g].text);
    }
    // Column 8 takes the groups while they fit; the first that does not starts column 9, and as
    // the count runs on, every group after it is left out.
    int running = 0;
    QString buffer;
    bool overflow = false;
    for (int g = 1; g <= 4; ++g) {
        if (table[g].count < 1) continue;
        running += table[g].length;
        if (running <= kColumnBytes) {
            buffer += table[g].text;
        } else if (!overflow) {
            FlushKeisoSummary(fm1.MOGrid40, summaryRow, buffer, table[g].text);
            overflow = true;
        }
    }
    if (overflow)
        fm1.MOGrid40.SetCells(9, summaryRow, CutEnd(buffer, 1));
    else
        fm1.MOGrid40.SetCells(8, summaryRow, CutEnd(buffer, 2));
}

void MakeUchi477(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 10345;
    item.quantities = Quantities477;
    item.summary = SetUchi477Summary;
    GenerateModule(fm1, BreakdownGrid(fm1, 406), item);
}
