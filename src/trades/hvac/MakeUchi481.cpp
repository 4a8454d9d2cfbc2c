// Work item 481, the floor heating, written into the dwelling tab's frame: the quantities and the
// summary texts.
#include "trades/GenerateModule.h"
#include "trades/hvac/FloorHeat481.h"
#include "trades/hvac/HvacModules.h"
#include "trades/hvac/SummaryPacking.h"
#include "trades/sanitary/HotWaterGasCalcs.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>

namespace {

// The code under which the quantities are added and the shown lines are read back for the summary,
// so both sides must use the same one.
constexpr int kModule = 481;

void Add(TFm1& fm1, int code, int quantity) {
    fm1.AddDListQty(kModule, code, quantity, 0, 0);
}

// The product is formed in 64 bits, so it cannot overflow as an int before CheckedInt32 sees it.
int Times(int a, int b) {
    return CheckedInt32(qint64(a) * b);
}

// Hot-water floor heating needs a water heater that heats: the estimator is told once per
// generation when a dwelling heater of the water-heater grid is not such a model.
void CheckHeaters(TFm1& fm1, bool& check) {
    // The flag belongs to the caller and is cleared after the message, so the further rooms of the
    // same run return here without a second one.
    if (!check) return;
    const StringGrid& g = fm1.MOGrid36;
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        const int kind = fm1.DM1->GetCellNum(g, r, 0);
        const int code = TDM1::GetCodeOfText(g.Cells(2, r));
        if (kind >= 1 && kind <= 5 && (code < 19316 || code > 19318)) {
            fm1.ShowMessage(
                QStringLiteral(
                    "※インフォメーション（ 床暖房設備 ）\r\n『給湯設備』の熱源機器を暖房対応機種\r\n"
                    " にする必要が有ります｡\r\n   ( このまま実行を継続します )"),
                MsgIcon::Information, {MsgButton::OK});
            check = false;
            return;
        }
    }
}

bool Quantities481(TFm1& fm1, int yotoKind) {
    // Use 0 calculates from the dwelling grid; uses 1 and 2 calculate nothing here and just return
    // true.
    if (yotoKind == 0) return CalcJuukoFloorHeatQty(fm1);
    return yotoKind == 1 || yotoKind == 2;
}

// The bedrooms a dwelling type has, 5LDK .. 1K･1R.
constexpr int kBedrooms[] = {5, 4, 3, 2, 1, 0};

struct FloorHeatLabel {
    int code;
    const char16_t* text;
};

// An entry's position is also its slot in the summary's record array, so this order is the order
// in which the texts are handed on, and the table must not outgrow the 91 slots.
const FloorHeatLabel kLabels[] = {
    {25121, u"床暖(温水/熱源別)ﾏｯﾄ"},
    {25122, u"床暖(温水/熱源別)ﾊﾟﾈﾙ"},
    {25123, u"床暖(温水/熱源別)ﾊﾟﾈﾙ"},
    {25124, u"床暖(電気)ﾊﾟﾈﾙ"},
    {25125, u"床暖(電気)ﾊﾟﾈﾙ"},
    {25126, u"床暖(電気)ﾊﾟﾈﾙ"},
    {25111, u"温水ｺﾝ壁付"},
    {25112, u"温水ｺﾝ床付"},
    {25115, u"温水ﾙｰﾑﾋｰﾀ"},
    {25116, u"温水ﾙｰﾑﾋｰﾀ"},
    {11071, u"ﾍﾟｱ管7φ"},
    {11072, u"ﾍﾟｱ管10φ"},
    {11073, u"ﾍﾟｱ管7φ"},
    {11074, u"ﾍﾟｱ管10φ"},
};

QString UnitOf(int code) {
    // The last two digits pick the unit: 25121 gives 21 and so m2, 11072 gives 72 and so m.
    const int m = code % 100;
    if (m >= 21 && m <= 25) return QStringLiteral("m2");
    if (m >= 11 && m <= 12) return QStringLiteral("ｹ");
    if (m >= 15 && m <= 16) return QStringLiteral("台");
    if (m >= 71 && m <= 74) return QStringLiteral("m");
    return QString();
}

} // namespace

// Adds the material of one heated room for m dwellings. The area and the run are those of a single
// dwelling, as the multiplication by m happens here.
void AddFloorHeatQty(TFm1& fm1, const QString& text, int area, int run, int m, int place, bool& check) {
    // The 0 in front gives the number a digit to start with even when the text has none; code 0
    // then ends in the default branch and adds nothing.
    const int leadCode = LeadingNumber(QStringLiteral("0") + bytetext::Left(text, 6));
    switch (leadCode) {
    case 25111:
    case 25112:
        Add(fm1, leadCode, m);
        Add(fm1, 11072, Times(run, m));
        Add(fm1, 11266, m);
        break;
    case 25115:
    case 25116:
        Add(fm1, 25111, m);
        Add(fm1, leadCode, m);
        Add(fm1, 11072, Times(run, m));
        Add(fm1, 11266, m);
        break;
    case 25121:
    case 25122: {
        // Up to 12 m² takes one circuit, more takes two, and the tube doubles with it. With area
        // 15, run 10 and m 4, the code adds 4 of 25128, 2×10×4 = 80 of 11072 and 15×4 = 60 of the
        // lead code.
        const int circuits = area <= 12 ? 1 : 2;
        Add(fm1, circuits == 1 ? 25127 : 25128, m);
        Add(fm1, 11072, Times(circuits, Times(run, m)));
        if (place == 2) Add(fm1, 11266, Times(circuits, m));
        Add(fm1, leadCode, Times(area, m));
        break;
    }
    case 25124:
    case 25125:
        Add(fm1, area <= 12 ? 25129 : 25130, m);
        Add(fm1, leadCode, Times(area, m));
        // The electric panels return instead of breaking, as the water heater check below concerns
        // hot-water heating.
        return;
    default:
        return;
    }
    CheckHeaters(fm1, check);
}

bool CalcJuukoFloorHeatQty(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    dm.BuildJuukoTable(0, 0);
    const int place = GetHeaterPlaceIndex(fm1, 1);
    bool check = true;
    int run = 0;
    const StringGrid& g = fm1.MOGrid41;
    for (int c = 2; c <= 12; c += 2) {
        // The columns come in pairs, the model text in c and its number in c + 1. Columns 2 to 12
        // give types 1 to 6, and t - 1 indexes both JuA and kBedrooms.
        const int t = c / 2;
        if (t - 1 >= int(fm1.JuA.size())) break;
        const TJuukoRec& type = fm1.JuA[t - 1];
        const int m = dm.GetCellNum(g, 0, c + 1);
        const double X = type.xmT;
        for (int row = 4; row <= 6; ++row) {
            const int n = dm.GetCellNum(g, row, c + 1);
            const QString text = TrimText(g.Cells(c, row));
            if (n <= 0 || m <= 0 || text.isEmpty()) continue;
            // The pair tube's run from the water heater: by where it stands (entrance, indoors,
            // outdoors); a heater without a place keeps the run as it was.
            const auto runFor = [&](long double entrance, long double indoors, long double outdoors) {
                // The 1 is added before rounding up: with xmT 8 and a heater at the entrance, the
                // living room gets 8×0.65 + 1 = 6.2 and so 7.
                if (place == 1) run = CeilInt(X * entrance + 1);
                if (place == 2) run = CeilInt(X * indoors + 1);
                if (place == 3) run = CeilInt(X * outdoors + 1);
            };
            if (row == 4) {
                runFor(0.65L, 1.0L, 0.6L);
                // Heating covers 60% of the living room and of a bedroom but 40% of the kitchen.
                // For rows 4 and 5 the number n merely has to be above 0; it does not multiply
                // anything.
                AddFloorHeatQty(fm1, text, CeilInt(type.LD.area * 0.6L), run, m, place, check);
            } else if (row == 5) {
                runFor(0.75L, 0.75L, 0.5L);
                AddFloorHeatQty(fm1, text, CeilInt(type.KT.area * 0.4L), run, m, place, check);
            } else {
                runFor(0.75L, 0.65L, 0.5L);
                const double rooms[] = {type.MBR.area, type.BR2.area, type.BR3.area, type.BR4.area,
                                        type.BR5.area};
                // For the bedrooms n is the number of heated rooms, limited to what the type has:
                // 3 entered for the fourth type heats 2. The rooms are taken in the order of the
                // array, and the limit of 5 keeps the index inside it.
                const int heated = std::min(n, kBedrooms[t - 1]);
                for (int i = 0; i < heated; ++i)
                    AddFloorHeatQty(fm1, text, CeilInt(rooms[i] * 0.6L), run, m, place, check);
            }
        }
    }
    return true;
}

void SetUchi481Summary(TFm1& fm1, int summaryRow) {
    // The texts are built from the dwelling grid, which the quantities use for this use alone, so
    // the other uses leave the row untouched.
    if (fm1.DM1->GetYotoKind() != 0) return;
    TDM1& dm = *fm1.DM1;
    const StringGrid& g41 = fm1.MOGrid41;
    // The rooms heated in some dwelling type name the work item's first text.
    QString label;
    const char16_t* const kRooms[] = {u"居間", u"/台所", u"/居室"};
    for (int row = 4; row <= 6; ++row) {
        // The test mirrors the calculation: a type counts when it has dwellings, a model text and
        // a number above 0. One such type is enough to name the room.
        bool heated = false;
        for (int c = 2; c <= 12 && !heated; c += 2)
            heated = LeadingNumber(g41.Cells(c + 1, 0)) >= 1 && !TrimText(g41.Cells(c, row)).isEmpty() &&
                     dm.GetCellNum(g41, row, c + 1) > 0;
        if (heated) label += QString::fromUtf16(kRooms[row - 4]);
    }
    if (!label.isEmpty()) label = u'(' + label + u')';

    std::array<SummaryRecord, 91> recs{};
    // The quantities are taken from the lines shown in frame 401, the same one MakeUchi481
    // generates into, and not calculated again.
    for (const ShownLine& line : ReadShownLines(BreakdownGrid(fm1, 401), kModule)) {
        const QString& name = line.name;
        if (!name.contains(u'床') && !name.contains(u'温') && !name.contains(QStringLiteral("CD管")))
            continue;
        const int code = line.code;
        const int qty = line.quantity;
        if (code < 1 || qty < 1) continue;
        // A record is overwritten, not added to, so of several lines with the same code the last
        // one stands.
        for (std::size_t i = 0; i < std::size(kLabels); ++i)
            if (kLabels[i].code == code) recs[i] = {QString::fromUtf16(kLabels[i].text), qty, 0};
    }
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        SummaryRecord& rec = recs[i];
        const QString unit = UnitOf(kLabels[i].code);
        if (rec.count < 1 || unit.isEmpty()) continue;
        rec.text += QStringLiteral("×") + QString::number(rec.count) + unit + QStringLiteral(" /");
        // The length is in bytes and is taken after the count and unit are appended, so that it
        // covers the whole text.
        rec.length = bytetext::Length(rec.text);
    }
    PackSummaryTexts(fm1.MOGrid40, summaryRow, {recs.begin(), recs.end()}, 58, {2, 2, 2},
                     label + QStringLiteral("/ "));
}

void MakeUchi481(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 10355;
    item.quantities = Quantities481;
    item.summary = SetUchi481Summary;
    // The frame number must match the one SetUchi481Summary reads its lines from.
    GenerateModule(fm1, BreakdownGrid(fm1, 401), item);
}
