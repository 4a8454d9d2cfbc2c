// The summary texts of the receiving and transforming equipment (522): the cubicle with its panels
// and kVA, and the transformers by kind and capacity.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/Henden522.h"

#include <array>

namespace {

// The transformer capacities of the summary by group (1 single-phase, 3 three-phase, 4 Scott).
const QStringList& LabelsOf(int group) {
    static const QStringList single{"50kvA", "75kvA", "100kvA", "150kvA", "200kvA", "300kvA", "500kvA"};
    static const QStringList three{"50kvA",  "75kvA",  "100kvA", "150kvA", "200kvA",
                                   "300kvA", "500kvA", "750kvA", "1000kvA"};
    static const QStringList scott{"10kvA", "20kvA", "30kvA", "50kvA", "75kvA", "100kvA", "150kvA"};
    static const QStringList none;
    return group == 1 ? single : group == 3 ? three : group == 4 ? scott : none;
}

// The running count of each capacity of each group, cleared at the start of every summary.
struct HendenItems {
    std::array<std::array<int, 10>, 5> counts{};
};

void AddHendenSummaryItem(HendenItems& items, int group, int capacityIndex, int count) {
    if (capacityIndex < 1 || capacityIndex > LabelsOf(group).size()) return;
    items.counts[size_t(group)][size_t(capacityIndex)] += count;
}

QString GroupText(const HendenItems& items, int group, const QString& prefix) {
    QString text;
    const QStringList& labels = LabelsOf(group);
    for (int k = 1; k <= labels.size(); ++k) {
        const int count = items.counts[size_t(group)][size_t(k)];
        if (count <= 0) continue;
        text +=
            (text.isEmpty() ? prefix : QString()) + labels.at(k - 1) + u'×' + QString::number(count) + u'/';
    }
    return text;
}

} // namespace

void WriteHendenSummary(TFm1& fm1, int row) {
    TDM1& dm = *fm1.DM1;
    HendenItems items;
    for (int i = 5; i <= 16; ++i) {
        const int index = dm.GetCellInt(fm1.tmsC512, i, 2);
        const int count = HendenRowCount(fm1, i);
        if (index <= 0 || count <= 0) continue;
        if (i <= 8)
            AddHendenSummaryItem(items, 1, index, count);
        else if (i <= 12)
            AddHendenSummaryItem(items, 3, index, count);
        else if (i == 16)
            AddHendenSummaryItem(items, 4, index, count);
    }

    int cubicles = 0;
    long double kva = 0;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu506.tmsCGridMu)) {
        if (line.code == 30775) break;
        // The catalogue names its cubicle panels "Cub(内) .." and "Cub(外) ..".
        if (line.name.contains(QStringLiteral("ﾋﾞｸﾙ")) ||
            line.name.trimmed().startsWith(QStringLiteral("Cub")))
            cubicles += line.qty;
        // The capacity at the head of a transformer's specification, times the units of the line:
        // three 300 kVA transformers make a 900 kVA cubicle.
        if (line.code >= 37101 && line.code <= 37190)
            kva += (long double)TDM1::TextToValue(line.spec.trimmed().left(3)) * line.qty;
    }

    QString col8 = (dm.GetCellInt(fm1.tmsC511, 10, 2) == 1 ? QStringLiteral("屋内ｷｭｰﾋﾞｸﾙ ")
                                                           : QStringLiteral("屋外ｷｭｰﾋﾞｸﾙ ")) +
                   QString::number(cubicles) + QStringLiteral("面型(") + QString::number(double(kva)) +
                   QStringLiteral("kvA)") + QStringLiteral(" /");
    if (dm.GetCellInt(fm1.tmsC511, 14, 2) == 1) col8 += QStringLiteral("消防認定品") + QStringLiteral(" /");
    col8 += dm.GetCellInt(fm1.tmsC511, 13, 2) == 1 ? QStringLiteral("自動力率調整:有り /")
                                                   : QStringLiteral("自動力率調整:無し /");
    fm1.MOGrid50.SetCells(8, row, CutTail(col8, 2));

    const bool moulded = dm.GetCellInt(fm1.tmsC511, 12, 2) == 1;
    const QString col9 =
        GroupText(items, 1, moulded ? QStringLiteral("1φ(ﾓｰﾙﾄﾞ)") : QStringLiteral("1φ(油)")) +
        GroupText(items, 3, moulded ? QStringLiteral("3φ(ﾓｰﾙﾄﾞ)") : QStringLiteral("3φ(油)")) +
        GroupText(items, 4, moulded ? QStringLiteral("ｽｺｯﾄ(ﾓｰﾙﾄﾞ)") : QStringLiteral("ｽｺｯﾄ(油)"));
    fm1.MOGrid50.SetCells(9, row, CutTail(col9, 1));
}
