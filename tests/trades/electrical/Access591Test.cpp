// Access control (591): controllers or lock panels by the doors per floor, readers, IC cards by
// the floor area, the cabling of every floor and the summary texts.
#include "support/CatalogueMisses.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/Access591.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

class Access591 : public ElectricalFixture {
protected:
    void Set(int kind, int doors, int readers, int pcs) {
        StringGrid& g = fm1().tmsC571;
        Choice(g, 1, kind);
        Number(g, 2, QString::number(doors));
        Number(g, 3, QStringLiteral("0"));
        Number(g, 4, QString::number(readers));
        Number(g, 5, QStringLiteral("0"));
        Number(g, 6, QString::number(pcs));
    }
    std::map<int, int> Equipment() {
        std::map<int, int> out;
        for (int code : {41352, 41353, 41354, 41355, 41356, 41370, 41375, 41376, 41377, 41381})
            if (const int q = Qty(591, code)) out[code] = q;
        return out;
    }
};

TEST_F(Access591, ControllersAndLockPanels) {
    Commit(1);
    TFm1& f = fm1();
    f.gEt_HoMen = 10000;
    struct Case {
        int kind, doors, floors;
        std::map<int, int> expected;
    };
    const Case cases[] = {
        // 20 doors: one main unit and Ceil(12 / 8) = 2 sub units.
        {1, 20, 5, {{41352, 1}, {41353, 2}}},
        // 40 doors on 2 floors: 20 a floor, two twelve-gate controllers on each.
        {1, 40, 2, {{41356, 4}}},
        // 100 doors on 2 floors: 50 a floor, Ceil(50 / 12) = 5 on each.
        {1, 100, 2, {{41356, 10}}},
        {1, 60, 4, {{41356, 4}, {41354, 4}}},
        // Lock panels: 20 doors take a 16-line and a 4-line panel.
        {2, 20, 3, {{41370, 1}, {41377, 1}, {41375, 1}, {41381, 6}}},
        {2, 40, 3, {{41370, 1}, {41377, 3}, {41381, 6}}},
        // No floor above ground: shared over one, nothing divided by 0.
        {1, 40, 0, {{41356, 4}}},
    };
    for (const Case& c : cases) {
        Zero(591);
        f.gEt_Ukai = c.floors;
        Set(c.kind, c.doors, 6, 1);
        ASSERT_TRUE(CalcAccessQuantities(f));
        EXPECT_EQ(Equipment(), c.expected) << c.kind << ' ' << c.doors << ' ' << c.floors;
    }
    // 44.103 × ln 10000 − 225.9 = 180.31 → 200 cards; 3000 m² gives 127.2 → 100; no area: 100.
    for (auto [area, cards] : {std::pair{10000, 200}, {3000, 100}, {0, 100}, {100000, 300}})
        EXPECT_EQ(AccessCardCount(area), cards) << area;
    Zero(591);
    Set(0, 20, 6, 1);
    EXPECT_FALSE(CalcAccessQuantities(f));
    EXPECT_TRUE(Equipment().empty());
}

TEST_F(Access591, OfficeSampleAndItsSummary) {
    Commit(1);
    TFm1& f = fm1();
    Set(1, 20, 10, 1);
    const CatalogueMisses misses;
    MakeUchi591(f);
    // The UTP riser is booked, its termination has no line in the section.
    EXPECT_GT(Qty(591, 34431), 0);
    EXPECT_EQ(misses.Codes(591), QList<int>{34440});
    EXPECT_EQ(Qty(591, 41359), AccessCardCount(f.gEt_HoMen));
    StringGrid& grid = f.FrameMu514.tmsCGridMu;
    EXPECT_EQ(f.MOGrid50.Cells(7, 25), QString::number(SumOfShownAmounts(grid)));
    const QString equipment = f.MOGrid50.Cells(8, 25), wiring = f.MOGrid50.Cells(9, 25);
    EXPECT_TRUE(
        equipment.startsWith(QStringLiteral("(入退管理)/操作盤(3台) /制御扉(20所) /ﾘｰﾀﾞ(10ｹ) /PC(1ｹ)")))
        << equipment.toStdString();
    for (const char* word : {"UTP(", "AE(", "FCPEV("})
        EXPECT_TRUE(wiring.contains(QString::fromUtf8(word))) << wiring.toStdString();
    EXPECT_TRUE(wiring.contains(QStringLiteral("PFS管(")) || wiring.contains(QStringLiteral("EP管(")))
        << wiring.toStdString();

    // Lock management with nothing counted but the caption: the caption without its "/".
    Set(2, 0, 0, 0);
    f.tmsC571.SetCells(1, 2, QString());
    MakeUchi591(f);
    EXPECT_TRUE(f.MOGrid50.Cells(8, 25).startsWith(QStringLiteral("(電気錠管理)")));
}

} // namespace
