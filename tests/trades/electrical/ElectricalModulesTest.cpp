// The quantities of the service entrance (521), the receiving equipment (522), the emergency
// generator (523) and the power wiring (532), worked out by hand from the page inputs.
#include "platform/Numbers.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/modules/Doryoku532.h"
#include "trades/electrical/modules/Generator523.h"
#include "trades/electrical/modules/Henden522.h"
#include "trades/electrical/modules/Hiki521.h"

#include <cmath>

namespace {

class ElectricalModules : public ElectricalFixture {
protected:
    // MOGrid55 without the feeders of the service entrance.
    void NoFeeders() { fm1().MOGrid55.SetColumnTag(0, 0); }
};

TEST_F(ElectricalModules, ApartmentLowVoltagePoleIntake) {
    Commit(0);
    TFm1& f = fm1();
    NoFeeders();
    Zero(521);
    Choice(f.tmsC511, 5, 1); // ② low voltage, pole reception
    Number(f.tmsC511, 6, QStringLiteral("30"));
    ASSERT_TRUE(CalcHikiApartment(f));
    const int s = f.GetDListSerial(521, 30939, 0);
    ASSERT_GT(s, 0);
    for (auto [code, qty] :
         {std::pair{35431, 1}, {35460, 1}, {35461, 1}, {35514, 1}, {30790, 30}, {35592, 30}})
        EXPECT_EQ(Qty(521, code, s), qty) << code;
    // Nothing of it lands in the high-voltage part before the sub-heading, which is shown.
    EXPECT_EQ(Qty(521, 35592), 0);
    EXPECT_EQ(Qty(521, 30939), 1);

    // A type beyond the list is not written.
    Choice(f.tmsC511, 5, 10);
    f.tmsC511.SetCells(2, 5, QStringLiteral("10"));
    EXPECT_FALSE(CalcHikiApartment(f));
}

TEST_F(ElectricalModules, FeederRowsWithTheFirePumpRow) {
    Commit(0);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid55;
    g.SetRowCount(4);
    g.SetColumnTag(0, 2);
    const QStringList rows[] = {{"電灯", "38", "40"}, {"動力", "14", "25"}, {"Q消火", "22", "30"}};
    for (int r = 1; r <= 3; ++r)
        for (int c : {0, 6, 7})
            g.SetCells(c, r, rows[r - 1].at(c == 0 ? 0 : c - 5));
    for (int r = 1; r < f.MOGridGE.RowCount(); ++r)
        f.MOGridGE.SetCells(3, r, QString());
    Zero(521);
    Choice(f.tmsC511, 5, 0); // ① wall reception
    Number(f.tmsC511, 6, QStringLiteral("5"));
    CalcHikiLowVoltage(f);
    const int s = f.GetDListSerial(521, 30939, 0);
    // Row 1 is a dwelling feeder; row 2 CVT 14, the fire-pump row CVQ 22 (no emergency loads).
    EXPECT_EQ(Qty(521, 32323, s), 0);
    EXPECT_EQ(Qty(521, 32321, s), 25);
    EXPECT_EQ(Qty(521, 32472, s), 30);
    EXPECT_EQ(Qty(521, 31243, s), 10); // FEP 50, A for each of the two rows

    // With emergency loads the fire pump takes FPQ.
    Zero(521);
    f.MOGridGE.SetCells(3, 1, QStringLiteral("12"));
    CalcHikiLowVoltage(f);
    EXPECT_EQ(Qty(521, 32482, s), 30);
}

TEST_F(ElectricalModules, HikiCableCodeBySizeAndKind) {
    struct Case {
        const char* size;
        int kind;
        int cable;
        int conduit;
        int buried;
    } cases[] = {{"14", 0, 32321, 31004, 31243},
                 {"60", 1, 32474, 31006, 31244},
                 {"250", 2, 32514, 31010, 31246},
                 {"325", 4, 32489, 31010, 31247},
                 {"200", 3, 32564, 31009, 31246},
                 {"8", 0, 0, 0, 0},
                 {"", 0, 0, 0, 0},
                 {"14", 5, 0, 0, 0}};
    for (const Case& c : cases) {
        int conduit = -1, buried = -1;
        EXPECT_EQ(HikiCableCode(QString::fromUtf8(c.size), conduit, buried, c.kind), c.cable) << c.size;
        EXPECT_EQ(conduit, c.conduit) << c.size;
        EXPECT_EQ(buried, c.buried) << c.size;
    }
}

TEST_F(ElectricalModules, OfficeHighVoltageByLoad) {
    Commit(1);
    TFm1& f = fm1();
    Zero(521);
    Choice(f.tmsC511, 9, 1);  // a cubicle
    Choice(f.tmsC511, 5, 1);  // underground reception
    Choice(f.tmsC511, 10, 0); // outdoors
    Number(f.tmsC511, 4, QStringLiteral("1450"));
    Number(f.tmsC511, 6, QStringLiteral("20"));
    ASSERT_TRUE(CalcHikiOffice(f));
    EXPECT_EQ(Qty(521, 37411), 1);
    EXPECT_EQ(Qty(521, 33003), 2);
    EXPECT_EQ(Qty(521, 37406), 0);
    EXPECT_EQ(Qty(521, 32403), 26); // 6 kV CVT 60, A + 6
    EXPECT_EQ(Qty(521, 31245), 20); // FEP 80
    // A over 16: Ceil(20/19) = 2 handholes, one of them the high-voltage tower's.
    EXPECT_EQ(Qty(521, 35516), 1);
    EXPECT_EQ(Qty(521, 35514), 1);
    EXPECT_EQ(Qty(521, 31361), 2);
}

TEST_F(ElectricalModules, ReceivingCubicleWithTransformersAndCapacitors) {
    Commit(1);
    TFm1& f = fm1();
    Zero(522);
    for (int r = 5; r <= 16; ++r)
        f.tmsC512.SetCells(2, r, QString()), f.tmsC512.SetCells(5, r, QString());
    Choice(f.tmsC511, 9, 1);
    Choice(f.tmsC511, 10, 0); // outdoors
    Choice(f.tmsC511, 12, 0); // oil
    Choice(f.tmsC511, 13, 0);
    Choice(f.tmsC511, 14, 1); // fire certified
    Choice(f.tmsC512, 9, 6);  // 3φ 300 kVA
    f.tmsC512.SetCells(5, 9, QStringLiteral("3"));
    ASSERT_TRUE(CalcHendenQuantities(f));
    EXPECT_EQ(Qty(522, 37031), 1);
    EXPECT_EQ(Qty(522, 37167), 3);
    EXPECT_EQ(Qty(522, 37053), 3);
    for (int code : {37071, 37072, 37073})
        EXPECT_EQ(Qty(522, code), 30) << code; // Ceil(√900)
    EXPECT_EQ(Qty(522, 37074), 4);             // the receiving panel and three transformer panels
    EXPECT_EQ(Qty(522, 30715), 2);

    // Three capacitors take two panels, with their reactors.
    Zero(522);
    Choice(f.tmsC512, 13, 2);
    f.tmsC512.SetCells(5, 13, QStringLiteral("3"));
    CalcHendenQuantities(f);
    EXPECT_EQ(Qty(522, 37202), 3);
    EXPECT_EQ(Qty(522, 37242), 3);
    EXPECT_EQ(Qty(522, 37032), 2);
    EXPECT_EQ(Qty(522, 37074), 6);
    EXPECT_EQ(Qty(522, 37071), 30); // capacitors add no kVA

    // Without a cubicle, or with bulk receiving, nothing is written.
    for (int none : {0, 2}) {
        Choice(f.tmsC511, 9, none);
        EXPECT_FALSE(CalcHendenQuantities(f));
    }
}

TEST_F(ElectricalModules, TransformerAndPanelCodes) {
    Commit(1);
    TFm1& f = fm1();
    struct Case {
        int row;
        int index;
        bool moulded;
        int code;
        int second;
        int kva;
    } cases[] = {{5, 1, false, 37122, -2, 50},    {8, 7, true, 37148, -2, 500},
                 {12, 9, false, 37170, -2, 1000}, {13, 12, true, 37232, 37272, 0},
                 {16, 7, false, 37107, -2, 150},  {16, 1, true, 37111, -2, 10},
                 {5, 8, false, -1, -2, 0},        {9, 0, false, -1, -2, 0}};
    for (const Case& c : cases) {
        f.tmsC512.SetCells(2, c.row, QString::number(c.index));
        int second = 0, kva = -1;
        EXPECT_EQ(HendenTransformerCode(f, c.row, second, kva, c.moulded), c.code) << c.row << ' ' << c.index;
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(kva, c.kva);
    }
    EXPECT_EQ(HendenCubicleCode(37117, false), 37029);
    EXPECT_EQ(HendenCubicleCode(37146, true), 37042);
    EXPECT_EQ(HendenCubicleCode(37189, false), 37025);
    EXPECT_EQ(HendenCubicleCode(37201, false), -3);
}

TEST_F(ElectricalModules, EmergencyGenerator) {
    Commit(1);
    TFm1& f = fm1();
    Zero(523);
    Choice(f.tmsC521, 1, 13);
    Choice(f.tmsC521, 2, 1); // long-run
    Choice(f.tmsC521, 3, 2); // 75 dB
    ASSERT_TRUE(CalcGeneratorQuantities(f));
    for (int code : {37612, 37620, 37621, 30800})
        EXPECT_EQ(Qty(523, code), 1) << code;

    Zero(523);
    Choice(f.tmsC521, 2, 0);
    Choice(f.tmsC521, 3, 0);
    Choice(f.tmsC521, 1, 1);
    ASSERT_TRUE(CalcGeneratorQuantities(f));
    EXPECT_EQ(Qty(523, 37500), 1);
    EXPECT_EQ(Qty(523, 37620), 0); // the general type has no tank

    Choice(f.tmsC521, 1, 0);
    EXPECT_FALSE(CalcGeneratorQuantities(f));
    EXPECT_EQ(GeneratorCode(14, false, 0), 0);
    EXPECT_EQ(GeneratorCode(7, true, 1), 37586);
    EXPECT_EQ(GeneratorCode(7, false, 3), 0);
}

TEST_F(ElectricalModules, SummaryTextsOfTheServiceEntranceAndTheGenerator) {
    Commit(1);
    TFm1& f = fm1();
    Choice(f.tmsC511, 9, 1);
    Choice(f.tmsC511, 5, 1);
    Number(f.tmsC511, 6, QStringLiteral("20"));
    Choice(f.tmsC521, 1, 13);
    Choice(f.tmsC521, 2, 1);
    Choice(f.tmsC521, 3, 2);
    dm1().RunModule(521);
    dm1().RunModule(523);
    EXPECT_EQ(f.MOGrid50.Cells(8, 3), QStringLiteral("高圧引込み(地中受) /埋設部:20[m]"));
    EXPECT_EQ(f.MOGrid50.Cells(8, 5), QStringLiteral("非常発電機 400kvA 75dB 長時間ﾃﾞｨｰｾﾞﾙ 低騒音形"));
    EXPECT_EQ(f.MOGrid50.Cells(9, 5), QString());

    // Without a generator the row keeps what it holds.
    Choice(f.tmsC521, 1, 0);
    f.MOGrid50.SetCells(8, 5, QStringLiteral("kept"));
    dm1().RunModule(523);
    EXPECT_EQ(f.MOGrid50.Cells(8, 5), QStringLiteral("kept"));

    QString caption;
    HikiSwitchCaption(37406, caption);
    EXPECT_EQ(caption, QStringLiteral("PAS 300A"));
    HikiPoleCaption(35433, caption);
    EXPECT_EQ(caption, QStringLiteral("CP13m"));
    HikiPoleCaption(35430, caption);
    EXPECT_EQ(caption, QString());
}

class PowerWiring : public ElectricalModules {
protected:
    void SetUp() override {
        Commit(1);
        // The power-load list as its page lays it out: rows 1 to 15 and the total row.
        fm1().MOGrid54.SetRowCount(17);
        fm1().MOGrid54.SetColCount(4);
        for (int r = 1; r <= 15; ++r)
            for (int c = 0; c <= 3; ++c)
                fm1().MOGrid54.SetCells(c, r, QString());
        // No air-conditioning units on any floor.
        for (StringGrid* g : {&fm1().MOGrid44, &fm1().MOGrid45})
            for (int r = 1; r < g->RowCount(); ++r)
                for (int c = 1; c < g->ColCount(); ++c)
                    g->SetCells(c, r, QString());
        Zero(532);
    }
    void Load(int row, const QString& name, const QString& units, const QString& total) {
        fm1().MOGrid54.SetCells(0, row, name);
        fm1().MOGrid54.SetCells(2, row, units);
        fm1().MOGrid54.SetCells(3, row, total);
    }
    int Run() { return CeilInt(fm1().gEt_ChoHen * 0.65L); }
};

TEST_F(PowerWiring, ThreeIndoorDrainPumps) {
    TFm1& f = fm1();
    Load(2, QStringLiteral(" 雑排･雨水ﾎﾟﾝﾌﾟ  "), QStringLiteral("3"), QStringLiteral("2.3"));
    Load(3, QStringLiteral(" 汚物ﾎﾟﾝﾌﾟ       "), QStringLiteral("0"),
         QStringLiteral("1.5")); // no unit: nothing
    ASSERT_TRUE(CalcDoryokuQuantities(f));
    const int s = f.GetDListSerial(532, 37900, 0);
    EXPECT_EQ(Qty(532, 37900), 1);
    EXPECT_EQ(Qty(532, 37901, s), 3); // U = Ceil(23/3) = 8
    EXPECT_EQ(Qty(532, 35285, s), 3);
    EXPECT_EQ(Qty(532, 32361, s), CeilInt(Run() * 1.1L));
    EXPECT_EQ(Qty(532, 31001, s), Run());
    // Circuits 3 + 3 = 6: Round(8.1) = 8 signal lines.
    EXPECT_EQ(Qty(532, 37962), 1);
}

TEST_F(PowerWiring, NoEquipmentTakesTheSmallestAlarmPanel) {
    TFm1& f = fm1();
    ASSERT_TRUE(CalcDoryokuQuantities(f));
    // Circuits 3: Round(4.05) = 4.
    EXPECT_EQ(Qty(532, 37961), 1);
    EXPECT_EQ(Qty(532, 32365), CeilInt(f.gEt_ChoHen * 0.9L));
    EXPECT_EQ(Qty(532, 37900), 0);
}

TEST_F(PowerWiring, TenthsOfKwRoundHalfToEven) {
    TFm1& f = fm1();
    // 2.25 kW is 22 tenths, not 23: the smallest start-stop starter.
    Load(5, QStringLiteral(" ファン機器類    "), QStringLiteral("1"), QStringLiteral("2.25"));
    // A load above the largest starter takes the 55 kW supply panel as often as 37 kW fits.
    Load(7, QStringLiteral(" 其の他動力      "), QStringLiteral("1"), QStringLiteral("80"));
    CalcDoryokuQuantities(f);
    EXPECT_EQ(Qty(532, 37921), 1);
    EXPECT_EQ(Qty(532, 37922), 0);
    const int s2 = f.GetDListSerial(532, 37899, 0);
    EXPECT_EQ(Qty(532, 37904, s2), 2); // Ceil(800/550)
    EXPECT_EQ(Qty(532, 32189, s2), CeilInt(2 * f.gEt_TanHen * 1.1L));
}

TEST_F(PowerWiring, AirConditioningOutletsAreCountedWithoutTouchingTheTrunkLines) {
    TFm1& f = fm1();
    f.MOGrid44.SetCells(13, 1, QStringLiteral("2"));
    f.MOGrid45.SetCells(6, 1, QStringLiteral("1"));
    const int before = Qty(532, 32105);
    const auto cells = [&] {
        QStringList out;
        for (int r = 0; r < f.MOGrid55.RowCount(); ++r)
            for (int c = 0; c < f.MOGrid55.ColCount(); ++c)
                out << f.MOGrid55.Cells(c, r);
        return out;
    };
    const QStringList trunk = cells();
    CalcDoryokuQuantities(f);
    EXPECT_EQ(Qty(532, 32105) - before, 24 + 15); // 12×2 + Ceil(12×1×1.25)
    EXPECT_EQ(cells(), trunk);
}

} // namespace
