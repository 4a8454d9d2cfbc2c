// Work item 471, the ventilation equipment (換気機器設備工事): the generate routine, its per-grid
// writer and the quantities of the apartment house and the office.
#include "trades/GenerateModule.h"
#include "trades/hvac/HvacModules.h"
#include "trades/hvac/Kanki471.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

#include <utility>
#include <vector>

namespace {

constexpr int kModule = 471;

// The number a cell's leading digits form after its blanks (0 without any); past the program's
// Integers a range error, never a wrapped count.
int Val(const QString& text) {
    return LeadingNumber(TrimText(text));
}
constexpr int kPrivateHeading = 10926;
constexpr int kCommonHeading = 10927;
constexpr int kBlankLine = 10989;

bool Quantities471(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcJuukoKankiQty(fm1);
    case 1:
        return CalcFloorKankiQty(fm1);
    case 2:
        // The elderly-care home: the fixed lines with the block's quantities at zero.
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

// The fans of the equipment-and-count column pairs of one row of MOGrid41/41b, times the
// dwellings of the column's type (multiplier) where the header row gives them.
void AddDwellingRowFans(TFm1& fm1, const StringGrid& grid, int row, int lastCol, int section,
                        bool perDwelling) {
    for (int c = 2; c <= lastCol; c += 2) {
        const QString text = TrimText(grid.Cells(c, row));
        const int n = Val(grid.Cells(c + 1, row));
        if (n <= 0 || text.isEmpty()) continue;
        AddJuukoKankiQty(fm1, text, n, fm1.GetDListSerial(kModule, section, 0),
                         perDwelling ? Val(grid.Cells(c + 1, 0)) : 1);
        fm1.SetDListQty(kModule, section, 1, 0, 0, QString());
    }
}

// The model-and-count pairs of the office's per-floor grid: every floor row, each pair as
// (model column, count column). The section's heading is switched on at its first fan.
template <typename Pairs>
void AddFloorGridFans(TFm1& fm1, const StringGrid& grid, int section, const Pairs& pairs) {
    const TDM1& dm = *fm1.DM1;
    const int s = fm1.GetDListSerial(kModule, section, 0);
    for (int r = 1; r <= grid.RowCount() - 1; ++r)
        for (const auto& [modelCol, countCol] : pairs) {
            const int n = dm.GetCellNum(grid, r, countCol);
            const QString five = TrimText(grid.Cells(modelCol, r)).left(5);
            if (n <= 0 || RoundInt(TDM1::TextToValue(five)) <= 0) continue;
            fm1.SetDListQty(kModule, section, 1, 0, 0, QString());
            AddFloorKankiQty(fm1, five, n, s, 1);
        }
}

} // namespace

void AddJuukoKankiQty(TFm1& fm1, const QString& modelText, int count, int afterSerial, int multiplier) {
    if (count <= 0) return;
    fm1.AddDListQty(kModule, Val(modelText), CheckedInt32(qint64(count) * multiplier), afterSerial, 0);
}

void AddFloorKankiQty(TFm1& fm1, const QString& codeText, int count, int afterSerial, int multiplier) {
    fm1.AddDListQty(kModule, Val(codeText), CheckedInt32(qint64(count) * multiplier), afterSerial, 0);
}

void AddGomiDeodorizer(TFm1& fm1, int area) {
    // The unit's capacity class against three times the store's area; past the largest class
    // several of the largest units. Added to the first entry of the code, in the common section.
    const qint64 b = 3 * qint64(area);
    if (b < 1) return;
    int code = 24624;
    qint64 units = 1;
    if (b <= 30)
        code = 24621;
    else if (b <= 50)
        code = 24622;
    else if (b <= 80)
        code = 24623;
    else if (b > 160)
        units = Ceil(static_cast<long double>(b) / 160);
    fm1.AddDListQty(kModule, code, CheckedInt32(units), 0, 0);
}

bool CalcJuukoKankiQty(TFm1& fm1) {
    // The common rooms' fans: rows 換気ファン１ and ２ of MOGrid41b, entrance hall to other rooms.
    for (int row : {4, 5})
        AddDwellingRowFans(fm1, fm1.MOGrid41b, row, 12, kCommonHeading, false);
    // The garbage stores of every floor; the deodorisers alone do not show the common heading.
    const StringGrid& floors = fm1.MOGrid1;
    // Without a garbage-store column (a floor table not laid out for the use) there is none.
    for (int r = 1; fm1.ggGom > 0 && r <= floors.RowCount() - 2; ++r) {
        const int a = Val(floors.Cells(fm1.ggGom, r));
        if (a > 1) AddGomiDeodorizer(fm1, a);
    }
    // The dwelling and room types' equipment, rows レンジフード to 給排気ファン of MOGrid41.
    for (int row = 7; row <= 12; ++row)
        AddDwellingRowFans(fm1, fm1.MOGrid41, row, 22, kPrivateHeading, true);
    return true;
}

bool CalcFloorKankiQty(TFm1& fm1) {
    std::vector<std::pair<int, int>> privatePairs;
    for (int k = 0; k <= 5; ++k) {
        privatePairs.emplace_back(7 + 8 * k, 8 + 8 * k);
        privatePairs.emplace_back(9 + 8 * k, 10 + 8 * k);
    }
    AddFloorGridFans(fm1, fm1.MOGrid42, kPrivateHeading, privatePairs);
    // The blank line right before "( 共用部 )" is written, common fans or not.
    const int s = fm1.GetDListSerial(kModule, kCommonHeading, 0);
    if (s > 0) fm1.SetDListQty(kModule, kBlankLine, 1, s - 2, 0, QString());
    std::vector<std::pair<int, int>> commonPairs;
    for (int k = 0; k <= 6; ++k)
        commonPairs.emplace_back(5 + 4 * k, 6 + 4 * k);
    AddFloorGridFans(fm1, fm1.MOGrid43, kCommonHeading, commonPairs);
    return true;
}

void WriteUchi471(TFm1& fm1, StringGrid& grid) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 10330;
    item.quantities = Quantities471;
    item.summary = SetUchi471Summary;
    GenerateModule(fm1, grid, item);
}

void MakeUchi471(TFm1& fm1) {
    if (fm1.DM1->GetYotoKind() == 0) {
        WriteUchi471(fm1, BreakdownGrid(fm1, 401));
        return;
    }
    // The other uses write the same lines into the private and the common ventilation frames.
    WriteUchi471(fm1, BreakdownGrid(fm1, 402));
    WriteUchi471(fm1, BreakdownGrid(fm1, 403));
}
