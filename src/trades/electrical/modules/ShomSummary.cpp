// The summary texts of the lighting fixtures (547): the common areas' and the dwellings' fixtures
// of an apartment house, the private and common fixtures of the other uses by kind.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/LightingBody.h"
#include "trades/electrical/modules/Shom547.h"

#include <numeric>
#include <vector>

namespace {

constexpr int kModule = 547;

// Plain case-sensitive substring test. Half-width and full-width kana are different characters
// here, so each word must be spelled exactly as the breakdown lines spell it.
bool Has(const QString& text, const char* word) {
    return text.contains(QString::fromUtf8(word));
}

// Builds one segment of a summary text. The default tail "/" separates segments, so whoever joins
// them has to cut the last one off.
QString Part(const char* head, int n, const char* tail = "/") {
    return QString::fromUtf8(head) + QString::number(n) + QString::fromUtf8(tail);
}

// A dwelling figure per dwelling, "#0.0"; without dwellings there is none to give.
QString PerDwelling(int count, int dwellings) {
    if (dwellings <= 0) return QStringLiteral("-");
    // The cast keeps the fraction that integer division would drop: 30 fixtures in 20 dwellings
    // give "1.5".
    return FormatFloat(QStringLiteral("#0.0"), static_cast<long double>(count) / dwellings);
}

// Reads the lines in breakdown order and lets the headings steer the counting. The two flags are
// only ever raised, never lowered: until the emergency heading a line may count for the common
// areas, and from the private heading on it may count for a dwelling room. Reordering the lines
// before this call would therefore change the totals.
void ApartmentTexts(TFm1& fm1, const std::vector<BreakdownRow>& lines, QString& col8, QString& col9) {
    int hall = 0, corridor = 0, stairs = 0, ceiling = 0, outdoor = 0, garden = 0;
    int living = 0, western = 0, japanese = 0, kitchen = 0, entrance = 0, hallway = 0, washroom = 0,
        alcove = 0;
    bool emergency = false, dwelling = false;
    for (const BreakdownRow& line : lines) {
        const QString& name = line.name;
        if (!emergency && Has(name, "防") && Has(name, "災")) emergency = true;
        if (!dwelling && Has(name, "専") && Has(name, "有")) dwelling = true;
        if (!emergency) {
            // The first matching test wins, so the order matters. A lift hall line is taken before
            // the corridor test, and a bracket or stair line that also says "直付" counts as stairs.
            int* common = Has(name, "ELVﾎ")                        ? &hall
                          : Has(name, "廊下") && !Has(name, "ELV") ? &corridor
                          : Has(name, "ﾌﾞﾗｹ") || Has(name, "階段") ? &stairs
                          : Has(name, "直付")                      ? &ceiling
                          : Has(name, "外灯")                      ? &outdoor
                          : Has(name, "庭園")                      ? &garden
                                                                   : nullptr;
            // A line taken for the common areas must stop here, or a corridor light could be
            // counted again by the "廊下" test of the dwelling rooms below.
            if (common) {
                *common = line.qty;
                continue;
            }
        }
        // The emergency lights of the common part are no dwelling fixtures.
        if (emergency && !dwelling && Has(line.unit, "台")) continue;
        if (!dwelling) continue;
        // Living and western rooms add up over several lines, while the other rooms keep the
        // quantity of their latest line. Closet lines are dropped before those single-value rooms
        // are tested, so they cannot overwrite one.
        if (Has(name, "居間"))
            living += line.qty;
        else if (Has(name, "洋室"))
            western += line.qty;
        else if (Has(name, "ｸﾛｾﾞ"))
            continue;
        else if (int* room = Has(name, "和室")   ? &japanese
                             : Has(name, "台所") ? &kitchen
                             : Has(name, "玄関") ? &entrance
                             : Has(name, "廊下") ? &hallway
                             : Has(name, "洗面") ? &washroom
                             : Has(name, "ｱﾙｺ")  ? &alcove
                                                 : nullptr)
            *room = line.qty;
    }
    col8.clear();
    if (hall > 0) col8 += Part("ﾎｰﾙ等:×", hall);
    if (corridor > 0) col8 += Part("廊下:×", corridor);
    if (stairs > 0) col8 += Part("階段他:×", stairs + ceiling);
    if (outdoor > 0) col8 += Part("外灯:×", outdoor);
    if (garden > 0) col8 += Part("庭園:×", garden, "ｹ/");
    // Each part ends in "/", so cutting one character removes the last separator; after the garden
    // part the "ｹ" remains.
    col8 = CutTail(col8, 1);

    // The number of dwellings comes from the caption of a label on the form, not from the
    // breakdown.
    const int dwellings = TFm1::NumTextToInt(fm1.Label_ko.Caption());
    col9.clear();
    if (living > 0) col9 += Part("居間×", living);
    if (western > 0) col9 += Part("洋室×", western);
    if (japanese > 0) col9 += Part("和室×", japanese);
    // The figure per dwelling goes in brackets and the total follows: 30 fixtures in 20 dwellings
    // read "台所(1.5)-30/".
    if (kitchen > 0) col9 += QStringLiteral("台所(") + PerDwelling(kitchen, dwellings) + Part(")-", kitchen);
    if (hallway > 0) col9 += QStringLiteral("廊下(") + PerDwelling(hallway, dwellings) + Part(")-", hallway);
    const int others = washroom + entrance + alcove;
    if (others > 0) col9 += Part("他:×", others, "ｹ/");
    col9 = CutTail(col9, 1);
}

// Records of the office tallies: 1 recessed, 2 surface-mounted, 3 reflector, 4 square,
// 5 downlights, 6 emergency lights; the common table's 10 pole lights and 11 garden lights.
enum { kRecessed = 1, kSurface = 2, kReflector = 3, kSquare = 4, kDownlight = 5, kEmergency = 6 };
// These numbers index the records directly and must stay in step with the captions
// ClearShowMeiTables hands out.
enum { kPole = 10, kGarden = 11 };

// A fixture kind, the record it is tallied in and its size words. The position of a size word is
// also the index of its counter, so a list may hold at most six and reordering it changes what
// TableText prints.
struct Pattern {
    const char* kind;
    int record;
    std::vector<const char*> sizes;
};

const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = {
        {"埋込", kRecessed, {"iD20", "iD40", "iD11"}},
        {"直付", kSurface, {"iD20", "iD40", "iD11"}},
        {"反射", kReflector, {"iD20", "iD40", "iD11"}},
        {"ｽｸｴ", kSquare, {"35", "45"}},
        {"ﾀﾞｳﾝ", kDownlight, {"60", "100", "150", "350"}},
        {"非常", kEmergency, {"JD9w", "JD13w", "JD30w", "FCL20"}},
    };
    return patterns;
}

int Sum(const TShowMeiRec& rec) {
    return std::accumulate(rec.counts.begin(), rec.counts.end(), 0);
}

// "iD40(" n ")/" and "iD110(" n ")/" of a fluorescent-size group.
QString SizeParts(const TShowMeiRec& rec) {
    QString text;
    // The first two counters, iD20 and iD40, are shown together: 4 and 6 of them with 3 of the
    // third size give "iD40(10)/iD110(3)/".
    if (rec.counts[0] + rec.counts[1] > 0) text += Part("iD40(", rec.counts[0] + rec.counts[1], ")/");
    if (rec.counts[2] > 0) text += Part("iD110(", rec.counts[2], ")/");
    return text;
}

// Joins the groups in a fixed display order, which differs from the record order: square fixtures
// come right after the recessed ones. With 10 recessed iD40 and 3 emergency lights the private
// text reads "(専)埋込iD40(10)/非3ｹ".
QString TableText(const std::array<TShowMeiRec, 21>& t, bool common) {
    QString text = QString::fromUtf8(common ? "(共)" : "(専)");
    bool any = false;
    // Adds a group only when its record counted something. Square fixtures and downlights have an
    // empty caption because their parts already name them.
    const auto group = [&](int record, const QString& parts) {
        if (Sum(t[record]) <= 0) return;
        text += t[record].caption + parts;
        any = true;
    };
    group(kRecessed, SizeParts(t[kRecessed]));
    {
        const TShowMeiRec& sq = t[kSquare];
        QString parts;
        if (sq.counts[0] > 0) parts += Part("□350(", sq.counts[0], ")/");
        if (sq.counts[1] > 0) parts += Part("□450(", sq.counts[1], ")/");
        group(kSquare, parts);
    }
    group(kSurface, SizeParts(t[kSurface]));
    group(kReflector, SizeParts(t[kReflector]));
    {
        const TShowMeiRec& dl = t[kDownlight];
        QString parts;
        // The 60, 100 and 150 sizes share one figure; only the 350 size is listed apart.
        if (dl.counts[0] + dl.counts[1] + dl.counts[2] > 0)
            parts += Part("DL(", dl.counts[0] + dl.counts[1] + dl.counts[2], ")/");
        if (dl.counts[3] > 0) parts += Part("DL350(", dl.counts[3], ")/");
        group(kDownlight, parts);
    }
    group(kEmergency, QString::number(Sum(t[kEmergency])) + u'/');
    if (common) {
        group(kPole, QString::number(Sum(t[kPole])) + u'/');
        group(kGarden, QString::number(Sum(t[kGarden])) + u'/');
    }
    // Nothing counted leaves the heading alone.
    return any ? CutTail(text, 1) + QStringLiteral("ｹ") : text;
}

// Tallies every line into the private or the common table, then turns each table into one column.
// Unlike the apartment's flags, the section here can switch back and forth with the headings.
void OtherTexts(const std::vector<BreakdownRow>& lines, QString& col8, QString& col9) {
    ShowMeiTables tables;
    ClearShowMeiTables(tables);
    // Lines ahead of the first heading count as common.
    bool inPrivate = false;
    for (const BreakdownRow& line : lines) {
        if (Has(line.name, "専") && Has(line.name, "有")) inPrivate = true;
        if (Has(line.name, "共") && Has(line.name, "用")) inPrivate = false;
        // Kind and size may stand in different columns of the line, so both are searched as one
        // text.
        const QString text = line.name + line.spec;
        auto& table = inPrivate ? tables.priv : tables.common;
        bool counted = false;
        for (const Pattern& p : Patterns()) {
            if (!Has(text, p.kind)) continue;
            // Stops at the first size found, so a line is counted once even if it contains two
            // size words. A recessed iD40 line of 12 adds 12 to counter 1 of record 1.
            for (size_t k = 0; k < p.sizes.size() && !counted; ++k)
                if (Has(text, p.sizes[k])) {
                    table[p.record].counts[k] += line.qty;
                    counted = true;
                }
            // A kind without a known size does not end the search; a later kind may still match.
            if (counted) break;
        }
        if (counted) continue;
        // Pole and garden lights are the site's, whichever part lists them.
        if (Has(text, "ﾙ外灯"))
            tables.common[kPole].counts[0] += line.qty;
        else if (Has(text, "園灯"))
            tables.common[kGarden].counts[0] += line.qty;
    }
    col8 = TableText(tables.priv, false);
    col9 = TableText(tables.common, true);
}

// Has the parameter list WriteLightingSummary is given as a callback, so both text builders sit
// behind one signature.
void Texts(TFm1& fm1, const std::vector<BreakdownRow>& lines, bool apartment, QString& col8, QString& col9) {
    if (apartment)
        ApartmentTexts(fm1, lines, col8, col9);
    else
        OtherTexts(lines, col8, col9);
}

} // namespace

// Must run before counting, since it resets the counters as well as the captions. Record 0 stays
// blank because the records are numbered from 1.
void ClearShowMeiTables(ShowMeiTables& tables) {
    for (auto* table : {&tables.priv, &tables.common})
        for (TShowMeiRec& rec : *table)
            rec = TShowMeiRec{};
    static const char* const kCaptions[] = {"", "埋込", "直付", "反射", "", "", "非"};
    static const char* const kCommonCaptions[] = {"避", "通", "階", "外", "庭", "壁"};
    for (int i = 1; i <= 6; ++i) {
        tables.priv[size_t(i)].caption = QString::fromUtf8(kCaptions[i]);
        tables.common[size_t(i)].caption = QString::fromUtf8(kCaptions[i]);
    }
    // Records 7 to 12 get captions in the common table only, which puts "外" at 10 and "庭" at 11,
    // where the pole and garden lights are tallied.
    for (int i = 7; i <= 12; ++i)
        tables.common[size_t(i)].caption = QString::fromUtf8(kCommonCaptions[i - 7]);
}

void WriteShomSummary(TFm1& fm1, int row) {
    WriteLightingSummary(fm1, row, kModule, 503, Texts);
}
