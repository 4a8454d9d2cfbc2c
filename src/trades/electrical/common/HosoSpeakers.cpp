// The broadcast speakers of an office: one recessed speaker per 96 m² of a room (with an
// attenuator per room, or one per two speakers in large rooms), speakers for shops, canteens,
// storage and machine rooms and the common areas, horn speakers in large indoor car parks, and a
// wall speaker per staircase for every 15 m of height; then the amplifier by watts and floors.
#include "trades/electrical/common/HosoSpeakers.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/ElectricalDefaults.h"

#include <algorithm>

namespace {

constexpr int kOffice = 1;
constexpr int kRackToOrder = 16;

// Speakers for an area of `area` m² at one per `per` m²; Ceil in extended precision.
qint64 PerArea(qint64 area, int per) {
    return Ceil(static_cast<long double>(area) / per);
}

void Bump(int& count, qint64 add) {
    count = CheckedInt32(count + add);
}

bool RecordOf(const TMyRecordAry& recs, int col, TMyRecord& out) {
    if (col <= 0 || col >= int(recs.size())) return false;
    out = recs[col];
    return true;
}

void CountRoomSlot(const TMyRecord& slot, HosoCounts& counts) {
    const int type = slot.I1, rooms = slot.I2;
    if (rooms <= 0) return;
    // The area of one room.
    const qint64 d = Ceil(static_cast<long double>(slot.I3) / rooms);
    if (type >= 1 && type <= 9 && d >= 7) {
        const qint64 s = PerArea(d, 96);
        Bump(counts[0], s * rooms);
        Bump(counts[6], s < 3 ? rooms : Ceil(s / 2.0L) * rooms);
    } else if ((type == 10 || type == 11) && d >= 6) {
        Bump(counts[1], PerArea(d, 96) * rooms);
    } else if ((type == 12 || type == 13) && d >= 11) {
        Bump(counts[3], PerArea(d, 150) * rooms);
    }
}

void CountCommonAreas(const TFm1& fm1, const TMyRecordAry& recs, HosoCounts& counts) {
    TMyRecord r;
    if (RecordOf(recs, fm1.ggPro, r) && r.I3 > 9) Bump(counts[1], PerArea(r.I3, 96));
    if (RecordOf(recs, fm1.ggJtn, r)) {
        if (r.I3 > 200)
            Bump(counts[5], PerArea(r.I3, 190));
        else if (r.I3 > 10)
            Bump(counts[3], PerArea(r.I3, 96));
    }
    for (int col : {fm1.ggEnt, fm1.ggRok, fm1.ggEtc})
        if (RecordOf(recs, col, r) && r.I3 > 10) Bump(counts[1], PerArea(r.I3, 96));
    if (RecordOf(recs, fm1.ggWCn, r) && r.I2 > 0) Bump(counts[1], r.I2);
}

} // namespace

int CalcFloorHosoSpeakers(TFm1& fm1, int row, int& stairs, HosoCounts& counts) {
    TMyRecordAry recs;
    if (!fm1.DM1->ReadKaiRow(row, recs)) return 0;
    counts.fill(0);
    stairs = 0;
    for (int k = 1; k <= 6; ++k) {
        TMyRecord slot;
        if (RecordOf(recs, fm1.ggYt[k], slot)) CountRoomSlot(slot, counts);
    }
    CountCommonAreas(fm1, recs, counts);
    TMyRecord r;
    if (RecordOf(recs, fm1.ggKdm, r)) stairs = std::max(0, r.I2);
    qint64 sum = 0;
    for (int i = 0; i <= 5; ++i)
        sum += counts[i];
    return CheckedInt32(sum);
}

int SelectHosoAmp(const TFm1& fm1, int n1, int n3) {
    if (n1 < 1 && n3 < 1) return 0;
    const bool threeWatt = fm1.RdGrop_watt.ItemIndex() == 1;
    const qint64 watts = (threeWatt ? 3LL : 1LL) * n1 + 3LL * n3;
    // Typed counts below zero can leave no watts at all: no amplifier then.
    if (watts < 1) return 0;
    const int floors = fm1.gEt_kaiSo;
    int base = kRackToOrder;
    if (floors >= 1 && floors <= 5)
        base = 1;
    else if (floors >= 6 && floors <= 14)
        base = 4;
    else if (floors >= 15 && floors <= 23)
        base = 7;
    // Beyond 23 floors only the rack sized to order serves.
    if (base == kRackToOrder) return kRackToOrder;
    if (watts <= 126) return base;
    if (watts <= 189) return base + 1;
    if (watts <= 280) return base + 2;
    return kRackToOrder;
}

int CalcHosoFloorFactor(TFm1& fm1, int floor, bool perFloor) {
    const int n = std::max(1, fm1.gEt_kaiSo);
    if (floor < 0 || floor > n) return 0;
    const long double a =
        floor == 0 ? Ceil(static_cast<long double>(fm1.gEt_HoMen) / n) : fm1.DM1->CalcKaiCommonArea(floor);
    const long double m = a > 2500 ? a / 2500.0L : 1.0L;
    if (perFloor) {
        const long double v = n <= 6 ? 10.0L * m : (1.4619L * n + 1.1948L) * m;
        return floor == 0 ? TDM1::RoundToDigits(0, v) : TDM1::RoundDownToDigits(0, v / n);
    }
    if (floor > 0) return TDM1::RoundDownToDigits(0, (1.9763L * n + 14.545L) / n * m);
    long double v = 2.3L * n;
    if (n <= 5)
        v = 20;
    else if (n <= 10)
        v = 30;
    else if (n <= 15)
        v = 40;
    else if (n <= 20)
        v = 50;
    else if (n <= 25)
        v = 60;
    else if (n <= 30)
        v = 70;
    return TDM1::RoundToDigits(-1, v * m);
}

void FillHosoSpeakers(TFm1& fm1, int flag) {
    TDM1& dm = *fm1.DM1;
    if (dm.GetYotoKind() != kOffice) return;
    StringGrid& g = fm1.tmsC555;
    if (flag == 0) {
        // A building without floors has nothing to count: the counts the grid holds stay.
        if (fm1.gEt_kaiSo < 1) return;
        for (int row = 1; row < g.RowCount(); ++row)
            for (int col = 1; col < g.ColCount(); ++col)
                g.SetCells(col, row, QString());
        int stairs = 0;
        for (int r = 1; r <= fm1.MOGrid1.RowCount() - 2; ++r) {
            int st = 0;
            HosoCounts counts{};
            if (CalcFloorHosoSpeakers(fm1, r, st, counts) <= 0) continue;
            // A kind the floor does not have leaves its cell empty rather than "0".
            for (int i = 0; i < 7; ++i)
                if (counts[i] != 0) dm.AddCellInt(g, 3 + i, counts[i], 1);
            stairs = std::max(stairs, st);
        }
        const qint64 wall = Ceil(fm1.gEt_Noki / 15.0L) * stairs;
        if (wall > 0) dm.AddCellInt(g, 7, CheckedInt32(wall), 1);
        dm.AddCellInt(g, 2, 1, 1);
    }
    dm.SetCellCode(g, 1, SelectHosoAmp(fm1, dm.SumGridColumn(g, 1, 3, 4), dm.SumGridColumn(g, 1, 5, 8)), 2);
}
