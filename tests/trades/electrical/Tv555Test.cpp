// The shared TV reception (555) on the apartment and office samples, worked out by hand from the
// page inputs the samples leave, and its rules on small changes of them: the cable systems of the
// received waves, the splitters of the floors and of an office's outlets, and what is written
// without TV work.
#include "support/CatalogueMisses.h"
#include "trades/electrical/WeakCurrentFixture.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Tv555.h"

namespace {

constexpr int kRow = 11;

class Tv555 : public WeakCurrentFixture {
protected:
    int Q(int code) { return Qty(555, code); }
};

// The apartment sample: 43 dwellings of 3LDK (73.95 m²), three on the 1st floor and five on each
// of floors 2-9, one section a floor; long side 36, short 15, eave 26 m; TV with all conduit,
// "(TV-2)" outlets in all rooms and LD×2, antenna and CATV, wave 2 (w = 1), susEL on a standing
// mast, 9 boosters; telephone overhead intake; buried 13 m on a site of 1,000 m².
// Antennas: UHF SUS, standing mast 40A and a 65A mast for the BS antenna (750φ), the mixer.
// Dwellings (N = 3, M = 2): 5 places, one unit each: 215 two-terminal units; cable
// Round(60.985) = 61 × 43 = 2,623 m S-5C, all-conduit Ceil(0.93 × 60.985) = 57 × 43 = 2,451 m
// PF-S 16; 5 places filed as 6-way: 43 six-way splitters.
// Floors (l = Ceil(0.33 × 51 + 2) = 19): 1st g = 3: a 3-way splitter and a 400 cabinet, Hf 57, PF-S
// 22 Ceil(53.01) = 54; 2nd-9th g = 5: a 6-way and a 500 cabinet each, Hf 95, PF-S 22 89; a tap-off a
// floor: 9. 43 > 40: one BL amplifier.
// Trunk f = Ceil(29.9) + Ceil(33.15) = 64; entrance Lb = Ceil(√600) = 25: coax Ceil(1.2 × 25) = 31
// (1.2 stands a shade above in extended precision), earthwork 25. S-7C = 57 + 8 × 95 + 64 + 31 = 912; PF-S 22
// = 54 + 8 × 89 = 766. The trunk conduit (GP), the entrance's FEP, PE and call wire have no line in the
// section: they vanish.
TEST_F(Tv555, ApartmentSample) {
    Commit(0);
    const CatalogueMisses misses;
    dm1().RunModule(555);
    const std::map<int, int> want = {{39841, 1},   {39851, 1},    {39862, 1},   {39871, 1},  {39885, 1},
                                     {39893, 9},   {39894, 1},    {39902, 1},   {39904, 51}, {39907, 9},
                                     {39915, 215}, {30800, 1},    {38101, 1},   {38102, 8},  {34201, 2623},
                                     {34202, 912}, {31161, 2451}, {31162, 766}, {30790, 25}, {31181, 1}};
    EXPECT_EQ(Booked(555), want);
    EXPECT_EQ(misses.Codes(555), (QList<int>{31002, 31002, 31286, 31241, 34402}));
    EXPECT_EQ(Grid().Cells(TFrameMu::ColCode, 1).trimmed(), QStringLiteral("30270"));
    ExpectTotals(555, kRow);
    EXPECT_EQ(fm1().MOGrid50.Cells(8, kRow), QStringLiteral("UHF/BS110ﾟCS/1軸 /susEL/自立ﾏｽﾄ /CATV受信有り"));
    // The amplifiers: the 9 boosters and the BL amplifier.
    EXPECT_EQ(fm1().MOGrid50.Cells(9, kRow),
              QStringLiteral("TVｱﾝﾌﾟ:10 /ﾕﾆｯﾄ:215ｹ /全室､LD×2ヶ所､TVﾕﾆｯﾄ×2ｺ口"));
}

// The office sample: 20 outlets, 2 boosters, susEL 600φ on a wall mast, concealed wiring (class
// 0); seven floors (4.5 m, then 4.0 m), 2 then 3 outlet points a floor, a wire run of 22 m.
// Splitters: v = 3.0123 ln 20 − 4.9133 = 4.11 → s = 5: 2-way 1, 4-way Round(3.25) = 3, 6-way
// Round(0.75) = 1.
// Trunk R = Ceil(1.1 × 29) + 30 = 62, T = Ceil(23.1 × 2.2) + 62 = 113: S-7C 175, PF-S 22
// Ceil(0.9 × 62) = 56. Drops 2 × Ceil(7.15) + 6 × 3 × Ceil(6.6) = 142, runs 20 × Ceil(24.2) = 500:
// S-5C 642, PF-S 16 Ceil(0.9 × 142) = 128; 20 flush boxes.
TEST_F(Tv555, OfficeSample) {
    Commit(1);
    const CatalogueMisses misses;
    dm1().RunModule(555);
    const std::map<int, int> want = {{39841, 1},   {39853, 1},  {39861, 1},   {39873, 1},
                                     {39884, 1},   {39892, 2},  {39901, 1},   {39903, 3},
                                     {39904, 1},   {39912, 20}, {34201, 642}, {34202, 175},
                                     {31161, 128}, {31162, 56}, {31751, 20},  {31181, 1}};
    EXPECT_EQ(Booked(555), want);
    EXPECT_TRUE(misses.Reports().isEmpty()) << misses.Reports().join(u'\n').toStdString();
    ExpectTotals(555, kRow);
    EXPECT_EQ(fm1().MOGrid50.Cells(8, kRow), QStringLiteral("ｱﾝﾃﾅ受信/U/BS110ﾟCS/susEL/600φ壁付"));
    // The coax and conduit as the breakdown shows them, with their allowances.
    EXPECT_EQ(fm1().MOGrid50.Cells(9, kRow),
              QStringLiteral("TVｱﾝﾌﾟ:2ｹ /ﾕﾆｯﾄ:20ｹ /分配(5ｹ) /同軸(899m) /配管(193m)"));
}

// The splitters of an office by its outlets; an office with a single outlet books one 2-way and one
// 4-way splitter and its unit.
TEST_F(Tv555, OfficeSplittersByOutlets) {
    const struct {
        int N, s, s2, s4, s6;
    } cases[] = {{1, 1, 1, 1, 0}, {20, 5, 1, 3, 1}, {100, 9, 2, 6, 1}, {0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        const TvSplitters t = TvOfficeSplitters(c.N);
        EXPECT_EQ((std::array{t.s, t.s2, t.s4, t.s6}), (std::array{c.s, c.s2, c.s4, c.s6})) << c.N;
    }
    Commit(1);
    Number(fm1().tmsC541, 11, QStringLiteral("1"));
    Zero(555);
    ASSERT_TRUE(CalcTvOffice(fm1()));
    for (auto [code, qty] : {std::pair{39901, 1}, {39903, 1}, {39904, 0}, {39912, 1}, {31751, 1}})
        EXPECT_EQ(Q(code), qty) << code;
}

// The received waves set the cable systems w: every dwelling and floor coax, conduit and unit is
// booked w times, the trunk coax and conduit too; the BS and CS antennas with their masts follow.
TEST_F(Tv555, CableSystemsOfTheWaves) {
    const struct {
        int wave, w, bs, cs, extraMasts;
    } cases[] = {{1, 1, 0, 0, 0}, {2, 1, 1, 0, 1}, {3, 2, 1, 1, 2},
                 {4, 2, 1, 1, 2}, {5, 3, 1, 1, 2}, {0, 3, 0, 0, 0}};
    Commit(0);
    for (const auto& c : cases) {
        Choice(fm1().tmsC541, 13, c.wave);
        Zero(555);
        ASSERT_TRUE(CalcTvDwelling(fm1()));
        EXPECT_EQ(Q(34201), c.w * 2623) << c.wave;
        EXPECT_EQ(Q(31161), c.w * 2451) << c.wave;
        EXPECT_EQ(Q(39915), c.w * 215) << c.wave;
        EXPECT_EQ(Q(39904), c.w * 51) << c.wave;
        EXPECT_EQ(Q(39907), c.w * 9) << c.wave;
        EXPECT_EQ(Q(39894), c.w) << c.wave;
        // Floors 817 and trunk 64 per system; the entrance's 31 once.
        EXPECT_EQ(Q(34202), c.w * (817 + 64) + 31) << c.wave;
        EXPECT_EQ(Q(31162), c.w * 766) << c.wave;
        EXPECT_EQ(Q(39862), c.bs) << c.wave;
        EXPECT_EQ(Q(39864), c.cs) << c.wave;
        EXPECT_EQ(Q(39871), c.extraMasts) << c.wave;
        EXPECT_EQ(Q(39885), c.wave > 1 ? 1 : 0) << c.wave;
    }
    // Cable TV only: no antenna, mast or mixer of the antennas; the distribution stays.
    Choice(fm1().tmsC541, 13, 2);
    Choice(fm1().tmsC541, 12, 2);
    Zero(555);
    ASSERT_TRUE(CalcTvDwelling(fm1()));
    for (int code : {39841, 39842, 39851, 39871, 39862, 39864})
        EXPECT_EQ(Q(code), 0) << code;
    EXPECT_EQ(Q(39915), 215);
}

// The splitters and cabinets of a floor by its dwellings per section (one section a floor in the
// sample; a tap-off a section whatever the count).
TEST_F(Tv555, FloorSplittersByDwellings) {
    const struct {
        int n, splitter, count, cabinet;
    } cases[] = {{0, 0, 0, 0},          {1, 0, 0, 0},          {2, 39901, 1, 38101},  {4, 39903, 1, 38101},
                 {6, 39904, 1, 38102},  {8, 39905, 1, 38102},  {12, 39904, 2, 38102}, {18, 39904, 3, 38103},
                 {24, 39905, 3, 38103}, {32, 39905, 4, 38103}, {41, 39905, 6, 38103}, {1000, 0, 0, 0}};
    Commit(0);
    for (const auto& c : cases) {
        Zero(555);
        AddTvFloorSplitters(fm1(), c.n, 2, 3);
        for (int code : {39901, 39902, 39903, 39904, 39905})
            EXPECT_EQ(Q(code), code == c.splitter ? 2 * c.count : 0) << c.n << " " << code;
        for (int code : {38101, 38102, 38103})
            EXPECT_EQ(Q(code), code == c.cabinet ? 1 : 0) << c.n << " " << code;
        EXPECT_EQ(Q(39907), 2) << c.n;
    }
}

// Without TV work (or an office without outlets) nothing is written and the summary row keeps
// what it held.
class WithoutTvWork : public Tv555, public testing::WithParamInterface<int> {};

TEST_P(WithoutTvWork, WritesNothing) {
    const int kind = GetParam();
    Commit(kind);
    for (int col : {7, 8, 9})
        fm1().MOGrid50.SetCells(col, kRow, QStringLiteral("kept"));
    // "なし", then (an office) work with no outlets.
    for (int step = 0; step < (kind == 1 ? 2 : 1); ++step) {
        Choice(fm1().tmsC541, 10, step == 0 ? 0 : 1);
        if (step == 1) Number(fm1().tmsC541, 11, QStringLiteral("0"));
        dm1().RunModule(555);
        EXPECT_TRUE(Booked(555).empty()) << step;
        EXPECT_EQ(CountLines(5550, 5557), 0) << step;
        for (int col : {7, 8, 9})
            EXPECT_EQ(fm1().MOGrid50.Cells(col, kRow), QStringLiteral("kept")) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Uses, WithoutTvWork, testing::Values(0, 1));

// 551, 555 and 568 share the frame: each run replaces only its own lines, and each summary row
// holds the sum of its own.
class SharedFrame : public Tv555, public testing::WithParamInterface<int> {};

TEST_P(SharedFrame, KeepsTheOthersLines) {
    Commit(GetParam());
    for (int module : {551, 555, 568})
        dm1().RunModule(module);
    const int tel = CountLines(5510, 5517), lan = CountLines(5680, 5687), tv = CountLines(5550, 5557);
    EXPECT_GT(tel, 0);
    EXPECT_GT(lan, 0);
    dm1().RunModule(555);
    EXPECT_EQ(CountLines(5510, 5517), tel);
    EXPECT_EQ(CountLines(5680, 5687), lan);
    EXPECT_EQ(CountLines(5550, 5557), tv);
    ExpectTotals(555, kRow);
    dm1().RunModule(568);
    ExpectTotals(568, 12);
    dm1().RunModule(551);
    ExpectTotals(551, 10);
}

INSTANTIATE_TEST_SUITE_P(Samples, SharedFrame, testing::Values(0, 1));

TEST_F(Tv555, CaptionsOutsideTheirLists) {
    EXPECT_EQ(TvOutletCaption(7), QStringLiteral("全室､LD×1ヶ所､TVﾕﾆｯﾄ×2ｺ口"));
    EXPECT_EQ(TvCatvCaption(0), QStringLiteral("CATV受信なし"));
    EXPECT_EQ(TvWaveCaption(4), QStringLiteral("UHF/BS110ﾟCS/CS/新2軸"));
    EXPECT_EQ(TvAntennaCaption(3, 1), QStringLiteral("susEL/750φ自立"));
    EXPECT_EQ(TvAntennaCaption(6, 0), QStringLiteral("susEL/自立ﾏｽﾄ/高層用"));
    for (int i : {-1, 10})
        EXPECT_EQ(TvOutletCaption(i), QString());
    EXPECT_EQ(TvWaveCaption(0), QString());
    EXPECT_EQ(TvCatvCaption(3), QString());
    EXPECT_EQ(TvAntennaCaption(4, 1), QString());
    EXPECT_EQ(TvAntennaCaption(7, 0), QString());
}

} // namespace
