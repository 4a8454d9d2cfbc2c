#pragma once

#include <QtGlobal>

#include <map>
#include <tuple>

class TFm1;

// Adds quantities to the catalogue entries of work items the way TFm1::AddDListQty does, finding
// each entry (work item, code, after a serial) once per run: the lighting routines add to the same
// few entries many times.
class QtyBook {
public:
    explicit QtyBook(TFm1& fm1) : m_fm1(fm1) {}
    // Nothing for a quantity of 0 or less or a code of 0; a code the block does not hold is
    // passed over; a sum beyond the program's Integers raises RangeError.
    void Add(int module, int code, qint64 qty, int afterSerial = 0);

private:
    TFm1& m_fm1;
    std::map<std::tuple<int, int, int>, int> m_index;
};
