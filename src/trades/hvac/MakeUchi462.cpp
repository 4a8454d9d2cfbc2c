// Work item 462, the air-conditioning equipment (空調機器設備工事): the entry, which writes the
// apartment house's lines into FrameMu401 and every other use's into FrameMu404 and then
// FrameMu405, and the per-grid writer on the common generate routine.
#include "trades/hvac/HvacModules.h"
#include "trades/hvac/KuchoKiki462.h"

#include "app/TFm1.h"
#include "catalogue/TDataRecList.h"
#include "datamodule/TDM1.h"
#include "platform/Convert.h"
#include "trades/GenerateModule.h"

namespace {

constexpr int kHeadingCode = 10310;
constexpr int kBlankCode = 10989;

// The office's free entries become blank again, so that the quantity routine fills them in order.
void BlankFreeEntries(TFm1& fm1) {
    if (fm1.DM1->GetYotoKind() == 0) return;
    const int s = fm1.GetDListSerial(462, kHeadingCode, 0);
    if (s < 0) return;
    for (int serial = s + 1; serial <= s + kUchi462FreeEntries; ++serial)
        fm1.SetDListRecord(serial, kBlankCode, 0, QString());
}

void ReportOverflow(TFm1& fm1) {
    fm1.ShowMessage(QStringLiteral("申し訳ございません｡\r\n空調機器の明細行が%1行を超えたため､"
                                   "超えた分の機器は計上されていません｡\r\n階数や機器の数をご確認下さい｡")
                        .arg(kUchi462FreeEntries),
                    MsgIcon::Confirmation, {MsgButton::OK});
}

} // namespace

int Uchi462Val(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return LeadingNumber(text.mid(i));
}

void WriteUchi462(TFm1& fm1, StringGrid& grid, Uchi462Run& run) {
    TradeModule item;
    item.module = 462;
    item.titleCode = kHeadingCode;
    item.beforeQuantities = BlankFreeEntries;
    item.quantities = [&run](TFm1& f, int yotoKind) {
        switch (yotoKind) {
        case 0:
            return CalcJuukoAcQty(f);
        case 1:
            return CalcFloorAcQty(f, run);
        case 2:
            return true;
        default:
            return false;
        }
    };
    item.summary = SetUchi462Summary;
    item.writeNonZero = true;
    item.commentTexts = &run.commentTexts;
    GenerateModule(fm1, grid, item);
}

void MakeUchi462(TFm1& fm1) {
    Uchi462Run run;
    run.commentTexts.assign(100, QString());
    if (fm1.DM1->GetYotoKind() == 0) {
        WriteUchi462(fm1, BreakdownGrid(fm1, 401), run);
        return;
    }
    WriteUchi462(fm1, BreakdownGrid(fm1, 404), run);
    WriteUchi462(fm1, BreakdownGrid(fm1, 405), run);
    // Both runs count the same equipment; the user hears of what did not fit once.
    if (run.overflow) ReportOverflow(fm1);
}
