// The telephone, TV and LAN outlets inside the dwellings of an apartment house: the runs of one
// dwelling of each type, worked out by hand from its average area, the outlets of each placement
// choice, the TV splitter classes and the LAN figures.
#include "trades/electrical/common/DwellingOutlets.h"

#include "platform/Errors.h"
#include "trades/electrical/ElectricalFixture.h"

namespace {

class DwellingOutlets : public ElectricalFixture {
protected:
    void SetUp() override {
        ElectricalFixture::SetUp();
        Commit(0);
        NoTypes();
    }
    // No dwelling type in use, until a test puts one.
    void NoTypes() {
        for (int c = 2; c <= 12; c += 2) {
            fm1().MOGrid51.SetColWidth(c, 0);
            fm1().MOGrid51.SetCells(c + 1, 0, QStringLiteral("0"));
        }
        Choice(fm1().tmsC541, 1, 4); // underground, wall protection pipes in the dwellings
        Choice(fm1().tmsC541, 10, 0);
        Choice(fm1().tmsC542, 1, 0);
    }
    // A dwelling type of column c: n dwellings of the given area each, wired by the method.
    void Type(int c, int n, int area, const char* method = "壁内保護管式") {
        TFm1& f = fm1();
        f.MOGrid51.SetColWidth(c, 55);
        f.MOGrid51.SetCells(c + 1, 0, QString::number(n));
        f.MOGrid51.SetCells(c, 2, QString::fromUtf8(method));
        f.SetDListQty(100, 100 + c / 2, n, 0, 0, QString());
        f.SetDListQty(100, 300 + c / 2, n * area, 0, 0, QString());
    }
    struct Result {
        int cable, conduit, code, outlets;
        TTVbunAry ary;
    };
    Result Sum(const char* kind) {
        Result r{};
        r.cable = SumDwellingOutlets(fm1(), QString::fromUtf8(kind), r.conduit, r.code, r.outlets, r.ary);
        return r;
    }
};

// A 3LDK of 72 m² is 12 m × 6 m: L = 12, d = 6 / 2.2 = 2.727; runs 0.85x + 4.2:
// r1 = k(L - 2 + d) = 15.018, r2 = r3 = k(d + 1.5) = 7.793, q1 = k(L + 0.5) = 14.825. TEL choice 2
// (all rooms, LD×1): N = 3, M = 1, 4 outlets a dwelling; cable Round(45.430) = 45 a dwelling.
// Conduit: 4.7 m a wall pipe, Ceil(18.8) = 19; all-conduit 0.93 × 45.430 = 42.25 → 43.
TEST_F(DwellingOutlets, TelephoneOfTenThreeLdkByWiringMethod) {
    const struct {
        const char* method;
        int conduit;
        int code;
    } cases[] = {{"壁内保護管式", 190, 31161}, {"PF ｵｰﾙ配管", 430, 31161}, {"EP ｵｰﾙ配管", 430, 31041}};
    Choice(fm1().tmsC541, 2, 2);
    for (const auto& c : cases) {
        Type(6, 10, 72, c.method);
        const Result r = Sum("TEL");
        EXPECT_EQ(r.cable, 450) << c.method;
        EXPECT_EQ(r.outlets, 40) << c.method;
        EXPECT_EQ(r.conduit, c.conduit) << c.method;
        EXPECT_EQ(r.code, c.code) << c.method;
        ASSERT_EQ(r.ary.size(), 15u);
        for (int v : r.ary)
            EXPECT_EQ(v, 0) << c.method;
    }
}

// The telephone's dwellings are all-conduit when its service choice wires them in conduit
// ("住戸内配管配線", overhead 1 or underground 3), not by the kind of intake: the protection-pipe
// choices 2 and 4 keep a wall pipe per outlet.
TEST_F(DwellingOutlets, TelephoneConduitFollowsTheDwellingWiringChoice) {
    Choice(fm1().tmsC541, 2, 2);
    Type(6, 10, 72);
    for (auto [intake, conduit] : {std::pair{1, 430}, {2, 190}, {3, 430}, {4, 190}}) {
        Choice(fm1().tmsC541, 1, intake);
        EXPECT_EQ(Sum("TEL").conduit, conduit) << intake;
    }
}

// The placement choices per type: 5-9 take two jacks per place for TEL and LAN, one TV unit per
// place; the one-room type has no bedroom outlet even with the master-bedroom choices.
TEST_F(DwellingOutlets, OutletsPerChoiceAndType) {
    const struct {
        const char* kind;
        int col;
        int choice;
        int perDwelling;
    } cases[] = {{"TEL", 2, 0, 2},  {"TEL", 2, 4, 8},  {"TEL", 2, 9, 16}, {"TEL", 10, 2, 2},
                 {"TEL", 12, 0, 1}, {"TEL", 12, 6, 4}, {"LAN", 8, 8, 8},  {"TV", 2, 7, 6},
                 {"TV", 4, 9, 7},   {"TV", 12, 5, 1},  {"TEL", 6, 10, 0}, {"TEL", 6, -1, 0},
                 {"FAX", 6, 2, 0}};
    for (const auto& c : cases) {
        NoTypes();
        Type(c.col, 3, 60);
        const QString kind = QString::fromUtf8(c.kind);
        StringGrid& g = kind == QStringLiteral("LAN") ? fm1().tmsC542 : fm1().tmsC541;
        g.SetCells(2, kind == QStringLiteral("TV") ? 11 : 2, QString::number(c.choice));
        EXPECT_EQ(Sum(c.kind).outlets, 3 * c.perDwelling) << c.kind << " " << c.col << " " << c.choice;
    }
}

// TV choice 7 on a 5LDK counts 6 outlets (12 / 2), like choice 2, and files the dwellings with the
// 6-way splitters; an odd number of places takes the next splitter.
TEST_F(DwellingOutlets, TvSplitterClasses) {
    Type(2, 4, 100);
    Type(8, 5, 55);
    Type(12, 6, 25);
    Choice(fm1().tmsC541, 11, 7);
    Result r = Sum("TV");
    EXPECT_EQ(r.ary[2], 4);
    EXPECT_EQ(r.ary[1], 5); // 2LDK: N = 2, M = 1 → 3, raised to 4
    EXPECT_EQ(r.ary[0], 6); // 1K･1R: LD only
    EXPECT_EQ(r.outlets, 4 * 6 + 5 * 3 + 6 * 1);
    EXPECT_EQ(r.ary[3], 0);

    // Choice 4 (LD×3): 5LDK 8 places, 2LDK 5 raised to 6, 1K･1R 3 raised to 4.
    Choice(fm1().tmsC541, 11, 4);
    r = Sum("TV");
    EXPECT_EQ(r.ary[3], 4);
    EXPECT_EQ(r.ary[2], 5);
    EXPECT_EQ(r.ary[1], 6);
    EXPECT_EQ(r.ary[0], 0);
}

// LAN: 10 and 11 carry n × Round(q1) and 5 a dwelling, whatever the choice; TEL leaves them 0.
TEST_F(DwellingOutlets, LanFiguresAndTheLastTypesConduitCode) {
    Type(6, 10, 72, "EP ｵｰﾙ配管");
    Type(10, 2, 50, "PF ｵｰﾙ配管");
    Choice(fm1().tmsC542, 2, 0);
    Result r = Sum("LAN");
    // 1LDK of 50 m²: L = 10, q1 = k(10.5) = 13.125 → 13.
    EXPECT_EQ(r.ary[10], 10 * 15 + 2 * 13);
    EXPECT_EQ(r.ary[11], 12 * 5);
    EXPECT_EQ(r.ary[12], 0);
    EXPECT_EQ(r.ary[13], 0);
    EXPECT_EQ(r.code, 31161); // the later column, the smaller type
    r = Sum("TEL");
    EXPECT_EQ(r.ary[10], 0);
    EXPECT_EQ(r.ary[11], 0);
}

// No type in use, a hidden type, a type without building variables: defined figures, no failure;
// dwellings beyond the program's whole numbers stop the run.
TEST_F(DwellingOutlets, EmptyAndBadInput) {
    Result r = Sum("TEL");
    EXPECT_EQ(r.cable, 0);
    EXPECT_EQ(r.conduit, 0);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.outlets, 0);
    EXPECT_EQ(r.ary, TTVbunAry(15, 0));

    Type(6, 10, 72);
    fm1().MOGrid51.SetColWidth(6, 0);
    EXPECT_EQ(Sum("TEL").outlets, 0);

    // No average area: the fixed parts of the runs only. TEL choice 0 on 3LDK, A = 0:
    // r1 = k(-2) = 2.5, q1 = k(0.5) = 4.625 → Round(7.125) = 7.
    Type(6, 10, 0);
    Choice(fm1().tmsC541, 2, 0);
    r = Sum("TEL");
    EXPECT_EQ(r.cable, 70);
    EXPECT_EQ(r.outlets, 20);

    fm1().MOGrid51.SetCells(7, 0, QStringLiteral("2000000000"));
    EXPECT_THROW(Sum("TEL"), RangeError);
}

} // namespace
