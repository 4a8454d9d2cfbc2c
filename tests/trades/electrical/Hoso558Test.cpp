// The broadcast work item (558): amplifier and microphone, speakers, the floors' and the riser's
// heat-resistant cable, boxes and conduit by the wiring class, and the summary texts.
#include "platform/Errors.h"
#include "support/CatalogueMisses.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Hoso558.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

class Hoso558 : public ElectricalFixture {
protected:
    // tmsC555: the amplifier choice and the counts of rows 2 .. 9.
    void Set(int amp, std::initializer_list<int> counts) {
        StringGrid& g = fm1().tmsC555;
        Choice(g, 1, amp);
        int row = 2;
        for (int n : counts)
            Number(g, row++, n ? QString::number(n) : QString());
    }
    void WiringClass(int wiringClass) {
        for (int r = 1; r < fm1().MOGrid52.RowCount(); ++r)
            fm1().MOGrid52.SetCells(57, r, QString::number(wiringClass));
    }
    std::map<int, int> Booked() {
        std::map<int, int> out;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const TDataRec& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 == 558 && rec.Qty > 0 && rec.Code > 30890 && rec.Code != 30989 &&
                !rec.Name.startsWith(QStringLiteral("同上")))
                out[rec.Code] += rec.Qty;
        }
        return out;
    }
    // n floors of 4 m above ground.
    void Floors(int n) {
        TFm1& f = fm1();
        f.gEt_kaiSo = f.gEt_Ukai = n;
        f.gEt_Gkai = 0;
        f.MOGrid1.SetRowCount(n + 2);
        for (int r = 1; r <= n; ++r)
            f.MOGrid1.SetCells(2, r, QStringLiteral("4.0"));
    }
    int KnoLines(int module) {
        StringGrid& g = fm1().FrameMu511.tmsCGridMu;
        const bool active = g.FilterActive();
        g.SetFilterActive(false);
        int n = 0;
        for (int r = 1; r < g.RowCount(); ++r)
            n += g.Cells(12, r).trimmed().toInt() / 10 == module;
        g.SetFilterActive(active);
        return n;
    }
};

// The office sample as the areas commit leaves tmsC555 (rows 2-9: 1, 40, 29, 0, 0, 2, 0, 21;
// amplifier 4 "壁掛型 20局 180w"), 27 × 16 m, 7 floors (1F 4.5 m, the others 4 m), eave 29 m, one
// inner staircase a floor, wiring class 0.
TEST_F(Hoso558, OfficeSample) {
    Commit(1);
    TFm1& f = fm1();
    const CatalogueMisses misses;
    MakeUchi558(f);
    EXPECT_TRUE(misses.Reports().isEmpty()) << misses.Reports().join(u'\n').toStdString();
    // L1 = Ceil(8.1 + 1.6) = 10, L2 = Ceil(10.8 + 4.8) = 16.
    // H = Ceil(11.8 × 69 + 13.6 × 2 + 6 × 21) = Ceil(967.4) = 968; every floor has factor 1:
    // 1F: V 5 + 3 × 4 = 17, H 6 + 15 = 21; 2F-7F: V 4 + 3 × 3 = 13, H 21 each; V = 17 + 78 + 29
    // (eave × one staircase) = 124; H = 968 + 7 × 21 = 1115; 32802: 1239.
    // Riser: 7 floors, 32959 in one run: SH(7) = Ceil(28.5) = 29, + 14 = 43; 32809 16 m in 31084
    // Ceil(13.6) = 14 m. Class 0: 92 boxes, PF Ceil(0.85 × 124) = 106 m for the vertical only.
    EXPECT_EQ(Booked(), (std::map<int, int>{{38361, 1},
                                            {38412, 1},
                                            {38303, 40},
                                            {38304, 29},
                                            {38302, 2},
                                            {38321, 21},
                                            {32802, 1239},
                                            {32959, 43},
                                            {32809, 16},
                                            {31084, 14},
                                            {31751, 92},
                                            {31161, 106}}));
    EXPECT_EQ(Qty(558, 30800), 1);
    EXPECT_EQ(Qty(558, 30989, fm1().GetDListSerial(558, 30800, 0)), 1);
    const StringGrid& grid = f.FrameMu511.tmsCGridMu;
    EXPECT_EQ(f.MOGrid50.Cells(7, 17), QString::number(SumOfShownAmounts(grid)));
    EXPECT_GT(f.MOGrid50.Cells(7, 17).toLongLong(), 0);
    EXPECT_EQ(f.MOGrid50.Cells(8, 17),
              QStringLiteral("非常兼AMP(壁掛20局180w)/RM(壁掛15L)/天SP(69ｹ)/壁SP(2ｹ)"));
    // The breakdown's lengths, with the writer's allowance of 10 % on cable and 5 % on conduit:
    // 1363 + 18 + 47 m of cable, 15 m of E conduit, 111 m of PF.
    EXPECT_EQ(f.MOGrid50.Cells(9, 17), QStringLiteral("ｹｰﾌﾞﾙ(1428m)/EP管(15m)/PFS管(111m)"));
}

TEST_F(Hoso558, SpeakersAmplifierAndConduitByTheInputs) {
    Commit(1);
    TFm1& f = fm1();
    struct Case {
        const char* what;
        int watt, wiringClass, amp;
        std::initializer_list<int> counts;
        std::map<int, int> expect; // of the codes listed below
    };
    // The office sample's floors as in OfficeSample: V 124, H 968 − 967.4-part changes with the
    // counts; the cases keep V and show the class-dependent conduits.
    const Case cases[] = {
        // Rack to order: 40 recessed 1 W speakers, 58 W → 60; "3w": 120 W × 1.45 = 174 → 170.
        {"rack 1w", 0, 0, 16, {0, 40, 0, 0, 0, 0, 0, 0}, {{38405, 60}, {38303, 40}}},
        {"rack 3w", 1, 0, 16, {0, 40, 0, 0, 0, 0, 0, 0}, {{38405, 170}, {38308, 40}}},
        // Rack with 1 recessed ATT, 3 + 3 surface, 3 wall and 2 horn speakers: 1 + 9 × 3 + 2 × 6 = 40
        // W → 58 → 60; the rack's microphone for 2.
        {"rack mixed",
         0,
         0,
         16,
         {2, 0, 1, 3, 3, 3, 2, 0},
         {{38405, 60}, {38414, 2}, {38304, 1}, {38306, 3}, {38307, 3}, {38302, 3}, {38305, 2}}},
        {"3w recessed with ATT",
         1,
         0,
         1,
         {1, 2, 3, 0, 0, 0, 0, 0},
         {{38351, 1}, {38411, 1}, {38308, 2}, {38309, 3}}},
        // No remote microphone: no microphone line.
        {"no microphone", 0, 0, 10, {0, 1, 0, 0, 0, 0, 0, 0}, {{38391, 1}, {38411, 0}, {38303, 1}}},
    };
    for (const Case& c : cases) {
        Zero(558);
        f.RdGrop_watt.SetItemIndex(c.watt);
        WiringClass(c.wiringClass);
        Set(c.amp, c.counts);
        ASSERT_TRUE(CalcHosoOfficeQty(f)) << c.what;
        for (const auto& [code, qty] : c.expect)
            EXPECT_EQ(Qty(558, code), qty) << c.what << " " << code;
    }
    // The boxes and conduit by the wiring class, with the sample's counts (V 124, H 1115):
    // class 0 the vertical in PF, class 1 also the horizontal (Ceil(947.75) = 948), classes 2 and
    // 3 exposed boxes and E conduit.
    f.RdGrop_watt.SetItemIndex(0);
    Set(4, {1, 40, 29, 0, 0, 2, 0, 21});
    const std::map<int, std::map<int, int>> byClass = {
        {0, {{31751, 92}, {31161, 106}}},
        {1, {{31751, 92}, {31161, 1054}}},
        {2, {{31701, 92}, {31041, 1054}}},
        {3, {{31701, 92}, {31041, 1054}}},
    };
    for (const auto& [wiringClass, expect] : byClass) {
        Zero(558);
        WiringClass(wiringClass);
        ASSERT_TRUE(CalcHosoOfficeQty(f));
        std::map<int, int> got;
        for (int code : {31751, 31701, 31161, 31041})
            if (const int q = Qty(558, code)) got[code] = q;
        EXPECT_EQ(got, expect) << wiringClass;
    }
}

TEST_F(Hoso558, RiserByTheFloors) {
    Commit(1);
    struct Case {
        int floors, cable, length;
    };
    // Storeys of 4 m: SH(f) = 4f. One run: SH(n) + 2n; two: SH(n / 2) + SH(n) + 2n; three:
    // SH(2q) + SH(q) + SH(n) + 2n with q = n / 3 (41 floors: 104 + 52 + 164 + 82).
    const Case cases[] = {
        {1, 32958, 6},
        {4, 32958, 24},
        {5, 32959, 30},
        {12, 32961, 72},
        {18, 32962, 108},
        {24, 32960, 192},
        {36, 32960, 360},
        {37, 32962, 294},
        {41, 32961, 402},
        {60, 32962, 600},
        // Above 60 floors a run per 20: 4 runs of q = 15 for 61 floors: 180 + 120 + 60 + 244 + 122.
        {61, 32962, 726},
    };
    for (const Case& c : cases) {
        Floors(c.floors);
        int length = -1;
        EXPECT_EQ(CalcHosoRiserCable(fm1(), length), c.cable) << c.floors;
        EXPECT_EQ(length, c.length) << c.floors;
    }
    Floors(12);
    Zero(558);
    Set(1, {1, 1, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(CalcHosoOfficeQty(fm1()));
    // L2 = 16: 32811 "HP 1.2-25P 管" 16 m in 31086 "E 63 露出" Ceil(13.6) = 14 m.
    EXPECT_EQ(Qty(558, 32961), 72);
    EXPECT_EQ(Qty(558, 32811), 16);
    EXPECT_EQ(Qty(558, 31086), 14);
}

TEST_F(Hoso558, NothingWrittenWithoutAmplifierOrFloorsOrOffice) {
    Commit(1);
    TFm1& f = fm1();
    MakeUchi558(f);
    const QString amount = f.MOGrid50.Cells(7, 17), equipment = f.MOGrid50.Cells(8, 17);
    ASSERT_FALSE(equipment.isEmpty());
    // Amplifier "なし", or no floors: no line, the summary row keeps its texts.
    for (int bad : {0, 1}) {
        if (bad == 0) {
            Choice(f.tmsC555, 1, 0);
        } else {
            Choice(f.tmsC555, 1, 4);
            f.gEt_kaiSo = 0;
        }
        MakeUchi558(f);
        EXPECT_EQ(KnoLines(558), 0) << bad;
        EXPECT_TRUE(Booked().empty()) << bad;
        EXPECT_EQ(f.MOGrid50.Cells(8, 17), equipment) << bad;
        EXPECT_EQ(f.MOGrid50.Cells(7, 17), amount) << bad;
    }
}

// Counts beyond what the estimate can hold are reported, never booked as a wrapped number.
TEST_F(Hoso558, CountsTooLargeAreReported) {
    Commit(1);
    Set(16, {1, 2000000000, 0, 0, 0, 0, 0, 0});
    EXPECT_THROW(CalcHosoOfficeQty(fm1()), RangeError);
}

TEST_F(Hoso558, ApartmentSampleWritesNothing) {
    Commit(0);
    TFm1& f = fm1();
    Set(4, {1, 40, 29, 0, 0, 2, 0, 21});
    const QString amount = f.MOGrid50.Cells(7, 17);
    MakeUchi558(f);
    EXPECT_EQ(KnoLines(558), 0);
    EXPECT_TRUE(Booked().empty());
    EXPECT_EQ(f.MOGrid50.Cells(7, 17), amount);
    EXPECT_EQ(f.MOGrid50.Cells(8, 17), QString());
}

TEST_F(Hoso558, LinesOfTheAvEquipmentStay) {
    Commit(1);
    TFm1& f = fm1();
    Choice(f.tmsC556, 1, 1);
    Number(f.tmsC556, 3, QStringLiteral("2"));
    MakeUchi596(f);
    const int av = KnoLines(596);
    ASSERT_GT(av, 0);
    MakeUchi558(f);
    MakeUchi558(f);
    EXPECT_EQ(KnoLines(596), av);
    EXPECT_GT(KnoLines(558), 0);
    // The summary of each counts its own lines only.
    EXPECT_EQ(f.MOGrid50.Cells(7, 17), QString::number(SumOfShownAmounts(f.FrameMu511.tmsCGridMu)));
}

// The texts the summary looks for stand in the sample master.
TEST_F(Hoso558, MasterTextsOfTheSummary) {
    auto record = [this](int code) {
        const auto found =
            dm1().CDSetNewE.Lookup(QStringLiteral("code"), code, QStringLiteral("mei;siyo;tai"));
        return found.size() == 3 ? QStringList{found[0].AsString(), found[1].AsString(), found[2].AsString()}
                                 : QStringList{};
    };
    for (int code : {38351, 38353, 38361, 38363, 38365, 38367, 38391, 38393, 38401, 38403, 38405})
        EXPECT_TRUE(record(code).value(0).contains(QStringLiteral("ｱﾝﾌ"))) << code;
    for (int code : {38411, 38412, 38413, 38414}) {
        EXPECT_TRUE(record(code).value(0).contains(QStringLiteral("ﾄﾏｲｸ"))) << code;
        EXPECT_TRUE(record(code).value(1).contains(QStringLiteral("回路"))) << code;
    }
    for (int code : {32802, 32808, 32812, 32958, 32962})
        EXPECT_TRUE(record(code).value(0).contains(QStringLiteral("熱ｹ"))) << code;
    for (int code : {31041, 31084, 31085, 31086})
        EXPECT_TRUE(record(code).value(1).contains(QStringLiteral("EP "))) << code;
    EXPECT_TRUE(record(31161).value(1).contains(QStringLiteral("PF-S")));
    // The rack to order is booked in watts.
    EXPECT_EQ(record(38405).value(2), QStringLiteral("W"));
}

} // namespace
