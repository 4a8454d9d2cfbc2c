// The switch and outlet arrangements of the dwelling rooms, in the order of their comma lists.
#include "trades/electrical/modules/DentDwellingTables.h"

#include <QStringList>

namespace {

using enum LegConduit;

// AddSwitchWire reads a row by the method. For "1P-1,3w-2" (1, 2, 1, 2) the cable method lays one
// two-wire and two three-wire legs in one conduit run, while the conduit methods pull 2×1 + 3×2 =
// 8 single wires through two runs.
constexpr SwitchArrangement kSwitches[] = {
    {u"1P(PL)-1", 0, 1, 1, 1, SmallForCable},
    {u"1P(PL)-1,3w-1", 0, 2, 1, 1, Large},
    {u"1P(PL)-2", 0, 2, 1, 1, Large},
    {u"1P(PL)-2,3w-1", 0, 3, 2, 2, Large},
    {u"1P(PL)-3", 0, 3, 2, 2, Large},
    {u"1P-1", 1, 0, 1, 1, Small},
    {u"1P-1,1P♂", 2, 0, 1, 1, SmallForCable},
    {u"1P-1,3w-1", 1, 1, 1, 1, Large},
    {u"1P-1,3w-2", 1, 2, 1, 2, Large},
    {u"1P-2", 0, 1, 1, 1, SmallForCable},
    {u"1P-2,1P♂", 1, 1, 1, 1, Large},
    {u"1P-2,3w-1", 0, 2, 1, 1, Large},
    {u"1P-2,3w-2", 0, 4, 2, 2, Large},
    {u"1P-3", 2, 0, 1, 1, SmallForCable},
    {u"1P-3,1P♂", 3, 0, 1, 2, Large},
    {u"1P-3,3w-1", 0, 3, 2, 2, Large},
    {u"1P-4", 0, 2, 1, 1, Large},
    {u"1P-4,1P♂", 2, 1, 1, 2, Large},
    {u"1P-4,3w-1", 1, 2, 1, 2, Large},
    {u"1P-5", 0, 2, 1, 1, Large},
    {u"1P♂", 1, 0, 1, 1, Small},
    {u"3w-1", 0, 1, 1, 1, SmallForCable},
    {u"3w-2", 0, 2, 1, 1, Large},
    {u"RAS,1P(PL)-1", 1, 1, 1, 1, Large},
    {u"RAS,1P(PL)-2", 2, 1, 1, 2, Large},
    {u"RAS,1P(PL)-2,3w", 3, 1, 2, 2, Large},
    {u"RAS,1P-1", 0, 1, 1, 1, SmallForCable},
    {u"RAS,1P-2", 2, 0, 1, 1, SmallForCable},
};

// In each row the last number is the sum of the four before it, but AddOutletWire reads it on its
// own, so a changed circuit count needs both edited. "2P15E_4,2P30E" gives 4 + 1 = 5 three-wire
// circuits in 5 conduit runs. TEL and LAN add no run.
constexpr OutletArrangement kOutlets[] = {
    {u"2P15_1", 1, 0, 0, 0, 1},
    {u"2P15_2", 2, 0, 0, 0, 2},
    {u"2P15_2,AC", 2, 1, 0, 0, 3},
    {u"2P15_2,AC,JC", 2, 2, 0, 0, 4},
    {u"2P15_2,AC,JC,TEL", 2, 2, 0, 0, 4},
    {u"2P15_2,AC,JC_2", 2, 3, 0, 0, 5},
    {u"2P15_2,AC,JC_2,TEL", 2, 3, 0, 0, 5},
    {u"2P15_2,AC,JC_3", 2, 4, 0, 0, 6},
    {u"2P15_3", 3, 0, 0, 0, 3},
    {u"2P15_3,AC", 3, 1, 0, 0, 4},
    {u"2P15_3,AC,JC", 3, 2, 0, 0, 5},
    {u"2P15_3,AC,JC,TEL", 3, 2, 0, 0, 5},
    {u"2P15_3,AC,JC_2", 3, 3, 0, 0, 6},
    {u"2P15_3,AC,JC_2,TEL", 3, 3, 0, 0, 6},
    {u"2P15_3,AC,JC_3", 3, 4, 0, 0, 7},
    {u"2P15_4", 4, 0, 0, 0, 4},
    {u"2P15_4,AC", 4, 1, 0, 0, 5},
    {u"2P15_4,AC,JC", 4, 2, 0, 0, 6},
    {u"2P15E_1", 0, 1, 0, 0, 1},
    {u"2P15E_2", 0, 2, 0, 0, 2},
    {u"2P15E_3", 0, 3, 0, 0, 3},
    {u"2P15E_4", 0, 4, 0, 0, 4},
    // The 30 A outlet with earth has its own three-wire circuit from the panel.
    {u"2P15E_4,2P30E", 0, 4, 0, 1, 5},
    {u"2P15E_5", 0, 5, 0, 0, 5},
    {u"2P15E_5,2P30E", 0, 5, 0, 1, 6},
    {u"2P15E_6", 0, 6, 0, 0, 6},
    {u"2P15E_6,2P30E", 0, 6, 0, 1, 7},
    {u"2P15E_7", 0, 7, 0, 0, 7},
    {u"2P15E_7,2P30E", 0, 7, 0, 1, 8},
    {u"2P15E_8,2P30E", 0, 8, 0, 1, 9},
    {u"2P15Ewp_1", 0, 1, 0, 0, 1},
    {u"2P15Ewp_2", 0, 2, 0, 0, 2},
    // The outlets of the common rooms each take one circuit from the panel.
    {u"2P15A×2", 0, 0, 1, 0, 1},
    {u"2P15A×2E", 0, 0, 0, 1, 1},
    {u"2P15A×2EET", 0, 0, 0, 1, 1},
    {u"2P15A2E,床15A1E", 0, 0, 0, 1, 1},
    {u"床15A1E,床TEL", 0, 0, 0, 1, 1},
    {u"床15A1E,床TEL,LAN", 0, 0, 0, 1, 1},
};

// Without the quotes "1P-1,3w-1" would count as two elements and shift the position of every later
// text. Nothing is escaped, so a text must not hold a quote itself, and it must end in a null
// because fromUtf16 gets no length.
template <typename T> QString QuotedList(std::span<const T> items) {
    QStringList texts;
    for (const T& item : items)
        texts << QStringLiteral("\"") + QString::fromUtf16(item.text) + QStringLiteral("\"");
    return texts.join(u',');
}

} // namespace

// The span views a constant array of static lifetime, so callers may keep it. Its index is
// zero-based, one less than the list position.
std::span<const SwitchArrangement> SwitchArrangements() {
    return kSwitches;
}

std::span<const OutletArrangement> OutletArrangements() {
    return kOutlets;
}

// Built once, on the first call, from the same array as the span, so a row added or moved there
// keeps list and table in step.
const QString& SwitchArrangementList() {
    static const QString list = QuotedList(SwitchArrangements());
    return list;
}

// "2P15_2" is found at position 2, and CalcDeviceWiring passes 1 on to AddOutletWire. A position
// below 1 lays nothing.
const QString& OutletArrangementList() {
    static const QString list = QuotedList(OutletArrangements());
    return list;
}
