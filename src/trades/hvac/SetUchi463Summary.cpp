// The summary texts of work item 463, read back from its breakdown lines.
#include "trades/hvac/SetUchi463Summary.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/hvac/SummaryPacking.h"

#include <array>

namespace {

constexpr int kModule = 463;
// The apartment-house texts fill column 8 until the running length reaches this many bytes.
constexpr int kJuukoLimit = 58;
// Column 8 of the other uses takes the groups while it stays within this many bytes.
constexpr int kGroupLimit = 60;

// The groups of the keys of the apartment house: liquid, gas, pair pipes, drains, pre-installed.
enum Key { kNone = 0, kLiquid = 1, kGas = 2, kPair = 3, kDrain = 4, kPrePiped = 5 };

// The material groups of the other uses, in the order of their records, and their code ranges.
struct PipeGroup {
    const char16_t* label;
    int from, to;
};

constexpr std::array<PipeGroup, 11> kPipeGroups{{
    {u"液管(保10)", 13211, 13221},
    {u"ｶﾞｽ(保20)", 13311, 13321},
    {u"ﾍﾟｱ管", 13361, 13366},
    {u"ﾄﾞﾚﾝ(VP)", 12224, 12229},
    {u"ﾄﾞﾚﾝ(FDP)", 12352, 12359},
    {u"ﾄﾞﾚﾝ(SGP)", 11951, 11959},
    {u"加湿(VB)", 11501, 11505},
    {u"SPﾀﾞｸﾄ", 16051, 16057},
    {u"Flxﾀﾞｸﾄ", 16111, 16116},
    {u"化粧ｶﾊﾞ(塩ﾋﾞ)", 13401, 13404},
    {u"化粧ｶﾊﾞ(歩路)", 13391, 13394},
}};

QString CutEnd(const QString& text, int bytes) {
    return bytetext::Left(text, bytetext::Length(text) - bytes);
}

// The work item's lines in its breakdown grid, without its total line, as the generate routine
// left them in view.
StringGrid& ShownLines(TFrameMu& frame) {
    StringGrid& g = frame.tmsCGridMu;
    g.SetFilterActive(false);
    g.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(kModule, false));
    g.SetFilterActive(true);
    return g;
}

// The pre-installed share of the first dwelling type that has one.
QString PrePipedText(int code) {
    switch (code) {
    case 29000:
        return QStringLiteral("(先行管:100%戸) /");
    case 29001:
        return QStringLiteral("(先行管: 80%戸) /");
    case 29002:
        return QStringLiteral("(先行管: 60%戸) /");
    case 29003:
        return QStringLiteral("(先行管: 40%戸) /");
    case 29004:
        return QStringLiteral("(先行管: 20%戸) /");
    default:
        return QString();
    }
}

void Append(PipeSummaryTables& t, const QString& text, int key) {
    t.found.push_back({text, key, 0, bytetext::Length(text), 0});
}

// Apartment house: the refrigerant pipes by size, each group named before its first size.
void JuukoSummary(TFm1& fm1, int row) {
    StringGrid& g = ShownLines(fm1.FrameMu401);
    PipeSummaryTables t;
    int key = kNone;
    bool first = true;
    QString label;
    for (int r = 1; r <= g.RowCount() - 1; ++r) {
        const QString code = g.Cells(1, r);
        const QString name = g.Cells(2, r);
        const QString spec = g.Cells(3, r);
        const QString qty = TrimText(g.Cells(5, r));
        if (code == QLatin1String("10958"))
            key = kLiquid;
        else if (code == QLatin1String("10959"))
            key = kGas;
        else if (code == QLatin1String("10957"))
            key = kPair;
        else if (code == QLatin1String("10961"))
            key = kDrain;
        else if (code == QLatin1String("10956"))
            key = kPrePiped;
        if (name.contains(QStringLiteral("冷媒用")) && key != kPrePiped) {
            const int p1 = bytetext::Pos(QStringLiteral("φ 保温"), spec);
            const int p2 = bytetext::Pos(QStringLiteral("(保温"), spec);
            QString text;
            if (p2 > 0) {
                if (key == kPair) label = QStringLiteral("ﾍﾟｱ管");
                const QString size = bytetext::Left(spec, p2 - 1).remove(u'φ');
                text = (first ? label : QString()) + QStringLiteral("(") + size + QStringLiteral(")×") + qty +
                       QStringLiteral("m /");
            } else {
                label = key == kLiquid ? QStringLiteral("液管") : QStringLiteral("ｶﾞｽ管");
                const QString size = bytetext::Left(spec, p1 - 1).remove(u'φ');
                text = (first ? label + size : size) + QStringLiteral("×") + qty + QStringLiteral("m /");
            }
            Append(t, text, key);
        }
        if (!t.found.empty()) first = key != t.found.back().key;
    }

    StringGrid& rooms = fm1.MOGrid41;
    for (int c = 2; c <= 12; c += 2) {
        const int code = StrToIntDef(TrimText(bytetext::Left(rooms.Cells(c, 3), 5)), 0);
        const int count = StrToIntDef(TrimText(rooms.Cells(c + 1, 3)), 0);
        if (code > 0 && count > 0) {
            Append(t, PrePipedText(code), kPrePiped);
            break;
        }
    }

    for (int key : {kLiquid, kGas, kPair, kPrePiped})
        while (MoveSumRec(t, key, int(t.ordered.size()))) {
        }
    std::vector<SummaryRecord> records;
    for (const PipeSummaryRec& rec : t.ordered)
        records.push_back({rec.text, rec.text.isEmpty() ? 0 : 1, rec.length});
    PackSummaryTexts(fm1.MOGrid40, row, records, kJuukoLimit, SummaryCuts{});
}

// The other uses: the metres of each material group, column 8 up to its limit and the rest in
// column 9.
void GroupSummary(TFm1& fm1, int row) {
    TDM1& dm = *fm1.DM1;
    PipeSummaryTables t;
    for (const PipeGroup& group : kPipeGroups)
        t.found.push_back({QString::fromUtf16(group.label), 0, 0, 0, 0});
    StringGrid& g = ShownLines(fm1.FrameMu404);
    for (int r = 1; r <= g.RowCount() - 1; ++r) {
        const int qty = dm.GetCellNum(g, r, 5);
        if (qty > 0) AddPipeGroupCount(t, dm.GetCellNum(g, r, 1), qty);
    }
    QString column8, column9;
    bool overflowed = false;
    for (const PipeSummaryRec& rec : t.found) {
        if (rec.count <= 0) continue;
        const QString piece =
            rec.text + QStringLiteral("*") + QString::number(rec.count) + QStringLiteral("m /");
        if (!overflowed && bytetext::Length(column8 + piece) > kGroupLimit) overflowed = true;
        (overflowed ? column9 : column8) += piece;
    }
    fm1.MOGrid40.SetCells(8, row, CutEnd(column8, 2));
    fm1.MOGrid40.SetCells(9, row, CutEnd(column9, 2));
}

} // namespace

bool MoveSumRec(PipeSummaryTables& t, int key, int target) {
    for (PipeSummaryRec& rec : t.found) {
        if (rec.key != key || rec.used != 0) continue;
        if (target < 0) return false;
        if (int(t.ordered.size()) <= target) t.ordered.resize(size_t(target) + 1);
        t.ordered[size_t(target)] = {rec.text, rec.key, 0, rec.length, 0};
        rec.used = 1;
        return true;
    }
    return false;
}

void AddPipeGroupCount(PipeSummaryTables& t, int code, int qty) {
    for (size_t i = 0; i < kPipeGroups.size() && i < t.found.size(); ++i) {
        if (code < kPipeGroups[i].from || code > kPipeGroups[i].to) continue;
        t.found[i].count = CheckedInt32(qint64(t.found[i].count) + qty);
        return;
    }
}

void SetUchi463Summary(TFm1& fm1, int summaryRow) {
    if (fm1.DM1->GetYotoKind() == 0)
        JuukoSummary(fm1, summaryRow);
    else
        GroupSummary(fm1, summaryRow);
}
