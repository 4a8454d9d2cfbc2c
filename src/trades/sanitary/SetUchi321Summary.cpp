// The summary texts of the outdoor water supply (321): the supply method with the service pipe, and
// the demand it was sized for.
#include "trades/sanitary/Kyusui321.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/WaterSupplyCalcs.h"

QString GetKyusuiHoshikiText(int method) {
    switch (method) {
    case 0:
        return QStringLiteral("直結給水方式");
    case 1:
        return QStringLiteral("増圧直結給水方式");
    case 2:
    case 3:
        return QStringLiteral("受水槽加圧給水方式");
    case 4:
        return QStringLiteral("受水槽重力給水方式");
    default:
        return QString();
    }
}

void SetUchi321Summary(TFm1& fm1, int summaryRow) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& c345 = fm1.tmsC345;
    fm1.MOGrid30.SetCells(8, summaryRow,
                          GetKyusuiHoshikiText(dm.GetCellInt(c345, 1, 2)) + QStringLiteral(" /引込ｻｲｽﾞ:") +
                              c345.Cells(1, 4) + QStringLiteral(" /引込長さ:") + c345.Cells(1, 3) +
                              QStringLiteral("m"));
    // The demand list's persons and daily volume, as the water-supply sizing reads them.
    fm1.MOGrid30.SetCells(9, summaryRow,
                          QStringLiteral("対象人員:") + QString::number(KyusuiPersons(fm1)) +
                              QStringLiteral("人 /1日給水量:") + QString::number(KyusuiDailyVolume(fm1)) +
                              QStringLiteral("m3(") + QString::number(dm.GetDailyUseHours()) +
                              QStringLiteral("H)"));
}
