#include "trades/sanitary/ShowTmsC346Hint.h"

void ShowTmsC346Hint(TFm1&, StringGrid&, int, int) {}
