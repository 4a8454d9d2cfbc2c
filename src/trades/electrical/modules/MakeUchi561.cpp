// Work item 561, the intercom (ｲﾝﾀｰﾎﾝ設備工事): the entry and the captions; the quantities of the
// dwellings and of the offices are in IntercomDwelling.cpp and IntercomOffice.cpp.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Intercom561.h"

namespace {

// An index outside the list gives an empty caption, so the callers below need no range checks of
// their own for a stored choice.
QString Caption(const QStringList& captions, int index) {
    return index >= 0 && index < captions.size() ? captions.at(index) : QString();
}

} // namespace

// Both lists count from 0, but differently: office index 0 says that there is no intercom, whereas
// dwelling index 0 is already a system with one entrance unit. Every kind other than 0 reads the
// office list.
QString IntercomSystemCaption(int yotoKind, int index) {
    static const QStringList office{"ｲﾝﾀｰﾎﾝ設備:無し", "親子式(玄関子機～親機) ", "集合式(玄関機～各親機) "};
    static const QStringList dwellings{"集合式(玄関機×1)", "集合式(玄関機×2)", "集合式(玄関機×3)",
                                       "相互式ｲﾝﾀｰﾎﾝ"};
    return Caption(yotoKind == 0 ? dwellings : office, index);
}

QString IntercomVideoCaption(int index) {
    return Caption({"2通話/2映像", "2通話/2映像/録画"}, index);
}

// Six choices in a row share one caption: 2 and 7 read the same, and 8 starts the next group.
// Index 0 and anything above 13 give no caption.
QString IntercomSecurityCaption(int index) {
    if (index == 1) return QStringLiteral("玄関扉防犯のみ");
    if (index >= 2 && index <= 7) return QStringLiteral("接地･最上階(窓ｾﾝｻ)");
    if (index >= 8 && index <= 13) return QStringLiteral("全階(住戸窓ｾﾝｻ)");
    return {};
}

// The list's first entry only holds place 0, so that choice 1 lands on ｶﾞｽ; index 0 itself returns
// before the list is used.
QString IntercomSensorCaption(int index) {
    return index == 0 ? QString()
                      : Caption({"", "ｶﾞｽ", "火災", "火災/ｶﾞｽ ", "火災/漏水", "火災/ｶﾞｽ/漏水"}, index);
}

// Numbered like the sensor list: place 0 is held, and choice 1 is the delivery box link.
QString IntercomOtherCaption(int index) {
    return index == 0
               ? QString()
               : Caption({"", "宅配BOX連動", "宅配/地震速報", "宅配/ITｿﾘｭｰｿﾝ機能", "宅配/地震/ITｿﾘｭｰｼｮﾝ"},
                         index);
}

// For dwellings the text comes from the choices alone; for the other kinds it combines the input
// numbers with the display rows found in the breakdown.
void WriteIntercomSummary(TFm1& fm1, int row) {
    const TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC551;
    // Choices stand in column 2 of the grid; the plain numbers further down are read from column
    // 1.
    auto choice = [&](int r) { return dm.GetCellInt(g, r, 2); };
    QString system, options;
    if (dm.GetYotoKind() == 0) {
        system = IntercomSystemCaption(0, choice(2)) + QStringLiteral("/住戸親機:") +
                 IntercomVideoCaption(choice(4)) + u'/';
        if (choice(5) > 0) system += QStringLiteral("ﾄﾞｱﾎﾝｶﾒﾗ有り/");
        options = QStringLiteral("ｾﾝｻ:") + IntercomSensorCaption(choice(7)) + u'/' +
                  IntercomSecurityCaption(choice(6)) + u'/' + IntercomOtherCaption(choice(9)) + u'/';
    } else {
        // The quantities of all matching rows are added up only to learn whether there is a
        // display; the text shows the specification of the last such row, not the count.
        int displays = 0;
        QString displaySpec;
        for (const BreakdownRow& line : ShownBreakdownRows(fm1.FrameMu510.tmsCGridMu))
            if (line.name.contains(QStringLiteral("表示装"))) {
                displays += line.qty;
                displaySpec = line.spec;
            }
        const int entrances = dm.GetCellNum(g, 2, 1), masters = dm.GetCellNum(g, 3, 1);
        const int buttons = dm.GetCellNum(g, 6, 1);
        system = IntercomSystemCaption(1, choice(1)) + u'/';
        if (entrances > 0) system += QStringLiteral("玄関機(%1ｹ)/").arg(entrances);
        if (masters > 0) system += QStringLiteral("親機(%1ｹ)/").arg(masters);
        options = QStringLiteral("(ﾄｲﾚ呼出表示) /");
        if (displays > 0)
            options += QStringLiteral("表示器(") + QString(displaySpec).remove(u' ') + QStringLiteral(")/");
        if (buttons > 0) options += QStringLiteral("呼出釦(%1ｹ)/").arg(buttons);
    }
    // Every part closes with a slash, hence the 1 handed to CutTail for both columns.
    fm1.MOGrid50.SetCells(8, row, CutTail(system, 1));
    fm1.MOGrid50.SetCells(9, row, CutTail(options, 1));
}

void MakeUchi561(TFm1& fm1) {
    TradeModule item;
    item.module = 561;
    item.titleCode = 30280;
    item.quantities = [](TFm1& f, int yotoKind) {
        if (yotoKind == 0) return CalcIntercomDwelling(f);
        if (yotoKind == 1) return CalcIntercomOffice(f);
        // Kind 2 goes to FixedLinesOnly; for any other kind the && returns false without calling
        // it.
        return yotoKind == 2 && FixedLinesOnly(f, yotoKind);
    };
    item.summary = WriteIntercomSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 510), item);
}
