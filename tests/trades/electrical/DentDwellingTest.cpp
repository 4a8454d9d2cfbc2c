// The dwelling part of 541 on the committed apartment sample, with a small device grid: panels,
// boxes, devices and the wiring that the switch and outlet arrangements lay, worked out by hand.
#include "platform/Numbers.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/DentDwelling.h"

#include <cmath>
#include <vector>

namespace {

class DentDwellingTest : public ElectricalFixture {
protected:
    void SetUp() override {
        Commit(0);
        StringGrid& g = fm1().MOGrid51;
        for (int c = 2; c < g.ColCount(); ++c)
            for (int r = 0; r < g.RowCount(); ++r)
                if (r > 0 || c % 2 == 1) g.SetCells(c, r, QString());
        Choice(fm1().tmsC561, 1, 0); // no fire-alarm link
        Zero(541);
    }
    // A column pair of MOGrid51 with its dwellings, rooms (count and total area in the building
    // variables) and the choices of the whole dwelling.
    void Type(int col, int dwellings, int totalArea, const char* capacity,
              const char* method = "壁内保護管式", const char* allElectric = "なし") {
        StringGrid& g = fm1().MOGrid51;
        g.SetColWidth(col, 55);
        g.SetCells(col + 1, 0, QString::number(dwellings));
        fm1().SetDListQty(100, 100 + col / 2, dwellings, 0, 0, QString());
        fm1().SetDListQty(100, 300 + col / 2, totalArea, 0, 0, QString());
        Row(col, 1, capacity, "1");
        Row(col, 2, method, "");
        Row(col, 3, allElectric, "");
    }
    void Row(int col, int row, const char* text, const char* count) {
        fm1().MOGrid51.SetCells(col, row, QString::fromUtf8(text));
        fm1().MOGrid51.SetCells(col + 1, row, QString::fromUtf8(count));
    }
    int Sum541() {
        int sum = 0;
        for (int i = 0; i < fm1().DList.Count(); ++i)
            if (fm1().DList.GetItem(i).Serial / 1000 == 541) sum += fm1().DList.GetItem(i).Qty;
        return sum;
    }
    int S(int heading) { return fm1().GetDListSerial(541, heading, 0); }
    // Ceil of a run of the room's length × 1.65 times the units, as the book rounds it.
    static int Metres(long double length, long double units) {
        return int(CeilAmount(length * 1.65L * units));
    }
    // The living room of a 3LDK of 74 m² (r = 1): its long side over the rest of the plan.
    static long double Living3LDK() {
        return std::sqrt((74 - (11.6L + 2 * 10.6L + 1.5L + 6 + 6) - 6) / 0.56L);
    }
};

TEST_F(DentDwellingTest, PanelsAndBoxesOfA3LDKOf40A) {
    Type(6, 20, 20 * 74, "40A");
    EXPECT_TRUE(CalcDentDwelling(fm1()));
    EXPECT_EQ(Qty(541, 38053, S(30923)), 20);
    EXPECT_EQ(Qty(541, 31753, S(30924)), 200);
    // Both sub-headings show, each with the blank before it; nothing of the common rooms.
    EXPECT_EQ(Qty(541, 30923), 1);
    EXPECT_EQ(Qty(541, 30924), 1);
    EXPECT_EQ(Qty(541, 30989, S(30923) - 2), 1);
    EXPECT_EQ(Qty(541, 30989, S(30924) - 2), 1);
    EXPECT_EQ(Qty(541, 30926), 0);
    EXPECT_EQ(Sum541(), 20 + 200 + 4);
}

TEST_F(DentDwellingTest, PanelByCapacityAndAllElectric) {
    struct Case {
        const char* capacity;
        const char* allElectric;
        int panel; // 0: none in the master
    } cases[] = {{"20A", "なし", 38051},
                 {"30A", "なし", 38052},
                 {"60A", "なし", 38054},
                 {"11kvA", "なし", 38055},
                 {"19kvA", "なし", 38056},
                 {"30A", "ｴｺｷｭｰﾄ2kw(300L～)", 38057},
                 {"50A", "ｴｺｷｭｰﾄ2kw(300L～)", 38058},
                 {"8kvA", "ｴｺｷｭｰﾄ3kw(460L～)", 38059},
                 {"13kvA", "ｴｺｷｭｰﾄ4kw(550L～)", 38060},
                 {"19kvA", "ｴｺｷｭｰﾄ2kw(300L～)", 38061},
                 {"25kvA", "なし", 0},
                 {"42kvA", "ｴｺｷｭｰﾄ2kw(300L～)", 0},
                 {"0", "なし", 0},
                 {"99A", "なし", 0}};
    for (const Case& c : cases) {
        Zero(541);
        Type(6, 3, 3 * 74, c.capacity, "壁内保護管式", c.allElectric);
        CalcDentDwelling(fm1());
        int panels = 0;
        for (int code = 38051; code <= 38061; ++code)
            panels += Qty(541, code);
        EXPECT_EQ(panels, c.panel ? 3 : 0) << c.capacity;
        if (c.panel) {
            EXPECT_EQ(Qty(541, c.panel, S(30923)), 3) << c.capacity;
        }
        EXPECT_EQ(Qty(541, 30923), c.panel ? 1 : 0) << c.capacity;
    }
}

TEST_F(DentDwellingTest, AllElectricHomeRunsOf8kvA) {
    Type(6, 2, 2 * 74, "8kvA", "壁内保護管式", "ｴｺｷｭｰﾄ3kw(460L～)");
    Row(6, 6, "36110 引掛ｼｰﾘﾝｸﾞ 埋込", "1"); // the main bedroom's lighting lays the home runs
    CalcDentDwelling(fm1());
    const int s = S(30924);
    // R = Ceil(√(74 / 0.56) / 2 + 1.2) = 7; 6 + 2 branch circuits of VVF 2.0-3C in 3 m of PF-S 22.
    EXPECT_EQ(Qty(541, 38059, S(30923)), 2);
    EXPECT_EQ(Qty(541, 36110, s), 2);
    EXPECT_EQ(Qty(541, 35166, s), 2);
    EXPECT_EQ(Qty(541, 32106, s), 10 * 2);            // Ceil(7 + 1.2 + 1) per dwelling
    EXPECT_EQ(Qty(541, 32105, s), 8 * 8 * 2);         // (R + 1) × 8 circuits
    EXPECT_EQ(Qty(541, 31162, s), 3 * 8 * 2 + 5 * 2); // and Ceil(3 + 1.2) for the cooker
    EXPECT_EQ(Qty(541, 32553), 0);

    // With the dwelling fire alarm: FP 2.0-3C from the panel, R + 1 per dwelling.
    Zero(541);
    Choice(fm1().tmsC561, 1, 1);
    CalcDentDwelling(fm1());
    EXPECT_EQ(Qty(541, 32553, s), 8 * 2);
    EXPECT_EQ(Qty(541, 31162, s), 3 * 8 * 2 + 5 * 2 + 3 * 2);
}

TEST_F(DentDwellingTest, SwitchAndOutletArrangementsByWiringMethod) {
    const long double run = Living3LDK();
    struct Case {
        const char* method;
        std::vector<std::pair<int, int>> lines;
    } cases[] = {
        // Cable: "1P-4" two three-wire legs in one PF-S 22 run; "2P15_3,AC" three VVF 2.0-2C and
        // one VVF 2.0-3C circuits in four PF-S 22 runs.
        {"壁内保護管式",
         {{32104, Metres(run, 2 * 2)},
          {32102, Metres(run, 3 * 2)},
          {32105, Metres(run, 1 * 2)},
          {31162, Metres(run, 2) + Metres(run, 4 * 2)}}},
        // Conduit methods: IV per core; outlets in PF-S 16, switch legs in PF-S 22 or E 25.
        {"PF ｵｰﾙ配管",
         {{32002, Metres(run, 6 * 2)},
          {32003, Metres(run, 9 * 2)},
          {31162, Metres(run, 2)},
          {31161, Metres(run, 4 * 2)}}},
        {"EP ｵｰﾙ配管",
         {{32002, Metres(run, 6 * 2)},
          {32003, Metres(run, 9 * 2)},
          {31042, Metres(run, 2)},
          {31161, Metres(run, 4 * 2)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Zero(541);
        Type(6, 2, 2 * 74, "0", c.method);
        Row(6, 4, "36109 引掛ｼｰﾘﾝｸﾞ 露出(角)", "1");
        Row(6, 18, "1P-4", "1");      // class code 90100: one two-gang box
        Row(6, 32, "2P15_3,AC", "1"); // class code 94000: four one-gang boxes
        CalcDentDwelling(fm1());
        const int s = S(30924);
        for (const auto& [code, qty] : c.lines)
            EXPECT_EQ(Qty(541, code, s), qty) << code;
        for (auto [code, qty] :
             {std::pair{36109, 2}, {35024, 2}, {35117, 2}, {31782, 2}, {31781, 8}, {31783, 0}})
            EXPECT_EQ(Qty(541, code, s), qty) << code;
    }
}

TEST_F(DentDwellingTest, CommonRoomWiredOnceWithItsOwnOutletList) {
    // Offices: 3 rooms of 30 m², a run of 30 - 3 m in each.
    Type(18, 3, 90, "0");
    Row(18, 4, "36109 引掛ｼｰﾘﾝｸﾞ 露出(角)", "2");
    Row(18, 32, "2P15A×2E", "2");
    CalcDentDwelling(fm1());
    const int s = S(30926);
    EXPECT_EQ(Qty(541, 30926), 1);
    EXPECT_EQ(Qty(541, 35175, s), 6);
    EXPECT_EQ(Qty(541, 31751, S(30924)), 6);
    // The lighting circuit (two fixtures a room) and one 3-wire circuit per outlet, each 27 × 1.65.
    EXPECT_EQ(Qty(541, 32102, s), Metres(27, 6));
    EXPECT_EQ(Qty(541, 32105, s), Metres(27, 6));
    EXPECT_EQ(Qty(541, 31162, s), 2 * Metres(27, 6));
}

TEST_F(DentDwellingTest, UnusedOrUnknownInputWritesNothing) {
    struct Case {
        const char* name;
        const char* dwellings;
        int width, area;
    } cases[] = {{"no dwellings", "0", 55, 1480}, {"hidden column", "20", 0, 1480}, {"no area", "20", 55, 0}};
    for (const Case& c : cases) {
        Zero(541);
        Type(6, 20, c.area, "40A");
        fm1().MOGrid51.SetCells(7, 0, QString::fromUtf8(c.dwellings));
        fm1().MOGrid51.SetColWidth(6, c.width);
        Row(6, 4, "36109", "1");
        Row(6, 18, "1P-4", "1");
        CalcDentDwelling(fm1());
        EXPECT_EQ(Sum541(), 0) << c.name;
    }
    // A device text that is no choice of its row books neither device nor box nor wiring.
    Zero(541);
    Type(6, 2, 2 * 74, "0");
    Row(6, 4, "36109", "1");
    Row(6, 18, "1P-9", "1");
    CalcDentDwelling(fm1());
    EXPECT_EQ(Sum541(), 2 * 10 + 2 + 2); // the dwelling boxes, the hook outlets, the sub-heading
}

} // namespace
