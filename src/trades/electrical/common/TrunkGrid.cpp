// The trunk-line grid comes with the trunk-line design; until then each routine says it is not
// built.
#include "trades/electrical/common/TrunkGrid.h"

#include "platform/Errors.h"

namespace {

[[noreturn]] void TrunkGridNotBuilt() {
    throw NotBuiltError(QStringLiteral("幹線ｸﾞﾘｯﾄﾞの計算は､まだ組み込まれていません｡"));
}

} // namespace

void CalcTrunkLineLengths(TFm1&, std::vector<int>&, int) {
    TrunkGridNotBuilt();
}
int CalcTrunkVerticalLength(TFm1&, int, int) {
    TrunkGridNotBuilt();
}
int CalcOfficeVerticalLength(TFm1&, int) {
    TrunkGridNotBuilt();
}
void ClearTrunkGrid(TFm1&, int) {
    TrunkGridNotBuilt();
}
void DrawTrunkRiser(TFm1&, int, int, int, int) {
    TrunkGridNotBuilt();
}
