// The audio-visual equipment (596): the wagon amplifier set and its devices, their cables and
// conduits by the building's wiring class, and the summary texts.
#include "support/CatalogueMisses.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/Av596.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

class Av596 : public ElectricalFixture {
protected:
    struct Inputs {
        int amplifier, panels, mainSpeakers, ceilingSpeakers, projectors, screen, monitor, microphones;
    };
    void Set(const Inputs& in) {
        StringGrid& g = fm1().tmsC556;
        Choice(g, 1, in.amplifier);
        Number(g, 2, QString::number(in.panels));
        Number(g, 3, QString::number(in.mainSpeakers));
        Number(g, 4, QString::number(in.ceilingSpeakers));
        Number(g, 5, QString::number(in.projectors));
        Choice(g, 6, in.screen);
        Choice(g, 7, in.monitor);
        Number(g, 8, QString::number(in.microphones));
    }
    // The wiring class of every floor of the lighting grid.
    void WiringClass(int wiringClass) {
        for (int r = 1; r < fm1().MOGrid52.RowCount(); ++r)
            fm1().MOGrid52.SetCells(57, r, QString::number(wiringClass));
    }
    std::map<int, int> Booked(std::initializer_list<int> codes) {
        std::map<int, int> out;
        for (int code : codes)
            if (const int q = Qty(596, code)) out[code] = q;
        return out;
    }
};

TEST_F(Av596, EquipmentAndRuns) {
    Commit(1);
    TFm1& f = fm1();
    const auto equipment = {41281, 41282, 41285, 41286, 41287, 41288, 41289, 41291,
                            41292, 41293, 41296, 41297, 41301, 41302, 41303};
    const auto runs = {34245, 34201, 31161, 31081, 31701};
    struct Case {
        const char* what;
        int wiringClass;
        Inputs in;
        std::map<int, int> devices, wiring;
    };
    const Case cases[] = {
        // Class 1: 6 speakers, 90 m of speaker cable in 2 × 6 = 12 m of PF; 2 connection points
        // 40 m of coax in 8 m; one projector 4 m; two screen sets 8 m: PF 32 m.
        {"two amplifiers, class 1",
         1,
         {5, 1, 2, 4, 1, 8, 0, 0},
         {{41282, 2}, {41285, 1}, {41286, 2}, {41287, 4}, {41289, 1}, {41293, 2}},
         {{34245, 90}, {34201, 40}, {31161, 32}}},
        // Class 3: everything in exposed E conduit at 85 % of the cable with a box per device:
        // speakers Ceil(76.5) = 77, coax 34, video 2 devices Ceil(25.5) = 26, two screen sets 26.
        {"exposed, class 3",
         3,
         {1, 1, 2, 4, 1, 2, 1, 2},
         {{41281, 1},
          {41285, 1},
          {41286, 2},
          {41287, 4},
          {41288, 1},
          {41291, 2},
          {41296, 1},
          {41301, 2},
          {41302, 2},
          {41303, 2}},
         {{34245, 90}, {34201, 40}, {31081, 163}, {31701, 12}}},
        // Other classes: PF at 85 % of 15 m a speaker and of 4 m a device.
        {"class 0", 0, {4, 0, 1, 0, 0, 0, 0, 0}, {{41282, 1}, {41286, 1}}, {{34245, 15}, {31161, 13}}},
    };
    for (const Case& c : cases) {
        Zero(596);
        WiringClass(c.wiringClass);
        Set(c.in);
        ASSERT_TRUE(CalcAvQuantities(f)) << c.what;
        EXPECT_EQ(Booked(equipment), c.devices) << c.what;
        EXPECT_EQ(Booked(runs), c.wiring) << c.what;
    }
    Zero(596);
    Set({0, 1, 2, 4, 1, 2, 1, 2});
    EXPECT_FALSE(CalcAvQuantities(f));
    EXPECT_TRUE(Booked(equipment).empty());
}

TEST_F(Av596, SummaryTexts) {
    Commit(1);
    TFm1& f = fm1();
    WiringClass(1);
    Set({5, 1, 2, 4, 1, 8, 4, 0});
    const CatalogueMisses misses;
    MakeUchi596(f);
    // The video and screen-control cables find no line in the section.
    EXPECT_EQ(misses.Codes(596), (QList<int>{34431, 33921}));
    EXPECT_EQ(f.MOGrid50.Cells(8, 19),
              QStringLiteral("AVｱﾝﾌﾟ(150w×2 ﾜｲﾔﾚｽ受信機付)/電幕(200型 天井埋込)/PRJ(天吊200型)"));
    // The cable and conduit figures are the breakdown's, with the writer's allowances.
    const QString devices = f.MOGrid50.Cells(9, 19);
    EXPECT_TRUE(devices.startsWith(QStringLiteral("ﾓﾆﾀ(50型)/ﾒｲﾝSP(2ｹ)/ｻﾌﾞSP(4ｹ)/ｹｰﾌﾞﾙ(")))
        << devices.toStdString();
    EXPECT_TRUE(devices.contains(QStringLiteral(")/同軸(")) && devices.contains(QStringLiteral(")/PFS(")))
        << devices.toStdString();
    EXPECT_EQ(f.MOGrid50.Cells(7, 19), QString::number(SumOfShownAmounts(f.FrameMu511.tmsCGridMu)));
}

} // namespace
