// Work item 463 for an apartment house: the refrigerant pipes, covers and drains of the air
// conditioners of the common rooms, the dwelling and other room types, and the pre-installed
// piping of the dwellings.
#include "trades/hvac/CalcJuukoPipeQty.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kModule = 463;

// Sub-headings of the block.
constexpr int kRefrigerantHead = 10960;
constexpr int kLiquidHead = 10958;
constexpr int kGasHead = 10959;
constexpr int kPairHead = 10957;
constexpr int kDrainHead = 10961;
constexpr int kPrePipedHead = 10956;

constexpr int kPair64x95 = 13361;
constexpr int kFdp25 = 12352;
constexpr int kFdp30 = 12353;
constexpr int kFdp40 = 12355;
constexpr int kFdp50 = 12356;
constexpr int kCover100 = 13402;

constexpr int kPrePipedFirst = 29000;
constexpr int kPrePipedLast = 29004;

// The pipes of one air-conditioner model, by its code. A zero code leaves the state's code as it
// was. The run shares are in eighths of the pair run P: A of the first liquid and gas pipes, B of
// the second pair (a twin or triple unit); splitDrain puts 0.8 of the drain run on FDP 30A and a
// quarter on FDP 40A (else the whole run on 30A); every unit adds drainPerUnit metres of FDP 25A.
struct UnitPipes {
    int from, to;
    int pair;
    int liquid1, gas1, liquid2, gas2;
    int aEighths, bEighths;
    bool splitDrain;
    int drainPerUnit;
    int cover;
};

// The wall units 24281-24308 get a pair pipe (24289-24291 and 24297-24300 none); the ceiling
// cassettes 24331-24367 are the odd codes, the even ones being their panels and accessories.
constexpr UnitPipes kUnitPipes[] = {
    {24281, 24286, 13361, 0, 0, 0, 0, 0, 0, false, 0, kCover100},
    {24292, 24295, 13361, 0, 0, 0, 0, 0, 0, false, 0, kCover100},
    {24301, 24306, 13361, 0, 0, 0, 0, 0, 0, false, 0, kCover100},
    {24287, 24288, 13362, 0, 0, 0, 0, 0, 0, false, 0, kCover100},
    {24296, 24296, 13362, 0, 0, 0, 0, 0, 0, false, 0, kCover100},
    {24307, 24308, 13362, 0, 0, 0, 0, 0, 0, false, 0, kCover100},
    {24331, 24339, 0, 13211, 13313, 0, 0, 8, 0, false, 3, kCover100},
    {24341, 24347, 0, 13212, 13314, 0, 0, 8, 0, false, 3, kCover100},
    {24349, 24349, 0, 13212, 13314, 13211, 13313, 6, 2, false, 6, kCover100},
    {24351, 24355, 0, 13212, 13314, 13212, 13314, 6, 2, false, 6, kCover100},
    {24357, 24357, 0, 13212, 13317, 13212, 13314, 6, 2, true, 6, kCover100},
    {24359, 24359, 0, 13213, 13317, 13212, 13314, 6, 2, true, 6, kCover100},
    {24361, 24361, 0, 13212, 13314, 13211, 13313, 6, 3, false, 9, kCover100},
    {24363, 24363, 0, 13212, 13317, 13212, 13314, 6, 3, true, 9, kCover100},
    {24365, 24365, 0, 13212, 13317, 13211, 13313, 6, 4, true, 12, kCover100},
    {24367, 24367, 0, 13213, 13317, 13212, 13314, 6, 4, true, 12, kCover100},
};

const UnitPipes* UnitPipesOf(int code) {
    const bool cassetteSeries = code >= 24331 && code <= 24367;
    if (cassetteSeries && code % 2 == 0) return nullptr;
    for (const UnitPipes& u : kUnitPipes)
        if (code >= u.from && code <= u.to) return &u;
    return nullptr;
}

// The leading digits of a text after its leading blanks, 0 without any; a number past the
// program's Integers stops the work item rather than wrap.
int Val(const QString& text) {
    const QString t = TrimLeftText(text);
    qint64 value = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 0x7fffffff) return CheckedInt32(value);
    }
    return int(value);
}

// The material code of a model text: the leading digits of its first six characters.
int ModelCode(const QString& model) {
    return Val(QStringLiteral("0") + bytetext::Left(model, 6));
}

// share × whole metres or units, up to the next whole number, in integer arithmetic.
qint64 CeilShare(qint64 value, int numerator, int denominator) {
    const qint64 p = value * numerator;
    return p >= 0 ? (p + denominator - 1) / denominator : p / denominator;
}

void Add(TFm1& fm1, int code, qint64 qty, int afterSerial) {
    if (code <= 0 || qty == 0) return;
    fm1.AddDListQty(kModule, code, CheckedInt32(qty), afterSerial, 0);
}

void Show(TFm1& fm1, int subHeading) {
    fm1.SetDListQty(kModule, subHeading, 1, 0, 0, QString());
}

void ClearCodes(JuukoPipeState& s) {
    s.pairCode = 0;
    s.liquid1 = s.gas1 = s.liquid2 = s.gas2 = 0;
}

// The cover of units on the outer wall: (storey height − 0.5 m) a unit; a floor table without a
// height books none rather than a negative length.
qint64 CoverRun(const JuukoPipeState& s, qint64 units) {
    const long double run = s.storeyHeight - 0.5L;
    return run > 0 ? CeilAmount(units * run) : 0;
}

long double BuildingVar(const TFm1& fm1, int code) {
    return std::max(0, fm1.GetDListVar(code));
}

} // namespace

void AddJuukoUnitPipes(TFm1& fm1, JuukoPipeState& s, int n, int P, int Dr, int m) {
    const int k = ModelCode(s.model);
    const int after = s.afterSerial;
    qint64 A = 0, B = 0, C = 0, D = 0, E = 0;
    int cover = 0;
    const bool prePiped = k >= kPrePipedFirst && k <= kPrePipedLast;
    if (prePiped) {
        s.pairCode = kPair64x95;
        D = CeilShare(n, Dr, 1);
    } else if (const UnitPipes* u = UnitPipesOf(k)) {
        if (u->pair) s.pairCode = u->pair;
        if (u->liquid1) {
            s.liquid1 = u->liquid1;
            s.gas1 = u->gas1;
        }
        if (u->liquid2) {
            s.liquid2 = u->liquid2;
            s.gas2 = u->gas2;
        }
        A = CeilShare(P, u->aEighths, 8);
        B = CeilShare(P, u->bEighths, 8);
        if (u->aEighths) {
            C = u->splitDrain ? CeilShare(Dr, 4, 5) : Dr;
            E = u->splitDrain ? CeilShare(Dr, 1, 4) : 0;
            D = qint64(u->drainPerUnit) * n;
        }
        cover = u->cover;
    }

    const qint64 nm = qint64(n) * m;
    if (prePiped && D > 0) {
        // The share of the dwellings that are pre-piped: 100 % for 29000 down to 20 % for 29004.
        const qint64 q = CeilShare(m, 5 - (k - kPrePipedFirst), 5);
        Add(fm1, s.pairCode, qint64(n) * q * P, after);
        Add(fm1, kFdp25, qint64(n) * q * D, after);
        Add(fm1, kFdp50, 3 * q, after);
        Show(fm1, kPrePipedHead);
    }
    if (s.pairCode > 10000 && n > 0 && k >= 24281 && k <= 24347) {
        Add(fm1, s.pairCode, nm * P, after);
        Add(fm1, cover, CoverRun(s, nm), after);
        Show(fm1, kPairHead);
    }
    if (s.liquid1 > 10000 && n > 0) {
        Show(fm1, kLiquidHead);
        Show(fm1, kGasHead);
        Add(fm1, s.liquid1, nm * A, after);
        Add(fm1, s.gas1, nm * A, after);
        // The riser cover of the units' outdoor side, once for the units of one room.
        Add(fm1, cover, CoverRun(s, n), after);
        if (B > 0) {
            Add(fm1, s.liquid2, nm * B, after);
            Add(fm1, s.gas2, nm * B, after);
        }
        Add(fm1, kFdp30, nm * C, after);
        Add(fm1, kFdp25, nm * D, after);
        Add(fm1, kFdp40, nm * E, after);
        // The drains stand under their own sub-heading, also a dwelling's short drain alone.
        if (C > 0 || D > 0 || E > 0) Show(fm1, kDrainHead);
    }
}

bool CalcJuukoPipeQty(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    JuukoPipeState s;
    s.shortSide = fm1.gEt_TanHen;
    s.longSide = fm1.gEt_ChoHen;
    s.storeyHeight = TDM1::TextToValue(fm1.MOGrid1.Cells(fm1.ggKai, fm1.gEt_Gkai + 1));
    dm.BuildJuukoTable(0, 0);
    s.afterSerial = fm1.GetDListSerial(kModule, kRefrigerantHead, 0);

    const qint64 shortRun = CeilAmount(1.6L * s.shortSide) + 3;
    const qint64 shortDrain = CeilAmount(1.5L * s.shortSide) + 4;

    // The common rooms: entrance hall, lift halls, corridors and the other rooms.
    StringGrid& common = fm1.MOGrid41b;
    for (int i = 1; i <= 2; ++i) {
        for (int c : {2, 4, 6, 12}) {
            if (c >= common.ColCount()) continue;
            const QString name = TrimText(common.Cells(c, i));
            if (Val(common.Cells(c + 1, i)) <= 0 || name.isEmpty()) continue;
            ClearCodes(s);
            s.model = name;
            qint64 pairLen = 0;
            switch (c) {
            case 2:
                pairLen = shortRun;
                break;
            case 6:
                pairLen = CeilAmount(0.7L * s.longSide) + 3;
                break;
            default:
                pairLen = CeilAmount(2.0L * s.shortSide) + 3;
                break;
            }
            AddJuukoUnitPipes(fm1, s, dm.GetCellNum(common, i, c + 1), CheckedInt32(pairLen),
                              CheckedInt32(shortDrain), 1);
        }
    }

    // The dwelling types (columns 2-12) and the other room types (14-22), their counts in row 0.
    StringGrid& rooms = fm1.MOGrid41;
    for (int i = 1; i <= 2; ++i) {
        for (int c = 2; c <= 22; c += 2) {
            const int d = Val(rooms.Cells(c + 1, 0));
            const int n = Val(rooms.Cells(c + 1, i));
            const QString name = TrimText(rooms.Cells(c, i));
            if (n <= 0 || d <= 0 || name.isEmpty()) continue;
            ClearCodes(s);
            s.model = name;
            qint64 pairLen = shortRun;
            int drainLen = CheckedInt32(shortDrain);
            if (c <= 12) {
                // Across half the diagonal of a square dwelling of the type's mean area.
                const int t = c / 2;
                const long double count = BuildingVar(fm1, 100 + t);
                const long double mean = count > 0 ? 2 * BuildingVar(fm1, 300 + t) / count : 0;
                pairLen = Ceil(0.45L * std::sqrt(mean)) + 3;
                drainLen = 0;
            }
            AddJuukoUnitPipes(fm1, s, n, CheckedInt32(pairLen), drainLen, d);
        }
    }

    // The pre-installed piping of the dwelling types.
    s.afterSerial = fm1.GetDListSerial(kModule, kPrePipedHead, 0);
    s.liquid1 = s.gas1 = s.liquid2 = s.gas2 = 0;
    bool taken = false;
    for (int c = 2; c <= 12; c += 2) {
        const int d = Val(rooms.Cells(c + 1, 0));
        const int n = Val(rooms.Cells(c + 1, 3));
        const QString name = TrimText(rooms.Cells(c, 3));
        if (n <= 0 || d <= 0 || name.isEmpty()) continue;
        s.pairCode = 0;
        s.model = name;
        const size_t type = size_t(c / 2 - 1);
        const long double side = type < fm1.JuA.size() ? fm1.JuA[type].xmT : 0;
        const int pairLen = CheckedInt32(CeilAmount(0.65L * side) + 3);
        AddJuukoUnitPipes(fm1, s, n, pairLen, 5, d);
        taken = true;
    }
    if (taken) Add(fm1, kFdp50, 5LL * std::max(0, fm1.GetDListVar(502)), s.afterSerial);
    return true;
}
