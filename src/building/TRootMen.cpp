/*
 * Common ground of the floor-area models: record reset and copy, room-type lookup, floor numbering
 * and the shared area formulas. A subclass supplies CalcMenseki, and GetMenGaiRecs runs it before
 * copying, so callers get fresh records.
 */
#include "building/TRootMen.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringListText.h"

#include <algorithm>

TRootMen::TRootMen(TFm1& fm1, TDM1& dm1) : m_fm1(fm1), m_dm1(dm1) {}

TRootMen::~TRootMen() = default;

void TRootMen::GetMenGaiRecs(std::vector<TMenGaiRec>& dest, int destHigh) {
    CalcMenseki();
    CopyMenGaiRecs(Recs, dest, destHigh);
}

QStringList TRootMen::LoadRoomTypes() {
    // Called for its effect, not its result; gCmbStr is read straight after it.
    m_dm1.GetRoomTypeIndex(QString());
    m_roomTypes = SplitCommaText(m_fm1.gCmbStr);
    return m_roomTypes;
}

QString TRootMen::RoomType(int index) const {
    // An index outside the list, or a list not loaded yet, gives an empty name instead of failing.
    return index >= 0 && index < m_roomTypes.size() ? m_roomTypes[index] : QString();
}

int TRootMen::KaiNoOf(int row, int basements) {
    // There is no floor 0: with 2 basements, rows 1, 2 and 3 are -2, -1 and 1.
    return row > basements ? row - basements : row - basements - 1;
}

QString TRootMen::KaiLabel(int kaiNo) {
    return kaiNo < 0 ? QStringLiteral("B%1 F").arg(-kaiNo) : QStringLiteral("%1 F").arg(kaiNo);
}

QString TRootMen::PickDwellingTypeByArea(int meanArea) const {
    if (meanArea < 26) return RoomType(5);
    if (meanArea <= 38) return RoomType(4);
    if (meanArea <= 60) return RoomType(3);
    return RoomType(2);
}

void ClearMenGaiRecs(TRootMen& men) {
    men.Recs.fill(TMenGaiRec{});
}

void CopyMenGaiRecs(const std::array<TMenGaiRec, TRootMen::MaxFloors + 1>& src, std::vector<TMenGaiRec>& dest,
                    int destHigh) {
    // Only the indexes both sides hold are copied; the outline commit refuses taller buildings.
    const int high = std::min({destHigh, int(dest.size()) - 1, TRootMen::MaxFloors});
    // dest is never resized; when it is empty, high is -1 and nothing is copied.
    for (int i = 0; i <= high; ++i)
        dest[i] = src[i];
}

int CalcCorridorArea(int value, bool byArea) {
    // 9.75 m² per dwelling, or 15 % of the area, fractions dropped: 5 dwellings give 48.
    return byArea ? TruncInt(value * 0.15L) : TruncInt(value * 6.5L * 1.5L);
}

long double MenDiv(long double a, long double b) {
    return b != 0 ? a / b : 0;
}
