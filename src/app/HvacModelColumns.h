#pragma once

#include <QList>

// The columns of an HVAC equipment grid (by Tag: 41, 412, 42-45) that hold a model's text, which
// the window shows whole; none for any other grid.
QList<int> HvacModelColumns(int tag);
