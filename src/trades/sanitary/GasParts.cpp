// The parts of the gas work item (335) that its quantity routines share: the additions by pipe size
// and flow, the heaters by room type, the dwelling type of a floor cell, the spans of the horizontal
// mains and the heaters booked by the hot-water work item.
#include "trades/sanitary/Gas335.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/sanitary/HotWaterGasCalcs.h"

#include <cmath>

namespace {

constexpr int kModule = 335;

// The upper sizes [A] of the size bands, and the codes of each band routine by band; the last
// code serves every size above.
constexpr int kBandTops[] = {32, 40, 50, 65, 80, 100, 125, 150};
constexpr int kRiserSgp[] = {11954, 11955, 11956, 11957, 11958, 11959, 11960, 11961, 11962};
constexpr int kPlsPipe[] = {13814, 13815, 13816, 13817, 13818, 13819, 13821, 13821, 13822};
constexpr int kBranchValve[] = {15544, 15545, 15546, 15548, 15548, 15549, 15550, 15550, 15550};

int Band(int size) {
    int band = 0;
    for (const int top : kBandTops) {
        if (size <= top) return band;
        ++band;
    }
    return band;
}

void Add(TFm1& fm1, int code, int qty) {
    fm1.AddDListQty(kModule, code, qty, 0, 0);
}

} // namespace

void AddGasRiserSgp(TFm1& fm1, int size, int length, int dwellingCounter) {
    Add(fm1, dwellingCounter == 1 ? 11953 : kRiserSgp[Band(size)], length);
}

void AddGasPlsPipe(TFm1& fm1, int size, int length) {
    Add(fm1, kPlsPipe[Band(size)], length);
}

void AddGasBranchValve(TFm1& fm1, int size) {
    Add(fm1, kBranchValve[Band(size)], 1);
}

void AddGasMeter(TFm1& fm1, int flow) {
    // Household meters up to 7 m3/h, commercial ones above; a negative flow takes the largest.
    constexpr std::pair<int, int> kMeters[] = {{1, 15521},  {2, 15522},  {3, 15523},  {5, 15524},
                                               {7, 15525},  {10, 15526}, {15, 15527}, {30, 15528},
                                               {50, 15529}, {90, 15530}};
    int code = 15531;
    if (flow >= 0)
        for (const auto& [upTo, meter] : kMeters)
            if (flow <= upTo) {
                code = meter;
                break;
            }
    Add(fm1, code, 1);
}

int SumKyutoHeaterQtys(TFm1& fm1) {
    const int first = fm1.GetDListIndex(325, 19201, 0);
    const int end = fm1.GetDListIndex(325, 19318, 0);
    if (first < 0 || end < first) return 0;
    qint64 sum = 0;
    for (int i = first; i < end; ++i)
        sum += fm1.DList.GetItem(i).Qty;
    return CheckedInt32(sum);
}

namespace {

// The room types of the heater list and the floor table by their first two bytes.
int RoomTypePosition(const QString& text) {
    return TFm1::CommaListIndexByPos(bytetext::Left(text, 2),
                                     QStringLiteral("5L,4L,3L,2L,1L,1R,管,集,事,店"));
}

} // namespace

GasHeaterRecords CollectGasHeatersByType(TFm1& fm1) {
    GasHeaterRecords records{};
    const StringGrid& g = fm1.MOGrid36;
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        const int p = RoomTypePosition(g.Cells(0, r));
        const int kcal = GetHeaterKcal(TDM1::GetCodeOfText(g.Cells(2, r)), 1);
        if (kcal > 100 && p >= 1 && p <= 10)
            records[size_t(p)] = {true, kcal, std::max(0, TFm1::NumTextToInt(g.Cells(1, r)))};
    }
    return records;
}

int GetGasJuukoTypeIndex(const QString& text) {
    const int p = RoomTypePosition(TrimText(text));
    return p >= 1 && p <= 6 ? p : 0;
}

std::vector<long double> BuildGasMainSpans(TFm1& fm1) {
    std::vector<long double> spans;
    const StringGrid& positions = fm1.MOGrid1_b;
    const int last = std::min(fm1.ggOwa, positions.ColCount() - 1);
    // Only the dwelling columns: nothing before the first of them holds a dwelling line.
    const int first = std::max(fm1.ggHaj, fm1.ggNo1);
    for (int c = last; c >= first; --c) {
        const long double v = TDM1::TextToValue(positions.Cells(c, 1));
        if (v > 0) spans.push_back(v);
    }
    for (size_t i = 0; i + 1 < spans.size(); ++i)
        spans[i] = std::fabs(spans[i] - spans[i + 1]);
    return spans;
}
