// Work item 581, lightning protection (雷保護設備工事): air terminals with their support masts, the
// ridge conductor, the down conductor and the earthing, from the specification grid tmsC565.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Lightning581.h"

namespace {

constexpr int kModule = 581;
constexpr int kBlank = 30989;

// The rows of tmsC565.
struct LightningInputs {
    // Below 1 the whole item books nothing; 1 and 2 have captions, and only 2 books the ridge
    // conductor.
    int kind = 0;
    int groupA = 0;
    int mastA = 0;
    int groupB = 0;
    int mastB = 0;
    int ridge = 0;
    int down = 0;
    int earthing = 0;
};

// Column 2 holds the choice indexes and column 1 the entered amounts. The braces fill the struct
// by position, so the order of the reads must match the order of its fields.
LightningInputs ReadLightningInputs(TFm1& fm1) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC565;
    return {dm.GetCellInt(g, 1, 2), dm.GetCellNum(g, 2, 1), dm.GetCellInt(g, 3, 2), dm.GetCellNum(g, 5, 1),
            dm.GetCellInt(g, 6, 2), dm.GetCellNum(g, 8, 1), dm.GetCellNum(g, 9, 1), dm.GetCellNum(g, 10, 1)};
}

// Zero and negative amounts book no line, so callers can pass an empty entry straight through.
void Add(TFm1& fm1, int code, qint64 qty) {
    if (qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// A group of air terminals: a mast with its own terminal (index 8) books no separate one.
void AddAirTerminals(TFm1& fm1, int count, int mast) {
    if (count > 0 && mast != 8) Add(fm1, 38201, count);
    // Index 0 means no mast: the terminals are still booked above, on their own.
    if (mast > 0) Add(fm1, LightningMastCode(mast), count);
}

} // namespace

QString LightningKindCaption(int index) {
    switch (index) {
    case 1:
        return QStringLiteral("突針保護");
    case 2:
        return QStringLiteral("突針･棟上併用");
    default:
        return {};
    }
}

// The captions stand in the same order as the codes in LightningMastCode, so one index must name
// the same mast in both: 4 is the 7 m wall type here and 38212 there.
QString LightningMastCaption(int index) {
    static const QStringList captions{"自立型 6m/(STK)", "自立型 7m/(STK)", "自立型 8m/(STK)",
                                      "側壁型 7m/(STK)", "側壁型 8m/(STK)", "側壁型 10m/(STK)",
                                      "超高層用/(STK)",  "障害灯用/(STK)"};
    return index >= 1 && index <= 8 ? captions.at(index - 1) : QString();
}

// An index outside 1 to 8 gives the code of the blank line, not 0.
int LightningMastCode(int index) {
    constexpr int kCodes[] = {38222, 38223, 38224, 38212, 38213, 38214, 38225, 38202};
    return index >= 1 && index <= 8 ? kCodes[index - 1] : kBlank;
}

// Both checks come before the first booking, so a false return leaves no lines added.
bool CalcLightningQuantities(TFm1& fm1) {
    const LightningInputs in = ReadLightningInputs(fm1);
    if (in.kind < 1 || in.earthing < 1) return false;
    AddAirTerminals(fm1, in.groupA, in.mastA);
    AddAirTerminals(fm1, in.groupB, in.mastB);
    if (in.kind == 2 && in.ridge > 0) {
        Add(fm1, 38235, in.ridge);
        Add(fm1, 38236, Ceil(in.ridge / 0.6L));
        // Fixings go by length, plus two for each air terminal of both groups. A 31 m ridge with 3
        // terminals gives 52 of 38236 (31 / 0.6 = 51.7) and 7 + 6 = 13 of 38242.
        Add(fm1, 38242, Ceil(in.ridge / 5.0L) + 2LL * (in.groupA + in.groupB));
    }
    if (in.down > 0) {
        Add(fm1, 38232, in.down);
        // Nine tenths of the conductor's length, rounded up: 25 m gives 23.
        Add(fm1, 38280, Ceil(0.9L * in.down));
    }
    const qint64 t = in.earthing;
    // Each pair is a code and its amount per earthing point; 3 points book 6 of 38272, 108 of
    // 38273 and 15 of 38271.
    for (auto [code, perPoint] :
         {std::pair{38261, 1}, {38251, 1}, {38253, 1}, {38272, 2}, {38273, 36}, {38271, 5}})
        Add(fm1, code, perPoint * t);
    return true;
}

// Works from the specification grid, not from the booked lines, so the texts show the entries
// before any rounding or factors.
void WriteLightningSummary(TFm1& fm1, int row) {
    const LightningInputs in = ReadLightningInputs(fm1);
    QString devices = u'(' + LightningKindCaption(in.kind) + QStringLiteral("):");
    if (in.groupA > 0)
        devices += LightningMastCaption(in.mastA) + u'×' + QString::number(in.groupA) + QStringLiteral(" /");
    if (in.groupB > 0)
        devices += LightningMastCaption(in.mastB) + u'×' + QString::number(in.groupB) + QStringLiteral(" /");
    QString wiring;
    if (in.ridge > 0)
        wiring += QStringLiteral("棟上導体×") + QString::number(in.ridge) + QStringLiteral("m /");
    if (in.down > 0) wiring += QStringLiteral("避雷導線×") + QString::number(in.down) + QStringLiteral("m /");
    if (in.earthing > 0)
        wiring += QStringLiteral("接地極×") + QString::number(in.earthing) + QStringLiteral("ヶ所 /");
    // Each entry ends in a space and a slash, hence the tail of two characters.
    fm1.MOGrid50.SetCells(8, row, CutTail(devices, 2));
    fm1.MOGrid50.SetCells(9, row, CutTail(wiring, 2));
}

void MakeUchi581(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30330;
    // The building kind is ignored: every kind is calculated alike.
    item.quantities = [](TFm1& f, int) { return CalcLightningQuantities(f); };
    item.summary = WriteLightningSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 513), item);
}
