#include "trades/electrical/common/TrunkLineTables.h"

#include "platform/Errors.h"

int GetAllowedVoltageDrop(int length, int kind) {
    if (kind == 21 || kind == 51 || kind == 52) return length >= 0 && length <= 60 ? 200 : 300;
    if (length >= 1 && length <= 60) return 300;
    if (length >= 61 && length <= 120) return 500;
    if (length >= 121 && length <= 200) return 600;
    if (length >= 201 && length <= 9999) return 700;
    return -1;
}

// The tables below come with the trunk-line design; until then each says it is not built.

namespace {

[[noreturn]] void TrunkTablesNotBuilt() {
    throw NotBuiltError(QStringLiteral("幹線の計算表は､まだ組み込まれていません｡"));
}

} // namespace

int GetTrunkRowKind(const TFm1&, const QString&) {
    TrunkTablesNotBuilt();
}
void GetBreakerFrame(int, QString&) {
    TrunkTablesNotBuilt();
}
int GetCableSizeByCurrent(int) {
    TrunkTablesNotBuilt();
}
int GetCableSizeByAmpacity(int) {
    TrunkTablesNotBuilt();
}
bool IsOverAmpacity(int, int) {
    TrunkTablesNotBuilt();
}
double GetConductorResistance(int) {
    TrunkTablesNotBuilt();
}
int GetCableSizeByResistance(double) {
    TrunkTablesNotBuilt();
}
int GetCableSizeBySection(double) {
    TrunkTablesNotBuilt();
}
int SelectCableByVoltageDrop(const TFm1&, int, int, int, int, int) {
    TrunkTablesNotBuilt();
}
double CalcVoltageDrop(const TFm1&, int, int, int, int, int) {
    TrunkTablesNotBuilt();
}
bool CheckTrunkDropCell(TFm1&, int, int, int, double) {
    TrunkTablesNotBuilt();
}
double CalcFeederCurrent(int, int, double, int, int) {
    TrunkTablesNotBuilt();
}
int CalcCurrentByPhase(int, double) {
    TrunkTablesNotBuilt();
}
int GetDwellingDemandFactor(int, int) {
    TrunkTablesNotBuilt();
}
int GetDwellingCapacityKva(int) {
    TrunkTablesNotBuilt();
}
int GetContractKvaByIndex(int, bool) {
    TrunkTablesNotBuilt();
}
double GetNightPowerKva(int) {
    TrunkTablesNotBuilt();
}
int GetDwellingTypeColumn(const TFm1&, int) {
    TrunkTablesNotBuilt();
}
int SplitPlusValue(const QString&, int&) {
    TrunkTablesNotBuilt();
}
