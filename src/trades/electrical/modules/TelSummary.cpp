// The summary texts of the telephone installation (551): the intake and the lines of the dwellings
// of an apartment house, or the scope, equipment, cables and conduit of other uses, read back from
// the lines the breakdown shows.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/Tel551.h"

namespace {

constexpr int kLastCostCode = 30890;

// An index outside the list gives an empty text, so callers can pass a page choice unchecked.
QString Pick(std::initializer_list<const char16_t*> texts, int index) {
    if (index < 0 || index >= int(texts.size())) return QString();
    return QString::fromUtf16(texts.begin()[index]);
}

// Cuts only a real separator, because some texts end in a caption and some may be empty.
QString Cut(const QString& text) {
    return text.endsWith(u'/') ? CutTail(text, 1) : text;
}

// The tallies of the summary, cleared at its start.
struct TelItems {
    // Sub-boards and KTEV cable are summed over their lines, as there can be several; the other
    // fields hold the quantity of the latest matching line.
    int mdf = 0, handhole = 0, sheet = 0, integrated = 0, rack = 0, ict = 0, conduit = 0, pbx = 0,
        antenna = 0, subBoards = 0, ktev = 0;
};

// Sorts each shown line into at most one tally. Without allRules only the MDF, handhole and sheet
// lines are read and the remaining fields stay 0.
TelItems ReadItems(TFm1& fm1, bool allRules) {
    TelItems items;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu509.tmsCGridMu)) {
        // The cost lines carry no material ("電線管費に対する率" is the supports' rate, not conduit).
        if (line.code <= kLastCostCode) continue;
        // Some items are recognised by the name column and others by the specification, so each
        // has its own test.
        const auto name = [&](const char16_t* word) { return line.name.contains(QString::fromUtf16(word)); };
        const auto spec = [&](const char16_t* word) { return line.spec.contains(QString::fromUtf16(word)); };
        // The first match decides: a line whose name contains "MDF" never reaches the sub-board
        // test further down.
        if (name(u"MDF"))
            items.mdf = line.qty;
        else if (name(u"ﾊﾝﾄﾞ"))
            items.handhole = line.qty;
        else if (name(u"ｼｰﾄ"))
            items.sheet = line.qty;
        else if (!allRules)
            continue;
        else if (name(u"合盤"))
            items.integrated = line.qty;
        else if (name(u"ﾙﾗｯｸ"))
            items.rack = line.qty;
        else if (spec(u"ICT"))
            items.ict = line.qty;
        else if (spec(u"線管"))
            items.conduit = line.qty;
        else if (name(u"主装"))
            items.pbx = line.qty;
        else if (name(u"ｱﾝﾃﾅ"))
            items.antenna = line.qty;
        else if (name(u"子盤"))
            items.subBoards += line.qty;
        else if (spec(u"TKEV"))
            items.ktev += line.qty;
    }
    return items;
}

// "text(n unit)/" when n is above 0, else nothing.
QString Counted(const QString& head, qint64 n, const QString& tail) {
    // The unit and closing bracket come in through the tail: a count of 2 with "PBX(" and ")"
    // gives "PBX(2)/".
    return n > 0 ? head + QString::number(n) + tail + u'/' : QString();
}

} // namespace

// The ten choices are five room layouts, first with one jack and then with two. Index 7 takes
// layout 7 % 5 = 2 and the two-jack ending: "全室､LD×1､MJ×2ｺ口".
QString TelOutletCaption(int index) {
    if (index < 0 || index > 9) return QString();
    const QString places =
        Pick({u"主寝室､LD×1､", u"主寝室､LD×2､", u"全室､LD×1､", u"全室､LD×2､", u"全室､LD×3､"}, index % 5);
    return places + (index < 5 ? QStringLiteral("MJ×1ｺ口") : QStringLiteral("MJ×2ｺ口"));
}

// Two choices packed in one index: 1 and 2 are the pole intake, 3 and 4 the underground one, and
// odd or even selects the wiring inside the dwelling. Index 3 with 12 m gives "地中引込(埋設管:12m)
// /住戸内:配管配線式".
QString TelIntakeCaption(int index, int buriedMetres) {
    if (index < 1 || index > 4) return QString();
    const QString intake = index <= 2 ? QStringLiteral("ﾎﾟｰﾙ引込") : QStringLiteral("地中引込");
    const QString dwelling =
        index % 2 == 1 ? QStringLiteral("住戸内:配管配線式") : QStringLiteral("住戸内:壁保護管式");
    return intake + QStringLiteral("(埋設管:") + QString::number(buriedMetres) + QStringLiteral("m) /") +
           dwelling;
}

// The empty first entry lets the scope number be used as the index without shifting it.
QString TelOfficeScopeCaption(int index) {
    return Pick({u"", u"配管･配線のみ(共用IDF迄)", u"配管･配線のみ(室内IDF迄)", u"配管･配線のみ(ｱｳﾄﾚｯﾄ迄)",
                 u"配管･配線･機器共"},
                index);
}

// Use kind 0 takes the apartment texts and returns early; the other kinds get the office texts.
// The same cells of the page mean different things in the two branches.
void WriteTelSummary(TFm1& fm1, int row) {
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.tmsC541;
    if (dm.GetYotoKind() == 0) {
        const TelItems items = ReadItems(fm1, false);
        QString lines = dm.GetCellText(g, 4, 1);
        // Shortens the line count to save width: "30回線 " becomes "30L".
        lines.replace(QStringLiteral("回線 "), QStringLiteral("L"));
        // The quantity of the sheet line serves as the buried length in metres.
        const QString col8 =
            TelIntakeCaption(dm.GetCellInt(g, 1, 2), items.sheet) + QStringLiteral("/住戸回線:") + lines;
        const QString col9 = QStringLiteral("住戸情報盤:") + dm.GetCellText(g, 3, 1) +
                             QStringLiteral("/TEL:") + TelOutletCaption(dm.GetCellInt(g, 2, 2));
        fm1.MOGrid50.SetCells(8, row, Cut(col8));
        fm1.MOGrid50.SetCells(9, row, Cut(col9));
        return;
    }

    const TelItems items = ReadItems(fm1, true);
    const int Sc = dm.GetCellInt(g, 1, 2);
    // Outlets, telephones and PHS handsets are the figures entered on the page, whereas boards,
    // cable, conduit and rack come from the breakdown.
    const qint64 Ef = dm.GetCellNum(g, 3, 1), Ew = dm.GetCellNum(g, 4, 1);
    const qint64 Tm = dm.GetCellNum(g, 5, 1), Tg = dm.GetCellNum(g, 6, 1), Tp = dm.GetCellNum(g, 7, 1);
    QString col8 = TelOfficeScopeCaption(Sc) + u'/';
    col8 += Counted(QStringLiteral("PBX("), items.pbx, QStringLiteral(")"));
    col8 += Counted(QStringLiteral("TEL("), Tm + Tg, QStringLiteral("ｹ)"));
    col8 += Counted(QStringLiteral("PHS("), Tp, QStringLiteral(")"));
    // Widened before adding, so the sum is not formed in int.
    col8 += Counted(QStringLiteral("盤類("), qint64(items.mdf) + items.subBoards, QStringLiteral("面)"));
    // Only the presence of the integrated board is shown, not its number.
    if (items.integrated > 0) col8 += QStringLiteral("総合盤/");
    QString col9 = Counted(QStringLiteral("TelMJ("), Ef + Ew, QStringLiteral("ｹ)"));
    col9 += Counted(QStringLiteral("ICT線("), items.ict, QStringLiteral("m)"));
    col9 += Counted(QStringLiteral("TKEV("), items.ktev, QStringLiteral("m)"));
    col9 += Counted(QStringLiteral("配管("), items.conduit, QStringLiteral("m)"));
    col9 += Counted(QStringLiteral("RK("), items.rack, QStringLiteral("m)"));
    fm1.MOGrid50.SetCells(8, row, Cut(col8));
    fm1.MOGrid50.SetCells(9, row, Cut(col9));
}
