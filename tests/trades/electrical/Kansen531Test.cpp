// Work item 531, the trunk lines: its tables, and the apartment and office samples with a trunk-line
// grid filled by hand, worked out line by line.
#include "trades/GenerateModule.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/common/TrunkGrid.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Kansen531.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <initializer_list>
#include <map>

namespace {

class Kansen531 : public ElectricalFixture {
protected:
    // A trunk-line grid of the given rows, each from column 0 on; the riser cells by column.
    void Feeder(int row, std::initializer_list<const char*> cells, std::map<int, const char*> riser = {}) {
        StringGrid& g = fm1().MOGrid55;
        // The first row starts a grid of its own: the feeders the areas commit laid out go.
        if (row == 1) ClearTrunkGrid(fm1(), 0);
        if (g.RowCount() <= row) g.SetRowCount(row + 1);
        int c = 0;
        for (const char* text : cells)
            g.SetCells(c++, row, QString::fromUtf8(text));
        for (const auto& [col, text] : riser)
            g.SetCells(col, row, QString::fromUtf8(text));
    }
    // The emergency-outlet boards per floor row of the fire-alarm list; its footer holds a total
    // that must not count twice.
    void OutletBoards(std::map<int, int> floors) {
        StringGrid& k = fm1().MOGridKaho;
        for (int r = 1; r < k.RowCount(); ++r)
            k.SetCells(3, r, QString());
        for (const auto& [r, n] : floors)
            k.SetCells(3, r, QString::number(n));
        k.SetCells(3, k.RowCount() - 1, QStringLiteral("99"));
    }
    StringGrid& Breakdown() { return BreakdownGrid(fm1(), 508); }
    int Serial(int code) { return fm1().GetDListSerial(531, code, 0); }
    void ExpectAddsUp() {
        const qint64 sum = SumOfShownAmounts(Breakdown());
        EXPECT_GT(sum, 0);
        EXPECT_EQ(fm1().MOGrid50.Cells(7, 6), QString::number(sum));
    }
};

TEST_F(Kansen531, FeederKindsAndPartsBySize) {
    const std::pair<const char*, int> kinds[] = {{"L共-01", 1}, {"L非-01", 2}, {"L01-01", 0}, {"L02_01", 0},
                                                 {"動力1", 3},  {"空調1", 3},  {"P01j01", 3}, {"ＳＰ1", 3},
                                                 {"排煙1", 3},  {"其他1", 3},  {"常EV1", 3},  {"消火1", 4},
                                                 {"1次-01", 4}, {"", 4}};
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(KansenRowKind(QString::fromUtf8(name)), kind) << name;

    Commit(0);
    struct Case {
        int size, place;
        int width, earth, buried, flex, conduit, distance;
    } cases[] = {
        {14, 2, 41, 32006, 31242, 31163, 31044, 0}, {38, 3, 48, 32007, 31243, 31164, 31045, 10},
        {60, 5, 53, 32008, 31243, 0, 31045, 30},    {200, 4, 75, 32010, 31246, 0, 31009, 20},
        {325, 0, 86, 32010, 31247, 0, 31010, 0},    {8, 2, 20, 0, 0, 0, 0, 0},
    };
    static const char* const kPlaces[] = {"建物内 中心付近", "建物内 1/4 付近", "建物内 端位置",
                                          "別棟 (離隔 10m)", "別棟 (離隔 20m)", "別棟 (離隔 30m)"};
    for (const Case& c : cases) {
        fm1().tmsCGrid0.SetCells(1, 18, QString::fromUtf8(kPlaces[c.place]));
        int earth = -1, distance = -1, buried = -1, flex = -1;
        EXPECT_EQ(KansenDwellingParts(fm1(), c.size, earth, distance, buried, flex), c.width) << c.size;
        EXPECT_EQ(std::tuple(earth, distance, buried, flex),
                  std::tuple(c.earth, c.distance, c.buried, c.flex))
            << c.size;
        EXPECT_EQ(KansenCommonParts(fm1(), c.size, earth, distance, buried), c.conduit) << c.size;
        EXPECT_EQ(std::tuple(earth, distance, buried), std::tuple(c.earth, c.distance, c.buried)) << c.size;
    }
}

TEST_F(Kansen531, MeterBoardsAndRiserRacks) {
    Commit(0);
    struct Case {
        bool power;
        int count;
        std::map<int, int> boards;
    } cases[] = {
        // 25 meters: one board of 21 .. 30; 85: two boards of 40 and one of 5 .. 6.
        {false, 25, {{37776, 1}}},
        {false, 85, {{37777, 2}, {37773, 1}}},
        {false, 40, {{37777, 1}}},
        {false, 1, {{37771, 1}}},
        {false, 0, {}},
        // Power boards hold up to 50: 55 = one of 50 and one of 1 .. 5.
        {true, 55, {{37786, 1}, {37781, 1}}},
        {true, 10, {{37782, 1}}},
    };
    for (const Case& c : cases) {
        Zero(531);
        AddMeterBoards(fm1(), 531, c.power, c.count);
        for (int code = 37771; code <= 37786; ++code) {
            const auto it = c.boards.find(code);
            EXPECT_EQ(std::max(Qty(531, code), 0), it == c.boards.end() ? 0 : it->second)
                << c.count << " " << code;
        }
    }

    // 40 x 20 m: W = Ceil(60 x 0.9) = 54 m of riser; 650 mm of cable takes 800 + 500 + 300 racks.
    fm1().gEt_ChoHen = 40;
    fm1().gEt_TanHen = 20;
    struct Racks {
        int width;
        std::map<int, int> racks;
    } racks[] = {
        {650, {{31584, 27}, {31582, 14}, {31581, 14}, {31611, 1}}},
        {300, {{31581, 54}, {31611, 1}}},
        {301, {{31582, 33}, {31581, 22}, {31611, 1}}},
        {2001, {{31585, 99}, {31584, 66}, {31611, 1}}},
        {10, {}},
    };
    for (const Racks& r : racks) {
        Zero(531);
        AddKansenRiserRacks(fm1(), r.width);
        for (int code : {31581, 31582, 31583, 31584, 31585, 31586, 31611}) {
            const auto it = r.racks.find(code);
            EXPECT_EQ(Qty(531, code), it == r.racks.end() ? 0 : it->second) << r.width << " " << code;
        }
    }
}

// The apartment sample (36 x 15 m, nine storeys, the electrical room at the end, no cubicle, an
// indoor intake panel, heaters on the balconies) with six feeders before the primary row.
TEST_F(Kansen531, ApartmentSampleWithItsFeeders) {
    Commit(0);
    TFm1& f = fm1();
    Feeder(
        1, {"L01-01", "30", "9", "90", "73", "100AF", "22", "13", "27", "1.00p", "└──"},
        {{11, "1"}, {12, "1"}, {13, "1"}, {14, "1"}, {15, "1"}, {16, "1"}, {17, "1"}, {18, "1"}, {19, "1"}});
    Feeder(2, {"L02_01", "20", "6", "80", "80", "100AF", "14", "26", "12", "0.50p", "└──"},
           {{14, "3+1"}, {15, "2"}});
    Feeder(3, {"L共-01", "4", "1", "20", "100", "100AF", "14", "30", "6", "0.50p", "└──"}, {{11, "4"}});
    Feeder(4, {"L非-01", "2", "2", "15", "100", " ", "14", "20", "10", "0.50p", "└──"},
           {{12, "1"}, {16, "1"}});
    Feeder(5, {"動力1", "10", "1", "40", "100", "100AF", "14", "15", "0", "0.20p", "└──"}, {{11, "10"}});
    Feeder(6, {"P01j01", "15", "3", "50", "100", "", "14", "10", "3", "0.20p", "└──"}, {{12, "15"}});
    Feeder(7, {"1次-01", "80", "19", "300", "100", "", "150", "13", "0", "0.30p", "└──"}, {{11, "80"}});
    f.MOGrid55.SetColumnTag(0, 7);
    OutletBoards({{5, 1}, {9, 1}});
    f.SetDListQty(100, 511, 50, 0, 0, QString());
    dm1().RunModule(531);

    const int branch = Serial(30936), riser = Serial(30937), across = Serial(30938), common = Serial(30935);
    struct Line {
        int code, after, qty;
    } lines[] = {
        // The indoor intake panel and the breakers of the rows that have one (no cubicle: every row).
        {37751, 0, 1},
        {37752, 0, 4},
        // L01-01: nine 7 m branches of CVT 14 (90 A) with 16 m of IV 5.5, 5 m of PF-S 28 and a joint
        // each; 27 m of CVT 22 up, 13 m across; one hanger, Ceil(27 x 1.15) = 32 m of messenger wire,
        // Ceil(40 x 2.2) = 88 m of IV 5.5; nine meter boxes (no meter box by the heater).
        // L02_01 (a meter-board row, 80 A): two branches (3+1 and 2), 12 m of CVT 14 up, 26 m across,
        // Ceil(12 x 1.15) = 14 m of messenger, Ceil(38 x 2.2) = 84 m of IV 5.5.
        {32321, branch, 63 + 14},
        {32321, riser, 12},
        {32322, riser, 27},
        {32342, across, 13},
        {32341, across, 26},
        {33033, 0, 11},
        {31163, 0, 45 + 10},
        {33031, 0, 2},
        {34804, 0, 32 + 14},
        {35252, 0, 9},
        // L共-01, 動力1, P01j01: CVT 14 in E 39 conduit, 36 + 15 + 13 m, earth Ceil(x 2.2): 80, 33, 29.
        {32321, common, 36 + 15 + 13},
        {31044, 0, 36 + 15 + 13},
        // L非-01: 30 m of FP 14-2C in E 31, earth Ceil(30 x 1.1) = 33, two pull boxes, and two 8 m
        // branches of FP 8-2C in E 31.
        {32508, common, 30},
        {32507, common, 16},
        {31083, 0, 30 + 16},
        {31631, 0, 2},
        {32006, 0, 9 * 16 + 88 + 2 * 16 + 84 + 80 + 33 + 33 + 29},
        // Six meters on the "_" rows: one board of 5 .. 6; three power meters of the panel row.
        {37773, 0, 1},
        {37781, 0, 1},
        // Two emergency-outlet boards (the fire-alarm list's floors, not its footer).
        {37801, 0, 2},
        {30740, 0, 1},
        // Floor penetrations: the named dwelling rows' riser cells, 9 + 2.
        {31942, 0, 11},
        // 44 + 41 mm of dwelling cable: 300 mm racks over Ceil(51 x 0.9) = 46 m.
        {31581, 0, 46},
        {31611, 0, 1},
        // No receiving equipment: the application, Ceil(√50) = 8.
        {37741, 0, 8},
        {30936, 0, 1},
        {30937, 0, 1},
        {30938, 0, 1},
        {30935, 0, 1},
    };
    for (const Line& l : lines)
        EXPECT_EQ(Qty(531, l.code, l.after), l.qty) << l.code << " after " << l.after;
    // The primary row is not the work item's, the room is in the building: no trench.
    for (int code : {32326, 32346, 35514, 35592, 30790, 37761})
        EXPECT_EQ(Qty(531, code), 0) << code;
    ExpectAddsUp();
    // The summary reads the lines back: the racks with the conduits' 5 % allowance (46 -> 48 m), the
    // 3LDK dwellings of the dwelling equipment grid at their 60 A.
    EXPECT_EQ(f.MOGrid50.Cells(8, 6), QStringLiteral("引込盤(屋内):MCB100AF×4/非常ｺﾝｾﾝﾄ盤×2面"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 6), QStringLiteral("幹線:CVT吊下×2/横:CR×48m/住(3L:60A-43)"));
}

// The office sample (27 x 16 m, 1F 442 m² of 4.5 m, 2F..7F 443 m² of 4.0 m) with three feeders:
// 1F lighting (CVT 14, 50 A), the power riser to 7F (CVT 38, 120 A) and a fire pump (FPT 22, 30 A).
TEST_F(Kansen531, OfficeSampleByCubiclePlace) {
    Commit(1);
    TFm1& f = fm1();
    ASSERT_EQ(dm1().GetYotoKind(), 1);
    Feeder(1, {"L1F-1", "50", "5", "14", "20", "3", "0.50p", "└─"}, {{8, "5"}});
    Feeder(2, {"動1", "120", "33", "38", "25", "21", "1.00p", "└─"},
           {{8, "──"}, {9, "──"}, {10, "──"}, {11, "──"}, {12, "──"}, {13, "──"}, {14, "10"}});
    Feeder(3, {"消火1", "30", "7", "22", "10", "0", "0.10p", "└─"}, {{8, "15"}});
    OutletBoards({});
    // Widths 31 + 38 + 34 = 103 mm (a 300 mm rack); sections 241 + 361 + 289 = 891.
    struct Case {
        int cubicle, place, buried;
        std::map<int, int> lines;
    } cases[] = {
        // No cubicle: the run from 1F, Ceil(0.5 x Ceil(√745.9) + 0.3 x Ceil(√261.9)) = Ceil(14 + 5.1) =
        // 20 m of painted rack; risers from 1F up Ceil(1.05 x height): 5, 9, 14, 18, 22, 26, 30.
        {0, 2, 0, {{31531, 20 + 124}, {31561, 1}, {31900, 7}, {31581, 0}}},
        // An outdoor cubicle 40 m away: the buried conduits, Ceil(891 / 18840) x (1 + Ceil(40 / 35)) =
        // 3 handholes, Round(3 / 3) x 2 x 40 = 80 of sheet, Ceil(40 x 3 x 0.7) = 84 m of earthwork.
        {1, 0, 40, {{31531, 20 + 124}, {31242, 40}, {31243, 80}, {35514, 3}, {35591, 80}, {30790, 84}}},
        // A roof cubicle: the run on the top floor's 443 m² (also 20 m) on a corrosion-resistant rack
        // with its roof cover; risers from each floor up to the roof: 30, 26, 21, 17, 13, 9, 5.
        {1, 2, 0, {{31581, 20}, {31591, 20}, {31611, 1}, {31531, 121}, {31561, 1}, {31900, 7}}},
    };
    for (const Case& c : cases) {
        dm1().SetCellCode(f.tmsC511, 9, c.cubicle, 2);
        dm1().SetCellCode(f.tmsC511, 10, c.place, 2);
        f.tmsC511.SetCells(1, 11, QString::number(c.buried));
        dm1().RunModule(531);
        const int S = Serial(30935);
        // Cables and earth wires along the feeders: 23, 46 and 10 m.
        const std::pair<int, int> common[] = {{32341, 23}, {32343, 46}, {32442, 10},
                                              {32006, 23}, {32008, 46}, {32003, 10}};
        for (const auto& [code, qty] : common)
            EXPECT_EQ(Qty(531, code, S), qty) << c.cubicle << c.place << " " << code;
        for (const auto& [code, qty] : c.lines)
            EXPECT_EQ(Qty(531, code), qty) << c.cubicle << c.place << " " << code;
        ExpectAddsUp();
    }
    // The last case's summary reads its lines back with their allowances: racks Round(20 x 1.05) +
    // Round(121 x 1.05) = 21 + 127 m, CVT Round(23 x 1.1) + Round(46 x 1.1) = 25 + 51 m, FPT 11 m; the
    // seven floor penetrations of one rack size stand on one line priced by the place.
    EXPECT_EQ(f.MOGrid50.Cells(8, 6), QStringLiteral("ｹｰﾌﾞﾙﾗｯｸ(148m)/CVTｹｰﾌﾞﾙ(76m)"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 6), QStringLiteral("FPTｹｰﾌﾞﾙ(11m)/区画貫通処理(1ヶ所)"));
}

// A trunk-line grid without feeders books the fixed lines only: no racks for blank rows.
TEST_F(Kansen531, OfficeWithoutFeedersBooksNoRacks) {
    Commit(1);
    fm1().MOGrid55.SetRowCount(2);
    for (int c = 0; c < fm1().MOGrid55.ColCount(); ++c)
        fm1().MOGrid55.SetCells(c, 1, QString());
    OutletBoards({});
    dm1().RunModule(531);
    for (int code : {31531, 31561, 31581, 31611, 31900})
        EXPECT_EQ(Qty(531, code), 0) << code;
}

} // namespace

namespace {

// An elderly-care home writes the heading lines only, whatever its trunk-line grid holds.
TEST_F(Kansen531, ElderlyCareHomeWritesTheHeadingOnly) {
    Commit(2);
    ASSERT_EQ(dm1().GetYotoKind(), 2);
    Feeder(1, {"L1F-1", "50", "5", "14", "20", "3", "0.50p", "└─"}, {{8, "5"}});
    dm1().RunModule(531);
    for (int i = 0; i < fm1().DList.Count(); ++i) {
        const TDataRec& rec = fm1().DList.GetItem(i);
        if (rec.Serial / 1000 == 531) {
            EXPECT_EQ(rec.Qty, 0) << rec.Code;
        }
    }
    EXPECT_EQ(Breakdown().Cells(1, 1), QStringLiteral("30220"));
    EXPECT_EQ(fm1().MOGrid50.Cells(8, 6), QString());
}

} // namespace
