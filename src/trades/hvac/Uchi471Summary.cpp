// The summary texts of the ventilation equipment (471): the apartment house counts its dwellings'
// and its common rooms' equipment by kind and packs them into the two remark columns; the other
// uses list the fan kinds of the private and the common areas.
#include "trades/hvac/Kanki471.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"

namespace {

constexpr int kModule = 471;
constexpr int kTableSize = 91;
constexpr int kPrivateHeading = 10926;
constexpr int kCommonHeading = 10927;

struct CodeRange {
    int from, to, record;
};

// The records of the dwelling tally and of the common tally by code; -1 where a tally has none.
struct GroupRange {
    int from, to, dwelling, common;
};

constexpr GroupRange kKankiGroups[] = {
    {25051, 25053, 0, -1}, {25055, 25057, 1, -1},  {25059, 25061, 2, -1},  {25031, 25038, 3, -1},
    {25070, 25070, 4, -1}, {25071, 25071, 5, -1},  {25072, 25073, 6, -1},  {25074, 25074, 7, -1},
    {25075, 25075, 8, -1}, {25078, 25079, 9, -1},  {25076, 25077, 10, -1}, {25431, 25437, 15, 0},
    {25401, 25424, 16, 1}, {25461, 25464, 17, -1}, {25501, 25505, 18, 4},  {25521, 25535, 19, 2},
    {25551, 25562, -1, 3}, {24621, 24624, -1, 5},
};

// The office's fan kinds, counted from record 1 of the section's part of the table.
constexpr CodeRange kFloorGroups[] = {{25401, 25403, 1}, {25411, 25424, 2}, {25431, 25437, 3},
                                      {25461, 25464, 4}, {25521, 25535, 5}, {25551, 25562, 6},
                                      {25491, 25493, 7}, {25501, 25515, 8}};

constexpr int kDeodorizerRecord = 5;

const GroupRange* GroupOf(int code) {
    for (const GroupRange& g : kKankiGroups)
        if (code >= g.from && code <= g.to) return &g;
    return nullptr;
}

KankiTally NewTally(std::initializer_list<std::pair<int, const char16_t*>> labels) {
    KankiTally table(kTableSize);
    for (const auto& [index, label] : labels)
        table[index].text = QString::fromUtf16(label);
    return table;
}

// A cell that reads as a whole number only when its whole text is one.
int WholeNumber(const QString& cell) {
    bool ok = false;
    const int value = TrimText(cell).toInt(&ok);
    return ok ? value : 0;
}

// The work item's lines as its breakdown grid shows them, the total line left out.
StringGrid& ShownLines(StringGrid& grid) {
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(kModule, false));
    grid.SetFilterActive(true);
    return grid;
}

void FinishEntries(KankiTally& table) {
    for (SummaryRecord& rec : table) {
        if (rec.count < 1) continue;
        rec.text += QStringLiteral("×") + QString::number(rec.count) + QStringLiteral(" /");
        rec.length = bytetext::Length(rec.text);
    }
}

// A row of the common section (and a garbage store's deodoriser wherever it stands: the
// deodorisers come only in that section, whose heading they do not switch on).
void OfferToCommon(TFm1& fm1, KankiTally& common, int code, int qty, const QString& name,
                   const QString& spec) {
    for (const char16_t* word : {u"全熱交換", u"空調換気", u"天井扇", u"ｼﾛｯｺ", u"有圧扇"})
        if (name.contains(QString::fromUtf16(word))) {
            AddKankiCommonGroupCount(common, code, qty, QString());
            return;
        }
    if (!name.contains(QStringLiteral("脱臭装置"))) return;
    QString volume;
    fm1.DM1->RegExSubMatches(spec, QStringLiteral("(\\(\\d{1,3}m3\\))"), volume);
    AddKankiCommonGroupCount(common, code, qty, QStringLiteral("脱臭装置") + volume);
}

void OfferToDwellings(KankiTally& dwellings, int code, int qty, const QString& name) {
    for (const char16_t* word : {u"レンジフ", u"換気", u"天井"})
        if (name.contains(QString::fromUtf16(word))) {
            AddKankiJuukoGroupCount(dwellings, code, qty);
            return;
        }
}

void WriteJuukoSummary(TFm1& fm1, int summaryRow) {
    KankiTally dwellings = NewTally({{0, u"UB(電気乾燥)"},
                                     {1, u"UB(電気乾燥ﾐｽﾄ)"},
                                     {2, u"UB(温水乾燥ﾐｽﾄ)"},
                                     {3, u"UB(天井扇)"},
                                     {4, u"ﾚﾝｼﾞF(自然給気):建築"},
                                     {5, u"ﾚﾝｼﾞF(排気型):建築"},
                                     {6, u"ﾚﾝｼﾞF(深型)"},
                                     {7, u"ﾚﾝｼﾞF(自然給気)"},
                                     {8, u"ﾚﾝｼﾞF(同時給排)"},
                                     {9, u"ﾚﾝｼﾞF(ﾖﾋﾞ)"},
                                     {10, u"ﾚﾝｼﾞF(天井扇)"},
                                     {15, u"空調F(天井内)"},
                                     {16, u"空調F(天ｶｾ)"},
                                     {17, u"脱臭F"},
                                     {18, u"有圧扇"},
                                     {19, u"天井扇"}});
    KankiTally common = NewTally({{0, u"空調F(天井内)"},
                                  {1, u"空調F(天ｶｾ)"},
                                  {2, u"天井扇"},
                                  {3, u"ｼﾛｯｺF"},
                                  {4, u"有圧扇"},
                                  {kDeodorizerRecord, u"脱臭装置"}});
    StringGrid& grid = ShownLines(fm1.FrameMu401.tmsCGridMu);
    // Each section's rows go to its own tally: the "( 専有部 )" rows to the dwellings', the rows
    // of "( 共用部 )" to the common one.
    bool privateSection = false;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        const int code = WholeNumber(grid.Cells(1, r));
        const int qty = WholeNumber(grid.Cells(5, r));
        if (code == kPrivateHeading) privateSection = true;
        if (code == kCommonHeading) privateSection = false;
        const GroupRange* group = GroupOf(code);
        const bool deodorizer = group && group->common == kDeodorizerRecord;
        if (privateSection && !deodorizer)
            OfferToDwellings(dwellings, code, qty, grid.Cells(2, r));
        else
            OfferToCommon(fm1, common, code, qty, grid.Cells(2, r), grid.Cells(3, r));
    }
    FinishEntries(common);
    FinishEntries(dwellings);
    std::vector<SummaryRecord> entries = common;
    entries.insert(entries.end(), dwellings.begin(), dwellings.end());
    PackSummaryTexts(fm1.MOGrid40, summaryRow, entries, 58, {2, 2, 2});
}

QString FloorSectionText(const KankiTally& table, int base) {
    QString text = table[base].text;
    QString entries;
    for (int i = base + 1; i <= base + 9; ++i)
        if (table[i].count >= 1)
            entries += table[i].text + u'*' + QString::number(table[i].count) + QStringLiteral("ｹ /");
    entries.chop(2);
    return text + entries;
}

void WriteFloorSummary(TFm1& fm1, int summaryRow) {
    KankiTally table(kTableSize);
    const char16_t* const kinds[] = {u"空調F(天井)", u"空調F(天ｶｾ)", u"空調F(天埋)", u"脱臭扇",
                                     u"天井扇",      u"ｼﾛｯｺF",       u"換気扇",      u"有圧扇"};
    table[0].text = QStringLiteral("(専有)");
    table[10].text = QStringLiteral("(共用)");
    for (int i = 0; i < 8; ++i)
        table[1 + i].text = table[11 + i].text = QString::fromUtf16(kinds[i]);
    // Both writer runs read the private ventilation frame, which holds the same lines as the common.
    StringGrid& grid = ShownLines(fm1.FrameMu402.tmsCGridMu);
    int section = 0;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        const int code = RoundInt(TDM1::TextToValue(grid.Cells(1, r)));
        const int qty = RoundInt(TDM1::TextToValue(grid.Cells(5, r)));
        if (code == kPrivateHeading) section = 1;
        if (code == kCommonHeading) section = 2;
        if (qty >= 1) AddKankiFloorGroupCount(table, code, qty, section);
    }
    fm1.MOGrid40.SetCells(8, summaryRow, FloorSectionText(table, 0));
    fm1.MOGrid40.SetCells(9, summaryRow, FloorSectionText(table, 10));
}

void AddCount(SummaryRecord& rec, int count) {
    rec.count = CheckedInt32(qint64(rec.count) + count);
}

} // namespace

void AddKankiJuukoGroupCount(KankiTally& table, int code, int count) {
    const GroupRange* group = GroupOf(code);
    if (code < 1 || count < 1 || !group || group->dwelling < 0) return;
    AddCount(table[group->dwelling], count);
}

void AddKankiCommonGroupCount(KankiTally& table, int code, int count, const QString& text) {
    const GroupRange* group = GroupOf(code);
    if (code < 1 || count < 1 || !group || group->common < 0) return;
    AddCount(table[group->common], count);
    if (group->common == kDeodorizerRecord) table[group->common].text = text;
}

void AddKankiFloorGroupCount(KankiTally& table, int code, int count, int section) {
    const int base = section == 1 ? 0 : 10;
    if (code == (section == 1 ? kPrivateHeading : kCommonHeading)) {
        table[base].count = 1;
        return;
    }
    for (const CodeRange& g : kFloorGroups)
        if (code >= g.from && code <= g.to) {
            AddCount(table[base + g.record], count);
            return;
        }
}

void SetUchi471Summary(TFm1& fm1, int summaryRow) {
    if (fm1.DM1->GetYotoKind() == 0)
        WriteJuukoSummary(fm1, summaryRow);
    else
        WriteFloorSummary(fm1, summaryRow);
}
