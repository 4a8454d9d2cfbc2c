// The summary texts of the LAN and WAN wiring (568): the wiring form, conduit, outlets and scope of
// an apartment house, or the outlets, UTP cable and conduit of other uses, read back from the lines
// the breakdown shows.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/PickCaption.h"
#include "trades/electrical/modules/Lan568.h"

namespace {

// Lines with this code or a lower one are passed over before their texts are looked at; counting
// starts at 30891.
constexpr int kLastCostCode = 30890;

struct LanItems {
    qint64 hub = 0, jacks = 0, utp = 0, ep = 0, pfs = 0;
};

// Sums the quantities of the shown lines by words in their names and specs, so the result depends
// on what the grid is showing at the time of the call.
LanItems ReadItems(TFm1& fm1) {
    LanItems items;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu509.tmsCGridMu)) {
        if (line.code <= kLastCostCode) continue;
        const auto name = [&](const char16_t* word) { return line.name.contains(QString::fromUtf16(word)); };
        const auto spec = [&](const char16_t* word) { return line.spec.contains(QString::fromUtf16(word)); };
        // The first match takes the line, so the order matters: "UTPｹｰﾌﾞﾙ成端費" also contains "UTPｹ"
        // and would be added to the cable metres if the termination test came later. The conduits
        // are known by their spec and are tried last.
        if (name(u"HUB"))
            items.hub += line.qty;
        else if (name(u"MJ"))
            items.jacks += line.qty;
        else if (name(u"成端"))
            // "UTPｹｰﾌﾞﾙ成端費" counts terminations, not metres of cable.
            continue;
        else if (name(u"UTPｹ"))
            items.utp += line.qty;
        else if (spec(u"EP "))
            items.ep += line.qty;
        else if (spec(u"PF-S"))
            items.pfs += line.qty;
    }
    return items;
}

} // namespace

// Index 0 is a valid choice whose caption is empty.
QString LanPipeCaption(int index) {
    return PickCaption({u"", u"(住戸配管式)", u"(住戸壁保護管式)"}, index);
}

QString LanOutletCaption(int index) {
    // Without this test an index of 12 would pass as 12 % 5 = 2 and get the text of another
    // choice, and a negative one would still get a jack text.
    if (index < 0 || index > 9) return QString();
    // The index joins two choices: the remainder by 5 picks the places, and 5 or more means two
    // jacks. Index 7 gives 7 % 5 = 2, "全室､LD×1ヶ所､", with "MJ×2ｺ口".
    const QString places = PickCaption(
        {u"主寝室､LD×1ヶ所､", u"主寝室､LD×2ヶ所､", u"全室､LD×1ヶ所､", u"全室､LD×2ヶ所､", u"全室､LD×3ヶ所､"},
        index % 5);
    return places + (index < 5 ? QStringLiteral("MJ×1ｺ口") : QStringLiteral("MJ×2ｺ口"));
}

QString LanWiringCaption(int index) {
    return PickCaption({u"屋内UTP配線 /引込ﾒﾀﾙｹｰﾌﾞﾙ", u"屋内UTP配線 /引込光ｹｰﾌﾞﾙ",
                        u"住戸内UTP配線 /共用部空管 /引込は光", u"住戸内UTP配線 /共用部を光配線",
                        u"住戸内UTP配線 /共用部光配線(端末1ヶ)", u"屋内全UTP配線 /共用部光用空配管"},
                       index);
}

QString LanScopeCaption(int index) {
    return PickCaption({u"配管のみ", u"配管､配線のみ", u"配管､配線､MJ", u"配管､配線､MJ､HUB"}, index);
}

void WriteLanSummary(TFm1& fm1, int row) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC542;
    // Every part ends with this separator. Its length of two characters must agree with the cuts
    // at the end of the function.
    const QString sep = QStringLiteral(" /");
    QString col8, col9;
    if (dm.GetYotoKind() == 0) {
        // The apartment texts come straight from the choices in column 2 of the input table,
        // without reading the breakdown. An empty caption still leaves its separator in the text.
        col8 = LanWiringCaption(dm.GetCellInt(g, 3, 2)) + sep + LanPipeCaption(dm.GetCellInt(g, 1, 2)) + sep;
        col9 = QStringLiteral("LAN端子:") + LanOutletCaption(dm.GetCellInt(g, 2, 2)) + sep +
               QStringLiteral("工事:") + LanScopeCaption(dm.GetCellInt(g, 4, 2)) + sep;
    } else {
        const LanItems items = ReadItems(fm1);
        col8 = QStringLiteral("配管･配線工事") + sep;
        if (dm.GetCellInt(g, 1, 2) > 0)
            col8 +=
                QStringLiteral("LanMJ(%1ｹ)").arg(qint64(dm.GetCellNum(g, 2, 1)) + dm.GetCellNum(g, 3, 1)) +
                sep;
        // Items without a quantity are left out together with their separator, so column 9 stays
        // empty when neither kind of conduit was found.
        if (items.utp > 0) col8 += QStringLiteral("UTPｹｰﾌﾞﾙ(%1m)").arg(items.utp) + sep;
        if (items.ep > 0) col9 += QStringLiteral("電線管EP(%1m)").arg(items.ep) + sep;
        if (items.pfs > 0) col9 += QStringLiteral("電線管PF-S(%1m)").arg(items.pfs) + sep;
    }
    fm1.MOGrid50.SetCells(8, row, CutTail(col8, 2));
    fm1.MOGrid50.SetCells(9, row, CutTail(col9, 2));
}
