// The summary texts of the sanitary fixtures (327): the dwelling fixtures and those supplied under the
// building works of an apartment house, or the fixture counts of the other building uses.
#include "trades/sanitary/EiseiKigu327.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

namespace {

struct Band {
    int from, to, entry;
    const char16_t* text;
};

// Dwelling fixtures by the code's last three digits (the WCs, 11-18, are placed apart).
constexpr Band kDwellingBands[] = {{121, 123, 2, u"ｽﾛｯﾌﾟｼﾝｸ/"}, {144, 148, 3, u"洗濯水栓/"},
                                   {170, 174, 4, u"洗濯ﾊﾟﾝ/"},  {0, 4, 5, u"紙巻器/"},
                                   {5, 9, 6, u"ﾀｵﾙ掛/"},        {180, 184, 7, u"手洗器/"},
                                   {130, 135, 8, u"洗面台/"},   {136, 140, 9, u"洗面水栓/"},
                                   {160, 165, 10, u"ﾊﾞｽ水栓/"}, {150, 157, 11, u"台所水栓/"}};

constexpr Band kBuildingWorkBands[] = {{0, 4, 0, u"紙巻器､"},      {5, 9, 1, u"ﾀｵﾙ掛､"},
                                       {130, 135, 2, u"洗面台､"},  {150, 157, 3, u"台所水栓､"},
                                       {160, 165, 4, u"ﾊﾞｽ水栓､"}, {170, 174, 5, u"洗濯ﾊﾟﾝ､"},
                                       {180, 184, 6, u"手洗器､"}};

// The last three digits of a fixture code; the tallies look at 0..249 only.
int FixtureKey(int code) {
    return code % 1000;
}

template <size_t N> void SetByBand(const Band (&bands)[N], int r, int qty, KiguTallyTable& table) {
    for (const Band& b : bands)
        if (r >= b.from && r <= b.to) {
            table[size_t(b.entry)] = {QString::fromUtf16(b.text), qty};
            return;
        }
}

bool Has(const QString& text, const char16_t* word) {
    return text.contains(QString::fromUtf16(word));
}

QString Chopped(QString text) {
    text.chop(1);
    return text;
}

// The entries from..to with a count, as "text:countｹ/", without the last "/".
QString CountedTexts(const KiguTallyTable& B, int from, int to) {
    QString joined;
    for (int i = from; i <= to; ++i)
        if (B[size_t(i)].count > 0)
            joined += B[size_t(i)].text + u':' + QString::number(B[size_t(i)].count) + QStringLiteral("ｹ/");
    return Chopped(joined);
}

QString ShownTexts(const KiguTallyTable& table) {
    QString joined;
    for (const KiguTally& e : table)
        if (e.count > 0) joined += e.text;
    return Chopped(joined);
}

} // namespace

void TallyKiguLine(int yotoKind, int code, const QString& name, const QString& spec, int qty,
                   KiguTallyTable& B, bool& firstWcTaken) {
    if (yotoKind == 0) {
        const int r = FixtureKey(code);
        if (r < 0 || r >= 250) return;
        if (r >= 11 && r <= 18) {
            // The first WC line of the dwellings leads with "住戸:"; a later one follows it.
            if (!firstWcTaken) {
                B[0] = {QStringLiteral("住戸:") + spec + u'/', qty};
                firstWcTaken = true;
            } else {
                B[1] = {spec + u'/', qty};
            }
            return;
        }
        SetByBand(kDwellingBands, r, qty, B);
        return;
    }
    int entry = -1;
    if (Has(name, u"大便"))
        entry = Has(name, u"壁") ? 1 : 0;
    else if (Has(name, u"小便"))
        entry = 2;
    else if (Has(name, u"洗面"))
        entry = Has(name, u"壁") ? 5 : 4;
    else if (Has(name, u"掃除"))
        entry = 6;
    else if (Has(name, u"ﾊﾝﾄﾞ"))
        entry = 7;
    else if (Has(spec, u"車"))
        entry = 3;
    if (entry >= 0) B[size_t(entry)].count += qty;
}

void TallyBuildingWorkFixture(int code, int qty, KiguTallyTable& A) {
    const int r = FixtureKey(code);
    if (r >= 0 && r < 250) SetByBand(kBuildingWorkBands, r, qty, A);
}

void WriteEiseiKiguSummary(TFm1& fm1, int summaryRow) {
    const int kind = fm1.DM1->GetYotoKind();
    KiguTallyTable A{}, B{};
    const char16_t* const kCountTexts[] = {u"大便器(床)", u"大便器(壁)", u"小便器", u"多目ﾄｲﾚ",
                                           u"洗面器(台)", u"洗面器(壁)", u"掃除SK", u"Hﾄﾞﾗｲﾔ"};
    for (size_t i = 0; i < std::size(kCountTexts); ++i)
        B[i].text = QString::fromUtf16(kCountTexts[i]);

    StringGrid& grid = kind == 0 ? fm1.FrameMu301.tmsCGridMu : fm1.FrameMu303.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(327, false));
    grid.SetFilterActive(true);
    // The common part of the dwellings and the cost lines are not summarised.
    const int stopCode = kind == 0 ? 10927 : 10761;
    bool firstWcTaken = false;
    for (int r = 1; r <= grid.RowCount() - 2; ++r) {
        const int code = TrimText(grid.Cells(1, r)).toInt();
        if (code == stopCode) break;
        const QString name = grid.Cells(2, r), spec = grid.Cells(3, r);
        const int q = TrimText(grid.Cells(5, r)).toInt();
        if (kind == 0 && q >= 1 && code >= 20000 && code <= 20204 && Has(spec, u"建築"))
            TallyBuildingWorkFixture(code, q, A);
        else
            TallyKiguLine(kind, code, name, spec, q, B, firstWcTaken);
    }

    if (kind == 0) {
        fm1.MOGrid30.SetCells(8, summaryRow, ShownTexts(B));
        fm1.MOGrid30.SetCells(9, summaryRow, u'(' + ShownTexts(A) + QStringLiteral("):建築工事"));
    } else {
        fm1.MOGrid30.SetCells(8, summaryRow, CountedTexts(B, 0, 3));
        fm1.MOGrid30.SetCells(9, summaryRow, CountedTexts(B, 4, 7));
    }
}
