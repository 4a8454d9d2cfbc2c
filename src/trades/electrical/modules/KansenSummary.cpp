// The summary texts of the trunk lines (531): the intake panel with its breakers, the emergency
// outlet boards, the riser cables and racks, and the dwelling types by their contracts.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/Kansen531.h"

#include <vector>

namespace {

// A slot with qty 0 counts as absent: its label is read only after qty has been found positive.
struct SwitchItem {
    QString label;
    int qty = 0;
};

// The intake panel and its breakers by the last two digits of their codes (51 .. 57 indoor, 61 .. 67
// outdoor): 0 the panel, 1 .. 6 the breaker frames.
void AddKansenSwitchItem(int code, int qty, std::vector<SwitchItem>& items) {
    // The index is the frame number, and the empty entry at 0 keeps the panel's place. A code
    // ending in 53 gives 53 - 51 = 2, "225AF"; one ending in 64 gives 64 - 61 = 3, "400AF".
    static const char* const kLabels[] = {"", "100AF", "225AF", "400AF", "600AF", "800AF", "1000AF"};
    const int k = code % 100;
    if (k == 51 || k == 61) {
        items[0] = {QString::fromUtf8(k == 51 ? "引込盤(屋内):MCB" : "引込盤(屋外):MCB"), qty};
        return;
    }
    // Endings outside the two ranges fall out at the next test: 50 gives -1, 58 gives 7 and 68
    // gives 7. Indoor and outdoor frames share a slot, and a later line replaces an earlier one
    // instead of adding to it.
    const int frame = k >= 61 ? k - 61 : k - 51;
    if (frame >= 1 && frame <= 6) items[size_t(frame)] = {QString::fromUtf8(kLabels[frame]), qty};
}

// The text without its trailing separator.
QString WithoutTrailingSlash(const QString& text) {
    return text.endsWith(u'/') ? CutTail(text, 1) : text;
}

} // namespace

void WriteKansenSummary(TFm1& fm1, int row) {
    const bool apartment = fm1.DM1->GetYotoKind() == 0;
    // The dwelling types by their capacity: count of dwellings and the contract of each.
    struct DwellingItem {
        QString text;
        int count = 0;
    };
    std::vector<DwellingItem> dwellings;
    if (apartment) {
        static const char* const kLabels[] = {"5L:", "4L:", "3L:", "2L:", "1L:", "1K:"};
        const StringGrid& g51 = fm1.MOGrid51;
        for (int k = 0; k < 6; ++k) {
            // Each type takes a pair of columns, the first 2 and 3, the last 12 and 13: the
            // capacity stands in row 1 of the left one, the count in row 0 of the right one.
            const int c = 2 + 2 * k;
            const QString header = g51.Cells(c + 1, 0), capacity = g51.Cells(c, 1);
            // A type lacking either entry is dropped here. One with both but a count of 0 is kept,
            // and skipped when the text is built.
            if (header.trimmed().isEmpty() || capacity.trimmed().isEmpty()) continue;
            const QString unit =
                capacity.contains(QStringLiteral("kv")) ? QStringLiteral("k-") : QStringLiteral("A-");
            // The text ends in the dash so that the count can follow directly: value 40 without
            // "kv" and a count of 12 for the third type become "3L:40A-12".
            dwellings.push_back({QString::fromUtf8(kLabels[k]) +
                                     QString::number(RoundInt(TDM1::TextToValue(capacity))) + unit,
                                 RoundInt(TDM1::TextToValue(header))});
        }
    }

    std::vector<SwitchItem> switches(7);
    int hangers = 0, outletBoards = 0, rackM = 0, cvtM = 0, fptM = 0, penetrations = 0;
    for (const BreakdownRow& line : ShownBreakdownRows(BreakdownGrid(fm1, 508))) {
        if (apartment) {
            // These two apartment tests stand outside the chain below, so a line counted here can
            // still be counted there as well.
            if (line.name.contains(QStringLiteral("込開閉")) ||
                (line.name.isEmpty() && line.spec.contains(QStringLiteral("MCB"))))
                AddKansenSwitchItem(line.code, line.qty, switches);
            if (line.name.contains(QStringLiteral("吊下"))) hangers += line.qty;
        }
        // The first matching test takes the line, so a rack whose spec mentions CVT adds to the
        // rack metres only. The outlet boards keep the last line's quantity, while the other items
        // are summed.
        if (line.name.contains(QStringLiteral("ｾﾝﾄ盤")))
            outletBoards = line.qty;
        else if (line.name.contains(QStringLiteral("ﾙﾗｯｸ")))
            rackM += line.qty;
        else if (line.spec.contains(QStringLiteral("CVT")))
            cvtM += line.qty;
        else if (line.spec.contains(QStringLiteral("FPT")))
            fptM += line.qty;
        else if (line.name.contains(QStringLiteral("区画貫")))
            penetrations += line.qty;
    }

    const QString slash = QStringLiteral("/");
    // The part carries its own slash or is empty, so it can be joined on without a further test.
    const QString outlets =
        outletBoards > 0 ? QStringLiteral("非常ｺﾝｾﾝﾄ盤×%1面").arg(outletBoards) + slash : QString();
    QString first, second;
    if (!apartment) {
        first = outlets;
        if (rackM > 0) first += QStringLiteral("ｹｰﾌﾞﾙﾗｯｸ(%1m)").arg(rackM) + slash;
        if (cvtM > 0) first += QStringLiteral("CVTｹｰﾌﾞﾙ(%1m)").arg(cvtM) + slash;
        if (fptM > 0) second += QStringLiteral("FPTｹｰﾌﾞﾙ(%1m)").arg(fptM) + slash;
        if (penetrations > 0) second += QStringLiteral("区画貫通処理(%1ヶ所)").arg(penetrations) + slash;
        second = WithoutTrailingSlash(second);
    } else {
        // Column 8 hangs on the intake panel: without one, neither breakers nor outlet boards are
        // written for an apartment house.
        if (switches[0].qty > 0) {
            first = switches[0].label;
            // Slot 0 is left out because the panel label already opened the text. An indoor panel
            // with two 225AF breakers reads "引込盤(屋内):MCB225AF×2/".
            for (size_t k = 1; k < switches.size(); ++k)
                if (switches[k].qty > 0)
                    first += switches[k].label + QStringLiteral("×%1").arg(switches[k].qty) + slash;
            first += outlets;
        }
        bool dwellingPart = false;
        // Racks and dwelling types are written only together with hanging cables; otherwise column
        // 9 becomes empty.
        if (hangers > 0) {
            second = QStringLiteral("幹線:CVT吊下×%1").arg(hangers) + slash;
            if (rackM > 0) second += QStringLiteral("横:CR×%1m").arg(rackM) + slash;
            for (const DwellingItem& d : dwellings) {
                if (d.count <= 0) continue;
                // The bracket opens at the first type actually printed, so a list with only zero
                // counts leaves no empty "住()".
                if (!dwellingPart) second += QStringLiteral("住(");
                dwellingPart = true;
                second += d.text + QString::number(d.count) + slash;
            }
        }
        // The slash has to go before the bracket closes, or it would be shut in: "住(3L:40A-12/"
        // becomes "住(3L:40A-12)".
        second = WithoutTrailingSlash(second);
        if (dwellingPart) second += QStringLiteral(")");
    }
    // Both branches leave column 8 with its last slash, which is cut here, whereas column 9 was
    // trimmed above. Both cells are written even when empty, so no text of an earlier run remains.
    fm1.MOGrid50.SetCells(8, row, WithoutTrailingSlash(first));
    fm1.MOGrid50.SetCells(9, row, second);
}
