// The office quantities of the telephone installation (551): the MDF, the common terminal board of
// every floor and in-room boards for large rooms, the outlets of each room group with their cable
// and conduit, the KTEV risers, the PBX and telephones and the service entrance.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/Tel551.h"

#include <cmath>

using namespace tel;

namespace {

// One office run: the page figures and the sums over the floors.
struct OfficeRun {
    TFm1& fm1;
    TDM1& dm;
    int scope = 0;
    long double kf = 0, kw = 0;
    int floorOutlets = 0, wallOutlets = 0, phsHandsets = 0;
    // The next terminal-board entries to take (serials), and whether the floors or rooms ran past
    // the last entry.
    int commonNext = 0, roomNext = 0;
    bool boardsShort = false;
    qint64 lines = 0, phsAntennas = 0, flagged = 0, unflagged = 0, floorRuns = 0, ceilingRuns = 0, drops = 0;
    int rackCode = 0;
    // The floor being worked on: its wiring class, and the flag of the room group.
    int wiringClass = 0;
    bool flag = false;
};

// Telephone conduit of a run: run 1 (to the floor outlets) only in flagged groups, run 2 (in the
// ceiling) none, run 3 (the drops) always; flush PF-S 16 or exposed E 19 by the floor's class.
void AddTelConduit(OfficeRun& o, qint64 length, int run) {
    const bool kept = run == 3 || (run == 1 && o.flag);
    if (!kept) return;
    if (const int code = FloorConduitCode(o.wiringClass)) Add(o.fm1, code, length);
}

// Takes the next entry of a terminal board (the first entry of the code after the serial before
// next) with its quantity and the floor designation the line writer reads; false when the 60
// entries are used up.
bool TakeBoard(OfficeRun& o, int code, int& next, int qty, const QString& key) {
    const int serial = o.fm1.GetDListSerial(kModule, code, next - 1);
    if (serial < 0) {
        o.boardsShort = true;
        return false;
    }
    o.fm1.SetDListQty(kModule, code, qty, next - 1, 1, key);
    next = serial + 1;
    return true;
}

void AddRoomGroup(OfficeRun& o, int r, int slot, int A, int hm, int& k) {
    TMyRecord group;
    if (!o.dm.FindRoomGroup(QString(), r, group, slot) || group.Name.isEmpty()) return;
    const int c = group.I2;
    if (c < 1) return;
    double storey = 0;
    const long double h = o.dm.GetKaiHeights(r, storey);
    const int ar = CeilInt((long double)group.I3 / c);
    const int Lr = CeilInt(std::sqrt(1.7L * std::max(ar, 0)));
    TMyRecord light;
    o.dm.GetKaiLightRec(light, r, slot);
    o.flag = light.I3 != 0;
    const int t = RoundInt(light.I5 * o.kf);
    const int v = RoundInt(light.I6 * o.kw);
    const int a1 = CeilInt(0.69L * Lr);
    const qint64 drop = Ceil(2 * h);
    if (t + v > 0) (o.flag ? o.flagged : o.unflagged) += qint64(c) * t;
    if (v > 0) {
        Add(o.fm1, o.wiringClass == 2 || o.wiringClass == 3 ? 31701 : 31751, qint64(c) * v);
        o.drops += c * drop;
        AddTelConduit(o, c * drop, 3);
        o.ceilingRuns += qint64(c) * hm;
        AddTelConduit(o, c * Ceil(0.85L * hm), 2);
    }
    if (t >= 1) {
        o.floorRuns += qint64(c) * a1 * t;
        AddTelConduit(o, c * Ceil(0.85L * a1) * t, 1);
        o.drops += c * drop * t;
        AddTelConduit(o, c * drop * t, 3);
        if (ar <= 120 || o.scope == 1 || A <= 880) {
            o.ceilingRuns += qint64(c) * hm * t;
            AddTelConduit(o, c * Ceil(0.85L * hm) * t, 2);
        } else {
            // A room above 120 m² on a floor above 880 m² has its own terminal board.
            ++k;
            const QString key = QStringLiteral("%1F%2M0E0%3R%4T").arg(r).arg(c).arg(k).arg(r);
            TakeBoard(o, kRoomBoard, o.roomNext, ar, key);
            AddKtevCable(o.fm1, CeilInt(2.3L * t), c * Ceil(0.85L * hm));
        }
    }
}

void AddFloor(OfficeRun& o, int r) {
    TFm1& fm1 = o.fm1;
    o.wiringClass = o.dm.GetLightWiringClass(r);
    const int A = o.dm.GetKaiArea(r);
    const int Lf = CeilInt(std::sqrt(1.7L * std::max(A, 0)));
    const int hm = CeilInt(0.63L * Lf);
    if (o.phsHandsets > 0) o.phsAntennas += Ceil(A / 1300.0L);
    // The lines of the floor by its area (negative for floors below about 30 m²).
    if (A >= 1) o.lines += TDM1::RoundToDigits(-1, 74.6L * std::log((long double)A) - 253);

    int k = 0;
    for (int slot = 1; slot <= 6; ++slot)
        AddRoomGroup(o, r, slot, A, hm, k);

    // The common board of the floor; the MDF's floor (the first above ground) has none.
    const bool mdfFloor = fm1.gEt_Gkai < 1 ? r == 1 : r == 2;
    if (!mdfFloor) TakeBoard(o, kCommonBoard, o.commonNext, A, QStringLiteral("%1F1M0E0R0T").arg(r));

    int a = 0, b = 0, oa = 0, floors = 0;
    o.dm.SumKaiLightLoad(a, b, r, oa);
    AddKtevCable(fm1, CeilInt(2.3L * (qint64(a) + b)), qint64(o.dm.CalcRiserLength(r, floors, 91)) + hm);
    Add(fm1, o.rackCode, CeilInt(0.65L * hm));
}

void ReportBoardsShort(TFm1& fm1) {
    fm1.ShowMessage(QStringLiteral("申し訳ございません｡\r\n電話の端子盤の明細行が各60面を超えたため､"
                                   "超えた階･室の端子盤は計上されていません｡\r\n階数や室の数をご確認下さい｡"),
                    MsgIcon::Confirmation, {MsgButton::OK});
}

} // namespace

bool CalcTelOffice(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    StringGrid& g = fm1.tmsC541;
    OfficeRun o{fm1, dm};
    o.scope = dm.GetCellInt(g, 1, 2);
    if (o.scope <= 0) return false;
    o.rackCode = fm1.gEt_HoMen < 8001 ? 31531 : 31532;

    // The entered outlet totals against the counts the lighting grid gives.
    o.floorOutlets = dm.GetCellNum(g, 3, 1);
    const int cf = dm.GetCellNum(g, 3, 3) + dm.GetCellNum(g, 3, 4);
    o.wallOutlets = dm.GetCellNum(g, 4, 1);
    const int cw = dm.GetCellNum(g, 4, 3);
    o.kf = cf >= 1 ? (long double)o.floorOutlets / cf : 0;
    o.kw = cw >= 1 ? (long double)o.wallOutlets / cw : 0;
    const int Tm = dm.GetCellNum(g, 5, 1), Tg = dm.GetCellNum(g, 6, 1), Tp = dm.GetCellNum(g, 7, 1);
    o.phsHandsets = Tp;

    Set(fm1, 38070, fm1.gEt_HoMen);
    o.commonNext = fm1.GetDListSerial(kModule, kCommonBoard, 0);
    o.roomNext = fm1.GetDListSerial(kModule, kRoomBoard, 0);

    for (int r = 1; r <= fm1.MOGrid1.RowCount() - 2; ++r)
        AddFloor(o, r);

    const int integrated = dm.GetCellInt(g, 2, 2);
    if (integrated >= 1 && integrated <= 4) Set(fm1, 38064 + integrated, 1);
    if (o.scope == 4) {
        Set(fm1, 41331, Tm);
        Set(fm1, 41332, Tg);
        Set(fm1, 41333, Tp);
        Set(fm1, 41334, o.phsAntennas);
        Set(fm1, 41320, qint64(Tm) + Tg + Tp);
    }

    // The larger of the flagged and unflagged groups takes the difference to the entered total.
    const qint64 Ef = o.floorOutlets;
    qint64 N = o.unflagged, Fl = o.flagged;
    if (N > Fl) {
        if (N + Fl != Ef) N = Ef - Fl;
        Add(fm1, 35244, N);
        Add(fm1, 35240, Ef - N);
        Add(fm1, 31753, Ef - N);
    } else {
        if (N + Fl != Ef) Fl = Ef - N;
        Add(fm1, 35244, Ef - Fl);
        Add(fm1, 35240, Fl);
        Add(fm1, 31753, Fl);
    }

    int floors = 0;
    Add(fm1, 35210, o.wallOutlets);
    Add(fm1, 33812, o.floorRuns + o.ceilingRuns + o.drops);
    // Terminal strips for the lines; small floors can take the sum below zero, which books none.
    Add(fm1, 35215, std::max<qint64>(Ceil(0.75L * o.lines / 10), 0));
    Add(fm1, 34441, Ef + o.wallOutlets);
    Add(fm1, o.rackCode, dm.CalcRiserLength(fm1.gEt_kaiSo, floors, 91));

    // The service entrance, as the page gives its length.
    const int nb = fm1.gEt_HoMen < 3001 ? 2 : 4;
    const int I = dm.GetCellNum(fm1.tmsC511, 6, 1);
    const int intake = dm.GetCellInt(fm1.tmsC511, 5, 2);
    if (intake == 1 || intake == 2) {
        Add(fm1, 35431, 1);
        Add(fm1, 31286, 7 * nb);
    }
    Add(fm1, 31243, qint64(I) * nb);
    Add(fm1, 34402, Ceil(1.15L * I * nb));
    Add(fm1, 35512, I < 6 ? 0 : CeilInt(I / 25.0L));
    Add(fm1, 35592, I);
    Add(fm1, 30713, 1);
    Add(fm1, 30790, Ceil(std::sqrt((long double)nb) * I));

    if (o.boardsShort) ReportBoardsShort(fm1);
    return true;
}
