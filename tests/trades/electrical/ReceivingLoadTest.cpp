// The power and generator load lists, the generator class, the transformers and condensers, the
// receiving load with its substation and the service-entrance type, as the committed areas of the
// samples leave them and as single cases of their tables.
#include "platform/StatusBar.h"
#include "trades/LoadLists.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/JusinLoad.h"
#include "trades/electrical/common/PowerLoadList.h"
#include "trades/electrical/common/SelectGeneratorSize.h"
#include "trades/electrical/common/Transformers.h"
#include "trades/sanitary/WorkItemChecks.h"
#include "trades/sanitary/WaterSupplyCalcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class ReceivingLoad : public ElectricalFixture {
protected:
    // A row of a load list as the page shows it: name, kW, units, kW × units.
    QStringList Row(const StringGrid& grid, int row) {
        return {grid.Cells(0, row), grid.Cells(1, row), grid.Cells(2, row), grid.Cells(3, row)};
    }
    // A capacity row of tmsC512: its text and units.
    std::pair<QString, QString> Unit(int row) {
        return {fm1().tmsC512.Cells(1, row).trimmed(), fm1().tmsC512.Cells(5, row)};
    }
    // The generator list with the loads given (kW, units) and every other load row empty.
    void Generator(std::initializer_list<std::pair<double, int>> loads) {
        LayOutLoadLists(fm1());
        for (int row = 1; row <= 9; ++row)
            SetGeneratorListRow(fm1(), row, 0, QStringLiteral(" x"), 0);
        int row = 1;
        for (auto [kw, units] : loads)
            SetGeneratorListRow(fm1(), row++, units, QStringLiteral(" x"), kw);
    }
    // Generates a work item and checks that its lines add up to its row of the summary; the amount.
    qint64 GenerateAndCheck(int module, StringGrid& grid, int summaryRow) {
        dm1().RunModule(module);
        const qint64 shown = SumOfShownAmounts(grid);
        EXPECT_EQ(TFm1::NumTextToInt(fm1().MOGrid50.Cells(7, summaryRow)), shown) << module;
        // The same lines by their keys with every line of the frame shown.
        grid.SetFilterActive(false);
        qint64 own = 0;
        for (int r = 1; r < grid.RowCount() - 1; ++r) {
            const int key = grid.Cells(12, r).trimmed().toInt();
            if (key >= module * 10 && key <= module * 10 + 6) own += TFm1::NumTextToInt(grid.Cells(7, r));
        }
        grid.SetFilterActive(true);
        EXPECT_EQ(own, shown) << module;
        return shown;
    }
};

TEST_F(ReceivingLoad, TheApartmentSampleAfterTheAreasCommit) {
    Commit(0);
    TFm1& f = fm1();
    // 3,500 m², 9 floors, eave 26 m, one rope elevator, no car park, Tokyo; the drainage grid
    // has one rain-water and one grey-water pump set, no sewage pumps; the hydrant pump is
    // "40φ×5.5kw …"; the water-supply booster unit chosen is one "32φ×1.5kw …".
    const QStringList power[] = {
        {GetKyusuiMethodName(f, -1), "1.5", "1", "1.5"},
        {" 雑排･雨水ﾎﾟﾝﾌﾟ", "0.75", "4", "3"}, // 2 × (1 + 1) pumps
        {" 汚物ﾎﾟﾝﾌﾟ", "1.5", "0", "0"},
        // The entrance hall of 1 F (106 m²): ⌈106 × 0.6⌉ = 64 m², ⌈64 × 270 × 0.0003⌉ = 6 kW.
        {" 空調機器類", "6.0", "1", "6"},
        {" ファン機器類", "0.0", "0", "0"},
        {" 機械駐車機", "0.0", "0", "0"},
        {" 其の他動力", "0.0", "0", "0"},
        {" 常用エレベータ", "5.5", "1", "5.5"},  // 3,500 / 9 = 389 m² a floor: the small machine
        {" 非常用エレベータ", "18.5", "0", "0"}, // 9 floors need none
        {" 消火栓ﾎﾟﾝﾌﾟ(基)", "5.5", "1", "5.5"},
        {" ＳＰﾎﾟﾝﾌﾟ(基)", "0.0", "0", "0"},
        {" ＳＰﾌﾞｰｽﾀﾎﾟﾝﾌﾟ", "0.0", "0", "0"},
        {" 連送ﾌﾞｰｽﾀﾎﾟﾝﾌﾟ", "0.0", "0", "0"},
        {" 泡消火ﾎﾟﾝﾌﾟ", "0.0", "0", "0"},
        {" 排煙機", "0.0", "0", "0"},
    };
    ASSERT_EQ(f.MOGrid54.RowCount(), 17);
    for (int row = 1; row <= 15; ++row)
        EXPECT_EQ(Row(f.MOGrid54, row), power[row - 1]) << row;
    EXPECT_EQ(f.MOGrid54.Cells(3, 16), QStringLiteral("22")); // 1.5 + 3 + 6 + 5.5 + 5.5 = 21.5
    ASSERT_EQ(f.MOGridGE.RowCount(), 12);
    EXPECT_EQ(Row(f.MOGridGE, 1), (QStringList{" 非常用エレベータ", "18.5", "0", "0"}));
    EXPECT_EQ(Row(f.MOGridGE, 2), (QStringList{" 消火栓ﾎﾟﾝﾌﾟ(基)", "5.5", "1", "5.5"}));
    EXPECT_EQ(Row(f.MOGridGE, 9), (QStringList{" その他2", "0", "0", "0"}));
    // One 5.5 kW pump: R = ⌈5.5 − 5.5 + 3.5 × 5.5⌉ = 20 kW, the general 30 kVA.
    EXPECT_EQ(f.tmsC521.Cells(2, 1), QStringLiteral("2"));
    EXPECT_EQ(f.tmsC521.Cells(1, 1), QStringLiteral(" 30kvA"));

    // Lighting 6 W/m² × 3,500 = 21 kW; power 22 kW (above 4.5 × 3,500 W); 43 kW in all.
    EXPECT_EQ(f.tmsC511.Cells(1, 2), QStringLiteral("21"));
    EXPECT_EQ(f.tmsC511.Cells(1, 3), QStringLiteral("22"));
    EXPECT_EQ(f.tmsC511.Cells(1, 4), QStringLiteral("43"));
    EXPECT_EQ(f.tmsC512.Cells(1, 2), QStringLiteral("6")); // 21,000 / 3,500
    EXPECT_EQ(f.tmsC512.Cells(1, 3), QStringLiteral("6")); // 22,000 / 3,500 = 6.3
    // 50 kVA for each load; 50 kVA three-phase with the power-factor control: 10.6 kvar × 2.
    EXPECT_EQ(Unit(5), std::pair(QStringLiteral("50 kvA"), QStringLiteral("1")));
    EXPECT_EQ(Unit(9), std::pair(QStringLiteral("50 kvA"), QStringLiteral("1")));
    EXPECT_EQ(Unit(13), std::pair(QStringLiteral("10.6 kvar"), QStringLiteral("2")));
    EXPECT_EQ(Unit(14).second, QString());
    // Below 75 kW: no substation, 522 off.
    EXPECT_EQ(f.tmsC511.Cells(2, 9), QStringLiteral("0"));
    EXPECT_EQ(f.MOGrid50.Cells(1, 4), QStringLiteral("N"));

    EXPECT_GT(GenerateAndCheck(521, f.FrameMu506.tmsCGridMu, 3), 0);
    EXPECT_GT(GenerateAndCheck(532, f.FrameMu504.tmsCGridMu, 7), 0);
}

TEST_F(ReceivingLoad, TheOfficeSampleAfterTheAreasCommit) {
    Commit(1);
    TFm1& f = fm1();
    // 3,100 m², 7 floors: every floor air-conditioned at 31 kW (the second load of each floor);
    // 3,100 / 7 = 443 m² a floor takes the 7.5 kW elevator; the hydrant pump "50φ×11kw …".
    EXPECT_EQ(Row(f.MOGrid54, 1), (QStringList{" 増圧ﾎﾟﾝﾌﾟﾕﾆｯﾄ", "1.5", "1", "1.5"}));
    EXPECT_EQ(Row(f.MOGrid54, 4), (QStringList{" 空調機器類", "31.0", "7", "217"}));
    EXPECT_EQ(Row(f.MOGrid54, 8), (QStringList{" 常用エレベータ", "7.5", "1", "7.5"}));
    EXPECT_EQ(Row(f.MOGrid54, 10), (QStringList{" 消火栓ﾎﾟﾝﾌﾟ(基)", "11.0", "1", "11"}));
    // 1.5 + 3 + 217 + 7.5 + 11 = 240.
    EXPECT_EQ(f.MOGrid54.Cells(3, 16), QStringLiteral("240"));
    EXPECT_EQ(Row(f.MOGridGE, 2), (QStringList{" 消火栓ﾎﾟﾝﾌﾟ(基)", "11", "1", "11"}));
    EXPECT_EQ(f.tmsC521.Cells(1, 1), QStringLiteral(" 55kvA")); // R = ⌈3.5 × 11⌉ = 39 kW

    // Lighting: the first loads of the floors, 38 + 6 × 37 = 260 kW; power the list's 240 kW.
    EXPECT_EQ(f.tmsC511.Cells(1, 2), QStringLiteral("260"));
    EXPECT_EQ(f.tmsC511.Cells(1, 3), QStringLiteral("240"));
    EXPECT_EQ(f.tmsC511.Cells(1, 4), QStringLiteral("500"));
    EXPECT_EQ(f.tmsC512.Cells(1, 2), QStringLiteral("84")); // 260,000 / 3,100 = 83.9
    EXPECT_EQ(f.tmsC512.Cells(1, 3), QStringLiteral("77")); // 240,000 / 3,100 = 77.4
    // 260 kW: 100 kVA × 3; 240 kW: 300 kVA; 300 kVA with control: 79.8 + 31.9 kvar.
    EXPECT_EQ(Unit(5), std::pair(QStringLiteral("100 kvA"), QStringLiteral("3")));
    EXPECT_EQ(Unit(9), std::pair(QStringLiteral("300 kvA"), QStringLiteral("1")));
    EXPECT_EQ(Unit(13), std::pair(QStringLiteral("79.8 kvar"), QStringLiteral("1")));
    EXPECT_EQ(Unit(14), std::pair(QStringLiteral("31.9 kvar"), QStringLiteral("1")));
    // 500 kW: a cubicle, 522 on, the high-voltage entrance on a pole.
    EXPECT_EQ(f.tmsC511.Cells(1, 9), QStringLiteral("設置する"));
    EXPECT_EQ(f.MOGrid50.Cells(1, 4), QStringLiteral("Y"));
    EXPECT_EQ(f.tmsC511.Cells(1, 5), QStringLiteral("③高圧引込 /電柱受"));

    EXPECT_GT(GenerateAndCheck(521, f.FrameMu506.tmsCGridMu, 3), 0);
    EXPECT_GT(GenerateAndCheck(522, f.FrameMu506.tmsCGridMu, 4), 0);
    EXPECT_GT(GenerateAndCheck(532, f.FrameMu504.tmsCGridMu, 7), 0);
}

TEST_F(ReceivingLoad, ElevatorsAndParkingMachines) {
    Commit(0);
    TFm1& f = fm1();
    struct Case {
        int floors, eave;
        const char* elevator;
        const char* count;
        QString normal, emergency;
    } cases[] = {
        {15, 31, "ロープ式", "2", "1", "1"}, // one of the two is the emergency elevator
        {14, 31, "ロープ式", "2", "2", "0"}, {15, 30, "ロープ式", "2", "2", "0"},
        {15, 31, "なし", "2", "0", "1"},     // no elevator chosen: none in service
        {15, 31, "ロープ式", "0", "0", "1"}, // never fewer than none
    };
    for (const Case& c : cases) {
        f.gEt_Ukai = c.floors;
        f.gEt_Noki = c.eave;
        f.tmsCGrid0.SetCells(1, 13, QString::fromUtf8(c.elevator));
        f.tmsCGrid0.SetCells(1, 14, QString::fromUtf8(c.count));
        FillPowerLoadList(f);
        EXPECT_EQ(f.MOGrid54.Cells(2, 8), c.normal) << c.floors << c.eave << c.elevator << c.count;
        EXPECT_EQ(f.MOGrid54.Cells(2, 9), c.emergency) << c.floors << c.eave << c.elevator;
        EXPECT_EQ(f.MOGridGE.Cells(2, 1), c.emergency);
    }
    // A building of no floors above ground divides nothing: the small machine.
    f.gEt_Ukai = 0;
    FillPowerLoadList(f);
    EXPECT_EQ(f.MOGrid54.Cells(1, 8), QStringLiteral("5.5"));

    f.gEt_PKsu = 10;
    f.tmsCGrid0.SetCells(1, 15, QStringLiteral("多段式機械"));
    FillPowerLoadList(f);
    EXPECT_EQ(Row(f.MOGrid54, 6), (QStringList{" 機械駐車機(out) ", "5.5", "2", "11"}));
    const struct {
        int type, spaces, units;
    } parking[] = {{1, 10, 2}, {1, 9, 1}, {2, 40, 1}, {3, 11, 3}, {4, 12, 2}, {0, 10, 0}, {5, 10, 0}};
    for (auto p : parking) {
        f.gEt_PKsu = p.spaces;
        EXPECT_EQ(ParkingUnitCount(f, p.type), p.units) << p.type << " " << p.spaces;
    }
}

TEST_F(ReceivingLoad, GeneratorClassByLoadAndKind) {
    Commit(0);
    TFm1& f = fm1();
    struct Case {
        std::initializer_list<std::pair<double, int>> loads;
        int kind, size;
        const char* text;
        bool status;
    } cases[] = {
        {{{18.5, 1}}, 0, 5, " 85kvA", false}, // R = ⌈3.5 × 18.5⌉ = 65
        {{{18.5, 1}}, 1, 6, " 90kvA", false},         {{}, 0, 0, "0", false},
        {{{100, 1}, {3, 1}}, 0, 13, "440kvA", true},  // R = 353
        {{{100, 1}, {2, 1}}, 0, 13, "440kvA", false}, // R = 352
        {{{90, 1}, {6, 1}}, 1, 13, "400kvA", true},   // R = 321
        {{{10, 2}}, 0, 5, " 85kvA", false},           // a unit of 10 kW: ⌈20 − 10 + 35⌉ = 45
    };
    for (const Case& c : cases) {
        f.StatusBar1.SetSimpleText(QString());
        Choice(f.tmsC521, 2, c.kind);
        Generator(c.loads);
        CalcGeneratorLoad(f);
        EXPECT_EQ(f.tmsC521.Cells(2, 1), QString::number(c.size)) << c.size;
        EXPECT_EQ(f.tmsC521.Cells(1, 1), QString::fromUtf8(c.text)) << c.size;
        EXPECT_EQ(f.StatusBar1.SimpleText(),
                  c.status ? QStringLiteral(" ※ 選択できませんでした。※") : QString());
    }
    EXPECT_EQ(GeneratorClassFor(-1, 0), -1);
}

TEST_F(ReceivingLoad, TransformersAndCondensersByLoad) {
    Commit(1);
    TFm1& f = fm1();
    using Units = std::vector<std::pair<QString, QString>>;
    const auto rows = [&](int first, int last) {
        Units u;
        for (int r = first; r <= last; ++r)
            if (!Unit(r).second.isEmpty() && Unit(r).second != QLatin1String("0")) u.push_back(Unit(r));
        return u;
    };
    struct Case {
        int lighting, power, control;
        Units single, three, condensers;
    } cases[] = {
        {0, 0, 0, {}, {}, {}},
        {105, 0, 0, {{"100 kvA", "1"}}, {}, {}},
        {106, 0, 0, {{"50 kvA", "1"}, {"100 kvA", "1"}}, {}, {}},
        {1301, 0, 0, {{"200 kvA", "7"}}, {}, {}},
        {0, 310, 0, {}, {{"300 kvA", "1"}}, {{"106 kvar", "1"}}},
        {0, 311, 0, {}, {{"100 kvA", "1"}, {"300 kvA", "1"}}, {{"53.2 kvar", "1"}, {"79.8 kvar", "1"}}},
        {0, 311, 1, {}, {{"100 kvA", "1"}, {"300 kvA", "1"}}, {{"79.8 kvar", "1"}, {"53.2 kvar", "1"}}},
        {0,
         650,
         1,
         {},
         {{"100 kvA", "1"}, {"300 kvA", "2"}},
         {{"106 kvar", "1"}, {"79.8 kvar", "1"}, {"53.2 kvar", "1"}}},
        {0, 1511, 0, {}, {{"300 kvA", "6"}}, {{"106 kvar", "6"}}},
    };
    // A Scott transformer for the emergency outlets is no choice of the loads.
    Choice(f.tmsC512, 16, 1);
    dm1().SetCellInt(f.tmsC512, 16, 1, 5);
    for (const Case& c : cases) {
        Number(f.tmsC511, 2, QString::number(c.lighting));
        Number(f.tmsC511, 3, QString::number(c.power));
        Choice(f.tmsC511, 13, c.control);
        SelectTransformers(f);
        EXPECT_EQ(rows(5, 8), c.single) << c.lighting;
        EXPECT_EQ(rows(9, 12), c.three) << c.power;
        EXPECT_EQ(rows(13, 15), c.condensers) << c.power << " " << c.control;
    }
    EXPECT_EQ(Unit(16), std::pair(QStringLiteral("10 kvA"), QStringLiteral("1")));
    // Two 300 kVA three-phase transformers set by hand: 600 kVA, 106 kvar × 2.
    Choice(f.tmsC511, 13, 0);
    Choice(f.tmsC512, 9, 6);
    dm1().SetCellInt(f.tmsC512, 9, 2, 5);
    EXPECT_EQ(SumThreePhaseKva(f), 600);
    SelectCondensers(f);
    EXPECT_EQ(rows(13, 15), (Units{{"106 kvar", "2"}}));
}

TEST_F(ReceivingLoad, SubstationAndEntranceTypeByLoad) {
    Commit(0);
    TFm1& f = fm1();
    // 100 m² of apartments: 600 W raised to 1 kW, 10 W/m²; an empty power list gives 0 kW and 0
    // W/m², not the 4.5 W/m² floor.
    f.gEt_HoMen = 100;
    for (int row = 1; row <= 15; ++row)
        SetPowerListRow(f, row, 0, QStringLiteral(" x"), 0);
    CalcJusinLoad(f);
    EXPECT_EQ(f.tmsC511.Cells(1, 2), QStringLiteral("1"));
    EXPECT_EQ(f.tmsC512.Cells(1, 2), QStringLiteral("10"));
    EXPECT_EQ(f.tmsC511.Cells(1, 3), QStringLiteral("0"));
    EXPECT_EQ(f.tmsC512.Cells(1, 3), QStringLiteral("0"));
    // An edited total of exactly 75 kW turns the substation on, 74 kW off again.
    for (auto [power, on] : {std::pair{35, true}, std::pair{34, false}}) {
        Number(f.tmsC511, 2, QStringLiteral("40"));
        Number(f.tmsC511, 3, QString::number(power));
        RecalcJusinTotal(f);
        EXPECT_EQ(f.tmsC511.Cells(1, 4), QString::number(40 + power));
        EXPECT_EQ(f.tmsC511.Cells(2, 9), on ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(f.MOGrid50.Cells(1, 4), on ? QStringLiteral("Y") : QStringLiteral("N"));
        EXPECT_EQ(f.tmsC512.CellReadOnly(1, 9), !on);
    }
    // A floor area of 0 leaves the densities as they are and divides nothing.
    f.gEt_HoMen = 0;
    f.tmsC512.SetCells(1, 2, QStringLiteral("7"));
    CalcJusinLoad(f);
    EXPECT_EQ(f.tmsC512.Cells(1, 2), QStringLiteral("7"));
    EXPECT_EQ(f.tmsC511.Cells(1, 2), QStringLiteral("1"));
}

TEST_F(ReceivingLoad, OfficeEntranceTypeByLoad) {
    Commit(1);
    TFm1& f = fm1();
    const struct {
        int lighting, power;
        const char* type;
    } cases[] = {
        {30, 30, "②低圧 /ﾎﾟｰﾙ受    "}, // 60 kW: low voltage on a pole, no cubicle
        {20, 20, "①低圧 /壁受      "},
        {40, 35, "③高圧引込 /電柱受"},
    };
    for (auto c : cases) {
        Number(f.tmsC511, 2, QString::number(c.lighting));
        Number(f.tmsC511, 3, QString::number(c.power));
        RecalcJusinTotal(f);
        ChooseHikiType(f);
        EXPECT_EQ(f.tmsC511.Cells(1, 5), QString::fromUtf8(c.type)) << c.lighting + c.power;
    }
}

TEST_F(ReceivingLoad, ApartmentEntranceTypeByLoadsAndRegion) {
    Commit(0);
    TFm1& f = fm1();
    // The sample's dwellings: 43 of 3LDK at 60 A (6 kVA), no night-rate heaters, the management
    // room without a contract: H = 258 kVA. Site 1,000 m²: buried ⌈√1000 × 0.4⌉ = 13 m.
    EXPECT_EQ(f.tmsC511.Cells(2, 5), QStringLiteral("2")); // as the areas commit chose it
    struct Case {
        const char* region;
        const char* distance;
        const char* dwellings;
        int lighting, power;
        int type, buried, pole, panel, place, away;
    } cases[] = {
        // (240 − 21) / 0.4 = 547.5 > 258 and 41 kW: a pad-mounted transformer in Tokyo,
        {"温暖地(東京..)", "建物内 端位置", "43", 21, 20, 2, 13, 0, 0, 1, 0},
        // a transformer stand (the ⑦⑧ picture) in Sendai;
        {"準寒冷地(仙台..)", "建物内 端位置", "43", 21, 20, 8, 13, 0, 0, 1, 0},
        // 70 kW, each load below 75: a leased room;
        {"温暖地(東京..)", "建物内 端位置", "43", 40, 30, 4, 13, 0, 0, 1, 0},
        // 80 kW of lighting: the leased room indoors, 20 m away, on a pole;
        {"温暖地(東京..)", "離隔 20m", "43", 80, 30, 5, 13, 1, 0, 1, 20},
        // the same in Sendai: the stand outdoors on the ground;
        {"準寒冷地(仙台..)", "離隔 20m", "43", 80, 30, 8, 13, 0, 0, 0, 20},
        // 10 dwellings: 60 + 21 < 125 and 41 kW: low voltage at the wall, nothing buried.
        {"温暖地(東京..)", "建物内 端位置", "10", 21, 20, 0, 0, 0, 1, 0, 20},
    };
    for (const Case& c : cases) {
        f.tmsCGrid0.SetCells(1, 4, QString::fromUtf8(c.region));
        f.tmsCGrid0.SetCells(1, 18, QString::fromUtf8(c.distance));
        f.MOGrid51.SetCells(7, 0, QString::fromUtf8(c.dwellings));
        Number(f.tmsC511, 2, QString::number(c.lighting));
        Number(f.tmsC511, 3, QString::number(c.power));
        ChooseHikiType(f);
        const QString at = QString::fromUtf8(c.region) + QString::number(c.lighting) + c.dwellings;
        EXPECT_EQ(f.tmsC511.Cells(2, 5), QString::number(c.type)) << at.toStdString();
        EXPECT_EQ(f.tmsC511.Cells(1, 6), QString::number(c.buried)) << at.toStdString();
        EXPECT_EQ(f.tmsC511.Cells(2, 7), QString::number(c.pole)) << at.toStdString();
        EXPECT_EQ(f.tmsC511.Cells(2, 8), QString::number(c.panel)) << at.toStdString();
        EXPECT_EQ(f.tmsC511.Cells(2, 10), QString::number(c.place)) << at.toStdString();
        EXPECT_EQ(f.tmsC511.Cells(1, 11), QString::number(c.away)) << at.toStdString();
    }
    EXPECT_EQ(f.tmsC511.Cells(1, 5), QStringLiteral("①低圧    /壁受    "));
}

TEST_F(ReceivingLoad, ElderlyCareFansAndKitchens) {
    Commit(2);
    TFm1& f = fm1();
    ASSERT_GT(f.ggChu, 0);
    ASSERT_GE(f.gEt_kaiSo, 2);
    // No floor with a kitchen: no kitchen load, and nothing divided by no floors.
    for (int row = 1; row <= f.gEt_kaiSo; ++row)
        f.MOGrid1.SetCells(f.ggChu, row, QString());
    f.gEt_HoMen = 2500;
    FillPowerLoadList(f);
    EXPECT_EQ(Row(f.MOGrid54, 5), (QStringList{" ファン機器類", "8.0", "1", "8"})); // ⌈2,500 × 3 W⌉
    EXPECT_EQ(Row(f.MOGrid54, 7), (QStringList{" 其の他動力(厨房等)", "0.0", "0", "0"}));
    // Kitchens of 30 and 20 m² on two floors: ⌈50 × 800 W / 2⌉ = 20 kW on each.
    f.MOGrid1.SetCells(f.ggChu, 1, QStringLiteral("30"));
    f.MOGrid1.SetCells(f.ggChu, 2, QStringLiteral("20"));
    FillPowerLoadList(f);
    EXPECT_EQ(Row(f.MOGrid54, 7), (QStringList{" 其の他動力(厨房等)", "20.0", "2", "40"}));
}

TEST_F(ReceivingLoad, ATallOfficesEmergencyOutletsAndLiftLoadTheGenerator) {
    SetSampleBuken(fm1(), 1);
    TFm1& f = fm1();
    f.tmsCGrid0.SetCells(1, 6, QStringLiteral("6600"));
    f.tmsCGrid0.SetCells(1, 7, QStringLiteral("15"));
    f.tmsCGrid0.SetCells(1, 12, QStringLiteral("62"));
    f.shBtn2.Click();
    f.shBtn3.Click();
    ASSERT_EQ(f.gEt_Ukai, 15);
    // 15 floors and an eave of 62 m: the one elevator of the outline is the emergency one (6,600 /
    // 15 = 440 m² a floor would have taken the larger machine).
    EXPECT_EQ(Row(f.MOGrid54, 8).mid(0, 3), (QStringList{" 常用エレベータ", "7.5", "0"}));
    EXPECT_EQ(Row(f.MOGridGE, 1), (QStringList{" 非常用エレベータ", "18.5", "1", "18.5"}));
    // The outlets of the floors from the eleventh: their load is part of the generator's.
    const StringGrid& g = f.MOGridGE;
    EXPECT_EQ(g.Cells(0, 10), QStringLiteral(" 非常ｺﾝｾﾝﾄ"));
    const double outletKw = TDM1::TextToValue(g.Cells(1, 10));
    const int outlets = g.Cells(2, 10).toInt();
    EXPECT_GT(outletKw * outlets, 0);
    EXPECT_DOUBLE_EQ(TDM1::TextToValue(g.Cells(3, 10)), outletKw * outlets);
    double sum = 0, largest = 0;
    for (int row = 1; row <= 10; ++row) {
        sum += TDM1::TextToValue(g.Cells(3, row));
        if (row <= 9 && g.Cells(2, row).toInt() > 0)
            largest = std::max(largest, TDM1::TextToValue(g.Cells(3, row)) / g.Cells(2, row).toInt());
    }
    EXPECT_EQ(g.Cells(3, 11), QString::number(qRound64(sum)));
    // The largest unit, the lift, counted 3.5 times.
    EXPECT_EQ(f.tmsC521.Cells(2, 1),
              QString::number(GeneratorClassFor(qint64(std::ceil(sum - largest + 3.5 * largest)), 0)));
}

} // namespace
