/*
 * Rewrites the wording of one record in place, choosing the change by its code and catalogue name.
 * Receivers get a new siyo, spot detectors get 式 inserted in mei, and wires and conduits get a
 * siyo by their prefix; a record that meets no condition stays as it was.
 */
#include "FireAlarmMasterWords.h"

#include <QRegularExpression>

namespace shippedmasters {

void ApplyFireAlarmWords(int code, const QString& catalogueName, Record& r) {
    // Receivers: "壁掛形" or "自立形" (6 bytes), then the size right-aligned in the bytes after it.
    static const QRegularExpression kReceiver(
        QStringLiteral("^.*(GR|P-1|P-2).*(壁掛|自立)\\s*(\\S+?)(\\s+add)?\\s*$"));
    // The pattern alone could match other equipment, so the code range and 信機 must agree as well.
    if (const QRegularExpressionMatch m = kReceiver.match(catalogueName);
        code >= 39951 && code <= 40220 && catalogueName.contains(QStringLiteral("信機")) && m.hasMatch()) {
        const QString mount = m.captured(2) + u'形';
        const QString size = m.captured(3);
        // The padding sets the byte positions: for GR a size of 20 becomes four blanks and 20,
        // filling bytes 7 to 12, while for P-1 it becomes two blanks and 20.
        if (m.captured(1) == QStringLiteral("GR"))
            r.siyo = mount + QStringLiteral("%1 add 消防認定品").arg(size, 6);
        else if (m.captured(1) == QStringLiteral("P-1"))
            r.siyo = mount + QStringLiteral("%1 消防認定品").arg(size, 4);
        else
            r.siyo = mount + size + QStringLiteral(" 消防認定品");
    }
    // Spot detectors: "光電式", "差動式", "定温式".
    for (const QString& kind : {QStringLiteral("光電"), QStringLiteral("差動"), QStringLiteral("定温")})
        if (code >= 40601 && code <= 40699 && catalogueName.startsWith(kind) &&
            !catalogueName.startsWith(kind + u'式'))
            r.mei = kind + u'式' + r.mei.mid(kind.size());
    // Alarm wires, heat-resistant wires and flexible conduits.
    static const std::pair<const char16_t*, const char16_t*> kMarks[] = {
        {u"AE ", u"AE 警報用ﾎﾟﾘｴﾁﾚﾝ絶縁ｹｰﾌﾞﾙ"},
        {u"HP ", u"HP 耐熱ｹｰﾌﾞﾙ"},
        {u"PF-S ", u"PF-S 合成樹脂製可とう電線管"}};
    // The blank ending each mark keeps longer words with the same letters from matching.
    for (const auto& [mark, spec] : kMarks)
        if (code > 30000 && catalogueName.startsWith(QString::fromUtf16(mark)))
            r.siyo = QString::fromUtf16(spec);
}

} // namespace shippedmasters
