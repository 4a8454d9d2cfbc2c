// The two summary texts of work item 462 in its row of MOGrid40: for an apartment house the units
// of the common rooms and the room air conditioners per dwelling type; for the other uses the
// outdoor units (system, region, salt resistance, place, kW and count), the indoor units by group
// and the central controllers.
#include "trades/hvac/KuchoKiki462.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/hvac/SummaryPacking.h"

#include <array>

namespace {

// --- Apartment house ---

// The unit's description in a model cell: from its 7th byte (after the code) up to and including
// the first mark found in bytes 7 to 26, trimmed; empty when the mark is not there.
QString DescriptionThrough(const QString& modelText, const QString& mark) {
    // The position counts from 1 within the cut piece, and 0 means that the mark was not found.
    const int p = bytetext::Pos(mark, bytetext::Mid(modelText, 7, 20));
    if (p == 0) return QString();
    // The length runs to the end of the mark: for "kw" found at position 5 it is 4 + 2 = 6 bytes.
    return TrimText(bytetext::Mid(modelText, 7, p - 1 + bytetext::Length(mark)));
}

SummaryRecord Record(const QString& text) {
    // The text already spells out its own number of units, so the record's count is simply 1.
    return {text, 1, bytetext::Length(text)};
}

void AddCommonRoomRecords(TFm1& fm1, std::vector<SummaryRecord>& records) {
    // Each room has a column pair, the model in c and its number in c + 1, with two models in rows
    // 1 and 2. A model needs both a description and a number above 0 to be mentioned.
    const StringGrid& g = fm1.MOGrid41b;
    static const std::pair<int, const char*> kRooms[] = {{2, "ENT:"}, {4, "EVﾎｰﾙ:"}, {6, "廊下:"}};
    for (const auto& [c, labelText] : kRooms) {
        const QString label = QString::fromUtf8(labelText);
        const QString name1 = DescriptionThrough(g.Cells(c, 1), QStringLiteral("k"));
        const int u1 = StrToIntDef(g.Cells(c + 1, 1), 0);
        const bool has1 = !name1.isEmpty() && u1 > 0;
        const QString name2 = DescriptionThrough(g.Cells(c, 2), QStringLiteral("kw"));
        QString kw2;
        // Takes the capacity alone out of the second description, for the short form used when the
        // first model is present too.
        fm1.DM1->RegExSubMatches(name2, QStringLiteral("(\\d{1,3}.\\d\\s*kw*)"), kw2);
        kw2 = fm1.DM1->RemoveBlanks(kw2);
        const int u2 = StrToIntDef(g.Cells(c + 1, 2), 0);
        const bool has2 = !name2.isEmpty() && u2 > 0;
        const QString times = QStringLiteral("×");
        const QString end = QStringLiteral(" /");
        // With both models the room's label and full description stand in the first record, and
        // the second gives just capacity and number. A second model on its own gets the label and
        // the full description instead.
        if (has1 && has2) {
            records.push_back(Record(label + name1 + times + QString::number(u1) + end));
            records.push_back(Record(kw2 + times + QString::number(u2) + end));
        } else if (has1) {
            records.push_back(Record(label + name1 + times + QString::number(u1) + end));
        } else if (has2) {
            records.push_back(Record(label + name2 + times + QString::number(u2) + end));
        }
    }
}

void AddDwellingRecord(TFm1& fm1, std::vector<SummaryRecord>& records) {
    const StringGrid& g = fm1.MOGrid41;
    static const char* const kKeys[] = {
        "5L:", "4L:", "3L:", "2L:", "1L:", "1R:", "管:", "集:", "事:", "店:", "他:"};
    bool anyModel = false;
    // Every type appends its text with a closing and a new opening bracket, so one bracket too
    // many is left at the end and is chopped off below: "(3L:24ｹ)(" becomes "(3L:24ｹ)".
    QString a = QStringLiteral("(");
    for (int t = 0; t < 11; ++t) {
        const int c = 2 + 2 * t;
        // Kept in 64 bits so that the product with the units is too. 2 units in row 1 and 1 in row
        // 2 for 10 dwellings add up to 30.
        const qint64 d = StrToIntDef(g.Cells(c + 1, 0), 0);
        qint64 total = 0;
        for (const int row : {1, 2}) {
            const int u = StrToIntDef(g.Cells(c + 1, row), 0);
            if (TrimText(g.Cells(c, row)).isEmpty() || u <= 0) continue;
            anyModel = true;
            total += u * d;
        }
        if (total > 0)
            a += QString::fromUtf8(kKeys[t]) + QString::number(CheckedInt32(total)) + QStringLiteral("ｹ)(");
    }
    if (anyModel) records.push_back(Record(QStringLiteral("RC実装") + a.chopped(1) + QStringLiteral(" /")));
}

void SetJuukoSummary(TFm1& fm1, int row) {
    std::vector<SummaryRecord> records;
    // The common rooms go in first, so their texts precede the dwellings'.
    AddCommonRoomRecords(fm1, records);
    AddDwellingRecord(fm1, records);
    PackSummaryTexts(fm1.MOGrid40, row, records, 53, SummaryCuts{});
}

// --- Other uses ---

struct GroupRecord {
    QString text;
    qint64 count = 0;
    qint64 extra = 0;
};
using GroupRecords = std::array<GroupRecord, 91>;

// The units of a model code counted into its group.
void AddKuchoGroupCount(GroupRecords& recs, int code, int n) {
    if (n < 1) return;
    // The record is an index into recs, whose texts SetFloorSummary fills from slot 1 on. A code
    // that lies in no range is not counted.
    static const struct {
        int from, to, record;
    } kGroups[] = {
        {22781, 22875, 1}, {22881, 22971, 2}, {23181, 23219, 3}, {24331, 24493, 4}, {24281, 24308, 5}};
    for (const auto& g : kGroups)
        if (code >= g.from && code <= g.to) recs[g.record].count += n;
}

int CellNumber(const QString& text) {
    return RoundInt(TDM1::TextToValue(text));
}

// The central controllers that the run wrote into the private-part frame, as it shows them.
int CentralControllers(TFm1& fm1) {
    qint64 n = 0;
    for (const ShownLine& line : ReadShownLines(BreakdownGrid(fm1, 404), 462))
        if (line.code == 24211 || line.code == 24212 || line.code == 24215) n += line.quantity;
    return CheckedInt32(n);
}

void SetFloorSummary(TFm1& fm1, int row) {
    TDM1& dm = *fm1.DM1;
    GroupRecords recs;
    static const char* const kGroupTexts[] = {"ﾋﾞﾙﾏﾙ天ｶｾ", "ﾋﾞﾙﾏﾙ天埋", "外気処理", "PACｴｱｺﾝ",
                                              "壁RC",      "天吊･床置", "中温PAC"};
    // The texts are set for all groups up front; the count decides later whether a group is shown.
    for (int i = 0; i < 7; ++i)
        recs[i + 1].text = QString::fromUtf8(kGroupTexts[i]);
    const int controllers = CentralControllers(fm1);
    if (controllers > 0) {
        // This text is complete with its number, which is why the loop over the records below
        // appends nothing to slot 9.
        recs[9].text = QStringLiteral("集中RC×") + QString::number(controllers) + QStringLiteral("組 /");
        recs[9].count = controllers;
    }

    const StringGrid& g44 = fm1.MOGrid44;
    qint64 kwSum = 0;
    qint64 unitSum = 0;
    // Starting at -1 lets a row of 0 kW be taken too, so R points at a row as soon as one with a
    // capacity of 0 or more is read.
    int largest = -1;
    int R = -1;
    for (int r = 1; r <= g44.RowCount() - 1; ++r) {
        const int k = dm.GetCellNum(g44, r, 3);
        const int u = dm.GetCellNum(g44, r, 4);
        // The capacity is weighted by the number of units: 2 units of 28 and 1 of 45 give 101 kW
        // and 3 units.
        kwSum += qint64(k) * u;
        unitSum += u;
        // The comparison is strict, so the first of several equally large units stays the one
        // described.
        if (k > largest) largest = k, R = r;
        // Six blocks of eight columns hold two models each, at b and b + 2, with the number of
        // units in the column to the right.
        for (int b = 12; b <= 52; b += 8)
            for (const int c : {b, b + 2})
                AddKuchoGroupCount(recs, CellNumber(g44.Cells(c, r).left(5)), dm.GetCellNum(g44, r, c + 1));
    }
    const StringGrid& g45 = fm1.MOGrid45;
    for (int r = 1; r <= g45.RowCount() - 1; ++r)
        for (const int c : {5, 9, 13, 16})
            AddKuchoGroupCount(recs, CellNumber(g45.Cells(c, r).left(5)), dm.GetCellNum(g45, r, c + 1));

    // The outdoor units, described by the row of the largest unit.
    QString outdoor;
    // The description reads row R of the grid, so it is built only when the sum shows that units
    // have been entered.
    if (kwSum > 1) {
        const QString system = g44.Cells(5, R).contains(QStringLiteral("切換")) ? QStringLiteral("/CH切換")
                                                                                : QStringLiteral("/CHﾌﾘｰ");
        outdoor = QStringLiteral("EHP(ﾋﾞﾙﾏﾙ") +
                  (fm1.RBtn_cold.ItemIndex() == 0 ? QStringLiteral("/標準") : QStringLiteral("/寒冷")) +
                  system + QStringLiteral("/(塩害)") + g44.Cells(6, R) + QStringLiteral("/") +
                  g44.Cells(7, R) + QStringLiteral(")外機×") + QString::number(kwSum) +
                  QStringLiteral("kw/") + QString::number(unitSum) + QStringLiteral("基 /");
    }
    QString indoor;
    for (int i = 1; i <= 90; ++i) {
        GroupRecord& rec = recs[i];
        if (rec.count <= 0) continue;
        if (i != 9) rec.text += QStringLiteral("*") + QString::number(rec.count) + QStringLiteral("ｹ /");
        indoor += TrimText(rec.text);
    }
    // Without outdoor units the indoor text moves up to column 8 and column 9 is not written.
    const QString o = TrimText(outdoor);
    if (o.isEmpty()) {
        // Removes the closing separator " /". The limit is needed because chopped must not be
        // given more characters than the text has, and the text may be empty.
        fm1.MOGrid40.SetCells(8, row, indoor.chopped(std::min<qsizetype>(2, indoor.size())));
    } else {
        fm1.MOGrid40.SetCells(8, row, o.chopped(2));
        fm1.MOGrid40.SetCells(9, row, indoor.chopped(std::min<qsizetype>(2, indoor.size())));
    }
}

} // namespace

void SetUchi462Summary(TFm1& fm1, int summaryRow) {
    // Use 0 is the apartment house, whose units stand in other grids than those of the remaining
    // uses.
    if (fm1.DM1->GetYotoKind() == 0)
        SetJuukoSummary(fm1, summaryRow);
    else
        SetFloorSummary(fm1, summaryRow);
}
