#include "trades/electrical/common/UpdateTrunkLineRow.h"

// The trunk lines are laid out by the electrical page; a line that is not worked out yet keeps
// the texts the user and the layout gave it.
void UpdateTrunkLineRow(TFm1&, int, const QString&, int, const QString&, int) {}
