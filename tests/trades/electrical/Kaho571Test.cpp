// The automatic fire alarm (571): its quantities from the counts of the tab "／防災" as the page
// leaves them (filled here by hand, as an estimator would correct them), worked out by hand on the
// apartment and office samples, its receivers and summary texts, and what it does with bad input.
#include "app/TFrameMu.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/ElectricalModules.h"
#include "trades/electrical/modules/Kaho571.h"

#include <map>
#include <vector>

namespace {

class Kaho571 : public ElectricalFixture {
protected:
    TFm1& f() { return fm1(); }
    // The counts of tmsC561 rows 5 .. 15 (column 1), the system, receiver and main detector.
    void Counts(std::initializer_list<std::pair<int, int>> rows) {
        for (int r = 5; r < f().tmsC561.RowCount(); ++r)
            f().tmsC561.SetCells(1, r, QString());
        for (const auto& [row, n] : rows)
            Number(f().tmsC561, row, QString::number(n));
    }
    void System(int system, int receiver, int detector) {
        Choice(f().tmsC561, 1, system);
        f().tmsC561.SetCells(2, 2, QString::number(receiver));
        Choice(f().tmsC561, 3, detector);
    }
    // A column of the per-floor fire-alarm list, floor row by floor row.
    void KahoColumn(int col, const std::vector<const char*>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            f().MOGridKaho.SetCells(col, int(i) + 1, QString::fromUtf8(values[i]));
    }
    // Every quantity of the work item's block, by code (entries of one code added up).
    std::map<int, int> Booked() {
        std::map<int, int> q;
        for (int i = 0; i < f().DList.Count(); ++i) {
            const TDataRec& rec = f().DList.GetItem(i);
            if (rec.Serial / 1000 == 571 && rec.Qty != 0) q[rec.Code] += rec.Qty;
        }
        return q;
    }
    void ExpectBooked(const std::map<int, int>& want) {
        const std::map<int, int> got = Booked();
        for (const auto& [code, qty] : want)
            EXPECT_EQ(got.count(code) ? got.at(code) : 0, qty) << code;
        for (const auto& [code, qty] : got)
            EXPECT_TRUE(want.count(code)) << "unexpected " << code << " × " << qty;
    }
    // The lines of the work item (keys 5710 .. 5716) add up to its total, column 7 of its summary
    // row 20 (keyed 5717); their sum.
    qint64 ExpectTotals() {
        StringGrid& g = f().FrameMu512.tmsCGridMu;
        g.SetFilterActive(false);
        qint64 sum = 0;
        for (int r = 1; r < g.RowCount(); ++r) {
            const int key = g.Cells(TFrameMu::ColKno, r).trimmed().toInt();
            if (key >= 5710 && key <= 5716) sum += TFm1::NumTextToInt(g.Cells(TFrameMu::ColKin, r));
        }
        g.SetFilterActive(true);
        EXPECT_GT(sum, 0);
        EXPECT_EQ(f().MOGrid50.Cells(0, 20).trimmed(), QStringLiteral("5717"));
        EXPECT_EQ(TFm1::NumTextToInt(f().MOGrid50.Cells(7, 20)), sum);
        return sum;
    }
    // The apartment sample's wiring, whatever its detectors (worked out in ApartmentSample), with
    // its boxes: the detectors' and the dwellings'.
    static std::map<int, int> ApartmentWiring(int boxes, std::map<int, int> devices) {
        devices.insert({{30800, 1},
                        {30989, 1},
                        {33543, 1561},
                        {31161, 1507},
                        {31181, 1},
                        {31162, 1041},
                        {32807, 2271},
                        {32501, 1454},
                        {31751, boxes}});
        return devices;
    }
    // (31181, the conduits' accessories, is booked by the line writer as it writes the conduits.)
    // The office sample's per-floor list as corrected by hand: panels per floor (three on the ground
    // floor, two above; the hydrant boxes are two per floor), heat detectors and their wire in the
    // rooms instead of smoke detectors, and the devices per floor with the fourth floor's cell
    // left empty.
    void OfficeFloors() {
        KahoColumn(4, {"", "", "", "", "", "", ""});
        KahoColumn(6, {"", "", "", "", "", "", ""});
        KahoColumn(1, {"3", "2", "2", "2", "2", "2", "2"});
        KahoColumn(5, {"6", "9", "9", "9", "9", "9", "9"});
        KahoColumn(7, {"40", "55", "55", "55", "55", "55", "55"});
        KahoColumn(8, {"30", "25", "25", "", "25", "25", "25"});
        Counts({{6, 60}, {7, 4}, {8, 20}, {9, 7}, {10, 7}, {11, 7}, {12, 2}, {15, 1}});
    }
};

// The apartment sample as the areas commit leaves its fire-alarm counts (9 panels, receiver 23
// 複合盤 P-1 25L 壁掛 for Ceil(1.2 × 9) = 11 circuits, exposed detectors: 25 common differential,
// 2 smoke class 3, 1 release, 13 speakers, 215 dwelling differential, 86 fixed-temperature wp),
// with the "10Fﾏﾃﾞ" system chosen.
TEST_F(Kaho571, ApartmentSampleAsCommitted) {
    Commit(0);
    Choice(f().tmsC561, 1, 2);
    dm1().RunModule(571);
    // Receiver 40164; n = 5 → 40231 × 1; o = Ceil(11.7) = 12 → the 30 w alarm. Exposed (X = 1):
    // 40622 × 25, 40812 × 2, 40644 × 86, 40625 × 215; speakers Round(7.8) = 8 flush, 5 exposed.
    // Boxes 25 + 2 + 1 + 13 + 215 + 43 dwellings = 299. The wiring as in ApartmentSample.
    ExpectBooked(ApartmentWiring(299, {{40164, 1},
                                       {40231, 1},
                                       {40235, 1},
                                       {40622, 25},
                                       {40812, 2},
                                       {40851, 1},
                                       {40261, 8},
                                       {40262, 5},
                                       {40625, 215},
                                       {40644, 86}}));
    ExpectTotals();
    EXPECT_EQ(f().MOGrid50.Cells(8, 20),
              QStringLiteral("(共住自火報)10Fﾏﾃﾞ /複合受信機 P-1級 壁掛 25L(壁掛形 25L 消防認定品)"));
    EXPECT_EQ(f().MOGrid50.Cells(9, 20),
              QStringLiteral("共用:差動式×25 /煙式×2 /住戸:差動式×215 /定温式×86 "));
}

// The office sample as the areas commit leaves its counts (panels 2 per floor as its hydrant
// boxes, receiver 14 複合盤 P-1 35L 壁掛, exposed smoke detectors: 22 in the rooms with 314 m of
// wire, 53 common, 14 fixed-temperature wp, 7 class 3, 7 closers, 1 with inspection box), with
// the P-type system chosen.
TEST_F(Kaho571, OfficeSampleAsCommitted) {
    Commit(1);
    Choice(f().tmsC561, 1, 1);
    dm1().RunModule(571);
    // Receiver 40166; 14 panels with the hydrant boxes, none alone. Smoke 40612 × (22 + 53).
    // AE: 314 + 14 × 53 + Ceil(7.6 × 14 × 0.8) + 14 × 7 = 314 + 742 + 86 + 98 = 1240; boxes
    // 22 + 53 + 14 + 7 = 96. Panel wire Ceil((28 × 0.4 + 9 + 2) × 2) + 6 × 43 = 303; Y = 165;
    // Z = Ceil(16.2) + 6 × 15 = 107; L = 12 + 6 × 11 = 78, Q = 20. Class 0: PF16 107, HP 10P
    // 303 + Ceil(109.2) + 20 = 433, PF28 Ceil(257.55) + 78 + 20 = 356, HP 5P 165, PF22 141.
    ExpectBooked({{40166, 1},
                  {40612, 75},
                  {40637, 14},
                  {40812, 7},
                  {40851, 7},
                  {40613, 1},
                  {40325, 14},
                  {30800, 1},
                  {30989, 1},
                  {33543, 1240},
                  {31751, 96},
                  {31181, 1},
                  {31161, 107},
                  {32808, 433},
                  {31163, 356},
                  {32807, 165},
                  {31162, 141}});
    ExpectTotals();
    EXPECT_EQ(f().MOGrid50.Cells(8, 20), QStringLiteral("P1受信機(壁掛35L) /総合(14面) /煙(83ｹ) /定(14)"));
    // AE Round(1240 × 1.1) = 1364; HP Round(181.5) + Round(476.3) = 182 + 476; PF-S
    // Round(112.35) + Round(148.05) + Round(373.8) = 112 + 148 + 374.
    EXPECT_EQ(f().MOGrid50.Cells(9, 20), QStringLiteral("AE線(1364m)/HP(658m)/PFS(634m)"));
}

TEST_F(Kaho571, ReceiverCodesByListAndIndex) {
    struct Case {
        int index, mode;
        bool office;
        int code;
    } cases[] = {
        {1, 11, true, 39951},   {4, 11, true, 39954},   {5, 11, true, 0},       {6, 11, false, 39956},
        {9, 11, true, 39959},   {17, 11, true, 39967},  {18, 11, true, 0},      {19, 11, true, 40001},
        {22, 11, true, 40012},  {23, 11, true, 0},      {1, 10, true, 40041},   {7, 10, true, 40047},
        {8, 10, true, 0},       {9, 10, true, 40161},   {16, 10, true, 40168},  {18, 10, true, 40213},
        {25, 10, true, 40220},  {27, 10, true, 40001},  {30, 10, true, 40012},  {31, 10, true, 0},
        {9, 10, false, 40081},  {18, 10, false, 40090}, {20, 10, false, 40161}, {29, 10, false, 40211},
        {38, 10, false, 40220}, {40, 10, false, 40001}, {43, 10, false, 40012}, {44, 10, false, 0},
        {0, 10, false, 0},      {-1, 10, false, 0},     {0, 11, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KahoReceiverCode(c.index, c.mode, c.office), c.code) << c.index << ' ' << c.mode;
}

// The emergency power supply by the dwellings and the voice alarm by the speakers of the
// "10Fﾏﾃﾞ" system; the speakers split 6 : 4 into flush and exposed ones, halves to even.
TEST_F(Kaho571, PowerSupplyVoiceAlarmAndSpeakers) {
    Commit(0);
    struct Case {
        const char* dwellings;
        int speakers;
        std::map<int, int> want;
    } cases[] = {
        // n = Ceil(100 × 0.105) = 11 > 10: Ceil(11 / 10) = 2 of 10 Ah.
        {"100", 0, {{40233, 2}, {40231, 0}, {40235, 0}}},
        // n = 10: Ceil(10 / 8) = 2 of 8 Ah; n = 7: Ceil(7 / 6) = 2 of 6 Ah.
        {"95", 0, {{40232, 2}, {40233, 0}}},
        {"60", 0, {{40231, 2}}},
        // 1,000 dwellings: n = 105, 11 of 10 Ah; o = Ceil(0.9 × 34) = 31: the 40 w alarm; 20 flush, 14
        // exposed.
        {"1,000", 34, {{40233, 11}, {40236, 1}, {40235, 0}, {40261, 20}, {40262, 14}}},
        // 5 × 0.6 = 3 exactly; Round(1.8) = 2.
        {"10", 5, {{40231, 1}, {40235, 1}, {40261, 3}, {40262, 2}}},
        {"10", 3, {{40235, 1}, {40261, 2}, {40262, 1}}},
        // 1 speaker: Round(0.6) = 1 flush; 481 speakers: o = Ceil(432.9) = 433, the 480 w alarm.
        {"10", 1, {{40261, 1}, {40262, 0}}},
        {"10", 481, {{40240, 1}, {40239, 0}}},
        // No dwellings: no power supply at all; o above 480: no voice alarm.
        {"0", 534, {{40231, 0}, {40232, 0}, {40233, 0}, {40240, 0}}},
    };
    for (const Case& c : cases) {
        Zero(571);
        f().Label_ko.SetCaption(QString::fromUtf8(c.dwellings));
        System(2, 0, 1);
        Counts({{10, c.speakers}});
        ASSERT_TRUE(CalcKahoDwellingQty(f()));
        for (const auto& [code, qty] : c.want)
            EXPECT_EQ(Qty(571, code), qty)
                << c.dwellings << " dwellings, " << c.speakers << " speakers: " << code;
    }
    // The "全階" system has neither.
    Zero(571);
    f().Label_ko.SetCaption(QStringLiteral("100"));
    System(1, 0, 1);
    Counts({{10, 34}});
    ASSERT_TRUE(CalcKahoDwellingQty(f()));
    EXPECT_EQ(Qty(571, 40233), 0);
    EXPECT_EQ(Qty(571, 40236), 0);
    EXPECT_EQ(Qty(571, 40261), 20);
}

// A general control panel replaces the receiver, the power supply and the voice alarm.
TEST_F(Kaho571, GeneralControlPanelReplacesTheReceiver) {
    Commit(0);
    f().Label_ko.SetCaption(QStringLiteral("100"));
    System(2, 20, 1);
    Counts({{10, 34}});
    Choice(f().tmsC562, 2, 1);
    Zero(571);
    ASSERT_TRUE(CalcKahoDwellingQty(f()));
    EXPECT_EQ(Qty(571, 39969), 1);
    for (int code : {40161, 40233, 40236})
        EXPECT_EQ(Qty(571, code), 0) << code;
    Choice(f().tmsC562, 2, 0);
    Zero(571);
    ASSERT_TRUE(CalcKahoDwellingQty(f()));
    EXPECT_EQ(Qty(571, 39969), 0);
    EXPECT_EQ(Qty(571, 40161), 1);
}

// The apartment sample: 9 floors of 3LDK dwellings (3 on the ground floor, 5 above, 43 in all,
// 3,180 m²), a management room of 10 m², storeys of 2.9 m, short side 15 m, wiring class 0. The
// page's counts (by hand): the "10Fﾏﾃﾞ" system, receiver 20 (複合受信機 P-1級 壁掛 10L), flush
// differential detectors, 12 common differential, 2 smoke class 3, 1 release, 34 speakers,
// 215 dwelling differential and 86 fixed-temperature wp detectors.
TEST_F(Kaho571, ApartmentSample) {
    Commit(0);
    System(2, 20, 1);
    Counts({{5, 12}, {8, 2}, {9, 1}, {10, 34}, {12, 215}, {13, 86}});
    dm1().RunModule(571);
    // Power supply: n = Ceil(43 × 0.105) = 5 → 40231 × Ceil(5 / 6) = 1; o = Ceil(30.6) = 31 → 40 w.
    // Speakers Round(20.4) = 20 flush, 14 exposed. Boxes: 12 + 2 + 1 + 34 + 215 (rows 5 .. 12 but 6)
    // + 43 dwellings = 307.
    // 3LDK (T 3, C 43, A1 = Round(3180 / 43) = 74, wall conduit): S = Ceil(27.38) = 28, AE
    // Ceil(4.5 + 31) × 43 = 1548, PF16 4 × 43; S2 = Ceil(0.85 √148) = 11, M = 19: HP 5P 2 × 817,
    // FP 817, PF16 7 × 43 + 12 × 43, PF22 12 × 43.
    // Management room (T 7, C 1, A1 10): S = Ceil(√20) = 5, M = 13: AE 13, PF22 7, HP 13, FP 13,
    // PF16 7, PF22 7.
    // Floors: ground F = Ceil(505 / 15) = 34, H = 3, E = 3: HP and FP 43 + 18 + 3, PF16 and PF22
    // 40 + 12 + 3; the 8 upper floors F = 29, E = 5: HP and FP 37 + 30 + 3, PF 34 + 20 + 3 each.
    ExpectBooked(ApartmentWiring(307, {{40161, 1},
                                       {40231, 1},
                                       {40236, 1},
                                       {40621, 12},
                                       {40811, 2},
                                       {40851, 1},
                                       {40261, 20},
                                       {40262, 14},
                                       {40624, 215},
                                       {40643, 86}}));
    ExpectTotals();
    // The catalogue names the receiver with its size in the specification.
    EXPECT_EQ(f().MOGrid50.Cells(8, 20),
              QStringLiteral("(共住自火報)10Fﾏﾃﾞ /複合受信機 P-1級 壁掛 10L(壁掛形 10L 消防認定品)"));
    EXPECT_EQ(f().MOGrid50.Cells(9, 20),
              QStringLiteral("共用:差動式×12 /煙式×2 /住戸:差動式×215 /定温式×86 "));
}

// The receiver the estimator picks from the list the row shows is the one priced: for the
// apartment's "10Fﾏﾃﾞ" system the list is the P-type one, as for its other systems.
TEST_F(Kaho571, TheReceiverPickedIsTheReceiverPriced) {
    Commit(0);
    System(2, 0, 1);
    // The choice as the page writes it: the index into column 2, the row's list text into column 1
    // (the page's worker behind the grid's choices comes with the page's later work).
    StringGrid& g = f().tmsC561;
    Choice(g, 2, 20);
    EXPECT_EQ(g.Cells(1, 2).trimmed(), QStringLiteral("複合盤 P-1  10L 壁掛"));
    dm1().RunModule(571);
    EXPECT_EQ(Qty(571, 40161), 1);
    EXPECT_TRUE(f().MOGrid50.Cells(8, 20).contains(QStringLiteral("複合受信機 P-1級 壁掛 10L")));
}

// Without a system nothing is written; without counts, dwellings or a short side the work item
// still books its wiring and never fails.
TEST_F(Kaho571, BadInputOnTheApartment) {
    Commit(0);
    StringGrid& g = f().FrameMu512.tmsCGridMu;
    System(0, 20, 1);
    Counts({{5, 12}});
    const QString amount = f().MOGrid50.Cells(7, 20);
    dm1().RunModule(571);
    g.SetFilterActive(false);
    EXPECT_EQ(g.RowCount(), 2); // the header and the footer only
    EXPECT_EQ(f().MOGrid50.Cells(7, 20), amount);

    // A blank receiver, no counts, no dwellings: no receiver, no power supply; the caption alone.
    f().Label_ko.SetCaption(QString());
    System(2, 0, 0);
    Counts({});
    dm1().RunModule(571);
    EXPECT_EQ(Qty(571, 40231), 0);
    EXPECT_EQ(Qty(571, 40161), 0);
    EXPECT_EQ(Qty(571, 31751), 43); // the dwellings' boxes
    ExpectTotals();
    EXPECT_EQ(f().MOGrid50.Cells(8, 20), QStringLiteral("(共住自火報)10Fﾏﾃﾞ /"));
    EXPECT_EQ(f().MOGrid50.Cells(9, 20), QStringLiteral("共用:住戸"));

    // No short side: the floor runs are 0 (not endless), the storeys and dwellings still count.
    f().gEt_TanHen = 0;
    Zero(571);
    ASSERT_TRUE(CalcKahoDwellingQty(f()));
    // HP: the dwelling types' 2271 less the floor runs Ceil(1.25 F) of 43 + 8 × 37.
    EXPECT_EQ(Qty(571, 32807), 2271 - 43 - 8 * 37);
    EXPECT_EQ(Qty(571, 31161), 1507 - 40 - 8 * 34);
}

// The office sample, P type: 7 floors (the ground floor 4.5 m high, 442 m², 2 rooms; six floors
// of 4.0 m, 443 m², 3 rooms), long side 27 m, short side 16 m, hydrant boxes 2 per floor.
// Receiver 10 of the office list (複合受信機 P-1級 壁掛 15L), flush differential main detector.
TEST_F(Kaho571, OfficeSamplePType) {
    Commit(1);
    System(1, 10, 3);
    OfficeFloors();
    dm1().RunModule(571);
    // Panels P = 15, B = 14: one panel on its own, 14 with the hydrant boxes.
    // Room wire: Ceil(2 × 5.5) + 6 × Ceil(3 × 5) = 101 (R type only). Panel wire: ground floor
    // Ceil((Ceil(442 / 16) × 0.4 + 9 + 2) × 3) = 67, above Ceil((11.2 + 10) × 2) = 43 each: 325.
    // Detector wire (AE): 370 (room heat) + 56 + 152 + Ceil(42.56) = 43 + 98 = 719; boxes
    // 60 + 4 + 20 + 7 + 7 = 98. Closers Y = Ceil((13.5 + 8 + 2) × 7) = 165. Panels' conduit
    // Z = Ceil(3 × 4.5 × 1.8) + 6 × Ceil(14.4) = 115, L = 18 + 6 × 11 = 84, Q = Ceil(14.85 + 4.8) = 20.
    // Class 0: boxes 98, PF16 Z 115, HP 10P 325 + Ceil(1.4 × 84) + 20 = 463, PF28 Ceil(276.25) +
    // 84 + 20 = 381, HP 5P 165, PF22 Ceil(140.25) = 141; no conduit for the detector wire.
    ExpectBooked({{40162, 1},   {40611, 4},   {40621, 80},  {40637, 7},   {40811, 7},
                  {40851, 7},   {40613, 2},   {40442, 1},   {40321, 1},   {40325, 14},
                  {30800, 1},   {30989, 1},   {33543, 719}, {31751, 98},  {31181, 1},
                  {31161, 115}, {32808, 463}, {31163, 381}, {32807, 165}, {31162, 141}});
    ExpectTotals();
    EXPECT_EQ(f().MOGrid50.Cells(8, 20),
              QStringLiteral("P1受信機(壁掛15L) /総合(15面) /煙(13ｹ) /差(80) /定(7)"));
    // The writer's allowances: AE Round(719 × 1.1) = 791; HP Round(165 × 1.1) + Round(463 × 1.1) =
    // 182 + 509; PF-S Round(1.05 × 115) + Round(1.05 × 141) + Round(1.05 × 381) = 121 + 148 + 400.
    EXPECT_EQ(f().MOGrid50.Cells(9, 20), QStringLiteral("AE線(791m)/HP(691m)/PFS(669m)"));

    // Wiring class 1 adds the detector wire's conduit Ceil(314.5) + 48 + 130 + 37 + 94 = 624.
    for (int r = 1; r <= 7; ++r)
        f().MOGrid52.SetCells(57, r, QStringLiteral("1"));
    Zero(571);
    ASSERT_TRUE(CalcKahoOfficeQty(f()));
    EXPECT_EQ(Qty(571, 31161), 115 + 624);
    // Classes 2 and 3 go in steel conduit with exposed boxes.
    for (int r = 1; r <= 7; ++r)
        f().MOGrid52.SetCells(57, r, QStringLiteral("2"));
    Zero(571);
    ASSERT_TRUE(CalcKahoOfficeQty(f()));
    EXPECT_EQ(Qty(571, 31701), 98);
    EXPECT_EQ(Qty(571, 31041), 115 + 624);
    EXPECT_EQ(Qty(571, 31043), 277);
    EXPECT_EQ(Qty(571, 31082), 141);
    EXPECT_EQ(Qty(571, 31083), 104);
    EXPECT_EQ(Qty(571, 31161), 0);

    // No short side: the panels' runs along the floors are 0 rather than endless; their risers
    // stay: Ceil((9 + 2) × 3) + 6 × Ceil((8 + 2) × 2) = 153, with Ceil(1.4 × 84) + Ceil(14.85).
    f().gEt_TanHen = 0;
    Zero(571);
    ASSERT_TRUE(CalcKahoOfficeQty(f()));
    EXPECT_EQ(Qty(571, 32808), 153 + 118 + 15);
}

// R type: the analogue detectors, addressable panels, system data, HP wire with the rooms' wire,
// and one relay panel per floor with devices, named by the floor's key; an empty floor takes none.
TEST_F(Kaho571, OfficeSampleRType) {
    Commit(1);
    System(2, 9, 3);
    OfficeFloors();
    dm1().RunModule(571);
    // Detector wire 719 + 101 = 820 (HP 4C); its conduit is not booked in class 0, but Z takes
    // Ceil(0.85 × 101) = 86 besides the panels' 115.
    ExpectBooked({{39959, 1},   {40651, 4},   {40661, 80},  {40667, 7},  {40811, 7},  {40851, 7},
                  {40613, 2},   {40442, 1},   {40326, 1},   {40330, 14}, {39978, 1},  {39984, 6},
                  {30800, 1},   {30989, 1},   {32753, 820}, {31181, 1},  {31751, 98}, {31161, 201},
                  {32808, 463}, {31163, 381}, {32807, 165}, {31162, 141}});
    std::vector<QString> names;
    for (int i = 0; i < f().DList.Count(); ++i) {
        const TDataRec& rec = f().DList.GetItem(i);
        if (rec.Serial / 1000 == 571 && rec.Code == 39984 && rec.Qty == 1) names.push_back(rec.Name);
    }
    EXPECT_EQ(names, (std::vector<QString>{"1F0M0E30R0T", "2F0M0E25R0T", "3F0M0E25R0T", "5F0M0E25R0T",
                                           "6F0M0E25R0T", "7F0M0E25R0T"}));
    ExpectTotals();
    EXPECT_EQ(f().MOGrid50.Cells(8, 20),
              QStringLiteral("GR受信機(自立1020add) /中継(6面) /総合(15面) /煙(13ｹ) /差(80) /定(7)"));
}

// The block has 60 relay-panel entries: the floors with devices beyond them are told to the
// estimator, not dropped in silence.
TEST_F(Kaho571, RelayPanelsBeyondTheBlockAreReported) {
    Commit(1);
    System(2, 9, 3);
    StringGrid& kaho = f().MOGridKaho;
    kaho.SetRowCount(64);
    for (int r = 1; r <= 62; ++r)
        kaho.SetCells(8, r, QStringLiteral("10"));
    services().messages.Clear();
    Zero(571);
    ASSERT_TRUE(CalcKahoOfficeQty(f()));
    EXPECT_EQ(Qty(571, 39984), 1);
    int booked = 0;
    for (int i = 0; i < f().DList.Count(); ++i) {
        const TDataRec& rec = f().DList.GetItem(i);
        if (rec.Serial / 1000 == 571 && rec.Code == 39984) booked += rec.Qty;
    }
    EXPECT_EQ(booked, 60);
    ASSERT_EQ(services().messages.Texts().size(), 1);
    EXPECT_TRUE(services().messages.Texts().at(0).contains(QStringLiteral("中継盤の明細行が60行を超えた")));
}

TEST_F(Kaho571, ReceiverShortTextsAndCaptions) {
    struct Case {
        const char* name;
        const char* spec;
        const char* text;
    } cases[] = {
        {"受信機 GR型 壁掛 255 add", "壁掛形   255 add 消防認定品", "GR受信機(壁掛255add)"},
        {"受信機 GR型 自立 3060 add", "自立形  3060 add 消防認定品", "GR受信機(自立3060add)"},
        {"複合受信機 P-1級 自立130L", "自立形130L 消防認定品", "P1受信機(自立130L)"},
        {"受信機 P-1級 壁掛  5L", "壁掛形  5L 消防認定品", "P1受信機(壁掛5L)"},
        {"受信機 P-2級 壁掛 3L", "壁掛形3L 消防認定品", "P2受信機(壁掛3L)"},
        {"受信機 P-2級 自立 3L", "自立形3L", ""},
        {"副受信機 壁掛 10L", "壁掛形 10L", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("old");
        KahoReceiverShortText(QString::fromUtf8(c.name), QString::fromUtf8(c.spec), text);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    }
    // The shipped master writes every receiver of the lists in that layout.
    for (int code : {39951, 39954, 39956, 39967, 40041, 40047, 40081, 40090, 40161, 40168, 40211, 40220}) {
        QString name, spec;
        dm1().LookupZaiMei(code, true, name);
        dm1().LookupZaiSiyo(code, true, spec);
        QString text;
        KahoReceiverShortText(name, spec, text);
        EXPECT_TRUE(text.endsWith(code < 40000 ? QStringLiteral("add)") : QStringLiteral("L)")))
            << code << ' ' << qPrintable(text);
        EXPECT_FALSE(text.contains(u' ')) << code;
    }
    for (auto [index, caption] :
         {std::pair{1, "(共住自火報)全階"}, {2, "(共住自火報)10Fﾏﾃﾞ"}, {0, ""}, {3, ""}}) {
        QString text = QStringLiteral("old");
        KahoSystemCaption(index, text);
        EXPECT_EQ(text, QString::fromUtf8(caption));
    }
}

} // namespace
