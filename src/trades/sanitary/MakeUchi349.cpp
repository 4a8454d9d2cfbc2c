// Work item 349, the extinguishers and mobile powder units (粉末消火設備工事), written into the
// fire-protection frame: the quantities and the summary texts.
#include "trades/GenerateModule.h"
#include "trades/sanitary/Extinguisher349.h"
#include "trades/sanitary/SanitaryModules.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

constexpr int kSteelUnit = 21641, kStainlessUnit = 21642;
constexpr int kFeeOther = 10842, kFeeApartment = 15485;

// The extinguisher and its stand or box for each extinguisher type of tmsC371 row 15.
struct ExtinguisherType {
    int extinguisher;
    int holder;
};
// The position in the list is the type number, so the order must follow the choices of row 15:
// type 5 is extinguisher 21651 with holder 21659. Entry 0 stands for no extinguisher.
constexpr ExtinguisherType kTypes[] = {
    {0, 0},         {21651, 21656}, {21652, 21656}, {21651, 21657}, {21652, 21657},
    {21651, 21659}, {21652, 21659}, {21653, 21658}, {21654, 21658}, {21651, 21660},
};

bool Quantities349(TFm1& fm1, int yotoKind) {
    return yotoKind >= 0 && yotoKind <= 2 && CalcExtinguisherQuantities(fm1);
}

// The name and specification of a summary line, and its quantity.
struct SummaryLine {
    QString text;
    int qty = 0;
};

} // namespace

bool CalcExtinguisherQuantities(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const int type = dm.GetCellInt(fm1.tmsC371, 15, 2);
    // Type 0 (none) and a type outside the list have no extinguisher: counts typed into the floor
    // column then add nothing.
    const ExtinguisherType codes = type >= 1 && type < int(std::size(kTypes)) ? kTypes[type] : kTypes[0];
    const StringGrid& bou = fm1.MOGridBou;
    // A zero extinguisher code ends the loop before its first row. The last row of the grid is
    // left out of the count.
    for (int r = 1; codes.extinguisher && r <= bou.RowCount() - 2; ++r) {
        const int c = dm.GetCellNum(bou, r, 7);
        if (c <= 0) continue;
        fm1.AddDListQty(349, codes.extinguisher, c, 0, 0);
        fm1.AddDListQty(349, codes.holder, c, 0, 0);
    }
    // One number carries both material and count: 1 to 20 are that many steel units, and from 21
    // on the excess over 20 is stainless, so 20 books 20 steel units and 23 books 3 stainless
    // ones.
    const int units = dm.GetCellInt(fm1.tmsC371, 16, 2);
    if (units > 20)
        fm1.AddDListQty(349, kStainlessUnit, units - 20, 0, 0);
    else if (units > 0)
        fm1.AddDListQty(349, kSteelUnit, units, 0, 0);
    if (dm.GetYotoKind() != 0) {
        fm1.AddDListQty(349, kFeeOther, 1, 0, 0);
    } else {
        // The number of dwellings comes from the caption of a label on the form, so that label
        // must be up to date before this runs; a negative number counts as 0.
        const int dwellings = std::max(0, TFm1::NumTextToInt(fm1.Label_ko.Caption()));
        // The fee grows with the square root of the dwellings, rounded up: 49 dwellings book 7, 50
        // book 8, and none book 0.
        fm1.AddDListQty(349, kFeeApartment,
                        CheckedInt32(Ceil(std::sqrt(static_cast<long double>(dwellings)))), 0, 0);
    }
    return true;
}

void WriteExtinguisherSummary(TFm1& fm1, int summaryRow) {
    StringGrid& grid = fm1.FrameMu307.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(349, false));
    // The filter has to be active before RowCount is read, so that only the lines of work item 349
    // are searched.
    grid.SetFilterActive(true);
    SummaryLine extinguisher, holder, unit;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        const QString name = grid.Cells(2, r), spec = grid.Cells(3, r);
        bool ok = false;
        int qty = TrimText(grid.Cells(5, r)).toInt(&ok);
        if (!ok) qty = 0;
        // The chain gives each line to the first test it meets; a holder is known by either of two
        // words, since it may be a stand or a box.
        if (name.contains(QStringLiteral("粉末消火器")))
            extinguisher = {name + spec, qty};
        else if (name.contains(QStringLiteral("ｽﾀﾝ")) || name.contains(QStringLiteral("収納")))
            holder = {name + spec, qty};
        else if (name.contains(QStringLiteral("移動式")))
            unit = {name + spec, qty};
    }
    // One count serves both names, because the holder is booked in the same number as the
    // extinguisher.
    fm1.MOGrid30.SetCells(8, summaryRow,
                          extinguisher.text + QStringLiteral("(") + holder.text + QStringLiteral(")×") +
                              QString::number(extinguisher.qty));
    if (unit.qty > 0)
        fm1.MOGrid30.SetCells(9, summaryRow, unit.text + QStringLiteral("×") + QString::number(unit.qty));
}

void MakeUchi349(TFm1& fm1) {
    TradeModule item;
    // The bookings and the summary filter above repeat this number; a line booked under another
    // one would not be found by the summary.
    item.module = 349;
    item.titleCode = 10180;
    item.quantities = Quantities349;
    item.summary = WriteExtinguisherSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 307), item);
}
