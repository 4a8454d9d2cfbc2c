// The office part of work item 541: floor by floor the lighting circuits, switches and outlets of
// the rented rooms (the fixture blocks of MOGrid52 with their per-room figures in MOGrid52tmp), then
// the common areas (DentOfficeCommon.cpp), then the floor's lighting panel named after its circuits.
//
// Private rooms. A block of m rooms of total area A with n fixtures gives each room a = Ceil(A / m)
// m², f = Ceil(n / m) fixtures and Ceil(a / 50) circuits. The room is b wide (the slot's average
// short side in the floor table) and d = a / b deep; without a width it is taken square. Its
// fixtures stand in rows (the program's grouping by the room's aspect); the run through them is
// Ceil(rows + d) × fixtures per row, and each circuit's home run to the panel Ceil(F × 0.93 +
// storey - 1.5 + 2) m, F being the floor's length.
#include "trades/electrical/modules/DentOffice.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/FloorLoads.h"
#include "trades/electrical/modules/DentDwelling.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace dentoffice;
using dent::CeilMetres;

namespace {

// The fixture columns of the six room blocks of MOGrid52.
constexpr int kBlockCols[] = {7, 16, 25, 34, 43, 52};
constexpr int kSwitchCodes[] = {35191, 35192, 35193, 35194};

// The column of the average short side of the floor-table slot that block s of a floor row holds:
// the build packs the slots whose rooms and area are filled in, so block s is the s-th of them.
int ShortSideCol(const TFm1& fm1, int row, int block) {
    int s = 0;
    for (int k = 1; k <= 6; ++k) {
        if (fm1.MOGrid1.Cells(fm1.ggSu[k], row).trimmed().isEmpty() ||
            fm1.MOGrid1.Cells(fm1.ggMe[k], row).trimmed().isEmpty())
            continue;
        if (s == block) return fm1.ggTn[k];
        ++s;
    }
    return -1;
}

long double CellValue(const StringGrid& grid, int col, int row) {
    return col < 0 ? 0 : TDM1::TextToValue(grid.Cells(col, row));
}

// One fixture block of a floor: the rooms' lighting circuits, switches, boxes, conduits and
// outlets.
void AddPrivateBlock(OfficeRun& run, int j, int block) {
    TDM1& dm1 = run.dm1;
    const StringGrid& g = run.fm1.MOGrid52;
    const int r = run.row, P = run.privateSerial;
    if (g.Cells(j, r).trimmed().isEmpty()) return;
    const int n = dm1.GetCellNum(g, r, j + 1);
    const int area = dm1.GetCellNum(g, r, j - 3);
    const int m = dm1.GetCellNum(g, r, j - 4);
    // A block without rooms lays no circuit.
    if (n <= 0 || m <= 0) return;
    std::array<int, 10> v{};
    QString wiringText;
    dm1.ReadLightBlock(j, r, v, wiringText);
    const int method = WiringMethod(v[4]);
    const OfficeWireCodes& c = run.codes;

    const int a = area > 0 ? CeilInt((long double)area / m) : 0;
    const int f = CeilInt((long double)n / m);
    long double b = CellValue(run.fm1.MOGrid1, ShortSideCol(run.fm1, r, block), r);
    long double d = 0;
    if (b > 0) {
        d = a / b;
    } else {
        // No width given: a square room, so that its fixtures still stand in rows.
        b = d = std::sqrt((long double)a);
    }
    const double aspect = d > 0 ? double(b / d) : 0.6;
    const int z = CeilInt(a / 50.0L);
    int perRow = 0;
    const int rows = TDM1::SplitIntoGroups(f, aspect, perRow);
    const qint64 roomRun = CeilMetres(rows + d) * perRow;
    const qint64 home = CeilMetres(run.floorLength * 0.93L + (run.storey - 1.5L) + 2);
    const long double s = run.storey, t = run.ceiling;

    AddQty(run, c.vvf20x3, roomRun * m + home * z * m, P);
    AddQty(run, 33941, home * m, P);
    AddSwitches(run, z, m, method >= 2, P);
    AddQty(run, c.box102, n, P);

    const qint64 g1 = CeilMetres(perRow * d) * m;
    const qint64 drop = CeilMetres(t) * m;
    switch (method) {
    case 0:
        AddQty(run, c.pf22, CeilMetres(z * t * m) + drop, P);
        break;
    case 1:
        AddQty(run, c.pf22, g1 + CeilMetres(z * t * m) + drop, P);
        break;
    case 2:
        AddQty(run, c.gp22, g1 + CeilMetres(z * s * m) + drop, P);
        break;
    default:
        AddQty(run, c.raceway, g1, P);
        AddQty(run, c.gp22, CeilMetres(z * s * m) + drop, P);
        break;
    }

    // Floor outlets (up-outlets or harness OA taps) in groups of four on harness boxes, and wall
    // outlets in groups of four, each group with its home run.
    const qint64 A = qint64(v[0]) * m;
    const qint64 k = CeilMetres(A / 4.0L);
    AddQty(run, v[5] == 1 ? 35231 : 35241, A, P);
    AddQty(run, 35243, k, P);
    const long double hk = A > 1 ? s : t;
    AddQty(run, c.vvf20x3, CeilMetres(A * 1.5L), P);
    AddQty(run, c.vvf20x3, CeilMetres(run.floorLength * 0.65L * k + k * hk + 2 * k), P);
    const qint64 B = qint64(v[6]) * m;
    const qint64 q = CeilMetres(B / 4.0L);
    AddQty(run, 35175, B, P);
    AddQty(run, c.vvf20x3, CeilMetres(run.floorLength * 0.65L * q + q * s + 2 * q), P);
    if (method <= 1) {
        AddQty(run, c.pf22, CeilMetres(k * t) + CeilMetres(q * t), P);
        AddQty(run, c.box102, B, P);
    } else {
        // The run across the room to the outlets only where the room has outlets.
        const qint64 across = k + q > 0 ? CeilMetres(d * 2) : 0;
        AddQty(run, c.gp22, CeilMetres(k * s) + CeilMetres(q * s) + across, P);
        AddQty(run, c.box102, B, P);
        AddQty(run, 31712, B, P);
    }
    // The block's second fixture is booked by the fixtures work item (547) with its supports; 541
    // holds that code only among its common-area lines, where it would be priced a second time.
}

// The floor's lighting panel: its 38030 entry named "<floor>F<lighting>M<outlets>E<relays>R
// <transformers>T" with the panel count. A floor without load keeps its entry for the next floor.
void AddFloorPanel(OfficeRun& run, int& panelSerial) {
    int total = 0, transformers = 0, relays = 0, circuits = 0, o2 = 0, o1 = 0, l2 = 0, l1 = 0;
    const int panels =
        CalcFloorLoads(run.fm1, 0, run.row, total, transformers, relays, circuits, o2, o1, l2, l1);
    if (total <= 0 || panels <= 0) return;
    const int serial = run.fm1.GetDListSerial(kModule, kPanel, panelSerial);
    // The section has a panel line for 60 floors; the estimator hears once that the panels of the
    // floors beyond are not in the breakdown.
    if (serial < 1) {
        if (!run.panelsLeftOut)
            run.fm1.ShowMessage(QStringLiteral("エラー!!\r\n\r\n電灯盤の明細は60フロア分までです｡\r\n"
                                               "それを超えるフロアの電灯盤は計上されません｡"),
                                MsgIcon::Warning, {MsgButton::OK});
        run.panelsLeftOut = true;
        return;
    }
    const QString name = QStringLiteral("%1F%2M%3E%4R%5T")
                             .arg(run.row)
                             .arg(CheckedInt32(qint64(l1) + l2))
                             .arg(CheckedInt32(qint64(o1) + o2))
                             .arg(relays)
                             .arg(transformers);
    run.fm1.SetDListQty(kModule, kPanel, panels, panelSerial, 1, name);
    panelSerial = serial;
}

} // namespace

namespace dentoffice {

void AddQty(OfficeRun& run, int code, qint64 qty, int afterSerial) {
    if (qty <= 0 || code <= 0) return;
    run.fm1.AddDListQty(kModule, code, CheckedInt32(qty), afterSerial, 0);
}

void AddSwitches(OfficeRun& run, int circuits, qint64 units, bool exposed, int afterSerial) {
    std::array<int, 4> counts{};
    const int all = SplitTwoRoomRuns(circuits, counts[0], counts[1], counts[3], counts[2]);
    for (size_t i = 0; i < counts.size(); ++i)
        AddQty(run, kSwitchCodes[i], counts[i] * units, afterSerial);
    AddQty(run, exposed ? 31721 : 31731, all * units, afterSerial);
}

int WiringMethod(int value) {
    return value >= 0 && value <= 3 ? value : 0;
}

} // namespace dentoffice

void InitOfficeWireCodes(OfficeWireCodes& codes) {
    codes.vvf20x2 = 32102;
    codes.vvf20x3 = 32105;
    codes.vvf26x2 = 32103;
    codes.vvf26x3 = 32106;
    codes.pf22 = 31162;
    codes.pf28 = 31163;
    codes.gp22 = 31002;
    codes.gp28 = 31003;
    codes.raceway = 31431;
    codes.box102 = 31751;
    codes.box119 = 31752;
}

int SplitTwoRoomRuns(int n, int& one, int& two, int& four, int& three) {
    one = two = four = three = 0;
    if (n == 1)
        one = 1;
    else if (n == 2)
        two = 1;
    else if (n == 3)
        three = 1;
    else if (n >= 4)
        four = n / 4;
    return one + two + four + three;
}

int CalcOfficeToiletCircuits(TFm1& fm1, int row, int flag, int& parents, int& children) {
    parents = children = 0;
    if (flag == 0 || !fm1.DM1) return 0;
    TMyRecord rec;
    fm1.DM1->CalcKaiToiletFixtures(row, rec, 50);
    for (const int wcs : {rec.I1, rec.I2}) {
        const int x = wcs + 2;
        if (x > 7) {
            const int groups = CeilInt(x / 7.0L);
            parents += groups;
            children += groups * (CeilInt((long double)x / groups) - 1);
        } else {
            parents += 1;
            children += x - 1;
        }
    }
    return parents + children;
}

bool CalcDentOffice(TFm1& fm1) {
    if (!fm1.DM1) return false;
    OfficeRun run{fm1, *fm1.DM1, {}};
    InitOfficeWireCodes(run.codes);
    run.privateSerial = fm1.GetDListSerial(kModule, kPrivateHeading, 0);
    run.commonSerial = fm1.GetDListSerial(kModule, kCommonHeading, 0);
    // Without its sub-headings the section is not the office layout: nothing to book.
    if (run.privateSerial < 1 || run.commonSerial < 1) return false;
    // Both parts show their sub-heading, each with the blank line before it.
    for (const int heading : {kPrivateHeading, kCommonHeading}) {
        fm1.SetDListQty(kModule, kBlank, 1, fm1.GetDListSerial(kModule, heading, 0) - 2, 0, QString());
        fm1.SetDListQty(kModule, heading, 1, 0, 0, QString());
    }
    int panelSerial = 0;
    const StringGrid& g52 = fm1.MOGrid52;
    // The floor rows of the floor table; its last row holds the totals.
    const int lastRow = std::min(g52.RowCount() - 1, fm1.MOGrid1.RowCount() - 2);
    for (int r = 1; r <= lastRow; ++r) {
        run.row = r;
        const int area = run.dm1.GetCellNum(fm1.MOGrid1, r, fm1.ggMen);
        // A building without a short side has no floor length to lay runs along.
        run.floorLength = fm1.gEt_TanHen > 0 && area > 0 ? CeilInt((long double)area / fm1.gEt_TanHen) : 0;
        run.storey = CellValue(fm1.MOGrid1, fm1.ggKai, r);
        run.ceiling = CellValue(fm1.MOGrid1, fm1.ggTen, r);
        run.method = WiringMethod(run.dm1.GetCellNum(g52, r, 57));
        for (int s = 0; s < int(std::size(kBlockCols)); ++s)
            if (kBlockCols[s] < g52.ColCount() - 1) AddPrivateBlock(run, kBlockCols[s], s);
        AddCommonCircuits(run);
        AddFloorPanel(run, panelSerial);
    }
    return true;
}
