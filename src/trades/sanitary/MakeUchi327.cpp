// Work item 327, the sanitary fixtures (衛生器具設備工事), written into the dwelling-fixture frame of an
// apartment house or the common-fixture frame of the other building uses.
#include "trades/GenerateModule.h"
#include "trades/sanitary/EiseiKigu327.h"
#include "trades/sanitary/SanitaryModules.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"

namespace {

constexpr int kDwellingPart = 10928, kCommonPart = 10927, kBlankLine = 10989;
constexpr int kStopValve = 20200, kCleaningSink = 20101, kSoundMasking = 20358;

// Fixtures supplied under the building works: their stop valves still belong to this work.
bool IsBuildingWorkFixture(int code) {
    return code == 20130 || code == 20150 || code == 20180;
}

bool Quantities327(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcEiseiKiguJuukoQtys(fm1);
    case 1:
        return CalcEiseiKiguOfficeQtys(fm1);
    case 2:
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

} // namespace

bool CalcEiseiKiguJuukoQtys(TFm1& fm1) {
    const StringGrid& g = fm1.MOGrid31;
    fm1.SetDListQty(327, kDwellingPart, 1, 0, 0, QString());
    const int s1 = fm1.GetDListSerial(327, kDwellingPart, 0);
    // Fixture rows 1..15 over the pairs of the eleven dwelling types: model, count per dwelling, and
    // the type's dwellings in the header of the count column.
    for (int i = 1; i <= 15; ++i) {
        for (int m = 2; m <= 22; m += 2) {
            const int n = LeadingNumber(g.Cells(m + 1, 0));
            const int k = LeadingNumber(g.Cells(m + 1, i));
            if (k <= 0 || TrimText(g.Cells(m, i)).isEmpty()) continue;
            const int code = LeadingNumber(QStringLiteral("0") + bytetext::Left(g.Cells(m, i), 6));
            fm1.AddDListQty(327, code, CheckedInt32(qint64(k) * n), s1, 0);
            if (IsBuildingWorkFixture(code))
                fm1.AddDListQty(327, kStopValve, CheckedInt32(2 * qint64(n)), s1, 0);
        }
    }
    fm1.SetDListQty(327, kCommonPart, 1, 0, 0, QString());
    const int s2 = fm1.GetDListSerial(327, kCommonPart, 0);
    // A blank line before the common-part heading.
    if (s2 > 0) fm1.SetDListQty(327, kBlankLine, 1, s2 - 2, 0, QString());
    for (int row = 1; row <= g.RowCount() - 1; ++row) {
        const int count = LeadingNumber(g.Cells(25, row));
        if (count > 0 && !TrimText(g.Cells(24, row)).isEmpty())
            fm1.AddDListQty(327, TDM1::GetCodeOfText(g.Cells(24, row)), count, s2, 0);
    }
    return true;
}

bool CalcEiseiKiguOfficeQtys(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    // (model column, count column, fixed code): WCs women and men, where the women's WCs also count
    // the sound-masking units, urinals, basins women and men, hand dryers, wheelchair WCs and the
    // two further fixtures.
    struct Pair {
        int codeCol, qtyCol, fixedCode;
    };
    constexpr Pair kPairs[] = {
        {1, 2, 0},  {1, 2, kSoundMasking}, {1, 3, 0},   {4, 5, 0},  {6, 7, 0}, {6, 8, 0},
        {9, 10, 0}, {11, 12, 0},           {13, 14, 0}, {15, 16, 0}};
    for (const Pair& p : kPairs)
        dm.AddGridQtysToDList(33, 327, p.codeCol, p.qtyCol, p.fixedCode);
    // One cleaning sink per 2.5 toilet groups of a floor, up.
    const StringGrid& floors = fm1.MOGrid1;
    for (int row = 1; fm1.ggWCn > 0 && row <= floors.RowCount() - 2; ++row) {
        const long double c = TDM1::TextToValue(floors.Cells(fm1.ggWCn, row));
        if (c > 0) fm1.AddDListQty(327, kCleaningSink, CeilInt(c / 2.5L), 0, 0);
    }
    return true;
}

void MakeUchi327(TFm1& fm1) {
    TradeModule item;
    item.module = 327;
    item.titleCode = 10120;
    item.quantities = Quantities327;
    item.summary = WriteEiseiKiguSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, fm1.DM1->GetYotoKind() == 0 ? 301 : 303), item);
}
