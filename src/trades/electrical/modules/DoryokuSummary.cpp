// The summary texts of the power wiring (532): the starters of each power panel and the
// air-conditioning panels, then the alarm panel.
#include "app/TFm1.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/Doryoku532.h"

#include <vector>

namespace {

// Reads the shown breakdown lines in order and condenses them into columns 8 and 9 of the summary
// row. A panel heading selects which list is open, and the starter lines after it are collected
// there, so the result depends on the order of the lines. Supply panels and the alarm panel are
// gathered in the same pass, and the texts are put together once it ends.
struct StarterItem {
    QString label;
    int qty = 0;
};

// The panels of the summary: 0 .. 2 power panels 1 to 3, 3 the air-conditioning panel. Cleared at
// the start of every summary.
struct DoryokuItems {
    std::vector<StarterItem> starters[4];
    // Starts at 0, so starters met before any heading fall to power panel 1.
    int open = 0;
    int acSupplyPanels = 0;
    QString alarmSpec;
    int alarmQty = 0;
    // Set by a positive quantity of a starter or supply panel; while it is false column 8 is not
    // written.
    bool any = false;
};

// The power panel headings count downwards: 37900 opens panel 1, 37899 panel 2, 37898 panel 3.
// Supply panels, 37884 to 37887, are only counted and leave the open list as it is.
void AddDoryokuPanelItem(int code, int qty, DoryokuItems& items) {
    if (code >= 37884 && code <= 37887) {
        items.acSupplyPanels += qty;
        items.any = items.any || qty > 0;
    } else if (code == 37890) {
        items.open = 3;
    } else if (code == 37900) {
        items.open = 0;
    } else if (code == 37899) {
        items.open = 1;
    } else if (code == 37898) {
        items.open = 2;
    }
}

// An empty label marks a code that is no starter of the summary; the caller skips it.
QString StarterLabel(int code) {
    switch (code) {
    case 37901:
        return QStringLiteral("6kw");
    case 37902:
        return QStringLiteral("15kw");
    case 37903:
        return QStringLiteral("37kw");
    case 37904:
        return QStringLiteral("55kw");
    default:
        if (code >= 37921 && code <= 37930) return QStringLiteral("発停");
        if (code >= 37941 && code <= 37949) return QStringLiteral("自交");
        return QString();
    }
}

void AddDoryokuStarterItem(int code, int qty, DoryokuItems& items) {
    const QString label = StarterLabel(code);
    if (label.isEmpty()) return;
    std::vector<StarterItem>& panel = items.starters[items.open];
    items.any = items.any || qty > 0;
    // Lines are merged by label, not by code: 37921 with 2 and 37925 with 3 become one "発停×5". New
    // labels are appended, so the text follows their first appearance.
    for (StarterItem& item : panel)
        if (item.label == label) {
            item.qty += qty;
            return;
        }
    panel.push_back({label, qty});
}

QString PanelText(const std::vector<StarterItem>& panel) {
    QString text;
    for (const StarterItem& item : panel)
        text += item.label + u'×' + QString::number(item.qty) + u'/';
    return text;
}

} // namespace

void WriteDoryokuSummary(TFm1& fm1, int row) {
    DoryokuItems items;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu504.tmsCGridMu)) {
        if (line.code >= 37884 && line.code <= 37900)
            AddDoryokuPanelItem(line.code, line.qty, items);
        else if (line.code >= 37901 && line.code <= 37949 && line.spec.contains(QStringLiteral("KW")))
            AddDoryokuStarterItem(line.code, line.qty, items);
        // Tested apart from the code ranges, since the alarm panel is known by its name alone.
        // With several such lines the last one gives both specification and quantity.
        if (line.name.contains(QStringLiteral("警報盤"))) {
            items.alarmSpec = line.spec;
            items.alarmQty = line.qty;
        }
    }

    if (items.any) {
        QString col8 = QStringLiteral("動力盤1：") + PanelText(items.starters[0]);
        if (!items.starters[1].empty()) col8 += QStringLiteral("盤2:") + PanelText(items.starters[1]);
        if (!items.starters[2].empty()) col8 += QStringLiteral("盤3:") + PanelText(items.starters[2]);
        // Only the presence of starters under heading 37890 shows here; their labels and
        // quantities are not printed.
        if (!items.starters[3].empty()) col8 += QStringLiteral("AC盤1:(1面)/");
        if (items.acSupplyPanels > 0)
            col8 +=
                QStringLiteral("AC盤:(他") + QString::number(items.acSupplyPanels) + QStringLiteral("面)/");
        fm1.MOGrid50.SetCells(8, row, CutTail(col8, 1));
    }
    QString col9;
    if (items.alarmQty > 0)
        col9 = QStringLiteral("警報盤:") + items.alarmSpec + u'×' + QString::number(items.alarmQty) + u'/';
    // Added with or without an alarm panel, so the column is never empty and its last character is
    // this slash.
    col9 += QStringLiteral("電線管＋CVｹｰﾌﾞﾙ配線/");
    fm1.MOGrid50.SetCells(9, row, CutTail(col9, 1));
}
