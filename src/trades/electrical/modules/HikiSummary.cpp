// The summary texts of the service entrance (521): the intake type, the buried length, the pole
// and the switch, then the handholes.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/Hiki521.h"
#include "trades/electrical/modules/HikiCommon.h"

namespace {

// Turns the breakdown rows of the service entrance into the two texts that go to columns 8 and 9
// of MOGrid50. WriteHikiSummary makes one pass over the shown rows to gather switch, pole and
// handhole texts, then adds the intake type and buried length read through the hiki helpers. The
// caption functions answer through a reference and leave it empty for a code or index they do not
// know. Joined drops empty parts, so an unknown item leaves no stray separator.
QString Pick(const QStringList& texts, int index) {
    return index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

QString Joined(const QStringList& parts) {
    QString text;
    for (const QString& part : parts)
        if (!part.isEmpty()) text += part + QStringLiteral(" /");
    return CutTail(text, 2);
}

} // namespace

// With building kind 0 the type index alone selects the text and cubicleIndex is ignored.
// Otherwise only types 0 and 1 have a caption, and a nonzero cubicle turns it to high voltage:
// type 1 gives 低圧引込み(ﾎﾟｰﾙ受) with cubicle 0 but 高圧引込み(地中受) with cubicle 2.
void HikiTypeCaption(TFm1& fm1, int typeIndex, int cubicleIndex, QString& text) {
    if (fm1.DM1->GetYotoKind() == 0) {
        text = Pick({QStringLiteral("低圧引込み(壁面受)"), QStringLiteral("低圧引込み(ﾎﾟｰﾙ受)"),
                     QStringLiteral("ﾊﾟｯﾄﾏｳﾝﾄ引込み"), QStringLiteral("ﾊﾟｯﾄﾏｳﾝﾄ引込み"),
                     QStringLiteral("借室引込み(地中受)"), QStringLiteral("借室引込み(ﾎﾟｰﾙ受)"),
                     QStringLiteral("借室(別棟)引込(地中受)"), QStringLiteral("借室(別棟)引込(ﾎﾟｰﾙ受)"),
                     QStringLiteral("柱上変台引込み"), QStringLiteral("柱上変台引込み")},
                    typeIndex);
        return;
    }
    const bool cubicle = cubicleIndex != 0;
    if (typeIndex == 0)
        text = cubicle ? QStringLiteral("高圧引込み(電柱受)") : QStringLiteral("低圧引込み(壁面受)");
    else if (typeIndex == 1)
        text = cubicle ? QStringLiteral("高圧引込み(地中受)") : QStringLiteral("低圧引込み(ﾎﾟｰﾙ受)");
    else
        text.clear();
}

void HikiSwitchCaption(int code, QString& text) {
    // Only the last two digits count, so the caller must first make sure by the row's name that
    // the code is a switch.
    switch (code % 100) {
    case 5:
        text = QStringLiteral("PAS 200A");
        break;
    case 6:
        text = QStringLiteral("PAS 300A");
        break;
    case 7:
        text = QStringLiteral("PAS 400A");
        break;
    case 11:
    case 12:
        text = QStringLiteral("UGS 300A");
        break;
    case 51:
        text = QStringLiteral("引込盤");
        break;
    case 61:
        text = QStringLiteral("引込盤(wp)");
        break;
    case 91:
        text = QStringLiteral("AS 200A");
        break;
    case 92:
        text = QStringLiteral("AS 300A");
        break;
    case 93:
        text = QStringLiteral("AS 400A");
        break;
    default:
        text.clear();
    }
}

void HikiPoleCaption(int code, QString& text) {
    // Endings 31 to 34 map to list places 0 to 3, so 33 gives CP13m; a smaller ending goes
    // negative and Pick returns an empty text.
    text = Pick(
        {QStringLiteral("CP10m"), QStringLiteral("CP12m"), QStringLiteral("CP13m"), QStringLiteral("CP15m")},
        code % 100 - 31);
}

void WriteHikiSummary(TFm1& fm1, int row) {
    const bool apartment = fm1.DM1->GetYotoKind() == 0;
    QString switchItem, poleItem, pmt, tower, otherHh;
    bool hv = !apartment;
    bool lv = !apartment;
    for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu506.tmsCGridMu)) {
        // In an apartment house the flags start false and stay set once raised, so a switch,
        // handhole or pole row counts only from the row that raises its flag onward.
        if (line.name.contains(QStringLiteral("高圧管路"))) hv = true;
        if (line.name.contains(QStringLiteral("低圧引込"))) lv = true;
        if (hv) {
            if (line.name.contains(QStringLiteral("開閉器"))) {
                HikiSwitchCaption(line.code, switchItem);
            } else if (line.name.contains(QStringLiteral("ﾊﾝﾄﾞ"))) {
                // The mount test comes before the high-voltage one, so a specification holding
                // both words is listed as PMT.
                if (line.spec.contains(QStringLiteral("ﾏｳﾝﾄ")))
                    pmt = QStringLiteral("HH(PMT用)×1");
                else if (line.spec.contains(QStringLiteral("高圧")))
                    tower = QStringLiteral("HH(高圧配電塔用)×1");
                else
                    otherHh = QStringLiteral("HH") + QString(line.spec).remove(u' ') + u'×' +
                              QString::number(line.qty);
            }
        }
        if (lv && line.name.contains(QStringLiteral("ﾄ柱"))) HikiPoleCaption(line.code, poleItem);
    }

    QString type;
    const int C = hiki::Index(fm1, 9);
    // Caught here because HikiTypeCaption does not look at the cubicle index for an apartment
    // house.
    if (apartment && C == 2)
        type = QStringLiteral("一括受電方式");
    else
        HikiTypeCaption(fm1, hiki::Index(fm1, 5), C, type);
    const int buried = hiki::Number(fm1, 6);
    const QString buriedText =
        buried > 0 ? QStringLiteral("埋設部:") + QString::number(buried) + QStringLiteral("[m]") : QString();
    fm1.MOGrid50.SetCells(8, row, Joined({type, buriedText, poleItem, switchItem}));
    fm1.MOGrid50.SetCells(9, row, Joined({pmt, tower, otherHh}));
}
