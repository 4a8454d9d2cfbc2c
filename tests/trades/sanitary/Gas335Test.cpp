// The gas supply (335): the office's heaters, risers and cocks, the labour line of the gas
// installation, the apartment house riser line by riser line with its mains, and both samples
// against quantities worked out by hand.
#include "trades/sanitary/Gas335.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"
#include "trades/sanitary/SanitarySampleFixture.h"

namespace {

class Gas335 : public SanitarySampleFixture {
protected:
    int Qty(int code) { return fm1().GetDListQty(335, code, 0); }
    void Choice(StringGrid& grid, int row, int index) { dm1().SetCellCode(grid, row, index, 2); }
    // The codes of the work item's lines in the hot-water and gas frame.
    QStringList LineCodes() {
        const StringGrid& grid = fm1().FrameMu306.tmsCGridMu;
        QStringList codes;
        for (int r = 1; r < grid.RowCount() - 1; ++r)
            codes << grid.Cells(1, r);
        return codes;
    }
    void ExpectLinesAddUp() {
        const qint64 sum = VisibleLinesAmount(fm1().FrameMu306.tmsCGridMu);
        EXPECT_GT(sum, 0);
        EXPECT_EQ(fm1().MOGrid30.Cells(7, 9), QString::number(sum));
    }
    // The office with 4 gas heaters 19304 on its first floor and the other floors' electric heaters
    // as the defaults chose them; one riser, a long side of 30 m and eaves at 20 m.
    void OfficeWithGasHeaters() {
        CommitSample(1);
        TFm1& f = fm1();
        f.MOGrid36.SetCells(1, 1, QStringLiteral("4"));
        f.MOGrid36.SetCells(2, 1, Name(19304));
        Choice(f.tmsC362, 7, 0);
        f.gEt_ChoHen = 30;
        f.gEt_Noki = 20;
    }
};

} // namespace

// 4 heaters: K = 4 × 14500 = 58000 kcal/h. City gas: Q = Ceil(58000 / 11000) = 6 m3/h over v =
// Ceil(30 × 0.8) = 24 m: d = 10 × (36 × 0.68 × 24 / 0.49985 / 11)^(1/5) = 25.45 → 25 mm → 32 A.
// LPG: Q = Ceil(58000 / 24000) = 3 over 24 + Ceil(20 × 0.5) = 34 m: d = 10 × (9 × 1.6 × 34 /
// 2.08017 / 11)^(1/5) = 18.45 → 25 A. The riser, 20 m × 1, goes to the SGP of that size.
TEST_F(Gas335, OfficeRisersAndConnections) {
    const struct { int kind, riserPipe; } cases[] = {{0, 11954}, {1, 11953}};
    for (const auto& c : cases) {
        OfficeWithGasHeaters();
        Choice(fm1().tmsC362, 2, c.kind);
        dm1().RunModule(335);
        EXPECT_EQ(Qty(c.riserPipe), 20) << c.kind;
        // SGP 20: Ceil(5 × 4) for the heaters' connections.
        EXPECT_EQ(Qty(11952), 20) << c.kind;
        // The heaters booked by the hot-water work item count as the flexible 20A connections.
        for (const int code : {15571, 15572, 15574, 15575})
            EXPECT_EQ(Qty(code), 4) << c.kind << ' ' << code;
        EXPECT_EQ(Qty(13812), 1) << c.kind; // 13811 + one riser
    }
    // The hot-water block is booked afresh on every run, not added to.
    dm1().RunModule(335);
    EXPECT_EQ(fm1().GetDListQty(325, 19304, 0), 4);
    EXPECT_EQ(SumKyutoHeaterQtys(fm1()), 4);
}

// The cocks and the coated service pipe follow the service pipe's size. The catalogue has cocks from
// 20 A to 80 A only: 80 A takes the 80 A cocks, and the larger sizes book none rather than a smaller
// one's.
TEST_F(Gas335, OfficeCocksAndServicePipeBySize) {
    const struct {
        int index, meterCock, branchCock, servicePipe;
    } cases[] = {{0, 15552, 15562, 13813}, {1, 15553, 15563, 13813}, {2, 15554, 15564, 13814},
                 {4, 15556, 15566, 13816}, {5, 15558, 15568, 13818}, {6, 0, 0, 13819},
                 {8, 0, 0, 13821}};
    OfficeWithGasHeaters();
    const int length = dm1().GetCellNum(fm1().tmsC345, 3, 1);
    ASSERT_GT(length, 0);
    for (const auto& c : cases) {
        Choice(fm1().tmsC362, 6, c.index);
        dm1().RunModule(335);
        int cocks = 0;
        for (int code = 15552; code <= 15568; ++code)
            cocks += std::max(0, Qty(code));
        EXPECT_EQ(cocks, c.meterCock ? 2 : 0) << c.index;
        if (c.meterCock) {
            EXPECT_EQ(Qty(c.meterCock), 1) << c.index;
            EXPECT_EQ(Qty(c.branchCock), 1) << c.index;
        }
        EXPECT_EQ(Qty(c.servicePipe), length) << c.index;
    }
}

// The ordinary gas piping labour and the high-rise one, by the gas installation chosen.
TEST_F(Gas335, LabourLineOfTheGasInstallation) {
    OfficeWithGasHeaters();
    const struct {
        int installation;
        bool gasLabour, highRiseLabour;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}};
    for (const auto& c : cases) {
        Choice(fm1().tmsC362, 1, c.installation);
        dm1().RunModule(335);
        EXPECT_EQ(LineCodes().contains(QStringLiteral("10772")), c.gasLabour) << c.installation;
        EXPECT_EQ(LineCodes().contains(QStringLiteral("10773")), c.highRiseLabour) << c.installation;
    }
}

TEST_F(Gas335, OfficeSampleWorkedOutByHand) {
    CommitSample(1);
    dm1().RunModule(335);
    // The sample's heaters are electric: H = 0, K = 0 → Q = 10 m3/h over Ceil(27 × 0.8) = 22 m:
    // d = 10 × (100 × 0.68 × 22 / 0.49985 / 11)^(1/5) = 30.7 → 32 A; the riser 29 m × 1 riser. The
    // service pipe (20 A) gets the 20 A cocks and 26 m of PLS 25.
    const std::pair<int, int> expected[] = {{11954, 29}, {13812, 1}, {15552, 1}, {15562, 1}, {13813, 26}};
    for (const auto& [code, qty] : expected)
        EXPECT_EQ(Qty(code), qty) << code;
    for (const int code : {11952, 15571, 15572, 15574, 15575})
        EXPECT_EQ(Qty(code), 0) << code;
    ExpectLinesAddUp();
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 9), QStringLiteral("13A(都市ガス) /立管(SGP 20A)×1系統"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 9), QStringLiteral("住戸配管:SUS ﾌﾚｷ管(床配管)"));
}

TEST_F(Gas335, ApartmentSampleWorkedOutByHand) {
    CommitSample(0);
    // The dwelling columns' positions along the building are left out here (the mains below have
    // their own case).
    for (int c = fm1().ggNo1; c < fm1().MOGrid1_b.ColCount(); ++c)
        fm1().MOGrid1_b.SetCells(c, 1, QString());
    dm1().RunModule(335);
    // The sample: 43 dwellings of 3LDK (3,180 m²) in five dwelling columns, 9 storeys of 2.9 m; the
    // columns No2-No4 hold a dwelling on every floor, No1 and No5 from the second floor up. Heaters
    // 19317 on the balconies (65172 kcal/h with the extra load), city gas, risers of 50 A, service
    // pipe 80 A over 32 m, short side 15 m, no dwelling positions along the building.
    // Every dwelling: a 7 m3/h meter (Ceil(65172 / 11000) = 6), the meter unit, 3 m of SGP 25 and
    // the union cock; A = Ceil(3180 / 43) = 74: a = Ceil(√199.8) = 15, outdoors Ceil(15 × 0.65) =
    // 10 m of SUS 25, b = Ceil(√38.85) = 7 m of SUS 15, and the 15A cock.
    // Risers per column, storey pieces Ceil(2.9 × 1.1) = 4 m and at the first floor Ceil(2.0 × 1.1) =
    // 3 m: the top dwelling's piece is SGP 25 (4 m), the seven below and the first floor's SGP 50
    // (28 + 3 m): 5 × 4 + 3 × 43 = 149 m of SGP 25 and 5 × 31 = 155 m of SGP 50. The foot of each
    // column: a 50 A branch valve and 3 + Ceil(15 × 0.65) = 13 m of PLS 50; no positions, no mains.
    const std::pair<int, int> expected[] = {
        {15525, 43},  {15580, 43}, {15586, 43}, {15587, 43}, {13605, 430}, {13603, 301}, {11953, 149},
        {11956, 155}, {15546, 5},  {13816, 65}, {13908, 32}, {13927, 1},   {10780, 32}};
    for (const auto& [code, qty] : expected)
        EXPECT_EQ(Qty(code), qty) << code;
    EXPECT_EQ(Qty(14672), 0); // no seismic isolation
    ExpectLinesAddUp();
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 9), QStringLiteral("13A(都市ガス) /立管(SGP 50A)×5系統"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 9), QStringLiteral("住戸配管:SUS ﾌﾚｷ管(床配管)"));
}

// Horizontal mains from the dwelling lines' positions; a line that finds no position left gets no
// main instead of stopping the work item. A column whose top floor is empty starts its riser
// lower. Seismic isolation adds the joint of the service pipe's size and names it in the summary.
TEST_F(Gas335, MainsSeismicJointAndAColumnStartingLower) {
    CommitSample(0);
    TFm1& f = fm1();
    // Only No4 and No5 have positions, 10 and 30 m: spans 20 (No5 onwards) and 10 (No4 onwards).
    for (int c = f.ggNo1; c < f.MOGrid1_b.ColCount(); ++c)
        f.MOGrid1_b.SetCells(c, 1, QString());
    f.MOGrid1_b.SetCells(f.ggNo1 + 3, 1, QStringLiteral("10"));
    f.MOGrid1_b.SetCells(f.ggNo1 + 4, 1, QStringLiteral("30"));
    // No5 loses its top-floor dwelling.
    f.MOGrid1.SetCells(f.ggNo1 + 4, 9, QString());
    Choice(f.tmsCGrid0, 19, 1);
    Choice(f.tmsC362, 1, 2);
    // Risers of 20 A: the pieces and the columns' feet take the smallest band (SGP and PLS 32), the
    // mains the size of their flow.
    Choice(f.tmsC362, 9, 0);
    dm1().RunModule(335);
    // No5 (7 dwellings, 8F..2F): rate(7) = 53 %, Q = Ceil(7 × 65172 × 0.53 / 11000) = 22, main
    // Ceil(20 × 1.15) = 23 m, d = 42 mm → 50 A. No4 (16 dwellings so far): rate 40 %, Q = Ceil(16 ×
    // 65172 × 0.40 / 11000) = 38, main Ceil(10 × 1.15) = 12 m, d = 46 mm → 50 A. Mains 23 + 12 m of
    // PLS 50; the 65 m at the columns' feet are PLS 32. No3..No1 have no position left and no main.
    EXPECT_EQ(Qty(13816), 35);
    EXPECT_EQ(Qty(13814), 65);
    EXPECT_EQ(Qty(15544), 5);
    // No5 starts at 8F: 4 m of SGP 25, then 6 × 4 + 3 m of SGP 32; 42 dwellings' 3 m of SGP 25.
    EXPECT_EQ(Qty(11953), 4 * 5 + 3 * 42);
    EXPECT_EQ(Qty(11954), 4 * 31 + 27);
    EXPECT_EQ(Qty(11956), 0);
    EXPECT_EQ(Qty(15525), 42);
    EXPECT_EQ(Qty(14672), 1); // the 100A joint of the 80 A service pipe
    EXPECT_EQ(fm1().MOGrid30.Cells(8, 9), QStringLiteral("13A(都市ガス)(高層建物対応) /立管(SGP 20A)×5系統"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, 9), QStringLiteral("免震装置×1 /住戸配管:SUS ﾌﾚｷ管(床配管)"));
}

TEST_F(Gas335, SizeBandsMetersAndDwellingTypes) {
    CommitSample(0);
    TFm1& f = fm1();
    const auto added = [&](auto add, int code) {
        const int before = Qty(code);
        add();
        return Qty(code) - before;
    };
    const struct {
        int size, counter, sgp, pls, valve;
    } bands[] = {{20, 2, 11954, 13814, 15544}, {32, 1, 11953, 13814, 15544},  {65, 2, 11957, 13817, 15548},
                 {80, 3, 11958, 13818, 15548}, {125, 2, 11960, 13821, 15550}, {200, 2, 11962, 13822, 15550}};
    for (const auto& b : bands) {
        EXPECT_EQ(added([&] { AddGasRiserSgp(f, b.size, 7, b.counter); }, b.sgp), 7) << b.size;
        EXPECT_EQ(added([&] { AddGasPlsPipe(f, b.size, 5); }, b.pls), 5) << b.size;
        EXPECT_EQ(added([&] { AddGasBranchValve(f, b.size); }, b.valve), 1) << b.size;
    }
    const std::pair<int, int> meters[] = {{0, 15521},  {1, 15521},  {2, 15522},  {5, 15524},  {6, 15525},
                                          {10, 15526}, {16, 15528}, {90, 15530}, {91, 15531}, {-1, 15531}};
    for (const auto& [flow, meter] : meters)
        EXPECT_EQ(added([&] { AddGasMeter(f, flow); }, meter), 1) << flow;
    const std::pair<const char*, int> types[] = {
        {"5LDK", 1}, {" 1R1K ", 6}, {"3LDK", 3}, {"管理室", 0}, {"", 0}};
    for (const auto& [text, type] : types)
        EXPECT_EQ(GetGasJuukoTypeIndex(QString::fromUtf8(text)), type) << text;
}

// A gas heater count whose load overflows the program's whole numbers stops the work item with the
// range error that the trade's generate reports by the work item's name; nothing wrapped is booked.
TEST_F(Gas335, AnOverflowingGasLoadStopsTheWorkItem) {
    OfficeWithGasHeaters();
    fm1().MOGrid36.SetCells(1, 1, QStringLiteral("200000"));
    EXPECT_THROW(dm1().RunModule(335), RangeError);
    for (const int code : {11952, 15571, 15574})
        EXPECT_EQ(Qty(code), 0) << code;
}
