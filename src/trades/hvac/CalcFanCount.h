#pragma once

#include <QString>

class TFm1;

// The number of fans of the model that the text begins with (a fan code) needed for the air
// volume x: per group of n rooms out of b (flag 0: the volume is x × Ceil(b / n)), or x itself
// (flag 1). 0 when n or b is not positive or no count up to 99 carries the volume.
int CalcFanCount(TFm1& fm1, const QString& modelText, int n, int b, double x, int flag);
