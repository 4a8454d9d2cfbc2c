#include "trades/sanitary/CountExtinguishersOnKai.h"

#include "platform/Errors.h"

#include <QString>

// The extinguisher count belongs to the fire-protection defaults, which this build does not carry
// yet: the choice that needs it says so instead of writing a count.
int CountExtinguishersOnKai(TFm1&, int) {
    throw NotBuiltError(QStringLiteral("消火器の設置数の算定は､まだ組み込まれていません｡"));
}
