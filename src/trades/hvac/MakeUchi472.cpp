// Work item 472, the ventilation ducts, written into the frames of the ventilation tabs: the
// quantities and the summary texts.
#include "trades/GenerateModule.h"
#include "trades/hvac/HvacModules.h"
#include "trades/hvac/SummaryPacking.h"
#include "trades/hvac/VentDuct472.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"

#include <array>
#include <cmath>

namespace {

constexpr int kModule = 472;
constexpr int kPrivate = 10926, kCommon = 10927;

// The spiral duct, its insulation and its volume damper of a duct size; none for another size.
struct DuctCodes {
    int duct = 0;
    int insulation = 0;
    int damper = 0;
};

DuctCodes CodesOfSize(int size) {
    constexpr int kSizes[] = {100, 150, 200, 250, 300, 350};
    for (int k = 0; k < 6; ++k)
        if (kSizes[k] == size) return {16051 + k, 14791 + k, 16591 + k};
    return {};
}

// The spiral duct whose insulated metres an insulation entry counts.
int DuctOfInsulation(int insulation) {
    if (insulation >= 14781 && insulation <= 14786) return 16051 + insulation - 14781;
    if (insulation >= 14791 && insulation <= 14797) return 16051 + insulation - 14791;
    return 0;
}

// quantity × multiplier onto the code; insulated metres (not multiplied) onto the " $" count of the
// spiral duct that the insulation code belongs to.
void AddDuctQty(TFm1& fm1, int code, int quantity, int afterSerial, int insulated, int multiplier) {
    if (code <= 0) return;
    if (insulated <= 0)
        fm1.AddDListQty(kModule, code, CheckedInt32(qint64(quantity) * multiplier), afterSerial, 0);
    else if (const int duct = DuctOfInsulation(code))
        fm1.AddDListQty(kModule, duct, 0, afterSerial, insulated);
}

// Insulation of x metres: onto the insulation entry (× multiplier) and the duct's " $" count.
void AddInsulated(TFm1& fm1, int insulation, int x, int s, int multiplier) {
    AddDuctQty(fm1, insulation, x, s, 0, multiplier);
    AddDuctQty(fm1, insulation, 0, s, x, multiplier);
}

QString SpecOf(TFm1& fm1, int code) {
    QString spec;
    fm1.DM1->LookupZaiSiyo(code, true, spec);
    return TrimText(spec);
}

// The number that the ten characters after the first mark of the fan's specification begin with.
int NumberAfter(TFm1& fm1, int code, const QString& mark) {
    const QString spec = SpecOf(fm1, code);
    const int at = spec.indexOf(mark);
    if (at < 0) return 0;
    return LeadingNumber(TrimLeftText(spec.mid(at + mark.size(), 10)));
}

// The grille (common or dwelling) and chamber box of a sirocco fan's air volume.
struct SiroccoOutlet {
    int common = 0;
    int dwelling = 0;
    int box = 0;
};

SiroccoOutlet OutletOfVolume(int volume) {
    static const struct {
        int upTo;
        SiroccoOutlet outlet;
    } kBands[] = {
        {300, {16382, 16202, 16171}},  {400, {16383, 16203, 16172}},  {500, {16384, 16204, 16173}},
        {650, {16385, 16205, 16173}},  {900, {16386, 16206, 16174}},  {1200, {16387, 16207, 16177}},
        {1500, {16388, 16208, 16179}}, {1800, {16389, 16209, 16180}}, {2400, {16390, 16210, 16184}}};
    if (volume < 10) return {};
    for (const auto& band : kBands)
        if (volume <= band.upTo) return band.outlet;
    return {};
}

void CommonRoomDucts(TFm1& fm1) {
    const StringGrid& g = fm1.MOGrid41b;
    const int s = fm1.GetDListSerial(kModule, kCommon, 0);
    const int shortSide = fm1.gEt_TanHen;
    // The duct run of each common room: entrance hall, lift halls, corridors, garbage store,
    // bicycle store, other.
    const auto runOf = [&](int c) {
        switch (c) {
        case 4:
            return CeilInt(shortSide * 0.7L) + 2;
        case 6:
            return CeilInt(fm1.gEt_ChoHen * 0.35L) + 2;
        case 8:
            return CeilInt(shortSide * 0.5L) + 2;
        case 10:
            return CeilInt(shortSide * 0.8L) + 2;
        default:
            return shortSide + 2;
        }
    };
    for (int c = 2; c <= g.ColCount() - 1; c += 2)
        for (int row = 4; row <= 5; ++row) {
            const int code = LeadingNumber(TrimText(g.Cells(c, row)));
            const int n = LeadingNumber(TrimText(g.Cells(c + 1, row)));
            if (code < 25401 || code > 25562 || n <= 0) continue;
            const long double w = runOf(c);
            const DuctCodes d = CodesOfSize(NumberAfter(fm1, code, QStringLiteral("×")));
            if (code <= 25437) {
                AddDuctQty(fm1, d.duct, CeilInt(2 * w * n), s, 0, 1);
                AddInsulated(fm1, d.insulation, CeilInt(2.0L * n), s, 1);
                AddInsulated(fm1, d.insulation, CeilInt(w * n), s, 1);
                AddDuctQty(fm1, d.damper, 2 * n, s, 0, 1);
            } else if ((code >= 25521 && code <= 25535) || code >= 25551) {
                AddDuctQty(fm1, d.duct, CeilInt(w * n), s, 0, 1);
                AddInsulated(fm1, d.insulation, CeilInt(2.0L * n), s, 1);
                AddDuctQty(fm1, d.damper, n, s, 0, 1);
                if (code >= 25551) {
                    const SiroccoOutlet o = OutletOfVolume(NumberAfter(fm1, code, QStringLiteral("吊 ")));
                    AddDuctQty(fm1, o.common, n, s, 0, 1);
                    AddDuctQty(fm1, o.box, n, s, 0, 1);
                }
            }
            fm1.SetDListQty(kModule, kCommon, 1, 0, 0, QString());
        }
}

// The bathroom fans and dryers of a dwelling by their rooms: factor of the run a.
long double BathroomFactor(int code) {
    switch (code) {
    case 25051:
    case 25055:
    case 25059:
    case 25031:
    case 25036:
        return 2.8L;
    case 25052:
    case 25056:
    case 25060:
    case 25032:
    case 25037:
        return 1.8L;
    case 25053:
    case 25057:
    case 25061:
    case 25033:
    case 25034:
    case 25038:
        return 1.0L;
    default:
        return 0;
    }
}

void DwellingDucts(TFm1& fm1) {
    const StringGrid& g = fm1.MOGrid41;
    const int s = fm1.GetDListSerial(kModule, kPrivate, 0);
    int a = 0, b = 0, e = 0;
    for (int c = 2; c <= 22 && c + 1 < g.ColCount(); c += 2) {
        // A type without dwellings adds nothing, not even the insulated metres of its ducts.
        const int m = LeadingNumber(TrimText(g.Cells(c + 1, 0)));
        if (m <= 0) continue;
        const bool silencer = g.Cells(c, 8).contains(QStringLiteral("設置"));
        for (int row = 7; row <= 12; ++row) {
            const int code = LeadingNumber(TrimText(g.Cells(c, row)));
            const int n = LeadingNumber(TrimText(g.Cells(c + 1, row)));
            if (!((code >= 25401 && code <= 25562) || (code >= 25031 && code <= 25080)) || n <= 0) continue;
            if (c <= 12) {
                const std::size_t t = std::size_t(c / 2 - 1);
                const long double X = t < fm1.JuA.size() ? fm1.JuA[t].xmT : 0;
                a = CeilInt(0.68L * X);
                b = CeilInt(0.55L * X);
                e = CeilInt(0.45L * X);
            } else {
                // The rooms after the dwelling types run their ducts across the building's short
                // side; a range hood there splits that run as a dwelling's does (0.55 and 0.45 of
                // 0.68), not by whichever dwelling type was counted last.
                a = CeilInt(fm1.gEt_TanHen * 0.7L) + 3;
                b = CeilInt(a * 0.55L / 0.68L);
                e = CeilInt(a * 0.45L / 0.68L);
            }
            const auto add = [&](int code, int qty) { AddDuctQty(fm1, code, qty, s, 0, m); };
            const auto insulate = [&](int insulation, int x) {
                AddDuctQty(fm1, insulation, x, s, 0, m);
                AddDuctQty(fm1, insulation, 0, s, x, m);
            };
            const bool hood = code == 25075 || code == 25078 || code == 25070 || code == 25074;
            const bool plainHood = code == 25071 || code == 25072 || code == 25073 || code == 25076 ||
                                   code == 25077 || code == 25079;
            if (hood) {
                add(16052, CheckedInt32(qint64(b) * n));
                insulate(14782, CheckedInt32(qint64(b) * n));
                add(16052, CheckedInt32(qint64(e) * n));
                insulate(14792, CeilInt(1.5L * n));
                if (silencer) add(25082, 2);
                add(16592, 2);
                if (code == 25070 || code == 25074) {
                    add(16205, 1);
                    add(16173, 1);
                }
            } else if (plainHood) {
                add(16052, CheckedInt32(qint64(b) * n));
                insulate(14782, CheckedInt32(qint64(b) * n));
                if (silencer) add(25082, 1);
                add(16592, 1);
            } else if (const long double f = BathroomFactor(code); f > 0) {
                add(16051, CeilInt(f * a * n));
                insulate(14791, CeilInt(1.5L * f * n));
                add(16591, 1);
            } else if (code >= 25401) {
                const DuctCodes d = CodesOfSize(NumberAfter(fm1, code, QStringLiteral("×")));
                if (code <= 25464) {
                    add(d.duct, CeilInt(2.0L * a * n));
                    insulate(d.insulation, CeilInt(1.5L * n));
                    insulate(d.insulation, CheckedInt32(qint64(a) * n));
                    add(d.damper, 2);
                } else if (code >= 25521 && code <= 25535) {
                    add(d.duct, CheckedInt32(qint64(a) * n));
                    insulate(d.insulation, CeilInt(1.5L * n));
                    add(d.damper, n);
                } else if (code >= 25550) {
                    add(d.duct, CheckedInt32(qint64(a) * n));
                    add(d.insulation, CeilInt(1.5L * n));
                    add(d.damper, n);
                    const SiroccoOutlet o = OutletOfVolume(NumberAfter(fm1, code, QStringLiteral("吊 ")));
                    add(o.dwelling, n);
                    add(o.box, n);
                }
            }
            fm1.SetDListQty(kModule, kPrivate, 1, 0, 0, QString());
        }
    }
}

bool Quantities472(TFm1& fm1, int yotoKind) {
    switch (yotoKind) {
    case 0:
        return CalcJuukoDuctQty(fm1);
    case 1:
        return CalcFloorDuctQty(fm1);
    case 2:
        return true;
    default:
        return false;
    }
}

// The fan classes of the office rule: 1 ventilation fans, heat exchangers and deodorising units
// (two runs), 2 ceiling fans, 3 sirocco fans; the grilles with box that go with them.
struct FanClass {
    int cls = 0;
    int runs = 0;
    int grille1 = 0;
    int grille2 = 0;
};

FanClass ClassOf(int code) {
    static const struct {
        int from, to;
        FanClass fan;
    } kClasses[] = {
        {25401, 25424, {1, 2, 0, 0}},         {25431, 25431, {1, 2, 16291, 16281}},
        {25432, 25433, {1, 2, 16292, 16282}}, {25434, 25435, {1, 2, 16293, 16283}},
        {25436, 25437, {1, 2, 16294, 16284}}, {25461, 25464, {1, 2, 0, 0}},
        {25521, 25535, {2, 1, 0, 0}},         {25551, 25551, {3, 1, 16291, 0}},
        {25552, 25553, {3, 1, 16292, 0}},     {25554, 25557, {3, 1, 16293, 0}},
        {25558, 25561, {3, 1, 16294, 0}},     {25562, 25562, {3, 1, 16295, 0}},
    };
    for (const auto& c : kClasses)
        if (code >= c.from && code <= c.to) return c.fan;
    return {};
}

// The duct size of a fan, read from the 仕様 of its master record ("150φ").
int SizeOfFan(TFm1& fm1, int code) {
    QString first;
    fm1.DM1->RegExSubMatches(SpecOf(fm1, code), QStringLiteral("(\\d{2,4})φ"), first);
    return LeadingNumber(first);
}

// The floor's fans of one grid: each model/count pair of a row.
template <typename Pairs>
void FloorGridDucts(TFm1& fm1, const StringGrid& g, int row, Pairs pairs, int run, int s, int material) {
    TDM1& dm = *fm1.DM1;
    for (const auto& [model, count, block] : pairs) {
        const int n = dm.GetCellNum(g, row, count);
        const int code = RoundInt(TDM1::TextToValue(bytetext::Left(TrimText(g.Cells(model, row)), 5)));
        if (n > 0 && code > 0) AddFloorDuctQty(fm1, code, SizeOfFan(fm1, code), block, run, s, material, n);
    }
}

struct ShownDuct {
    int code;
    const char16_t* label;
};

// The summary labels of the apartment house's ducts and dampers, by record.
const ShownDuct kDuctLabels[] = {
    {16051, u"100φ"}, {16052, u"150φ"}, {16053, u"200φ"}, {16054, u"250φ"}, {16055, u"300φ"},
    {16056, u"350φ"}, {16057, u"400φ"}, {16081, u"100φ"}, {16082, u"150φ"}, {16083, u"200φ"},
    {16084, u"250φ"}, {16085, u"300φ"}, {16086, u"400φ"}, {16111, u"100φ"}, {16112, u"150φ"},
    {16113, u"200φ"}, {16114, u"250φ"}, {16115, u"300φ"}, {16116, u"400φ"}, {16591, u"100φ"},
    {16592, u"150φ"}, {16593, u"200φ"}, {16594, u"250φ"}, {16595, u"300φ"}, {16601, u"100φ"},
    {16602, u"150φ"}, {16603, u"200φ"}, {16604, u"250φ"},
};

void SetDuctSizeRec(std::array<SummaryRecord, 91>& recs, std::array<int, 91>& codes, int code, int quantity) {
    if (code < 1 || quantity < 1) return;
    for (std::size_t i = 0; i < std::size(kDuctLabels); ++i)
        if (kDuctLabels[i].code == code) {
            recs[i] = {QString::fromUtf16(kDuctLabels[i].label), quantity, 0};
            codes[i] = code;
        }
}

// The entries of one table: spiral ducts in metres under the table's prefix, dampers in pieces
// under "VC".
void FormatDuctTable(std::array<SummaryRecord, 91>& recs, const std::array<int, 91>& codes,
                     const QString& prefix, const QString& separator) {
    bool firstDuct = true, firstDamper = true;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        SummaryRecord& rec = recs[i];
        if (rec.count < 1) continue;
        const int m = codes[i] % 100;
        if ((m >= 51 && m <= 57) || (m >= 81 && m <= 86)) {
            rec.text = (firstDuct ? prefix : QString()) + rec.text + QStringLiteral("×") +
                       QString::number(rec.count) + QStringLiteral("m") + separator;
            firstDuct = false;
        } else if ((m >= 1 && m <= 4) || (m >= 91 && m <= 95)) {
            rec.text = (firstDamper ? QStringLiteral("VC") : QString()) + rec.text + QStringLiteral("×") +
                       QString::number(rec.count) + QStringLiteral("ｺ") + separator;
            firstDamper = false;
        } else {
            continue;
        }
        rec.length = bytetext::Length(rec.text);
    }
}

void ApartmentSummary(TFm1& fm1, int summaryRow) {
    std::array<SummaryRecord, 91> common{}, own{};
    std::array<int, 91> commonCodes{}, ownCodes{};
    // Each line goes to the table of the section it stands in: the dwellings' ducts to the private
    // table, the common rooms' to the common table.
    bool privateSection = false;
    for (const ShownLine& line : ReadShownLines(BreakdownGrid(fm1, 401), kModule)) {
        if (line.code == kPrivate) privateSection = true;
        if (line.code == kCommon) privateSection = false;
        if (!line.name.contains(QStringLiteral("ｽﾊﾟｲﾗﾙ")) && !line.name.contains(QStringLiteral("ﾍﾞﾝﾄ")))
            continue;
        if (privateSection)
            SetDuctSizeRec(own, ownCodes, line.code, line.quantity);
        else
            SetDuctSizeRec(common, commonCodes, line.code, line.quantity);
    }
    FormatDuctTable(common, commonCodes, QStringLiteral("共用SP"), QStringLiteral(" /"));
    FormatDuctTable(own, ownCodes, QStringLiteral("専有SP"), QStringLiteral("/"));
    std::vector<SummaryRecord> all(common.begin(), common.end());
    all.insert(all.end(), own.begin(), own.end());
    PackSummaryTexts(fm1.MOGrid40, summaryRow, all, 58, {2, 2, 1});
}

// The record of a shown line of the office in the tallies (base 0 private, 10 common).
int FloorGroupRecord(int code) {
    if (code >= 16001 && code <= 16005) return 1;
    if (code >= 16051 && code <= 16053) return 2;
    if (code >= 16054 && code <= 16057) return 3;
    if ((code >= 16201 && code <= 16210) || (code >= 16231 && code <= 16240) ||
        (code >= 16261 && code <= 16266) || (code >= 16271 && code <= 16275) ||
        (code >= 16291 && code <= 16295))
        return 4;
    if (code >= 16591 && code <= 16604) return 5;
    return -1;
}

void FloorSummary(TFm1& fm1, int summaryRow) {
    std::array<int, 20> counts{};
    int base = 0;
    for (const ShownLine& line : ReadShownLines(BreakdownGrid(fm1, 402), kModule)) {
        if (line.code == kPrivate) base = 0;
        if (line.code == kCommon) base = 10;
        if (line.quantity < 1) continue;
        if (line.code == kPrivate || line.code == kCommon) {
            counts[std::size_t(base)] = 1;
        } else if (const int rec = FloorGroupRecord(line.code); rec > 0) {
            counts[std::size_t(base + rec)] += line.quantity;
        }
    }
    static const char16_t* const kLabels[] = {u"", u"矩形D", u"SPD(-200φ)", u"SPD(-400φ)", u"制気口", u"VC"};
    static const char16_t* const kUnits[] = {u"", u"m2", u"m", u"m", u"ｹ", u"ｹ"};
    const auto text = [&](int base, const QString& head) {
        QString out = head;
        bool any = false;
        for (int i = 1; i <= 5; ++i)
            if (counts[std::size_t(base + i)] >= 1) {
                out += QString::fromUtf16(kLabels[i]) + u'*' +
                       QString::number(counts[std::size_t(base + i)]) + QString::fromUtf16(kUnits[i]) +
                       QStringLiteral(" /");
                any = true;
            }
        if (any) out.chop(2);
        return out;
    };
    fm1.MOGrid40.SetCells(8, summaryRow, text(0, QStringLiteral("(専有)")));
    fm1.MOGrid40.SetCells(9, summaryRow, text(10, QStringLiteral("(共用)")));
}

} // namespace

bool CalcJuukoDuctQty(TFm1& fm1) {
    fm1.DM1->BuildJuukoTable(0, 0);
    CommonRoomDucts(fm1);
    DwellingDucts(fm1);
    return true;
}

void AddFloorDuctQty(TFm1& fm1, int code, int size, int block, int run, int s, int material, int n) {
    constexpr int kSizes[] = {100, 150, 200, 250, 300, 350, 400};
    int duct = 0, insulation = 0, damper = 0, fireDamper = 0;
    for (int k = 0; k < 7; ++k)
        if (kSizes[k] == size) {
            duct = (material == 0 ? 16051 : 16081) + k;
            insulation = 14791 + k;
            damper = 16591 + k;
            fireDamper = 16441 + k;
        }
    const FanClass fan = ClassOf(code);
    if (fan.cls == 0) return;
    const auto add = [&](int c, int qty) {
        if (c > 0) fm1.AddDListQty(kModule, c, qty, s, 0);
    };
    // The duct run of one fan: in the private area per run of the fan, in the common area by the
    // kind of the block (indoor parking, entrance and lift hall, corridor, other area, toilet
    // groups, multi-purpose toilets, hot-water rooms).
    constexpr long double kRunFactor[] = {0, 0.65L, 1.0L, 1.6L, 1.0L, 0.5L, 0.5L, 0.6L};
    const int perFan =
        block == 0 ? CeilInt(run * 0.7L * fan.runs) : CeilInt(run * kRunFactor[std::clamp(block, 1, 7)]);
    fm1.SetDListQty(kModule, block == 0 ? kPrivate : kCommon, 1, 0, 0, QString());
    add(duct, CheckedInt32(qint64(perFan) * n));
    add(damper, block == 0 ? CheckedInt32(qint64(n) * fan.runs) : n);
    add(fireDamper, n);
    add(fan.grille1, n);
    add(fan.grille2, n);
    // Insulation: 2.5 m per ceiling or sirocco fan; 0.58 of the duct run per ventilation fan.
    const int L = CeilInt((fan.cls == 1 ? perFan * 0.58L : 2.5L) * n);
    if (n > 0 && L > 0) {
        add(insulation, L);
        if (duct > 0 && insulation > 0) fm1.AddDListQty(kModule, duct, 0, s, L);
    }
}

bool CalcFloorDuctQty(TFm1& fm1) {
    const int material = std::max(fm1.RBtn_zai.ItemIndex(), 0);
    int s = fm1.GetDListSerial(kModule, kPrivate, 0);
    const StringGrid& g42 = fm1.MOGrid42;
    for (int r = 1; r <= g42.RowCount() - 1; ++r) {
        const int area = fm1.DM1->GetCellNum(fm1.MOGrid1, r, 1);
        const int run = CeilInt(std::sqrt(0.7L * area));
        std::vector<std::tuple<int, int, int>> pairs;
        for (int k = 0; k < 6; ++k) {
            pairs.emplace_back(7 + 8 * k, 8 + 8 * k, 0);
            pairs.emplace_back(9 + 8 * k, 10 + 8 * k, 0);
        }
        FloorGridDucts(fm1, g42, r, pairs, run, s, material);
    }
    s = fm1.GetDListSerial(kModule, kCommon, 0);
    fm1.SetDListQty(kModule, 10989, 1, s - 2, 0, QString());
    // Each floor's common areas run their ducts over that floor's own area, as its private areas do.
    const StringGrid& g43 = fm1.MOGrid43;
    for (int r = 1; r <= g43.RowCount() - 1; ++r) {
        const int run = CeilInt(std::sqrt(0.7L * fm1.DM1->GetCellNum(fm1.MOGrid1, r, 1)));
        std::vector<std::tuple<int, int, int>> pairs;
        for (int q = 1; q <= 7; ++q)
            pairs.emplace_back(1 + 4 * q, 2 + 4 * q, q);
        FloorGridDucts(fm1, g43, r, pairs, run, s, material);
    }
    return true;
}

void SetUchi472Summary(TFm1& fm1, int summaryRow) {
    if (fm1.DM1->GetYotoKind() == 0)
        ApartmentSummary(fm1, summaryRow);
    else
        FloorSummary(fm1, summaryRow);
}

void MakeUchi472(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 10335;
    item.quantities = Quantities472;
    item.summary = SetUchi472Summary;
    item.companion = 471;
    item.namesCarryCount = true;
    const int kind = fm1.DM1->GetYotoKind();
    if (kind == 0) {
        GenerateModule(fm1, BreakdownGrid(fm1, 401), item);
    } else {
        GenerateModule(fm1, BreakdownGrid(fm1, 402), item);
        GenerateModule(fm1, BreakdownGrid(fm1, 403), item);
    }
}
