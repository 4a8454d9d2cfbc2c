// Work item 551, the telephone installation (電話配線設備工事 / 電話設備工事), written into the
// TEL/TV/LAN frame beside 555 and 568: the entry and the apartment house's quantities.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/common/DwellingOutlets.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Tel551.h"

#include <cmath>

using namespace tel;

namespace tel {

// Takes 64 bits so that length times count can be worked out before narrowing. Unlike AddKansenQty
// it filters nothing: a code or quantity of 0 is passed on.
void Add(TFm1& fm1, int code, qint64 qty, int afterSerial) {
    fm1.AddDListQty(kModule, code, CheckedInt32(qty), afterSerial, 0);
}

void Set(TFm1& fm1, int code, qint64 qty) {
    fm1.SetDListQty(kModule, code, CheckedInt32(qty), 0, 0, QString());
}

} // namespace tel

namespace {

// An inclusive upper bound with its code, used for frames, racks and cables alike. The tables must
// stay in rising order, as the first match wins.
struct MdfBand {
    int upper;
    int code;
};

// Beyond 1500 pairs no band matches, so no frame is booked and the terminations stay 0.
constexpr MdfBand kMdfBands[] = {{20, 38081},  {40, 38082},  {60, 38083},  {100, 38084}, {200, 38085},
                                 {300, 38086}, {400, 38087}, {800, 38088}, {1500, 38089}};

int Choice(TFm1& fm1, int row) {
    return fm1.DM1->GetCellInt(fm1.tmsC541, row, 2);
}

bool Quantities551(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcTelDwelling(fm1);
    case 1:
        return CalcTelOffice(fm1);
    case 2:
        return FixedLinesOnly(fm1, yotoKind);
    default:
        return false;
    }
}

// What one stack of dwellings (a dwelling column of the floor table) adds to the risers.
struct Stack {
    int dwellings = 0;
    qint64 horizontal = 0;
    long double run = 0;
    long double rise = 0;
};

// The stack of column c up to its highest dwelling; the horizontal run H per dwelling.
Stack ReadStack(TFm1& fm1, int c, int H) {
    const StringGrid& g = fm1.MOGrid1;
    Stack s;
    int top = 0;
    // Searches from the top down, leaving out the last row, and stops at the first filled cell. An
    // empty column keeps top at 0 and returns all zeros.
    for (int r = g.RowCount() - 2; r >= 1 && top == 0; --r)
        if (!g.Cells(c, r).trimmed().isEmpty()) top = r;
    long double cumulative = 0;
    for (int h = 1; h <= top; ++h) {
        const long double storey = TDM1::TextToValue(g.Cells(2, h));
        cumulative += storey;
        // Three storeys of 3 m give a run of 3 + 6 + 9 = 18 and a rise of 9. Floors without a
        // dwelling below the top one still count in both.
        s.run += cumulative;
        s.rise += storey;
        if (!g.Cells(c, h).trimmed().isEmpty()) {
            s.horizontal += H;
            ++s.dwellings;
        }
    }
    return s;
}

} // namespace

// Returns the conduit code and fills the number of conduits and the box: 35 dwellings give 31046,
// two conduits and box 31632. Below 1 or above 750 it returns -1 with both outputs 0.
int TelRiserConduit(int k, int& count, int& boxCode) {
    struct Band {
        int upper;
        int code;
        int count;
        int box;
    };
    static constexpr Band kBands[] = {
        {10, 31044, 1, 31631},  {20, 31046, 1, 31632},   {30, 31047, 1, 31632},
        {50, 31046, 2, 31632},  {100, 31046, 4, 31633},  {150, 31046, 6, 31634},
        {200, 31046, 8, 31634}, {400, 31046, 16, 31635}, {750, 31046, 30, 31635}};
    count = 0;
    boxCode = 0;
    if (k < 1) return -1;
    for (const Band& b : kBands)
        if (k <= b.upper) {
            count = b.count;
            boxCode = b.box;
            return b.code;
        }
    return -1;
}

// Racks belong to work choices 0 and 1 only; other choices, no pairs or more than 1500 pairs give
// -1, which the caller tests with K > 0.
int TelRackCode(int pairs, int workChoice) {
    if (workChoice != 0 && workChoice != 1) return -1;
    static constexpr MdfBand kRacks[] = {
        {100, 31581}, {200, 31582}, {300, 31583}, {400, 31584}, {1500, 31585}};
    if (pairs < 1) return -1;
    for (const MdfBand& b : kRacks)
        if (pairs <= b.upper) return b.code;
    return -1;
}

void AddKtevCable(TFm1& fm1, int pairs, qint64 length) {
    if (pairs <= 0) return;
    static constexpr MdfBand kCables[] = {{10, 33791}, {20, 33792}, {30, 33793}, {50, 33794}, {100, 33795}};
    for (const MdfBand& b : kCables)
        if (pairs <= b.upper) {
            Add(fm1, b.code, length);
            return;
        }
    // Beyond 100 pairs the riser is made of 100-pair cables.
    Add(fm1, 33795, qint64(CeilInt(pairs / 100.0L)) * length);
}

bool CalcTelDwelling(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const int intake = Choice(fm1, 1);
    // Without an intake there is nothing to book, yet the result is true.
    if (intake <= 0) return true;

    const int panel = Choice(fm1, 3);
    const int P = panel >= 0 && panel <= 2 ? 38111 + panel : 0;
    const int lines = Choice(fm1, 4);
    static constexpr int kCables[] = {33811, 33812, 33813};
    const int C = lines >= 0 && lines <= 2 ? kCables[lines] : 0;
    const int m = lines >= 0 && lines <= 2 ? 2 * (lines + 1) : 0;

    // The lines of the dwellings with 30 % spare; one line a dwelling is one pair.
    const int D = TFm1::NumTextToInt(fm1.Label_ko.Caption());
    // With two lines each (lines = 1), 55 dwellings give 2 × 55 × 1.3 = 143 pairs. That takes
    // frame 38085, rack 31582 where one applies, and 4 × 200 = 800 terminations.
    const int pairs = CheckedInt32(Round((lines + 1) * (long double)D * 1.3L));
    const int W = Choice(fm1, 5);

    qint64 Term = 0;
    for (const MdfBand& b : kMdfBands)
        if (pairs >= 1 && pairs <= b.upper) {
            Add(fm1, b.code, 1);
            // Terminations follow the size of the chosen frame, not the pairs in use.
            Term = qint64(m) * b.upper;
            break;
        }

    const int K = TelRackCode(pairs, W);
    const bool fewPairs = pairs <= 40;
    const int F = fewPairs ? 31241 : 31243;
    const int n = fewPairs ? 2 : 4;

    const int H = dm.AvgJuukoValue();
    const StringGrid& g = fm1.MOGrid1;
    qint64 riser = 0, horizontal = 0;
    for (int c = 31; c < g.ColCount(); ++c) {
        if (fm1.MOGrid1_b.ColumnTag(c) != 1) continue;
        const Stack s = ReadStack(fm1, c, H);
        if (s.dwellings == 0) continue;
        // Each stack is rounded up on its own before it joins the total.
        riser = CheckedInt32(riser + Ceil(s.run));
        horizontal = CheckedInt32(horizontal + s.horizontal);
        int count = 0, box = 0;
        const int x = TelRiserConduit(s.dwellings, count, box);
        if (x > 0 && (W == 1 || W == 2)) {
            // Choice 2 has no rack, so the horizontal stretch is booked as conduit for each stack.
            if (W == 2) Add(fm1, x, qint64(CeilInt(H / 0.65L)) * count);
            Add(fm1, x, Ceil(s.rise) * count);
            // One pull box at every dwelling of the stack.
            Add(fm1, 31631, s.dwellings);
        }
        if (W == 0) {
            Add(fm1, 31941, s.dwellings);
            Add(fm1, 34803, Ceil(1.15L * s.rise));
            Add(fm1, 34821, 1);
        }
    }
    Add(fm1, C, riser + horizontal);
    if (K > 0) {
        Add(fm1, K, CeilInt(H / 0.65L));
        Add(fm1, 31611, 1);
    }
    Add(fm1, 34441, Term);

    int conduitLength = 0, conduitCode = 0, outlets = 0;
    TTVbunAry ary;
    const int cable =
        SumDwellingOutlets(fm1, QStringLiteral("TEL"), conduitLength, conduitCode, outlets, ary);
    Add(fm1, C, cable);
    Add(fm1, conduitCode, conduitLength);
    Add(fm1, 35213, outlets);
    Add(fm1, 35215, D);

    Add(fm1, 30800, 1);
    Add(fm1, 30989, 1, fm1.GetDListSerial(kModule, 30800, 0));
    Add(fm1, P, D);

    // The service entrance: at least the walk from the site's edge, Ceil(√(0.6 × site)).
    int I = dm.GetCellNum(fm1.tmsC511, 6, 1);
    const int least = CeilInt(std::sqrt(std::max<long double>(0.6L * fm1.gEt_SikiMen, 0)));
    // A site of 2400 gives √1440 = 37.9, so 38; an entered length of 20 is raised to it.
    if (I < least) I = least;
    if (intake == 1 || intake == 2) {
        // Overhead intake: a steel pole and the PE pipe up it.
        Add(fm1, 35453, 1);
        // Relies on the pipe code lying 43 above the buried one for both sizes: 31241 gives 31284
        // and 31243 gives 31286.
        Add(fm1, F + 43, qint64(n) * 7);
    }
    Add(fm1, F, qint64(I) * n);
    Add(fm1, 34402, Ceil(1.1L * I * n));
    // Below 6 none is booked; a length of 38 gives two.
    Add(fm1, 35512, I >= 6 ? CeilInt(I / 20.0L) : 0);
    Add(fm1, 35592, I);
    Add(fm1, 30713, 1);
    // The earthwork grows with the square root of the pipe count: four pipes over 38 give 76, not
    // 152.
    Add(fm1, 30790, Ceil(std::sqrt((long double)n) * I));
    return true;
}

void MakeUchi551(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    // Only kind 0 takes the dwelling title; all other kinds share the office title.
    item.titleCode = fm1.DM1->GetYotoKind() == 0 ? kDwellingTitle : kOfficeTitle;
    item.quantities = Quantities551;
    item.summary = WriteTelSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 509), item);
}
