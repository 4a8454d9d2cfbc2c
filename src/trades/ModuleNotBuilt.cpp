/*
 * Throws NotBuiltError with the work-item number set into its message, so control does not return
 * to the caller.
 */
#include "trades/ModuleNotBuilt.h"

#include "platform/Errors.h"

void ModuleNotBuilt(int module) {
    throw NotBuiltError(QStringLiteral("工事項目 %1 の明細生成は､まだ組み込まれていません｡").arg(module));
}
