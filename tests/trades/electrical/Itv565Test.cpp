// Closed-circuit television (565): cameras, monitors and recorder by the scope, the runs of an
// apartment house by the position of outline row 17, an office's conduit by its wiring class.
#include "support/CatalogueMisses.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Itv565.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

class Itv565 : public ElectricalFixture {
protected:
    struct Inputs {
        int scope, domes, outdoor, ptz, poles, monitor, recorder, area;
    };
    void Set(const Inputs& in) {
        StringGrid& g = fm1().tmsC552;
        Choice(g, 1, in.scope);
        Number(g, 2, QString::number(in.domes));
        Number(g, 3, QString::number(in.outdoor));
        Number(g, 4, QString::number(in.ptz));
        Number(g, 5, QString::number(in.poles));
        Choice(g, 6, in.monitor);
        Choice(g, 7, in.recorder);
        Choice(g, 8, in.area);
    }
    void Outline(int longSide, int shortSide, int eave, int lifts, int site) {
        TFm1& f = fm1();
        f.gEt_ChoHen = longSide;
        f.gEt_TanHen = shortSide;
        f.gEt_Noki = eave;
        f.gEt_EVsu = lifts;
        f.gEt_SikiMen = site;
    }
    std::map<int, int> Booked() {
        std::map<int, int> out;
        for (int code : {38431, 38434, 38435, 38450, 38451, 38445, 38456, 38457, 38458, 38459,
                         30800, 34431, 34201, 31161, 31081, 31751, 31701, 35451, 31241, 30790})
            if (const int q = Qty(565, code)) out[code] = q;
        return out;
    }
};

TEST_F(Itv565, ApartmentRunsByThePosition) {
    Commit(0);
    TFm1& f = fm1();
    // Long side 40, short side 20; at the quarter point the run is Ceil(0.45 × 40 + 13) = 31 m.
    // Eave 30 m: Ceil(25.5) = 26 m up to the lifts.
    Outline(40, 20, 30, 1, 1000);
    f.tmsCGrid0.SetCells(1, 17, QStringLiteral("1/4 付近"));
    ASSERT_EQ(dm1().GetOutlineChoice(17), 1);
    Zero(565);
    // Equipment: 2 domes, 1 outdoor, 1 PTZ (on the section's PTZ line), index 4 one 24-inch
    // monitor, recorder 2. Domes: UTP Ceil(0.8 × 2 × 31) = 50, PF Ceil(42.16) = 43, 2 boxes;
    // outdoor and PTZ: UTP 31 each, PF Ceil(27.9) = 28 each; one lift: coax 57, PF Ceil(51.3) = 52;
    // one pole: site Ceil(√1250) = 36, UTP 36, PF Ceil(21.08) = 22, FEP Ceil(25.2) = 26, earthwork 18.
    Set({2, 2, 1, 1, 1, 4, 2, 0});
    const CatalogueMisses misses;
    ASSERT_TRUE(CalcItvQuantities(f));
    EXPECT_EQ(Booked(), (std::map<int, int>{{38431, 2},
                                            {38434, 1},
                                            {38435, 1},
                                            {38451, 1},
                                            {38456, 1},
                                            {30800, 1},
                                            {34431, 148},
                                            {34201, 57},
                                            {31161, 173},
                                            {31751, 2},
                                            {35451, 1},
                                            {31241, 26},
                                            {30790, 18}}));
    EXPECT_TRUE(misses.Reports().isEmpty()) << misses.Reports().join(u'\n').toStdString();

    // Wiring only: the runs without a camera, monitor or recorder line; no lift, no coax.
    Zero(565);
    f.gEt_EVsu = 0;
    Set({1, 2, 0, 0, 0, 3, 1, 0});
    ASSERT_TRUE(CalcItvQuantities(f));
    EXPECT_EQ(Booked(), (std::map<int, int>{{34431, 50}, {31161, 43}, {31751, 2}}));

    Zero(565);
    Set({0, 2, 0, 0, 0, 3, 1, 0});
    EXPECT_FALSE(CalcItvQuantities(f));
    EXPECT_TRUE(Booked().empty());
}

TEST_F(Itv565, OfficeConduitByTheWiringClass) {
    Commit(1);
    TFm1& f = fm1();
    Outline(40, 20, 30, 0, 1000);
    for (int r = 1; r < f.MOGrid52.RowCount(); ++r)
        f.MOGrid52.SetCells(57, r, QStringLiteral("2"));
    Zero(565);
    // K = Ceil(24 + 8) = 32 m; the domes at the entrance: 3 × 32 = 96 m of UTP in Ceil(81.6) = 82
    // m of exposed conduit, 3 exposed boxes; 2 outdoor cameras 64 m in Ceil(54.4) = 55, 2 boxes.
    Set({1, 3, 2, 0, 0, 0, 0, 0});
    ASSERT_TRUE(CalcItvQuantities(f));
    EXPECT_EQ(Booked(), (std::map<int, int>{{34431, 160}, {31081, 137}, {31701, 5}}));

    Set({2, 3, 2, 0, 1, 3, 5, 0});
    MakeUchi565(f);
    EXPECT_EQ(f.MOGrid50.Cells(8, 14), QStringLiteral("ｴﾝﾄﾗﾝｽ廻り:ﾄﾞｰﾑｶﾑ(3ｹ) /屋外ｶﾑ(2ｹ) /ﾎﾟｰﾙ(1)"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 14), QStringLiteral("ITVﾚｺｰﾀﾞｰ(16TB)収納ﾗｯｸ共 /19ｲﾝﾁ液晶ﾓﾆﾀ×3台"));
    EXPECT_EQ(f.MOGrid50.Cells(7, 14), QString::number(SumOfShownAmounts(f.FrameMu510.tmsCGridMu)));
}

} // namespace
