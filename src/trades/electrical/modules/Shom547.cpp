// Work item 547, the lighting fixtures: the quantity routines of the apartment house and the
// office.
#include "trades/electrical/modules/Shom547.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "trades/electrical/modules/DentDwelling.h"
#include "trades/electrical/modules/QtyBook.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kModule = 547;
constexpr int kPrivate = 30929;
constexpr int kCommon = 30927;
constexpr int kEmergency = 30931;
constexpr int kOutdoor = 30942;
constexpr int kBlank = 30989;
constexpr int kSupport = 30755;
constexpr int kEmergencyLight = 36502;

void Add(QtyBook& book, int code, qint64 qty, int afterSerial = 0) {
    book.Add(kModule, code, qty, afterSerial);
}

// A fixture and its support.
void AddFixture(QtyBook& book, int code, qint64 qty, int afterSerial) {
    if (code <= 0 || qty <= 0) return;
    Add(book, code, qty, afterSerial);
    Add(book, kSupport, qty);
}

// Shows the first sub-heading of the code after afterSerial, with the blank line just before it
// when withBlank; its serial, -1 when the block has none.
int ShowHeading(TFm1& fm1, int code, int afterSerial, bool withBlank) {
    const int serial = fm1.GetDListSerial(kModule, code, afterSerial);
    if (serial < 1) return -1;
    fm1.SetDListQty(kModule, code, 1, afterSerial, 0, QString());
    if (withBlank) fm1.SetDListQty(kModule, kBlank, 1, serial - 2, 0, QString());
    return serial;
}

int Count(const StringGrid& g, int col, int row) {
    return dent::LeadingInt(g.Cells(col, row));
}

int Value(const StringGrid& g, int col, int row) {
    return std::max(0, RoundInt(TDM1::TextToValue(g.Cells(col, row))));
}

// The material code that begins a fixture cell of the office grids.
int OfficeCode(const QString& cell) {
    return RoundInt(TDM1::TextToValue(bytetext::Left(TrimText(cell), 5)));
}

bool IsGardenLight(int code) {
    return code >= 36207 && code <= 36209;
}

bool IsEmergencyCode(int code) {
    return code >= 36501 && code <= 36593;
}

// The emergency lights of the common rooms: one per management room, one per started 50 m² of
// the mean room of the meeting rooms, offices, shops and machine rooms. True when any was added.
bool AddCommonRoomEmergencyLights(TFm1& fm1, QtyBook& book) {
    bool added = false;
    const int managementRooms = fm1.GetDListVar(107);
    if (managementRooms > 0) {
        AddFixture(book, kEmergencyLight, managementRooms, 0);
        added = true;
    }
    for (int type = 8; type <= 11; ++type) {
        const int rooms = fm1.GetDListVar(100 + type), area = fm1.GetDListVar(300 + type);
        if (rooms <= 0 || area <= 0) continue;
        const qint64 mean = Round(static_cast<long double>(area) / rooms);
        const qint64 lights = qint64(rooms) * Ceil(mean / 50.0L);
        if (lights <= 0) continue;
        AddFixture(book, kEmergencyLight, lights, 0);
        added = true;
    }
    return added;
}

// Fixture columns of the office's MOGrid52 blocks (one per use slot) and of its MOGrid53: the six
// common-area groups, then exit signs, guide lights, emergency lights, outdoor, garden and wall
// lights.
constexpr int kRoomBlocks[] = {7, 16, 25, 34, 43, 52};
constexpr int kCommonFixtures[] = {2, 5, 8, 11, 14, 17, 19, 21, 23, 25, 27, 29};

// The first fixture of a room block with its emergency lights and signs per room; the count of
// emergency fixtures it added.
qint64 AddRoomBlock(TFm1& fm1, QtyBook& book, int j, int row, int privateSerial) {
    const StringGrid& g = fm1.MOGrid52;
    const int n = Value(g, j + 1, row), rooms = Value(g, j - 4, row);
    if (n <= 0 || rooms <= 0) return 0;
    const qint64 mean = CeilAmount(TDM1::TextToValue(g.Cells(j - 3, row)) / rooms);
    AddFixture(book, OfficeCode(g.Cells(j, row)), n, privateSerial);
    std::array<int, 10> perRoom{};
    QString wiring;
    fm1.DM1->ReadLightBlock(j, row, perRoom, wiring);
    // Rooms of 100 to 130 m² take the smaller class of exit and guide signs.
    const bool midSized = mean >= 100 && mean <= 130;
    const struct {
        int code;
        int count;
    } signs[] = {{kEmergencyLight, perRoom[3]},
                 {midSized ? 36531 : 36532, perRoom[1]},
                 {midSized ? 36571 : 36572, perRoom[2]}};
    qint64 emergency = 0;
    for (const auto& sign : signs) {
        const qint64 qty = qint64(sign.count) * rooms;
        if (qty <= 0) continue;
        AddFixture(book, sign.code, qty, privateSerial);
        emergency += qty;
    }
    return emergency;
}

} // namespace

bool CalcShomApartment(TFm1& fm1) {
    QtyBook book(fm1);
    const int privateSerial = ShowHeading(fm1, kPrivate, 0, true);
    const StringGrid& devices = fm1.MOGrid51;
    for (int row = 4; row <= 17 && row < devices.RowCount(); ++row)
        for (int c = 2; c <= devices.ColCount() - 2; c += 2) {
            const int n = Count(devices, c + 1, row);
            const QString text = TrimText(devices.Cells(c, row));
            if (n <= 0 || text.isEmpty()) continue;
            const int code = TDM1::GetCodeOfText(text);
            // Ceiling hook outlets are the wiring work item's devices.
            if (code == 36109 || code == 36110) continue;
            // The garden row counts the building's garden lights, not those of one dwelling.
            const qint64 qty = IsGardenLight(code) ? n : qint64(n) * Count(devices, c + 1, 0);
            AddFixture(book, code, qty, privateSerial);
        }

    const StringGrid& common = fm1.MOGrid53;
    for (int row = 1; row < common.RowCount(); ++row)
        for (int c = 2; c <= 18 && c < common.ColCount(); c += 2) {
            const int n = Count(common, c, row);
            const QString text = TrimText(common.Cells(c - 1, row));
            if (n <= 0 || text.isEmpty()) continue;
            const int code = TDM1::GetCodeOfText(text);
            Add(book, code, n);
            if (IsEmergencyCode(code)) ShowHeading(fm1, kEmergency, 0, true);
        }
    if (AddCommonRoomEmergencyLights(fm1, book)) ShowHeading(fm1, kEmergency, 0, true);
    return true;
}

bool CalcShomOffice(TFm1& fm1) {
    QtyBook book(fm1);
    const int privateSerial = ShowHeading(fm1, kPrivate, 0, false);
    const StringGrid& rooms = fm1.MOGrid52;
    qint64 emergency = 0;
    for (int row = 1; row < rooms.RowCount(); ++row)
        for (const int j : kRoomBlocks) {
            if (j >= rooms.ColCount() - 1) break;
            if (!TrimText(rooms.Cells(j, row)).isEmpty())
                emergency += AddRoomBlock(fm1, book, j, row, privateSerial);
            if (TrimText(rooms.Cells(j + 2, row)).isEmpty()) continue;
            const int m = Value(rooms, j + 3, row);
            if (m > 0 && TDM1::TextToValue(rooms.Cells(j - 3, row)) > 0)
                AddFixture(book, OfficeCode(rooms.Cells(j + 2, row)), m, privateSerial);
        }
    if (emergency > 0) fm1.SetDListQty(kModule, kEmergency, 1, privateSerial, 0, QString());

    const int commonSerial = ShowHeading(fm1, kCommon, 0, true);
    const int outdoorSerial = fm1.GetDListSerial(kModule, kOutdoor, commonSerial);
    // Tall or large buildings take the 60-minute stair guide lights and exit signs.
    const bool longLasting = fm1.gEt_HoMen > 50000 || (fm1.gEt_HoMen > 30000 && fm1.gEt_Ukai >= 15);
    const int stairGuide = longLasting ? 36593 : 36591;
    const int stairExit = longLasting ? 36536 : 36532;
    const StringGrid& common = fm1.MOGrid53;
    const StringGrid& floors = fm1.MOGrid1;
    qint64 commonEmergency = 0, outdoor = 0;
    for (int row = 1; row < common.RowCount(); ++row) {
        for (const int j : kCommonFixtures) {
            if (j >= common.ColCount() - 1) break;
            if (TrimText(common.Cells(j, row)).isEmpty()) continue;
            const int code = OfficeCode(common.Cells(j, row)), n = Value(common, j + 1, row);
            if (n <= 0 || code <= 0) continue;
            AddFixture(book, code, n, commonSerial);
            if (j == 19 || j == 21 || j == 23) commonEmergency += n;
            if (j >= 25) outdoor += n;
        }
        // The stairs of the floor: brackets on the outer ones, guide lights and exit signs.
        if (row > floors.RowCount() - 2) continue;
        const int outer = fm1.ggKds > 0 ? Value(floors, fm1.ggKds, row) : 0;
        const int inner = fm1.ggKdm > 0 ? Value(floors, fm1.ggKdm, row) : 0;
        Add(book, 36681, 2 * qint64(outer), commonSerial);
        Add(book, stairGuide, 2 * qint64(inner), commonSerial);
        Add(book, stairExit, qint64(inner) + outer, commonSerial);
    }
    if (commonEmergency > 0) fm1.SetDListQty(kModule, kEmergency, 1, commonSerial, 0, QString());
    if (outdoor > 0 && outdoorSerial > 0) {
        fm1.SetDListQty(kModule, kOutdoor, 1, commonSerial, 0, QString());
        fm1.SetDListQty(kModule, kBlank, 1, outdoorSerial - 2, 0, QString());
    }
    return true;
}
