// Work item 463, the air-conditioning piping: the apartment-house pipes of each kind of unit, the
// grids they are read from, the pre-installed piping, the summary texts of both kinds of building,
// and the generation on the samples (quantities worked out by hand in the comments).
#include "trades/hvac/CalcJuukoPipeQty.h"
#include "trades/hvac/HvacModules.h"
#include "trades/hvac/SetUchi463Summary.h"

#include "app/TFrameMu.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "trades/sanitary/SanitarySampleFixture.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <utility>
#include <vector>

namespace {

constexpr int kModule = 463;
constexpr int kSummaryRow = 4;

using Quantities = std::vector<std::pair<int, int>>; // code, quantity

class Hvac463 : public SanitarySampleFixture {
protected:
    // A sample with its HVAC equipment grids emptied and block 463 zeroed; work item 462 (built
    // apart) writes nothing here.
    void Commit(int kind) {
        CommitSample(kind);
        dm1().SetModuleRoutine(462, [] {});
        ZeroWorkItemBlock(fm1(), kModule);
    }
    void ClearAirconGrids() {
        for (StringGrid* g : {&fm1().MOGrid41, &fm1().MOGrid41b})
            for (int r = 1; r <= 3; ++r)
                for (int c = 2; c < g->ColCount(); ++c)
                    g->SetCells(c, r, QString());
    }
    void Put(StringGrid& g, int col, int row, int code, int count) {
        g.SetCells(col, row, Name(code));
        g.SetCells(col + 1, row, QString::number(count));
    }
    int Serial(int subHeading) { return fm1().GetDListSerial(kModule, subHeading, 0); }
    // The quantities of the codes after a sub-heading; the codes not listed stay at 0.
    void ExpectBooked(int subHeading, const Quantities& expected, const std::vector<int>& others = {}) {
        const int s = Serial(subHeading);
        for (const auto& [code, qty] : expected)
            EXPECT_EQ(fm1().GetDListQty(kModule, code, s), qty) << code;
        for (int code : others)
            EXPECT_EQ(fm1().GetDListQty(kModule, code, s), 0) << code;
    }
    int Qty(int code) { return fm1().GetDListQty(kModule, code, 0); }
    // Breakdown lines of the work item as the writer would show them, from the master's texts.
    void FillLines(StringGrid& grid, const Quantities& lines) {
        grid.SetFilterActive(false);
        grid.SetRowCount(int(lines.size()) + 2);
        for (size_t i = 0; i < lines.size(); ++i) {
            const int row = int(i) + 1;
            int cd = 0;
            QString mei, siyo, tai, biko;
            double tan = 0, bu = 0;
            dm1().LookupZaiFields(lines[i].first, kModule, cd, mei, siyo, tai, tan, bu, biko);
            grid.SetCells(TFrameMu::ColCode, row, QString::number(lines[i].first));
            grid.SetCells(TFrameMu::ColMei, row, mei);
            grid.SetCells(TFrameMu::ColSiyo, row, siyo);
            grid.SetCells(TFrameMu::ColSu, row,
                          lines[i].second ? QString::number(lines[i].second) : QString());
            grid.SetCells(TFrameMu::ColKno, row, QStringLiteral("4632"));
        }
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, grid.RowCount() - 1, QString());
    }
    QStringList Summary() {
        return {fm1().MOGrid40.Cells(8, kSummaryRow), fm1().MOGrid40.Cells(9, kSummaryRow)};
    }
};

// The pipes of n = 2 units of each model in one room (m = 1), pair run P = 20 m, drain run
// Dr = 10 m, storey height 2.9 m: cover Ceil(2 × 2.4) = 5 once a model has one.
struct UnitCase {
    int code;
    Quantities refrigerant; // after "( 冷媒管 )"
};

const UnitCase kUnitCases[] = {
    // Wall units: the pair pipe 2 × 20 and the cover.
    {24281, {{13361, 40}, {13402, 5}, {10957, 1}}},
    {24296, {{13362, 40}, {13402, 5}, {10957, 1}}},
    // A wall code without a pair pipe and a cassette's panel: nothing.
    {24289, {}},
    {24332, {}},
    // Single cassette: A = P, C = Dr, D = 3 a unit.
    {24333, {{13211, 40}, {13313, 40}, {12353, 20}, {12352, 12}, {13402, 5}, {10958, 1}, {10961, 1}}},
    // Twin: A = Ceil(0.75 × 20) = 15, B = Ceil(0.25 × 20) = 5, D = 6 a unit.
    {24349,
     {{13212, 30}, {13314, 30}, {13211, 10}, {13313, 10}, {12353, 20}, {12352, 24}, {13402, 5}, {10959, 1}}},
    // Twin with the split drain: C = Ceil(0.8 × 10) = 8, E = Ceil(0.25 × 10) = 3; one liquid size
    // for both pairs: 30 + 10.
    {24357, {{13212, 40}, {13317, 30}, {13314, 10}, {12353, 16}, {12355, 6}, {12352, 24}, {13402, 5}}},
    // Triple: B = Ceil(0.375 × 20) = Ceil(7.5) = 8, D = 9 a unit.
    {24361, {{13212, 30}, {13314, 30}, {13211, 16}, {13313, 16}, {12353, 20}, {12352, 36}, {13402, 5}}},
    // Quadruple: B = Ceil(0.5 × 20) = 10, D = 12 a unit.
    {24367,
     {{13213, 30}, {13317, 30}, {13212, 20}, {13314, 20}, {12353, 16}, {12355, 6}, {12352, 48}, {13402, 5}}},
};

TEST_F(Hvac463, EachModelBooksItsPipesAfterTheRefrigerantHeading) {
    Commit(0);
    const std::vector<int> all = {13211, 13212, 13213, 13313, 13314, 13317,
                                  13361, 13362, 12352, 12353, 12355, 13402};
    for (const UnitCase& c : kUnitCases) {
        ZeroWorkItemBlock(fm1(), kModule);
        JuukoPipeState s;
        s.storeyHeight = 2.9L;
        s.afterSerial = Serial(10960);
        s.model = Name(c.code);
        AddJuukoUnitPipes(fm1(), s, 2, 20, 10, 1);
        SCOPED_TRACE(c.code);
        std::vector<int> others;
        for (int code : all) {
            bool listed = false;
            for (const auto& [listedCode, qty] : c.refrigerant)
                listed = listed || listedCode == code;
            if (!listed) others.push_back(code);
        }
        ExpectBooked(10960, c.refrigerant, others);
        EXPECT_EQ(Qty(10956), 0);
    }
}

TEST_F(Hvac463, CommonRoomsDwellingsAndRoomTypesFromTheGrids) {
    Commit(0);
    TFm1& f = fm1();
    ClearAirconGrids();
    // A corridor of a building 40 m long: pairLen Ceil(0.7 × 40) + 3 = 31, cover Ceil(2.9 - 0.5) = 3.
    f.gEt_ChoHen = 40;
    Put(f.MOGrid41b, 6, 1, 24281, 1);
    // The entrance hall's cassette after a lift-hall wall unit brings no pair pipe of its own:
    // lift hall (column 4) short side 15: Ceil(2.0 × 15) + 3 = 33 of pair, cover 3.
    Put(f.MOGrid41b, 4, 2, 24281, 1);
    ASSERT_TRUE(CalcJuukoPipeQty(f));
    ExpectBooked(10960, {{13361, 31 + 33}, {13402, 3 + 3}}, {13211, 13313, 12352, 12353});
    EXPECT_EQ(Qty(10957), 1);

    // Offices (column 18): 3 rooms with 2 cassettes 24331 each, short side 20: P = Ceil(32) + 3 = 35,
    // Dr = Ceil(30) + 4 = 34; liquid and gas 2 × 3 × 35 = 210, FDP 30A 2 × 3 × 34 = 204, FDP 25A
    // 2 × 3 × 6 = 36; the cover Ceil(2 × 2.4) = 5 for the units of one room only.
    ZeroWorkItemBlock(f, kModule);
    ClearAirconGrids();
    f.gEt_TanHen = 20;
    f.MOGrid41.SetCells(19, 0, QStringLiteral("3"));
    Put(f.MOGrid41, 18, 1, 24331, 2);
    ASSERT_TRUE(CalcJuukoPipeQty(f));
    ExpectBooked(10960, {{13211, 210}, {13313, 210}, {12353, 204}, {12352, 36}, {13402, 5}}, {13361});

    // The 43 dwellings of 3LDK (3180 m²) with one cassette each: P = Ceil(0.45 × √(2 × 3180 / 43))
    // + 3 = Ceil(5.47) + 3 = 9 and no drain run; liquid and gas 43 × 9 = 387, FDP 25A 43 × 3 = 129,
    // which stands under the drain heading.
    ZeroWorkItemBlock(f, kModule);
    ClearAirconGrids();
    Put(f.MOGrid41, 6, 2, 24331, 1);
    ASSERT_TRUE(CalcJuukoPipeQty(f));
    ExpectBooked(10960, {{13211, 387}, {13313, 387}, {12352, 129}, {13402, 3}}, {12353});
    EXPECT_EQ(Qty(10961), 1);

    // A type without dwellings, a count without a model and a model without a count book nothing.
    ZeroWorkItemBlock(f, kModule);
    ClearAirconGrids();
    Put(f.MOGrid41, 2, 1, 24331, 1);                // 5LDK: no dwellings
    f.MOGrid41.SetCells(7, 1, QStringLiteral("2")); // 3LDK: no model
    Put(f.MOGrid41b, 2, 1, 24281, 0);
    ASSERT_TRUE(CalcJuukoPipeQty(f));
    ExpectBooked(10960, {}, {13211, 13313, 13361, 12352, 13402});
}

TEST_F(Hvac463, PrePipedDwellingsByTheirShare) {
    Commit(0);
    TFm1& f = fm1();
    // 30 dwellings, one pre-piped set each, pair run 12: 29002 pipes Ceil(30 × 0.6) = 18 of them:
    // pair 18 × 12 = 216, FDP 25A 18 × 5 = 90, FDP 50A 3 × 18 = 54, all after "( 先行配管 )".
    JuukoPipeState s;
    s.storeyHeight = 2.9L;
    s.afterSerial = Serial(10956);
    s.model = Name(29002);
    AddJuukoUnitPipes(f, s, 1, 12, 5, 30);
    ExpectBooked(10956, {{13361, 216}, {12352, 90}, {12356, 54}});
    EXPECT_EQ(Qty(10956), 1);
    EXPECT_EQ(Qty(10957), 0);
    ExpectBooked(10960, {}, {13361, 12352});

    // The shares of 25 dwellings, exact: 25, 20, 15 (not 16), 10, 5.
    const int shares[] = {25, 20, 15, 10, 5};
    for (int k = 0; k < 5; ++k) {
        ZeroWorkItemBlock(f, kModule);
        s.model = Name(29000 + k);
        AddJuukoUnitPipes(f, s, 1, 10, 5, 25);
        ExpectBooked(10956, {{13361, 10 * shares[k]}, {12356, 3 * shares[k]}});
    }

    // From the grid: 3LDK pre-piped at 60 % of its 43 dwellings: q = Ceil(25.8) = 26, pair run
    // Ceil(0.65 × long side of the 3LDK) + 3; FDP 50A 3 × 26 and 5 × 5 dwellings on the fullest floor.
    ZeroWorkItemBlock(f, kModule);
    ClearAirconGrids();
    Put(f.MOGrid41, 6, 3, 29002, 1);
    ASSERT_TRUE(CalcJuukoPipeQty(f));
    const int pairLen = int(Ceil(0.65L * f.JuA[2].xmT)) + 3;
    ExpectBooked(10956, {{13361, 26 * pairLen}, {12352, 26 * 5}, {12356, 78 + 25}});
}

TEST_F(Hvac463, CountsPastTheProgramsWholeNumbersStopTheWorkItem) {
    Commit(0);
    ClearAirconGrids();
    Put(fm1().MOGrid41b, 6, 1, 24281, 100000000); // × 31 m of pair pipe
    EXPECT_THROW(CalcJuukoPipeQty(fm1()), RangeError);
}

TEST_F(Hvac463, ApartmentSampleLinesTotalAndSummary) {
    Commit(0);
    TFm1& f = fm1();
    // A count left in an entry's name by an earlier run is cut when the block is zeroed.
    f.AddDListQty(kModule, 11956, 0, 0, 40);
    MakeUchi463(f);
    // Short side 15 m, long side 36 m, first storey 2.9 m.
    // Entrance hall (MOGrid41b column 2): one triple cassette 24363, P = Ceil(1.6 × 15) + 3 = 27,
    // Dr = Ceil(22.5) + 4 = 27: A = Ceil(20.25) = 21, B = Ceil(10.125) = 11, C = Ceil(21.6) = 22,
    // E = Ceil(6.75) = 7, D = 9; cover Ceil(2.4) = 3.
    // Management room (MOGrid41 column 14, 1 room): one wall unit 24281, P = 27, cover 3.
    ExpectBooked(10960, {{13212, 21 + 11},
                         {13317, 21},
                         {13314, 11},
                         {13361, 27},
                         {12353, 22},
                         {12352, 9},
                         {12355, 7},
                         {13402, 6}});
    QString name;
    f.GetDListName(kModule, 11956, 0, name);
    EXPECT_FALSE(name.contains(u'$')) << name.toStdString();

    StringGrid& g = f.FrameMu401.tmsCGridMu;
    // The pipes as the writer shows them, each with the project's 10 % allowance on piping.
    QStringList shown;
    for (int r = 1; r < g.RowCount() - 1; ++r)
        if (g.Cells(TFrameMu::ColSu, r) != QStringLiteral("1") && !g.Cells(TFrameMu::ColSu, r).isEmpty())
            shown << g.Cells(TFrameMu::ColCode, r) + QStringLiteral(":") + g.Cells(TFrameMu::ColSu, r);
    EXPECT_EQ(shown, (QStringList{"13212:35", "13314:12", "13317:23", "13361:30", "12352:10", "12353:24",
                                  "12355:8", "13402:7"}));
    EXPECT_EQ(g.Cells(TFrameMu::ColMei, 1), QStringLiteral(" # 【空調配管設備工事】"));
    const qint64 total = SumOfShownAmounts(g);
    EXPECT_GT(total, 0);
    EXPECT_EQ(f.MOGrid40.Cells(7, kSummaryRow), QString::number(total));
    // 14 + 16 + 11 bytes in column 8; the pair's 21 bytes reach 58 and open column 9.
    EXPECT_EQ(Summary(), (QStringList{"液管9.5×35m /ｶﾞｽ管15.9×12m /25.4×23m", "ﾍﾟｱ管(6.4/9.5)×30m"}));

    // A second generation gives the same lines.
    const int rows = g.RowCount();
    MakeUchi463(f);
    EXPECT_EQ(g.RowCount(), rows);
    EXPECT_EQ(f.MOGrid40.Cells(7, kSummaryRow), QString::number(total));
}

TEST_F(Hvac463, ApartmentSummaryNamesEachGroupOnceAndPacksTwoColumns) {
    Commit(0);
    TFm1& f = fm1();
    ClearAirconGrids();
    StringGrid& g = f.FrameMu401.tmsCGridMu;
    // Liquid 6.4 and 9.5, gas 6.4 and 12.7, two pairs, a drain, the pre-installed pair (left out)
    // and the pre-installed share of the first dwelling type that has one.
    FillLines(g, {{10958, 0},
                  {13211, 100},
                  {13212, 50},
                  {10959, 0},
                  {13311, 100},
                  {13313, 8},
                  {10957, 0},
                  {13361, 1000},
                  {13362, 20},
                  {10961, 0},
                  {12352, 30},
                  {10956, 0},
                  {13361, 500}});
    Put(f.MOGrid41, 4, 3, 29002, 1);
    Put(f.MOGrid41, 6, 3, 29000, 1);
    SetUchi463Summary(f, kSummaryRow);
    // 15 + 10 + 16 + 10 = 51 bytes; the first pair brings 74 and opens column 9, which takes the
    // second pair (17) and the share (17).
    EXPECT_EQ(Summary(), (QStringList{"液管6.4×100m /9.5×50m /ｶﾞｽ管6.4×100m /12.7×8m",
                                      "ﾍﾟｱ管(6.4/9.5)×1000m /(6.4/12.7)×20m /(先行管: 60%戸)"}));

    // Six pairs: 23 + 19 bytes in column 8; the third pair (61) opens column 9, whose count
    // restarts with the fourth: 19 + 19 + 16 = 54; the share (17) would bring 71 and is left out.
    FillLines(g, {{10957, 0},
                  {13361, 1000},
                  {13362, 1000},
                  {13363, 1000},
                  {13364, 1000},
                  {13365, 1000},
                  {13366, 1000}});
    SetUchi463Summary(f, kSummaryRow);
    EXPECT_EQ(Summary(),
              (QStringList{"ﾍﾟｱ管(6.4/9.5)×1000m /(6.4/12.7)×1000m",
                           "(6.4/15.9)×1000m /(9.5/15.9)×1000m /(9.5/19.1)×1000m /(12/19)×1000m"}));

    // Nothing to list: column 8 empty, column 9 keeps what it held.
    FillLines(g, {{12352, 30}});
    ClearAirconGrids();
    f.MOGrid40.SetCells(9, kSummaryRow, QStringLiteral("前回"));
    SetUchi463Summary(f, kSummaryRow);
    EXPECT_EQ(Summary(), (QStringList{"", "前回"}));
}

TEST_F(Hvac463, OfficeSummaryTotalsTheGroupsOfItsPrivateAreaGrid) {
    Commit(1);
    TFm1& f = fm1();
    FillLines(f.FrameMu404.tmsCGridMu, {{13211, 120},
                                        {13212, 40},
                                        {13313, 30},
                                        {13361, 10},
                                        {12225, 5},
                                        {12353, 20},
                                        {11956, 7},
                                        {11502, 3},
                                        {16054, 16},
                                        {16113, 38},
                                        {13402, 11},
                                        {13392, 4},
                                        {12230, 9},
                                        {11506, 9},
                                        {10771, 0}});
    // The other grid holds other lines: only FrameMu404 is read.
    FillLines(f.FrameMu405.tmsCGridMu, {{13211, 999}});
    SetUchi463Summary(f, kSummaryRow);
    // 17 + 15 + 11 + 13 = 56 bytes; the FDP drains would bring 71 > 60: they open column 9, which
    // takes every later group.
    EXPECT_EQ(Summary(), (QStringList{"液管(保10)*160m /ｶﾞｽ(保20)*30m /ﾍﾟｱ管*10m /ﾄﾞﾚﾝ(VP)*5m",
                                      "ﾄﾞﾚﾝ(FDP)*20m /ﾄﾞﾚﾝ(SGP)*7m /加湿(VB)*3m /SPﾀﾞｸﾄ*16m /Flxﾀﾞｸﾄ*38m /"
                                      "化粧ｶﾊﾞ(塩ﾋﾞ)*11m /化粧ｶﾊﾞ(歩路)*4m"}));

    // No counted line: both columns empty.
    FillLines(f.FrameMu404.tmsCGridMu, {{10771, 1}});
    SetUchi463Summary(f, kSummaryRow);
    EXPECT_EQ(Summary(), (QStringList{"", ""}));
}

TEST_F(Hvac463, ElderlyCareWritesItsOpeningLinesIntoBothGridsAndOtherUsesNothing) {
    Commit(2);
    TFm1& f = fm1();
    f.MOGrid40.SetCells(8, kSummaryRow, QStringLiteral("前回"));
    MakeUchi463(f);
    // The elderly-care catalogue has no block 463: the heading and the second line, in both grids.
    for (TFrameMu* frame : {&f.FrameMu404, &f.FrameMu405}) {
        StringGrid& g = frame->tmsCGridMu;
        ASSERT_EQ(g.RowCount(), 4);
        EXPECT_EQ(g.Cells(TFrameMu::ColCode, 1), QStringLiteral("10315"));
        EXPECT_EQ(g.Cells(TFrameMu::ColKno, 2), QStringLiteral("4631"));
        EXPECT_EQ(SumOfShownAmounts(g), 0);
    }
    EXPECT_EQ(f.MOGrid40.Cells(7, kSummaryRow), QStringLiteral("0"));
    EXPECT_EQ(Summary(), (QStringList{"", ""}));

    // Printing the trade collects the work item from one grid: its lines are not doubled.
    f.MOGrid40.SetCells(7, kSummaryRow, QStringLiteral("1"));
    dm1().PrintBreakdown(f.MOGrid40, 4);
    int secondLines = 0;
    ClientDataSet& work = dm1().cdsWork;
    for (work.First(); !work.Eof(); work.Next())
        if (work.FieldByName(QStringLiteral("kno")).AsInteger() == 4631) ++secondLines;
    EXPECT_EQ(secondLines, 1);

    // A shop: the old lines go, nothing is written and the summary row keeps what it held.
    f.Panel_yoto.SetCaption(QStringLiteral("【店舗】"));
    ASSERT_EQ(dm1().GetYotoKind(), 4);
    f.MOGrid40.SetCells(7, kSummaryRow, QStringLiteral("123"));
    MakeUchi463(f);
    for (TFrameMu* frame : {&f.FrameMu404, &f.FrameMu405}) {
        StringGrid& g = frame->tmsCGridMu;
        g.SetFilterActive(false);
        for (int r = 1; r < g.RowCount(); ++r)
            EXPECT_NE(g.Cells(TFrameMu::ColKno, r).left(3), QStringLiteral("463")) << r;
    }
    EXPECT_EQ(f.MOGrid40.Cells(7, kSummaryRow), QStringLiteral("123"));
}

} // namespace
