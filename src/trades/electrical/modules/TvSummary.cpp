// The summary texts of the shared TV reception (555): waves, antenna and cable TV with the
// boosters and outlet units of an apartment house, or the antenna, boosters, outlets, splitters,
// coax and conduit of other uses, read back from the lines the breakdown shows.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/PickCaption.h"
#include "trades/electrical/modules/Tv555.h"

namespace {

// The bound is inclusive: ReadItems skips code 30890 itself and counts from 30891 upwards.
constexpr int kLastCostCode = 30890;

// Drops one closing separator, so "a /b /" becomes "a /b". Text that ends otherwise, an empty one
// included, comes back unchanged.
QString Cut(const QString& text) {
    return text.endsWith(QStringLiteral(" /")) ? CutTail(text, 2) : text;
}

struct TvItems {
    qint64 boosters = 0, units = 0, splitters = 0, coax = 0, conduit = 0;
};

TvItems ReadItems(TFm1& fm1) {
    TvItems items;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu509.tmsCGridMu)) {
        // The cost lines carry no material ("電線管費に対する率" is the supports' rate).
        if (line.code <= kLastCostCode) continue;
        // The tests below run in order and the first hit takes the whole quantity, so no line is
        // counted twice. A name holding both "ﾕﾆｯﾄ" and "分配" adds to the units, not to the
        // splitters; reordering the tests would move such lines.
        const auto name = [&](const char16_t* word) { return line.name.contains(QString::fromUtf16(word)); };
        // The masters name the boosters "増幅器" and keep "電線管" in the conduits' specification.
        if (name(u"ｽﾀ") || name(u"増幅器"))
            items.boosters += line.qty;
        else if (name(u"ﾕﾆｯﾄ"))
            items.units += line.qty;
        else if (name(u"分配"))
            items.splitters += line.qty;
        else if (name(u"同軸ｹ"))
            items.coax += line.qty;
        else if (name(u"線管") || line.spec.contains(QStringLiteral("線管")))
            items.conduit += line.qty;
    }
    return items;
}

// A count of zero or less leaves out the part together with its separator; 12 splitters give
// "分配(12ｹ) /".
QString Counted(const QString& head, qint64 n, const QString& tail) {
    return n > 0 ? head + QString::number(n) + tail + QStringLiteral(" /") : QString();
}

} // namespace

QString TvOutletCaption(int index) {
    // The check must come before the remainder below, which would otherwise wrap an index of 10 or
    // more back onto a valid place.
    if (index < 0 || index > 9) return QString();
    // The index packs two choices: the remainder by 5 picks the places, the half of the range the
    // sockets. Index 7 gives place 2, "全室､LD×1ヶ所､", with "2ｺ口".
    const QString places = PickCaption(
        {u"主寝室､LD×1ヶ所､", u"主寝室､LD×2ヶ所､", u"全室､LD×1ヶ所､", u"全室､LD×2ヶ所､", u"全室､LD×3ヶ所､"},
        index % 5);
    return places + (index < 5 ? QStringLiteral("TVﾕﾆｯﾄ×1ｺ口") : QStringLiteral("TVﾕﾆｯﾄ×2ｺ口"));
}

QString TvCatvCaption(int index) {
    return PickCaption({u"CATV受信なし", u"CATV受信有り", u"CATV受信有り"}, index);
}

QString TvWaveCaption(int index) {
    return PickCaption({u"", u"UHF", u"UHF/BS110ﾟCS/1軸", u"UHF/BS110ﾟCS/CS/2軸", u"UHF/BS110ﾟCS/CS/新2軸",
                        u"UHF/BS110ﾟCS/CS/3軸"},
                       index);
}

// The two lists are numbered differently: index 0 means no antenna in an apartment house, but the
// 600φ wall-mounted one elsewhere.
QString TvAntennaCaption(int index, int yotoKind) {
    if (yotoKind == 0)
        return PickCaption({u"なし", u"ｱﾙﾐEL/壁付ﾏｽﾄ", u"ｱﾙﾐEL/自立ﾏｽﾄ", u"susEL/壁付ﾏｽﾄ", u"susEL/自立ﾏｽﾄ",
                            u"susEL/壁付ﾏｽﾄ/高層用", u"susEL/自立ﾏｽﾄ/高層用"},
                           index);
    return PickCaption({u"susEL/600φ壁付", u"susEL/750φ壁付", u"susEL/600φ自立", u"susEL/750φ自立"}, index);
}

// Choices come from column 2 of tmsC541 and entered numbers from column 1. The breakdown must
// already be filled, because ReadItems sums its shown lines.
void WriteTvSummary(TFm1& fm1, int row) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC541;
    const int kind = dm.GetYotoKind();
    const TvItems items = ReadItems(fm1);
    QString col8, col9;
    if (kind == 0) {
        col8 = TvWaveCaption(dm.GetCellInt(g, 13, 2)) + QStringLiteral(" /") +
               TvAntennaCaption(dm.GetCellInt(g, 14, 2), kind) + QStringLiteral(" /") +
               TvCatvCaption(dm.GetCellInt(g, 12, 2));
        col9 = QStringLiteral("TVｱﾝﾌﾟ:%1 /ﾕﾆｯﾄ:%2ｹ /").arg(items.boosters).arg(items.units) +
               TvOutletCaption(dm.GetCellInt(g, 11, 2));
    } else {
        col8 = QStringLiteral("ｱﾝﾃﾅ受信/U/BS110ﾟCS/") + TvAntennaCaption(dm.GetCellInt(g, 14, 2), kind);
        // Boosters and outlets are taken from the input cells here, not from the breakdown sums,
        // and are shown even when zero. Splitters, coax and conduit come from the breakdown and
        // vanish when zero.
        col9 = QStringLiteral("TVｱﾝﾌﾟ:%1ｹ /ﾕﾆｯﾄ:%2ｹ /")
                   .arg(dm.GetCellNum(g, 15, 1))
                   .arg(dm.GetCellNum(g, 11, 1));
        col9 += Counted(QStringLiteral("分配("), items.splitters, QStringLiteral("ｹ)"));
        col9 += Counted(QStringLiteral("同軸("), items.coax, QStringLiteral("m)"));
        col9 += Counted(QStringLiteral("配管("), items.conduit, QStringLiteral("m)"));
    }
    fm1.MOGrid50.SetCells(8, row, Cut(col8));
    fm1.MOGrid50.SetCells(9, row, Cut(col9));
}
