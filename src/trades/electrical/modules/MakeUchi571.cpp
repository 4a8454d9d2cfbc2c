// Work item 571, the automatic fire alarm (自動火災報知設備工事), written into the fire-alarm frame.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "trades/GenerateModule.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Kaho571.h"

#include <cmath>

namespace {

constexpr int kModule = 571;
constexpr int kInstallation = 30800;
constexpr int kBlank = 30989;
constexpr int kRelayPanel = 39984;
constexpr int kRelayPanelEntries = 60;

void Add(TFm1& fm1, int code, qint64 qty) {
    if (code > 0 && qty > 0) fm1.AddDListQty(kModule, code, CheckedInt32(qty), 0, 0);
}

// A count of tmsC561 (column 1) and a choice index (column 2).
int Count(TFm1& fm1, int row) {
    return fm1.DM1->GetCellNum(fm1.tmsC561, row, 1);
}

int ChoiceOf(TFm1& fm1, const StringGrid& grid, int row) {
    return fm1.DM1->GetCellInt(grid, row, 2);
}

// The sum of a column over the floor rows of a per-floor grid (its footer left out).
int FloorTotal(TFm1& fm1, const StringGrid& grid, int col) {
    qint64 sum = 0;
    for (int r = 1; r <= grid.RowCount() - 2; ++r)
        sum += fm1.DM1->GetCellNum(grid, r, col);
    return CheckedInt32(sum);
}

// The run along a floor: its area (or common area) over the short side of the building. A
// building without a short side gives no run rather than an endless one.
long double AlongShortSide(TFm1& fm1, long double area) {
    return fm1.gEt_TanHen > 0 ? area / fm1.gEt_TanHen : 0.0L;
}

// The installation line, and the blank line that follows it.
void AddInstallation(TFm1& fm1) {
    fm1.AddDListQty(kModule, kInstallation, 1, 0, 0);
    fm1.AddDListQty(kModule, kBlank, 1, fm1.GetDListSerial(kModule, kInstallation, 0), 0);
}

// Exposed mounting of the main detector (an index of 0 or 2): the code one above the flush one.
int ExposedFlag(TFm1& fm1) {
    const int d = ChoiceOf(fm1, fm1.tmsC561, 3);
    return d == 0 || d == 2 ? 1 : 0;
}

// The emergency power supply and the voice alarm of the "10Fﾏﾃﾞ" system.
void AddPowerAndVoiceAlarm(TFm1& fm1, int dwellings) {
    const int n = CeilInt(std::max(dwellings, 0) * 0.105L);
    if (n > 10)
        Add(fm1, 40233, CeilInt(n / 10.0L));
    else if (n == 9 || n == 10)
        Add(fm1, 40232, CeilInt(n / 8.0L));
    else
        Add(fm1, 40231, CeilInt(n / 6.0L));

    struct Band {
        int upper;
        int code;
    };
    constexpr Band kVoiceAlarms[] = {{30, 40235},  {40, 40236},  {60, 40237},
                                     {120, 40238}, {240, 40239}, {480, 40240}};
    const int o = CeilInt(0.9L * Count(fm1, 10));
    for (const Band& band : kVoiceAlarms)
        if (o >= 1 && o <= band.upper) {
            Add(fm1, band.code, 1);
            break;
        }
}

// The wiring of the dwelling types and the other room types of MOGrid51, each by its rooms.
void AddDwellingTypeWiring(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.MOGrid51;
    for (int i = 2; i <= g.ColCount() - 2; i += 2) {
        if (g.ColWidth(i) <= 0 || TDM1::TextToValue(g.Cells(i + 1, 0)) < 1) continue;
        const int T = i / 2;
        const qint64 C = fm1.GetDListQty(100, 100 + T, 0);
        if (C <= 0) continue;
        const int A1 = RoundInt(std::max(fm1.GetDListQty(100, 300 + T, 0), 0) / static_cast<long double>(C));
        const int W = dm.SpecTextToIndex(g, 2, g.Cells(i, 2), i);
        if (T <= 6) {
            const int S = CeilInt(0.37L * A1);
            Add(fm1, 33543, Ceil((9 - T) * 0.75L + S + 3) * C);
            Add(fm1, 31161, (W == 2 ? Ceil(0.9L * S + 2) : 4) * C);
            const int S2 = CeilInt(0.85L * std::sqrt(2.0L * A1));
            const qint64 M = S2 + 8;
            const qint64 run = Ceil(0.9L * S2 + 2);
            Add(fm1, 32807, M * C);
            Add(fm1, 31161, (W == 2 ? run : 7) * C);
            Add(fm1, 32807, M * C);
            Add(fm1, 32501, M * C);
            Add(fm1, 31161, run * C);
            Add(fm1, 31162, run * C);
        } else {
            const int S = CeilInt(std::sqrt(2.0L * A1));
            const qint64 M = S + 8;
            const qint64 run = Ceil(0.9L * S + 2);
            Add(fm1, 33543, M * C);
            Add(fm1, 31162, run * C);
            if (i != 22) {
                Add(fm1, 32807, M * C);
                Add(fm1, 32501, M * C);
                Add(fm1, 31161, run * C);
                Add(fm1, 31162, run * C);
            }
        }
    }
}

// The risers and floor runs to the dwellings of each floor; the dwellings are added to the boxes.
void AddDwellingFloorWiring(TFm1& fm1, qint64& boxes) {
    TDM1& dm = *fm1.DM1;
    for (int r = 1; r <= fm1.MOGrid1.RowCount() - 2; ++r) {
        const qint64 F = Ceil(AlongShortSide(fm1, TDM1::TextToValue(fm1.MOGrid1.Cells(1, r))));
        const qint64 H = Round(dm.GetKaiHeight(r));
        const qint64 E = dm.CountKaiRooms(r, 0);
        boxes += E;
        if (E < 1) continue;
        const qint64 wire = Ceil(1.25L * F) + 6 * E;
        const qint64 conduit = Ceil(1.15L * F) + 4 * E;
        for (int code : {32807, 32501})
            Add(fm1, code, wire), Add(fm1, code, H);
        for (int code : {31161, 31162})
            Add(fm1, code, conduit), Add(fm1, code, H);
    }
}

} // namespace

int KahoReceiverCode(int index, int mode, bool office) {
    struct Run {
        int from;
        int to;
        int code;
    };
    // Runs of the list's indexes and the code of each run's first entry; the blank entries between
    // them, and index 0, have no code. The last run of each list is the four combined panels.
    constexpr Run kRType[] = {{1, 4, 39951}, {6, 17, 39956}};
    constexpr Run kOffice[] = {{1, 7, 40041}, {9, 16, 40161}, {18, 25, 40213}};
    constexpr Run kOther[] = {{1, 7, 40041}, {9, 18, 40081}, {20, 27, 40161}, {29, 38, 40211}};
    static constexpr int kCombined[] = {40001, 40002, 40011, 40012};
    const auto find = [index](const auto& runs, int combinedFrom) {
        for (const Run& run : runs)
            if (index >= run.from && index <= run.to) return run.code + index - run.from;
        if (index >= combinedFrom && index < combinedFrom + 4) return kCombined[index - combinedFrom];
        return 0;
    };
    if (mode == 11) return find(kRType, 19);
    return office ? find(kOffice, 27) : find(kOther, 40);
}

int KahoReceiverCode(TFm1& fm1, int index, int mode) {
    return KahoReceiverCode(index, mode, fm1.DM1->GetYotoKind() == 1);
}

bool CalcKahoDwellingQty(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const int system = ChoiceOf(fm1, fm1.tmsC561, 1);
    const int gcp = std::max(ChoiceOf(fm1, fm1.tmsC562, 2), 0);
    dm.BuildJuukoTable(0, 0);
    fm1.SetDListQty(kModule, 39969, gcp, 0, 0, QString());
    if (system < 1 || system > 5) return false;

    const int X = ExposedFlag(fm1);
    const int dwellings = TFm1::NumTextToInt(fm1.Label_ko.Caption());
    // A general control panel takes the place of the receiver, the power supply and the voice
    // alarm.
    if (gcp == 0) Add(fm1, KahoReceiverCode(fm1, ChoiceOf(fm1, fm1.tmsC561, 2), 10), 1);
    if (system >= 2 && gcp == 0) AddPowerAndVoiceAlarm(fm1, dwellings);

    Add(fm1, 40621 + X, Count(fm1, 5));
    Add(fm1, 40633 + X, Count(fm1, 6));
    Add(fm1, 40611 + X, Count(fm1, 7));
    Add(fm1, 40811 + X, Count(fm1, 8));
    Add(fm1, 40851, Count(fm1, 9));
    const int speakers = Count(fm1, 10);
    const int flush = RoundInt(0.6L * speakers);
    Add(fm1, 40261, flush);
    Add(fm1, 40262, speakers - flush);
    Add(fm1, 40624 + X, Count(fm1, 12));
    Add(fm1, 40643 + X, Count(fm1, 13));
    Add(fm1, 40641 + X, Count(fm1, 14));

    qint64 boxes = 0;
    for (int row = 5; row <= 12; ++row)
        if (row != 6) boxes += Count(fm1, row);
    AddInstallation(fm1);
    AddDwellingTypeWiring(fm1);
    AddDwellingFloorWiring(fm1, boxes);
    Add(fm1, 31751, boxes);
    return true;
}

namespace {

// The devices of the office's tmsC561 rows, P type and R type.
void AddOfficeDevices(TFm1& fm1, bool rType, int X) {
    struct DeviceRow {
        int row;
        int pType;
        int rType;
    };
    const DeviceRow rows[] = {
        {5, 40611 + X, 40651 + X}, {6, 40621 + X, 40661 + X}, {7, 40611 + X, 40651 + X},
        {8, 40621 + X, 40661 + X}, {9, 40637, 40667 + X},     {10, 40811 + X, 40811 + X},
        {11, 40851, 40851},        {12, 40613, 40613},        {13, 40733, 40733},
        {14, 40570, 40570},        {15, 40442, 40442},
    };
    for (const DeviceRow& d : rows)
        Add(fm1, rType ? d.rType : d.pType, Count(fm1, d.row));
}

// A run of detector wire with its conduit and its boxes.
struct DetectorWiring {
    qint64 wire = 0;
    qint64 conduit = 0;
    qint64 boxes = 0;
    void Add(qint64 length, qint64 devices) {
        wire += length;
        conduit += Ceil(0.85L * length);
        boxes += devices;
    }
};

// The relay panel of the k-th floor with devices: the next 39984 entry, named by the floor's key.
// False when the block has no entry left for it.
bool SetRelayPanel(TFm1& fm1, int row, const QString& devices, int& serial) {
    const int next = fm1.GetDListSerial(kModule, kRelayPanel, serial);
    if (next <= 0) return false;
    serial = next;
    const QString key = QStringLiteral("%1F0M0E%2R0T").arg(row).arg(devices);
    fm1.SetDListQty(kModule, kRelayPanel, 1, serial - 1, 1, key);
    return true;
}

} // namespace

bool CalcKahoOfficeQty(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    const int system = ChoiceOf(fm1, fm1.tmsC561, 1);
    if (system < 1) return false;
    const bool rType = system == 2;
    const int receiver = KahoReceiverCode(fm1, ChoiceOf(fm1, fm1.tmsC561, 2), rType ? 11 : 10);
    if (receiver > 0) fm1.SetDListQty(kModule, receiver, 1, 0, 0, QString());

    const StringGrid& kaho = fm1.MOGridKaho;
    const int P = FloorTotal(fm1, kaho, 1);
    const int B = FloorTotal(fm1, fm1.MOGridBou, 1);
    const int X = ExposedFlag(fm1);
    AddOfficeDevices(fm1, rType, X);
    Add(fm1, rType ? 40326 : 40321, B < P ? P - B : 0);
    Add(fm1, rType ? 40330 : 40325, B);
    if (rType) Add(fm1, 39978, 1);

    // Per floor: the wiring to the rooms' detectors, the panels' wiring, and the relay panels.
    qint64 roomWire = 0, panelWire = 0;
    double lastHeight = 0;
    int relaySerial = 0;
    bool relaysLeftOut = false;
    for (int r = 1; r <= kaho.RowCount() - 2; ++r) {
        const double A = dm.GetKaiHeight(r);
        lastHeight = A;
        const int Pr = dm.GetCellNum(kaho, r, 1);
        TRoomTotals rooms;
        dm.CollectRoomTypeTotals(rooms, r);
        qint64 g = 0;
        for (const auto& room : rooms)
            g += room[0];
        roomWire += Ceil(g * (A + 1.0L));
        const qint64 common = Ceil(AlongShortSide(fm1, dm.CalcKaiCommonArea(r)));
        panelWire += Ceil((common * 0.4L + 2.0L * A + 2) * Pr);
        const QString devices = kaho.Cells(8, r).trimmed();
        if (rType && !devices.isEmpty() && !SetRelayPanel(fm1, r, devices, relaySerial)) relaysLeftOut = true;
    }
    if (relaysLeftOut)
        fm1.ShowMessage(QStringLiteral("申し訳ございません｡\r\n中継盤の明細行が%1行を超えたため､"
                                       "超えた階の中継盤は計上されていません｡\r\n階数をご確認下さい｡")
                            .arg(kRelayPanelEntries),
                        MsgIcon::Confirmation, {MsgButton::OK});
    AddInstallation(fm1);

    DetectorWiring det;
    det.Add(FloorTotal(fm1, kaho, 6), FloorTotal(fm1, kaho, 4));
    det.Add(FloorTotal(fm1, kaho, 7), FloorTotal(fm1, kaho, 5));
    det.Add(Ceil(14.0L * Count(fm1, 7)), Count(fm1, 7));
    det.Add(Ceil(7.6L * Count(fm1, 8)), Count(fm1, 8));
    det.Add(Ceil(7.6L * Count(fm1, 9) * 0.8L), Count(fm1, 9));
    det.wire += Ceil(14.0L * Count(fm1, 10));
    det.conduit += Ceil(13.4L * Count(fm1, 10));
    det.boxes += Count(fm1, 10);
    const qint64 Y = Ceil((0.5L * fm1.gEt_ChoHen + 2.0L * lastHeight + 2) * Count(fm1, 11));
    qint64 Z = 0;
    if (rType) {
        det.wire += roomWire;
        det.conduit += Ceil(0.85L * roomWire);
        Z = Ceil(0.85L * roomWire);
    }
    qint64 L = 0;
    for (int r = 1; r <= kaho.RowCount() - 2; ++r) {
        const long double panels = dm.GetCellNum(kaho, r, 1) * static_cast<long double>(dm.GetKaiHeight(r));
        Z += Ceil(panels * 1.8L);
        L += Ceil(panels * 1.3L);
    }
    const qint64 Q = Ceil(0.55L * fm1.gEt_ChoHen + 0.3L * fm1.gEt_TanHen);
    // The detector wire itself, whatever the conduit.
    Add(fm1, rType ? 32753 : 33543, det.wire);

    // The conduits and boxes by the building's lighting wiring class: flexible conduit (class 1 also
    // for the detector wire), or steel conduit with exposed boxes (2, 3); any other class none.
    struct Conduits {
        int boxes, panels, panelRiser, closers, panelRun, detectors;
    };
    constexpr Conduits kFlexible{31751, 31161, 31163, 31162, 31163, 0};
    constexpr Conduits kSteel{31701, 31041, 31043, 31082, 31083, 31041};
    const int c = dm.GetLightWiringClass(0);
    if (c < 0 || c > 3) return true;
    Conduits k = c <= 1 ? kFlexible : kSteel;
    if (c == 1) k.detectors = 31161;
    Add(fm1, k.boxes, det.boxes);
    Add(fm1, k.panels, Z);
    Add(fm1, k.detectors, det.conduit);
    Add(fm1, 32808, panelWire);
    Add(fm1, k.panelRiser, Ceil(0.85L * panelWire));
    Add(fm1, 32807, Y);
    Add(fm1, k.closers, Ceil(0.85L * Y));
    if (L > 0) {
        Add(fm1, k.panelRun, L + Q);
        Add(fm1, 32808, Ceil(1.4L * L) + Q);
    }
    return true;
}

void MakeUchi571(TFm1& fm1) {
    TradeModule item;
    item.module = kModule;
    item.titleCode = 30310;
    item.quantities = [](TFm1& f, int kind) {
        if (kind == 0) return CalcKahoDwellingQty(f);
        if (kind == 1) return CalcKahoOfficeQty(f);
        return false;
    };
    item.summary = WriteKahoSummary;
    GenerateModule(fm1, BreakdownGrid(fm1, 512), item);
}
