// The foam extinguishing of car parks (346): the valve stations, pipe lengths, contents and foam
// agent by the kind of car park, the pump's bore, the tank table, the summary texts, and "明細 生成"
// adding up to the summary row.
#include "trades/sanitary/Foam346.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/SanitaryModuleSamples.h"
#include "trades/sanitary/WorkItemChecks.h"

namespace {

constexpr int kSummaryRow = 14;

class Foam346 : public SanitaryModuleSample {
protected:
    void SetUp() override {
        SanitaryModuleSample::SetUp();
        CommitSample(0);
        // No large parking floor unless a case sets one.
        for (int r = 1; r <= fm1().gEt_kaiSo; ++r)
            fm1().MOGrid1.SetCells(fm1().ggJtn, r, QString());
    }
    // The foam rows of the fire-protection grid, as the defaults and the pump registration leave them.
    void Foam(int kind, int parking, int heads = 0, int wallHeads = 0, int flow = 0, int bore = 0,
              int pumpCode = 0) {
        StringGrid& g = fm1().tmsC372;
        dm1().SetCellCode(g, 9, kind, 2);
        g.SetCells(1, 10, QString::number(heads));
        g.SetCells(1, 11, QString::number(wallHeads));
        g.SetCells(1, 13, QString::number(flow));
        g.SetCells(2, 14, pumpCode ? QString::number(pumpCode) : QString());
        g.SetCells(4, 14, bore ? QString::number(bore) : QString());
        fm1().gEt_PKsu = parking;
    }
    bool Calc() {
        ZeroBlock(346);
        return CalcFoamQuantities(fm1());
    }
    int Q(int code) { return Qty(346, code); }
    void ParkingArea(int row, int area) { fm1().MOGrid1.SetCells(fm1().ggJtn, row, QString::number(area)); }
};

// Two-tier mechanical parking of 9 spaces: S = 1 station, X = R(0.4) = 0, Y = R(0.6) = 1.
// Lengths Ceil(9 × factor): 15A 53, 20A 90, 25A 13, 32A 5, 40A 7, 50A 8, 65A 7, 80A 5, 100A 18,
// 125A 3, no 150A (P ≤ 40).
// Contents: 100A 18 m × 8.7 = 156.6 → 157; 125A 3 m × 13.4 = 40.2 → 41; the 14-space branches
// 15A 82 m → 17, 20A 140 m → 56, 25A 20 m → 12, 32A 7 m → 7, 40A 10 m → 14, 50A 12 m → 27,
// 65A 10 m → 36, 80A 7 m → 36: V = 403. With 1000 L/min, U = Ceil(12.09 + 300) = 313:
// agent Trunc(46.95) × 10 = 460, tank 301 .. 400 L.
TEST_F(Foam346, TwoTierParkingOfNineSpacesWorkedOutByHand) {
    Foam(1, 9, 20, 0, 1000, 0, 18548);
    ASSERT_TRUE(Calc());
    const QList<std::pair<int, int>> expected{{18548, 1},  {21850, 20},  {21857, 1}, {21863, 1},  {21869, 1},
                                              {21873, 1},  {21882, 460}, {10950, 1}, {11951, 53}, {11952, 90},
                                              {11953, 13}, {11954, 5},   {11955, 7}, {11956, 8},  {11957, 7},
                                              {11958, 5},  {11959, 18},  {11960, 3}, {14063, 3},  {14067, 2},
                                              {14069, 2},  {14293, 2},   {14299, 1}, {14629, 1},  {10840, 1}};
    QList<std::pair<int, int>> booked = Booked(346);
    std::sort(booked.begin(), booked.end());
    QList<std::pair<int, int>> want = expected;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(booked, want);
}

// The pump's outlet bore chooses the joint and the size of the pump's own gate and check valves;
// any other bore, none included, takes 100A.
TEST_F(Foam346, PumpBoreChoosesJointAndValves) {
    const struct {
        int bore, joint, gate, check;
    } cases[] = {{65, 14627, 14067, 14297},  {80, 14628, 14068, 14298}, {125, 14630, 14070, 14300},
                 {100, 14629, 14069, 14299}, {0, 14629, 14069, 14299},  {50, 14629, 14069, 14299}};
    for (const auto& c : cases) {
        // Kind 4 without a large floor: no stations, so the pump's valves stand alone.
        Foam(4, 0, 0, 0, 0, c.bore);
        ASSERT_TRUE(Calc());
        EXPECT_EQ(Q(c.joint), 1) << c.bore;
        EXPECT_EQ(Q(c.gate), 1) << c.bore;
        EXPECT_EQ(Q(c.check), 1) << c.bore;
        for (int joint = 14627; joint <= 14630; ++joint)
            EXPECT_EQ(Q(joint), joint == c.joint ? 1 : 0) << c.bore;
    }
}

// Three-tier and multi-tier parking: 14 spaces take the short-run column, 15 the long-run one;
// more than 40 spaces add the 150A run; the stations sit on 80A and 65A.
TEST_F(Foam346, MechanicalParkingBySpaces) {
    const struct {
        int kind, P;
        int pipe100, pipe125, pipe150, deluge80, deluge65, stations;
    } cases[] = {
        {2, 14, 35, 0, 0, 1, 1, 2},   // 2.5 × 14; S = 2: X = R(0.8) = 1, Y = R(1.2) = 1
        {2, 15, 15, 62, 0, 1, 1, 2},  // 4.1 × 15 = 61.5 → 62
        {3, 41, 41, 169, 76, 2, 3, 5} // 1.85 × 41 = 75.85 → 76; S = 5: X = 2, Y = R(3) = 3
    };
    for (const auto& c : cases) {
        Foam(c.kind, c.P);
        ASSERT_TRUE(Calc());
        EXPECT_EQ(Q(11959), c.pipe100) << c.P;
        EXPECT_EQ(Q(11960), c.pipe125) << c.P;
        EXPECT_EQ(Q(11961), c.pipe150) << c.P;
        EXPECT_EQ(Q(21864), c.deluge80) << c.P;
        EXPECT_EQ(Q(21863), c.deluge65) << c.P;
        EXPECT_EQ(Q(14068), 2 * c.deluge80) << c.P;
        EXPECT_EQ(Q(14067), 2 * c.deluge65) << c.P;
        EXPECT_EQ(Q(21869), c.stations) << c.P;
        EXPECT_EQ(Q(21857), c.stations) << c.P;
    }
}

// Self-propelled car parks: the zones of each large floor (one up to 3000 m², else Ceil(A / 2850))
// give the alarm check valves; the area over 68 m² a station gives the deluge valves.
TEST_F(Foam346, SelfPropelledParkingByFloorArea) {
    const struct {
        int kind, P, area;
        int zones, stations, deluge40, deluge50, deluge65, deluge80, pipe125, pipe150;
    } cases[] = {
        // M = Ceil(3001 / 68) = 45: H = R(2.925) = 3, I = R(6.75) = 7, D = 35; 125A Ceil(240.08).
        {4, 0, 3001, 2, 45, 3, 35, 7, 0, 241, 0},
        {4, 0, 3000, 1, 45, 3, 35, 7, 0, 240, 0},
        // 1000 m²: the short-run column, no 125A; M = 15: H = R(0.975) = 1, I = R(2.25) = 2.
        {4, 0, 1000, 1, 15, 1, 12, 2, 0, 0, 0},
        // A lowest floor of 600 m² with 10 mechanical spaces counts Ceil(167) = 167 more:
        // A = 767, M = 12: H = R(1.08) = 1, I = R(0.6) = 1, D = 10; 125A Ceil(30.68) = 31.
        {5, 10, 600, 1, 12, 0, 1, 10, 1, 31, 0},
        // With 9 spaces nothing more: M = Ceil(8.82) = 9: H = R(0.81) = 1, I = R(0.45) = 0.
        {5, 9, 600, 1, 9, 0, 1, 8, 0, 24, 0},
        // 1500 m²: 150A Ceil(60) = 60 instead of 125A.
        {5, 0, 1500, 1, 23, 0, 2, 20, 1, 0, 60},
    };
    for (const auto& c : cases) {
        ParkingArea(1, c.area);
        Foam(c.kind, c.P);
        ASSERT_TRUE(Calc());
        EXPECT_EQ(Q(21857), c.zones) << c.kind << ' ' << c.area;
        EXPECT_EQ(Q(21869), c.stations) << c.kind << ' ' << c.area;
        EXPECT_EQ(Q(21861), c.deluge40) << c.kind << ' ' << c.area;
        EXPECT_EQ(Q(21862), c.deluge50) << c.kind << ' ' << c.area;
        EXPECT_EQ(Q(21863), c.deluge65) << c.kind << ' ' << c.area;
        EXPECT_EQ(Q(21864), c.deluge80) << c.kind << ' ' << c.area;
        EXPECT_EQ(Q(11960), c.pipe125) << c.kind << ' ' << c.area;
        EXPECT_EQ(Q(11961), c.pipe150) << c.kind << ' ' << c.area;
    }
}

// No floor with a large parking area: no stations, but the pump, the heads, the 25A valves, the
// pump's valves, its joint, the agent for the pump's flow alone and the fees.
// U = Ceil(0.3 × 600) = 180: agent Trunc(27) × 10 = 270, tank up to 200 L.
TEST_F(Foam346, SelfPropelledWithoutALargeFloorKeepsTheCommonItems) {
    ParkingArea(1, 499); // the ground floor needs more than 499 m²
    Foam(4, 0, 12, 4, 600, 0, 18548);
    fm1().MOGridBou.SetCells(11, 1, QStringLiteral("5"));
    fm1().MOGridBou.SetCells(11, 2, QStringLiteral("3"));
    ASSERT_TRUE(Calc());
    QList<std::pair<int, int>> booked = Booked(346);
    std::sort(booked.begin(), booked.end());
    const QList<std::pair<int, int>> want{{10840, 1}, {10950, 1}, {14063, 3},  {14069, 1},  {14293, 2},
                                          {14299, 1}, {14629, 1}, {18548, 1},  {21850, 12}, {21851, 4},
                                          {21853, 8}, {21871, 1}, {21882, 270}};
    EXPECT_EQ(booked, want);
}

TEST_F(Foam346, NoFoamSystemBooksNothing) {
    Foam(0, 30, 10, 0, 1000, 0, 18548);
    EXPECT_FALSE(Calc());
    EXPECT_TRUE(Booked(346).isEmpty());
}

TEST_F(Foam346, PipeContentsAndTankTables) {
    const struct {
        int size, length;
        long double litres;
    } runs[] = {{15, 10, 2},     {150, 10, 189}, {200, 10, 329}, {250, 2, 101.6L},
                {300, 1, 72.9L}, {350, 10, 0},   {0, 10, 0}};
    for (const auto& r : runs)
        EXPECT_NEAR(double(FoamPipeLitres(r.size, r.length)), double(r.litres), 1e-9) << r.size;
    const struct {
        int litres, code;
    } tanks[] = {{0, 0},       {1, 21871},    {200, 21871},  {201, 21872},
                 {800, 21876}, {1001, 21878}, {2000, 21880}, {2001, 0}};
    for (const auto& t : tanks)
        EXPECT_EQ(SelectFoamTankModel(t.litres), t.code) << t.litres;
}

// "明細 生成" of the foam item: its lines add up to its total and the summary row; the texts name
// the kind, the heads and the tank, and the pump's specification with the flow's unit.
TEST_F(Foam346, GeneratedLinesAndSummaryTexts) {
    Foam(1, 9, 20, 0, 1000, 0, 18548);
    dm1().RunModule(346);
    ExpectLinesAddUp(346, 307);
    QString tankSpec;
    dm1().LookupZaiSiyo(21873, true, tankSpec);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, kSummaryRow),
              QStringLiteral("機械駐消火/泡ﾍｯﾄﾞ×20/薬剤ﾀﾝｸ(") + tankSpec + QStringLiteral(")×1"));
    EXPECT_TRUE(fm1().MOGrid30.Cells(9, kSummaryRow).startsWith(QStringLiteral("泡消火ﾎﾟﾝﾌﾟ:")));

    // Heads, wall heads and no tank (U = 0 for a pump of 0 L/min and no pipe): the kind text, the
    // head and wall-head counts, no trailing "/".
    ParkingArea(1, 0);
    Foam(4, 0, 6, 2, 0, 0, 18548);
    dm1().RunModule(346);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, kSummaryRow), QStringLiteral("自走駐車場/泡ﾍｯﾄﾞ×6/〃側壁用×2"));

    // "なし": nothing written, the summary row keeps what it held.
    fm1().MOGrid30.SetCells(7, kSummaryRow, QStringLiteral("kept"));
    Foam(0, 9);
    dm1().RunModule(346);
    EXPECT_EQ(fm1().MOGrid30.Cells(7, kSummaryRow), QStringLiteral("kept"));
    const StringGrid& grid = fm1().FrameMu307.tmsCGridMu;
    for (int r = 1; r < grid.RowCount(); ++r)
        EXPECT_FALSE(grid.Cells(TFrameMu::ColKno, r).startsWith(QStringLiteral("346"))) << r;
}

// "明細 生成" with the foam item switched on writes its lines with the others; indoor parking
// areas whose pipe runs pass the program's whole numbers stops the item with a message naming it,
// and its summary row carries no wrapped amount.
TEST_F(Foam346, GenerateButtonWritesTheItemAndReportsAnOverflow) {
    const QString named = QStringLiteral("# 泡消火設備工事 : ");
    const auto namesFoam = [&] {
        for (const QString& text : services().messages.Texts())
            if (text.contains(named)) return true;
        return false;
    };
    Foam(1, 9, 20, 0, 1000, 0, 18548);
    fm1().MOGrid30.SetCells(1, kSummaryRow, QStringLiteral("Y"));
    fm1().ShBtn300.Click();
    EXPECT_FALSE(namesFoam());
    ExpectLinesAddUp(346, 307);

    // Three floors of 2,000,000,000 m²: 3 × Ceil(0.44 × 2e9) m of 15A pipe.
    for (int r = 1; r <= 3; ++r)
        ParkingArea(r, 2000000000);
    Foam(4, 0, 20, 0, 1000, 0, 18548);
    fm1().ShBtn300.Click();
    EXPECT_TRUE(namesFoam());
    EXPECT_EQ(fm1().MOGrid30.Cells(7, kSummaryRow), QString());
}

} // namespace
