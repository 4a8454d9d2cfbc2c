// The summary texts of the automatic fire alarm (571): the system and receiver with the panels and
// detectors in column 8, the detector counts (apartment houses) or the wires and conduits (other
// uses) in column 9.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/Kaho571.h"

#include <iterator>

namespace {

// A count of tmsC561 (column 1).
int Count(TFm1& fm1, int row) {
    return fm1.DM1->GetCellNum(fm1.tmsC561, row, 1);
}

// The office's tallies, in the order the texts show them.
enum Tally {
    // The order is also an index. TallyOf returns the position of a matching name word as one of
    // the first seven values, and AeWire plus the position for a specification word, so its two
    // word lists and this enum must be changed together. TallyCount has to stay last because it
    // sizes the tally array.
    Relays,
    Panels,
    Smoke,
    Differential,
    FixedTemperature,
    Distributed,
    AirTube,
    AeWire,
    HpWire,
    EpConduit,
    PfsConduit,
    TallyCount
};

// The tally of a line: the first word of the name that matches, else the first of the
// specification; -1 for none.
int TallyOf(const BreakdownRow& line) {
    // The words are fragments tried in this order, so a name that holds two of them goes to the
    // earlier tally.
    static const char16_t* const kNameWords[] = {u"中継", u"総合", u"電式", u"動式",
                                                 u"温式", u"分布", u"空気"};
    // The blank after AE, HP and EP is part of the match and keeps longer words that merely begin
    // with these letters from counting.
    static const char16_t* const kSpecWords[] = {u"AE ", u"HP ", u"EP ", u"PF-S"};
    for (int k = 0; k < int(std::size(kNameWords)); ++k)
        if (line.name.contains(QString::fromUtf16(kNameWords[k]))) return k;
    // Reached only when no name word fits; a line already placed by its name is not looked up by
    // specification.
    for (int k = 0; k < int(std::size(kSpecWords)); ++k)
        if (line.spec.contains(QString::fromUtf16(kSpecWords[k]))) return AeWire + k;
    return -1;
}

void WriteApartmentSummary(TFm1& fm1, int row) {
    QString caption;
    KahoSystemCaption(fm1.DM1->GetCellInt(fm1.tmsC561, 1, 2), caption);
    QString receiver;
    // The loop does not stop at the first receiver, so with several shown rows the last one
    // supplies the text.
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu512.tmsCGridMu))
        if (line.name.contains(QStringLiteral("信機"))) receiver = line.name + u'(' + line.spec + u')';
    fm1.MOGrid50.SetCells(8, row,
                          CutTail(caption + QStringLiteral(" /") + receiver + QStringLiteral(" /"), 2));

    // A count of 0 yields an empty text, so that detector is not mentioned at all; 12 gives
    // "差動式×12 /".
    const auto item = [](const char* word, int n) {
        return n > 0 ? QString::fromUtf8(word) + QString::number(n) + QStringLiteral(" /") : QString();
    };
    QString text = QStringLiteral("共用:");
    text += item("差動式×", Count(fm1, 5));
    text += item("定温式×", Count(fm1, 6));
    // Rows 7 and 8 are both smoke detectors and appear as one figure; rows 13 and 14 are merged
    // the same way for the dwellings below.
    text += item("煙式×", Count(fm1, 7) + Count(fm1, 8));
    text += QStringLiteral("住戸:");
    text += item("差動式×", Count(fm1, 12));
    text += item("定温式×", Count(fm1, 13) + Count(fm1, 14));
    fm1.MOGrid50.SetCells(9, row, CutTail(text, 1));
}

void WriteOfficeSummary(TFm1& fm1, int row) {
    qint64 tally[TallyCount] = {};
    QString receiverName, receiverSpec;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu512.tmsCGridMu)) {
        // Tested before the tallies, so a receiver row is kept for the caption and its quantity
        // does not enter a count, even if its name also holds one of the tally words.
        if (line.name.contains(QStringLiteral("信機"))) {
            receiverName = line.name;
            receiverSpec = line.spec;
        } else if (const int t = TallyOf(line); t >= 0) {
            tally[t] += line.qty;
        }
    }
    // Binds a tally to the text before and after its number, so the order of display is set by the
    // lists below and not by the enum.
    struct Item {
        Tally tally;
        const char* head;
        const char* tail;
    };
    // Every item shown ends with the separator, the last one too: 3 relays give "中継(3面) /". The
    // caller therefore has to cut a tail as long as the separator it passed, 2 for " /" and 1 for
    // "/".
    const auto texts = [&tally](std::initializer_list<Item> items, const char* separator) {
        QString text;
        for (const Item& i : items)
            if (tally[i.tally] > 0)
                text += QString::fromUtf8(i.head) + QString::number(tally[i.tally]) +
                        QString::fromUtf8(i.tail) + QString::fromUtf8(separator);
        return text;
    };
    QString text;
    // Without a receiver row both arguments are empty, no type matches and the text comes back
    // cleared, ready for the tallies to be appended.
    KahoReceiverShortText(receiverName, receiverSpec, text);
    text += QStringLiteral(" /") + texts({{Relays, "中継(", "面)"},
                                          {Panels, "総合(", "面)"},
                                          {Smoke, "煙(", "ｹ)"},
                                          {Differential, "差(", ")"},
                                          {FixedTemperature, "定(", ")"}},
                                         " /");
    fm1.MOGrid50.SetCells(8, row, CutTail(text, 2));
    text = texts({{Distributed, "分布(", "ｹ)"},
                  {AirTube, "空気(", "m)"},
                  {AeWire, "AE線(", "m)"},
                  {HpWire, "HP(", "m)"},
                  {EpConduit, "EP管(", "m)"},
                  {PfsConduit, "PFS(", "m)"}},
                 "/");
    fm1.MOGrid50.SetCells(9, row, CutTail(text, 1));
}

} // namespace

void KahoSystemCaption(int index, QString& text) {
    text = index == 1   ? QStringLiteral("(共住自火報)全階")
           : index == 2 ? QStringLiteral("(共住自火報)10Fﾏﾃﾞ")
                        : QString();
}

void KahoReceiverShortText(const QString& name, const QString& spec, QString& text) {
    // Only the wall character is looked for; any specification without it counts as free-standing.
    // The P-2 branch demands the character itself, so a P-2 without it gets no caption.
    const QString mount = spec.contains(u'壁') ? QStringLiteral("壁掛") : QStringLiteral("自立");
    // The capacity is cut from a fixed place in the specification, from position 7 with a width of
    // 6, 4 or 2 by type. A specification text laid out differently would put the wrong characters
    // into the caption.
    if (name.contains(QStringLiteral("GR")))
        text = QStringLiteral("GR受信機(") + mount + TrimText(bytetext::Mid(spec, 7, 6)) +
               QStringLiteral("add)");
    else if (name.contains(QStringLiteral("P-1")))
        text = QStringLiteral("P1受信機(") + mount + TrimText(bytetext::Mid(spec, 7, 4)) + u')';
    else if (name.contains(QStringLiteral("P-2")) && spec.contains(u'壁'))
        text = QStringLiteral("P2受信機(壁掛") + TrimText(bytetext::Mid(spec, 7, 2)) + u')';
    else
        text.clear();
}

void WriteKahoSummary(TFm1& fm1, int row) {
    // Building kind 0 takes its detector counts from the tmsC561 entries, the other kinds from the
    // shown breakdown rows, so a corrected breakdown quantity shows up only in the latter.
    if (fm1.DM1->GetYotoKind() == 0)
        WriteApartmentSummary(fm1, row);
    else
        WriteOfficeSummary(fm1, row);
}
