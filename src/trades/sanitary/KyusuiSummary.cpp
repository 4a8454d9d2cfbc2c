// The summary texts of the indoor water supply (322): the supply method with its pump, and the
// dwelling piping with the tanks.
#include "trades/sanitary/Kyusui322.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

namespace {

// An index outside the list gives an empty text, so a choice without an entry stays blank instead
// of reading past the list.
QString Pick(const QStringList& texts, int index) {
    return index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

QString MethodText(int m) {
    return Pick({QStringLiteral("直結給水引込方式"), QStringLiteral("直結増圧P"),
                 QStringLiteral("給水P(2台並列)"), QStringLiteral("給水P(台数制御)"),
                 QStringLiteral("重力式給水P")},
                m);
}

// The volume text carries the closing bracket, so each entry only opens one: t = 2 with v = 30
// gives 受水槽FRP複合板(30m3). The empty entry 0 keeps the others at their choice index.
QString ReceivingTankText(int t, int v) {
    const QString volume = QString::number(v) + QStringLiteral("m3)");
    return Pick({QString(), QStringLiteral("受水槽FRP単板(") + volume,
                 QStringLiteral("受水槽FRP複合板(") + volume, QStringLiteral("受水槽Sus複合型(") + volume},
                t);
}

// Only choices 3 and 4 use secondPump: u = 3 with w = 10 gives 高置水槽FRP(10m3)/P/ followed by the
// pump text.
QString ElevatedTankText(int u, int w, const QString& secondPump) {
    const QString volume = QString::number(w) + QStringLiteral("m3)");
    return Pick({QStringLiteral("高置水槽:無し"), QStringLiteral("高置水槽FRP複合板(") + volume,
                 QStringLiteral("高置水槽Sus複合型(") + volume,
                 QStringLiteral("高置水槽FRP(") + volume + QStringLiteral("/P/") + secondPump,
                 QStringLiteral("高置水槽Sus(") + volume + QStringLiteral("/P/") + secondPump},
                u);
}

// The metres of dwelling pipe among the work item's visible lines: from the dwelling-pipe
// sub-heading on, the lines of the dwelling pipe materials.
int DwellingPipeMetres(TFm1& fm1) {
    StringGrid& grid = fm1.FrameMu304.tmsCGridMu;
    // The filter must be set before RowCount and Cells are read, since the loop relies on seeing
    // only the lines of 322; it is left switched on at return.
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(322, false));
    grid.SetFilterActive(true);
    int P = 0;
    bool inDwellings = false;
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
        const QString name = grid.Cells(2, r);
        // Once the sub-heading is met the flag stays set to the last row, so pipes of the same
        // materials listed above it are left out.
        inDwellings = inDwellings || name.contains(QStringLiteral("住戸給水"));
        if (!inDwellings) continue;
        for (const char16_t* material : {u"塩ﾋﾞ", u"ｽﾃﾝ", u"架橋", u"ﾎﾟﾘﾌﾞ"})
            if (name.contains(QString::fromUtf16(material))) {
                bool ok = false;
                const int qty = TrimText(grid.Cells(5, r)).toInt(&ok);
                P += ok ? qty : 0;
                // One match is enough: a name holding two of the materials must not add its length
                // twice.
                break;
            }
    }
    return P;
}

} // namespace

void WriteKyusuiSummary(TFm1& fm1, int summaryRow) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid &c345 = fm1.tmsC345, &c346 = fm1.tmsC346;
    const int m = KyusuiMethod(fm1);

    QString c8t = MethodText(m);
    if (m > 0) {
        QString units = c346.Cells(1, 5);
        units.remove(u' ');
        // With the blanks gone, a cell such as 2系統 × 3 is shortened to 2ﾗｲﾝ-3.
        units.replace(QStringLiteral("系統"), QStringLiteral("ﾗｲﾝ"), Qt::CaseInsensitive);
        units.replace(QStringLiteral("×"), QStringLiteral("-"), Qt::CaseInsensitive);
        c8t += u'/' + c346.Cells(1, 3) + u'-' + units + u'/';
    }
    if (dm.GetCellInt(c345, 10, 2) > 0) c8t += QStringLiteral("集中検針式/");

    QString c9t;
    if (dm.GetYotoKind() == 0) {
        const QString pipe = Pick({QStringLiteral("架橋ﾎﾟﾘｴﾁﾚﾝ管"), QStringLiteral("ﾎﾟﾘﾌﾞﾃﾞﾝ管"),
                                   QStringLiteral("鋼管SGP-VB"), QStringLiteral("SUS管")},
                                  dm.GetCellInt(c345, 11, 2));
        const QString method = Pick({QStringLiteral("床上配管/分岐式"), QStringLiteral("床上配管/ｻﾔ管ﾍｯﾀﾞ式"),
                                     QStringLiteral("天井配管/分岐式"), QStringLiteral("天井配管/ｻﾔ管ﾍｯﾀﾞ式"),
                                     QStringLiteral("天井配管/ﾍｯﾀﾞ式(ｻﾔ管無)")},
                                    dm.GetCellInt(c345, 12, 2));
        c9t = QStringLiteral("住戸/") + pipe + u'×' + QString::number(DwellingPipeMetres(fm1)) +
              QStringLiteral("m/") + method + u'/';
    }
    const int t = dm.GetCellInt(c346, 8, 2);
    const QString elevated =
        ElevatedTankText(dm.GetCellInt(c346, 10, 2), dm.GetCellNum(c346, 11, 1), c346.Cells(1, 14));
    // Without a receiving tank its text is dropped together with its slash, so the elevated tank
    // follows the dwelling text directly.
    c9t += (t != 0 ? ReceivingTankText(t, dm.GetCellNum(c346, 9, 1)) + u'/' + elevated : elevated) + u'/';

    // c8t ends in a slash only when a pump or the central metering was appended, so method 0 alone
    // must keep its last character; c9t has just been given its slash and is cut unconditionally.
    if (c8t.endsWith(u'/')) c8t.chop(1);
    c9t.chop(1);
    fm1.MOGrid30.SetCells(8, summaryRow, c8t);
    fm1.MOGrid30.SetCells(9, summaryRow, c9t);
}
