// The tables of the trunk-line design.
#include "trades/electrical/common/TrunkLineTables.h"

#include "platform/Colors.h"
#include "platform/StringGrid.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(TrunkLineTables, AllowedVoltageDropByLengthAndRowKind) {
    struct Case {
        int length, kind, allowed;
    } cases[] = {
        // Emergency lighting and the office elevators: 2 % up to 60 m, 3 % beyond (and below 0).
        {0, 21, 200},
        {60, 21, 200},
        {61, 21, 300},
        {-1, 51, 300},
        {10000, 52, 300},
        // The general bands; outside 1 .. 9999 m no drop is allowed.
        {0, 3, -1},
        {1, 0, 300},
        {60, 3, 300},
        {61, 3, 500},
        {120, 3, 500},
        {121, 3, 600},
        {200, 3, 600},
        {201, 3, 700},
        {9999, 3, 700},
        {10000, 3, -1},
        {-5, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAllowedVoltageDrop(c.length, c.kind), c.allowed) << c.length << " " << c.kind;
}

// The size tables at the edges of their bands.
TEST(TrunkLineTables, SizesAtTheEdgesOfTheirBands) {
    struct Case {
        const char* table;
        double in;
        int size;
    } cases[] = {
        {"current", 1, 0},           {"current", 2, 14},          {"current", 76, 14},
        {"current", 77, 22},         {"current", 470, 250},       {"current", 471, 325},
        {"current", -3, 325},        {"ampacity", 1, 0},          {"ampacity", 2, 14},
        {"ampacity", 86, 14},        {"ampacity", 87, 22},        {"ampacity", 535, 250},
        {"ampacity", 536, 325},      {"ampacity", -3, 0},         {"resistance", 0.0, 325},
        {"resistance", 0.1289, 250}, {"resistance", 0.1288, 325}, {"resistance", 1.7133, 14},
        {"resistance", 1.7132, 22},  {"resistance", 50.0, 14},    {"resistance", -1.0, 325},
        {"section", 5.0, 0},         {"section", 5.52, 8},        {"section", 6.0, 8},
        {"section", 14.07, 14},      {"section", 300.0, 325},     {"section", 323.87, 325},
        {"section", 330.0, 0},       {"section", 1e30, 0},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        int size = -9;
        if (table == QLatin1String("current")) size = GetCableSizeByCurrent(int(c.in));
        if (table == QLatin1String("ampacity")) size = GetCableSizeByAmpacity(int(c.in));
        if (table == QLatin1String("resistance")) size = GetCableSizeByResistance(c.in);
        if (table == QLatin1String("section")) size = GetCableSizeBySection(c.in);
        EXPECT_EQ(size, c.size) << c.table << " " << c.in;
    }
}

TEST(TrunkLineTables, BreakersAmpacityAndResistances) {
    const std::pair<int, const char*> frames[] = {
        {0, ""},        {1, ""},        {2, "100AF"},   {100, "100AF"},  {101, "225AF"},
        {400, "400AF"}, {401, "600AF"}, {800, "800AF"}, {801, "1000AF"}, {-4, ""}};
    for (const auto& [current, text] : frames) {
        QString frame = QStringLiteral("x");
        GetBreakerFrame(current, frame);
        EXPECT_EQ(frame, QString::fromLatin1(text)) << current;
    }
    EXPECT_FALSE(IsOverAmpacity(250, 535));
    EXPECT_TRUE(IsOverAmpacity(250, 536));
    EXPECT_TRUE(IsOverAmpacity(325, 636));
    EXPECT_FALSE(IsOverAmpacity(325, 635));
    EXPECT_TRUE(IsOverAmpacity(8, 63));
    EXPECT_FALSE(IsOverAmpacity(0, 1000));
    EXPECT_FALSE(IsOverAmpacity(14, 0));
    EXPECT_DOUBLE_EQ(GetConductorResistance(14), 1.7133);
    EXPECT_DOUBLE_EQ(GetConductorResistance(325), 0.1118);
    EXPECT_DOUBLE_EQ(GetConductorResistance(8), -1.0);
}

TEST(TrunkLineTables, CurrentsDemandFactorsAndContracts) {
    // Three-phase 200 V at power factor 0.8, single-phase 200 V and 100 V; other codes none.
    EXPECT_EQ(CalcCurrentByPhase(33, 10.0), 36);
    EXPECT_EQ(CalcCurrentByPhase(13, 10.0), 50);
    EXPECT_EQ(CalcCurrentByPhase(12, 10.0), 100);
    EXPECT_EQ(CalcCurrentByPhase(7, 10.0), 0);

    struct Demand {
        int count, night, factor;
    } demands[] = {
        {0, 0, 0},   {1, 0, 100}, {5, 0, 100}, {6, 0, 91},  {7, 0, 83},  {8, 0, 78},  {10, 0, 70},
        {11, 0, 67}, {14, 0, 61}, {15, 0, 59}, {21, 0, 53}, {22, 0, 53}, {24, 0, 51}, {25, 0, 51},
        {28, 0, 50}, {31, 0, 49}, {34, 0, 48}, {39, 0, 47}, {40, 0, 46}, {-2, 0, 0},  {0, 2, 0},
        {1, 2, 100}, {5, 1, 60},  {8, 2, 50},  {11, 2, 48}, {20, 2, 48}, {21, 2, 46},
    };
    for (const Demand& d : demands)
        EXPECT_EQ(GetDwellingDemandFactor(d.count, d.night), d.factor) << d.count << " " << d.night;

    const std::pair<int, int> capacities[] = {{20, 2},  {60, 6},  {7, 7},  {19, 19},
                                              {25, 25}, {42, 42}, {21, 0}, {0, 0}};
    for (const auto& [value, kva] : capacities)
        EXPECT_EQ(GetDwellingCapacityKva(value), kva) << value;

    struct Contract {
        int index;
        bool large;
        int kva;
    } contracts[] = {{1, false, 2},   {18, false, 19}, {19, false, 25}, {24, false, 42},
                     {25, false, -1}, {0, false, -1},  {1, true, 10},   {10, true, 19},
                     {11, true, 25},  {16, true, 42},  {17, true, -1}};
    for (const Contract& c : contracts)
        EXPECT_EQ(GetContractKvaByIndex(c.index, c.large), c.kva) << c.index << " " << c.large;

    EXPECT_DOUBLE_EQ(GetNightPowerKva(1), 2.0);
    EXPECT_DOUBLE_EQ(GetNightPowerKva(3), 4.0);
    EXPECT_DOUBLE_EQ(GetNightPowerKva(4), 0.0);
}

TEST(TrunkLineTables, FeederCurrents) {
    struct Case {
        int kind, demand;
        double load;
        int extra, scale;
        double amperes;
    } cases[] = {
        // Office kinds: emergency lighting 10 A a kW, lighting 5 A, three-phase loads at 0.8.
        {21, 100, 2.0, 0, -1, 20.0},
        {22, 100, 2.0, 0, -1, 10.0},
        {31, 100, 10.0, 0, -1, 50.0 / 1.73205 / 0.8},
        {47, 100, 10.0, 0, -1, 0.0},
        // Apartment kinds without a demand scale: single-phase 200 V, the night part at 200 V.
        {1, 100, 10.0, 0, -1, 50.0},
        {0, 100, 10.0, 2, -1, 8000.0 / 200 + 10},
        {2, 100, 1.0, 0, -1, 10.0},
        {3, 100, 10.0, 2, -1, 8000.0 / 200 / 1.73205081 / 0.8},
        // With a demand scale: Y1 = 8 / 50 x 100 / 0.7.
        {0, 50, 10.0, 2, 1, 8.0 / 50 * 100 / 0.7 * 10 * 0.7 / 200 + 10},
        {3, 50, 10.0, 0, 1, 10.0 / 50 * 100 * 10 / 200 / 1.73205081 / 0.8},
        // No demand: the plain formula.
        {1, 0, 10.0, 0, 1, 50.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalcFeederCurrent(c.kind, c.demand, c.load, c.extra, c.scale), c.amperes, 1e-9) << c.kind;
}

TEST(TrunkLineTables, PlusValues) {
    const struct {
        const char* text;
        int value, plus;
    } cases[] = {{"", 0, 0},       {"12", 12, 0}, {"3+1", 3, 1},  {"12+34", 12, 34},
                 {"4+567", 4, 56}, {"+2", 0, 2},  {"ab+c", 0, 0}, {" 5 + 6", 5, 6}};
    for (const auto& c : cases) {
        int plus = -1;
        EXPECT_EQ(SplitPlusValue(QString::fromLatin1(c.text), plus), c.value) << c.text;
        EXPECT_EQ(plus, c.plus) << c.text;
    }
}

// The routines that read the building use and the calculation method.
class TrunkLineRows : public ProgramFixture {
protected:
    void UseKind(int kind) {
        static const char* const kCaptions[] = {"集合住宅", "事務所", "老人ホーム"};
        fm1().Panel_yoto.SetCaption(QString::fromUtf8(kCaptions[kind]));
    }
    void Method(int index) { fm1().RadioHoho.SetItemIndex(index); }
};

TEST_F(TrunkLineRows, RowKindsByName) {
    struct Case {
        int use;
        const char* name;
        int kind;
    } cases[] = {
        {0, "共L-01", 20},  {0, "L非-01", 21}, {0, "1次CVQ", 14}, {0, "1次FPQ", 14}, {0, "1次-01", 10},
        {0, "L1-01", 0},    {0, "動力", 3},    {0, "空調", 3},    {0, "其他", 3},    {0, "常EV", 5},
        {0, "EV", 5},       {0, "P1", 15},     {0, "SPBP", 15},   {0, "消火", 4},    {0, "", 4},
        {1, "L非ｺ-1a", 21}, {1, "L1F-1", 22},  {1, "非ELV", 22},  {1, "J1", 23},     {1, "動1", 31},
        {1, "空1", 32},     {1, "他1", 33},    {1, "消火P", 41},  {1, "SPBP", 42},   {1, "ＳＰ", 43},
        {1, "連BP", 44},    {1, "泡", 45},     {1, "排煙", 46},   {1, "常用", 51},   {1, "非EV", 52},
        {1, "1次", 10},     {1, "CVQ", 14},    {1, "xyz", 1},     {2, "L1", 22},
    };
    for (const Case& c : cases) {
        UseKind(c.use);
        EXPECT_EQ(GetTrunkRowKind(fm1(), QString::fromUtf8(c.name)), c.kind) << c.use << " " << c.name;
    }
}

TEST_F(TrunkLineRows, DwellingTypeColumns) {
    const struct {
        int use, index, col;
    } cases[] = {{0, 1, 2},  {0, 6, 12}, {0, 7, -1},  {0, 9, 18},  {0, 10, 20}, {0, 11, -1},
                 {0, 0, -1}, {2, 1, 2},  {2, 14, 28}, {2, 15, -1}, {1, 1, -1}};
    for (const auto& c : cases) {
        UseKind(c.use);
        EXPECT_EQ(GetDwellingTypeColumn(fm1(), c.index), c.col) << c.use << " " << c.index;
    }
}

// Sizes worked out by hand. Basic method: R = e x 1000 / K / L / I x 0.97 against the conductor
// resistances; simple method: A = I x K x L / e x 0.001 / 0.97 against the section bands.
TEST_F(TrunkLineRows, CableByVoltageDropAndTheDropOfASize) {
    struct Case {
        int use, method, allowed, current, horizontal, vertical, kind;
        int size;
        double drop; // of the chosen size
    } cases[] = {
        // Dwelling trunk (K1, e = 3.0 V): R = 3000 / 30 / 100 x 0.97 = 0.97 -> 38 mm²;
        // drop 0.6332 x 30 x 100 / 1000.
        {0, 0, 300, 100, 20, 10, 0, 38, 0.6332 * 30 * 100 * 0.001},
        // Simple: A = 100 x 17.8 x 30 / 3 / 1000 / 0.97 = 18.35 -> 22 mm²; drop 100 x 17.8 x 30 / 22 / 1000.
        {0, 1, 300, 100, 20, 10, 0, 22, 100 * 17.8 * 30 / 22.0 * 0.001},
        // Office power (K3, e = 6.0 V): R = 6000 / 1.732050808 / 100 / 200 x 0.97 = 0.168 -> 200 mm².
        {1, 0, 300, 200, 100, 0, 31, 200, 0.1484 * 1.732050808 * 100 * 200 * 0.001},
        // Apartment primary trunk: a fixed 1.75 V whatever the allowed drop: R = 1750 / 30 / 100 x 0.97
        // = 0.566 -> 60 mm².
        {0, 0, 700, 100, 30, 0, 10, 60, 0.4074 * 30 * 100 * 0.001},
        // A section past the largest size keeps the largest in the simple method too
        // (A = 400 x 17.8 x 200 / 3 / 1000 / 0.97 = 489 mm²).
        {0, 1, 300, 400, 200, 0, 0, 325, 400 * 17.8 * 200 / 325.0 * 0.001},
        // No length or no current: no size, in both methods.
        {0, 0, 300, 100, 0, 0, 0, 0, 0},
        {0, 1, 300, 100, 0, 0, 0, 0, 0},
        {0, 0, 300, 0, 30, 0, 0, 0, 0},
        {1, 1, 300, 0, 30, 0, 31, 0, 0},
        // No allowed drop (a length out of range): no size.
        {0, 0, -1, 100, 30, 0, 0, 0, 0},
        // Row kinds without a phase system: no size and no drop.
        {0, 0, 300, 100, 30, 0, 6, 0, 0},
        {1, 0, 300, 100, 30, 0, 1, 0, 0},
        {1, 1, 300, 100, 30, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        UseKind(c.use);
        Method(c.method);
        const int size =
            SelectCableByVoltageDrop(fm1(), c.allowed, c.current, c.horizontal, c.vertical, c.kind);
        EXPECT_EQ(size, c.size) << c.use << " " << c.method << " " << c.kind << " " << c.current;
        EXPECT_NEAR(CalcVoltageDrop(fm1(), size, c.current, c.horizontal, c.vertical, c.kind), c.drop, 1e-9)
            << c.use << " " << c.method << " " << c.kind << " " << c.current;
    }
    // A size the resistance table does not list has no drop by the basic method, never a negative one.
    UseKind(0);
    Method(0);
    EXPECT_EQ(CalcVoltageDrop(fm1(), 8, 100, 30, 0, 0), 0.0);
    Method(1);
    EXPECT_NEAR(CalcVoltageDrop(fm1(), 8, 100, 30, 0, 0), 100 * 17.8 * 30 / 8.0 * 0.001, 1e-9);
}

TEST_F(TrunkLineRows, DropCellTurnsRedOverItsLimit) {
    struct Case {
        int use, length, kind;
        double drop;
        bool ok;
    } cases[] = {
        // Dwelling lighting on 100 V: 3 % of 100 V = 3 V.
        {0, 30, 0, 3.0, true},
        {0, 30, 0, 3.01, false},
        // Apartment power on 200 V: 6 V; emergency lighting 2 % of 100 V up to 60 m.
        {0, 30, 3, 6.0, true},
        {0, 30, 21, 2.01, false},
        // Office lighting on 100 V, 61 m: 5 V; office elevators 2 % of 200 V.
        {1, 61, 22, 5.0, true},
        {1, 30, 51, 4.0, true},
        {1, 30, 51, 4.1, false},
        // An office row of no known kind has no allowed drop: over.
        {1, 30, 1, 0.5, false},
    };
    fm1().MOGrid55.SetColCount(20);
    fm1().MOGrid55.SetRowCount(3);
    for (const Case& c : cases) {
        UseKind(c.use);
        EXPECT_EQ(CheckTrunkDropCell(fm1(), 2, c.length, c.kind, c.drop), c.ok) << c.use << " " << c.kind;
        const int col = c.use == 0 ? 9 : 6;
        EXPECT_EQ(fm1().MOGrid55.CellFontColor(col, 2), ColorFromBgr(c.ok ? clWindowText : 255))
            << c.use << " " << c.kind;
    }
}

} // namespace
