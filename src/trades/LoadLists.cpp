#include "trades/LoadLists.h"

#include "platform/Errors.h"

#include <QString>

namespace {

[[noreturn]] void LoadListsNotBuilt() {
    throw NotBuiltError(QStringLiteral("負荷ﾘｽﾄへの機器の登録は､まだ組み込まれていません｡"));
}

} // namespace

void SetPowerListRow(TFm1&, int, int, const QString&, double) {
    LoadListsNotBuilt();
}
double SumLoadList(TFm1&, StringGrid&) {
    LoadListsNotBuilt();
}
double CalcGeneratorLoad(TFm1&) {
    LoadListsNotBuilt();
}
int CountExtraKahoPanels(TFm1&, int) {
    LoadListsNotBuilt();
}
