// Lightning protection (581): air terminals and masts, ridge and down conductors and the earthing
// booked from tmsC565, and its summary texts in MOGrid50 row 21.
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Lightning581.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

class Lightning581 : public ElectricalFixture {
protected:
    struct Inputs {
        int kind, a, mastA, b, mastB, ridge, down, earthing;
    };
    void Set(const Inputs& in) {
        StringGrid& g = fm1().tmsC565;
        Choice(g, 1, in.kind);
        Number(g, 2, QString::number(in.a));
        Choice(g, 3, in.mastA);
        Number(g, 5, QString::number(in.b));
        Choice(g, 6, in.mastB);
        Number(g, 8, QString::number(in.ridge));
        Number(g, 9, QString::number(in.down));
        Number(g, 10, QString::number(in.earthing));
    }
    std::map<int, int> Booked() {
        std::map<int, int> out;
        for (int code : {38201, 38202, 38212, 38222, 38224, 38232, 38235, 38236, 38242, 38251, 38253, 38261,
                         38271, 38272, 38273, 38280})
            if (const int q = Qty(581, code)) out[code] = q;
        return out;
    }
};

TEST_F(Lightning581, QuantitiesOfTheInputs) {
    Commit(0);
    const std::map<int, int> earthing{{38261, 1}, {38251, 1},  {38253, 1},
                                      {38272, 2}, {38273, 36}, {38271, 5}};
    struct Case {
        const char* what;
        Inputs in;
        std::map<int, int> expected;
    };
    auto with = [&](std::map<int, int> m) {
        m.insert(earthing.begin(), earthing.end());
        return m;
    };
    const Case cases[] = {
        {"one earthing point only", {1, 0, 0, 0, 0, 0, 0, 1}, with({})},
        // Kind 1 books no ridge conductor although a length is entered.
        {"terminals, no ridge for kind 1",
         {1, 2, 1, 1, 4, 30, 0, 1},
         with({{38201, 3}, {38222, 2}, {38212, 1}})},
        // Ridge 6 m: supports Ceil(6 / 0.6) = 10, terminals Ceil(6 / 5) + 2 × (2 + 1) = 8.
        // Down 25 m: protection pipe Ceil(0.9 × 25) = 23.
        {"ridge and down conductors",
         {2, 2, 3, 1, 0, 6, 25, 1},
         with({{38201, 3}, {38224, 2}, {38235, 6}, {38236, 10}, {38242, 8}, {38232, 25}, {38280, 23}})},
        // A mast with its own terminal books no separate one.
        {"mast 8 for group A", {1, 4, 8, 0, 0, 0, 0, 1}, with({{38202, 4}})},
    };
    for (const Case& c : cases) {
        Zero(581);
        Set(c.in);
        EXPECT_TRUE(CalcLightningQuantities(fm1())) << c.what;
        EXPECT_EQ(Booked(), c.expected) << c.what;
    }
    // No kind, or no earthing point: nothing.
    for (Inputs in : {Inputs{0, 2, 1, 0, 0, 0, 10, 1}, Inputs{1, 2, 1, 0, 0, 0, 10, 0}}) {
        Zero(581);
        Set(in);
        EXPECT_FALSE(CalcLightningQuantities(fm1()));
        EXPECT_TRUE(Booked().empty());
    }
}

TEST_F(Lightning581, GenerationWritesTheSummaryRow) {
    Commit(0);
    TFm1& f = fm1();
    Set({2, 2, 1, 1, 4, 6, 25, 2});
    MakeUchi581(f);
    StringGrid& grid = f.FrameMu513.tmsCGridMu;
    EXPECT_EQ(f.MOGrid50.Cells(8, 21),
              QStringLiteral("(突針･棟上併用):自立型 6m/(STK)×2 /側壁型 7m/(STK)×1"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 21), QStringLiteral("棟上導体×6m /避雷導線×25m /接地極×2ヶ所"));
    EXPECT_GT(SumOfShownAmounts(grid), 0);
    EXPECT_EQ(f.MOGrid50.Cells(7, 21), QString::number(SumOfShownAmounts(grid)));

    // No earthing point: the row keeps what it holds.
    Set({1, 0, 0, 0, 0, 0, 0, 0});
    MakeUchi581(f);
    EXPECT_EQ(f.MOGrid50.Cells(9, 21), QStringLiteral("棟上導体×6m /避雷導線×25m /接地極×2ヶ所"));

    // No air terminals: the closing "):" is cut with the last two characters.
    Set({1, 0, 0, 0, 0, 0, 0, 1});
    MakeUchi581(f);
    EXPECT_EQ(f.MOGrid50.Cells(8, 21), QStringLiteral("(突針保護"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 21), QStringLiteral("接地極×1ヶ所"));
}

} // namespace
