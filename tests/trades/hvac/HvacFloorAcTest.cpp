// The office's air-conditioning grids after the areas are committed: each floor's room groups and
// common parts with their loads and indoor units, the floor's system and outdoor units, and what
// the user alone chooses there kept when the models are chosen again.
#include "trades/hvac/OfficeGridFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/hvac/AcSelection.h"
#include "trades/hvac/HvacEquipGrids.h"
#include "trades/hvac/HvacPage.h"
#include "trades/hvac/SelectRoomAircon.h"
#include "trades/hvac/VentFans.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

using HvacFloorAc = OfficeGridFixture;

TEST_F(HvacFloorAc, TheSampleAirConditionsEachFloorWithItsIndoorAndOutdoorUnits) {
    CommitSample(1);
    TFm1& f = fm1();
    const StringGrid& g44 = f.MOGrid44;
    ASSERT_EQ(g44.RowCount(), 8);
    // 1 F, short side 16 m (depth 11), warm region, cooling basis:
    // the office: air per fan Near(282 × 6.0 / 4) = 423 m³/h of 25414, cooling efficiency
    // −0.00006·423² + 0.0105·423 + 67.39 = 61.1 %; Near(((1 − 0.611) × 6 − 4) × 5.5) = −9;
    // Near((140 + 0 − 9) × 1.15) = 151 W/m²; 282 m² × 151 = 42582 W under a 3.2 m ceiling:
    // 22789 × Ceil(42582 / 7100) = 6.
    // The management room (no heat recovery): Near((140 + 11) × 1.15) = 174; 1740 W on a short
    // side of 2.8 m: 22831 × 1.
    // Outdoor units: 6 × 7.1 + 2.2 kW here and 5.6 + 4.5 + 3.6 kW of the common parts = 58.5 kW,
    // one unit of 59.
    EXPECT_EQ(Row(g44, 1, 0, 7), QStringList({"1 F", "292", "3.2", "59", "1", U("1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)"),
                                              U("標準"), U("屋上")}));
    EXPECT_EQ(Row(g44, 1, 8, 11), QStringList({U("事務所 A"), "1", "282", "151"}));
    EXPECT_EQ(Name(22789), g44.Cells(12, 1));
    EXPECT_EQ(g44.Cells(13, 1), "6");
    EXPECT_EQ(Row(g44, 1, 16, 19), QStringList({U("管理室"), "1", "10", "174"}));
    EXPECT_EQ(Row(g44, 1, 20, 21), QStringList({Name(22831), "1"}));
    EXPECT_EQ(Row(g44, 1, 24, 29), QStringList(6, QString()));
    // 2 F: three offices of 112 m² with six 25413 (Q 112, efficiency 72.0 %): 146 W/m².
    EXPECT_EQ(Row(g44, 2, 8, 11), QStringList({U("事務所 B"), "3", "335", "146"}));
    EXPECT_EQ(g44.Cells(13, 2), "9");

    const StringGrid& g45 = f.MOGrid45;
    ASSERT_EQ(g45.RowCount(), 8);
    // 1 F: hall 31 m² and corridor 23 m² ventilated at 6.0 (174 W/m²), the other area 23 m²
    // without ventilation: Near((140 − 22) × 1.15) = 136.
    // Hall: 5394 W on a side of √(0.6 × 31) = 4.3 m: 22787; corridor (side 2.3 m): 4002 W,
    // 22837; other area: 3128 W, side 3.7 m: 22783.
    EXPECT_EQ(Row(g45, 1, 0, 4), QStringList({"1 F", "77", "3.2", "31", "174"}));
    EXPECT_EQ(Row(g45, 1, 5, 8), QStringList({Name(22787), "1", "23", "174"}));
    EXPECT_EQ(Row(g45, 1, 9, 12), QStringList({Name(22837), "1", "23", "136"}));
    EXPECT_EQ(Row(g45, 1, 13, 15), QStringList({Name(22783), "1", "174"}));
    // 2 F without an other area: that block stays empty.
    EXPECT_EQ(Row(g45, 2, 11, 14), QStringList({"", "", "", ""}));
    EXPECT_EQ(Row(g45, 2, 0, 1), QStringList({"2 F", "49"}));
}

TEST_F(HvacFloorAc, AShopFloorRunsItsOwnSystemAndAMachineRoomGetsNoUnit) {
    CommitSample(1);
    TFm1& f = fm1();
    // 2 F: offices in group 1, group 2 empty, a shop (the largest) in group 3, machine rooms in 4.
    SetGroup(2, 2, QString(), QString(), QString(), QString());
    SetGroup(2, 3, U("店舗"), "2", "400");
    SetGroup(2, 4, U("機械室類"), "1", "20", "4.0");
    BuildKuchoGrids(f);
    const StringGrid& g42 = f.MOGrid42;
    const StringGrid& g44 = f.MOGrid44;
    EXPECT_EQ(Row(g44, 2, 5, 7), QStringList({U("3.同時ﾏﾙﾁ"), U("標準"), U("当該階")}));
    // The simultaneous system counts its outdoor units as the switch system does.
    int units = 0;
    int kw = int(std::ceil(dm1().SumAirconKw(2, units, 0)));
    SelectRoomAircon(f, kw, units, 3);
    EXPECT_EQ(g44.Cells(4, 2), QString::number(units));
    EXPECT_EQ(Row(g44, 2, 16, 18), QStringList({U("店舗"), "2", "400"}));
    // The shop's load is taken with the fans of its own ventilation block (columns 15 and 16).
    const int load = CalcRoomAcLoad(f, U("店舗"), false, 2, 400, TDM1::GetCodeOfText(g42.Cells(15, 2)),
                                    Int(g42, 16, 2), 2.7, 15.0, 8.0, false);
    EXPECT_EQ(g44.Cells(19, 2), QString::number(load));
    int count = 0;
    QString model;
    SelectFloorAcUnits(f, U("店舗"), 2, 400, load, 8.0, count, model);
    EXPECT_EQ(Row(g44, 2, 20, 21), QStringList({model, QString::number(count)}));
    EXPECT_FALSE(model.isEmpty());
    EXPECT_EQ(Row(g44, 2, 24, 29), QStringList({U("機械室類"), "1", "20", "0", "", ""}));
    // The other floors keep the switch system on the roof.
    EXPECT_EQ(Row(g44, 3, 5, 7), QStringList({U("1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)"), U("標準"), U("屋上")}));
}

TEST_F(HvacFloorAc, ChoosingTheCapacityBasisAgainKeepsWhatOnlyTheUserChose) {
    CommitSample(1);
    TFm1& f = fm1();
    StringGrid& g44 = f.MOGrid44;
    StringGrid& g45 = f.MOGrid45;
    for (int r : {2, 3}) {
        g44.SetCells(14, r, Name(22787));
        g44.SetCells(15, r, QStringLiteral("2"));
        g44.SetCells(5, r, U("2.ﾋﾞﾙ用ﾏﾙﾁ (冷暖ﾌﾘｰ)"));
        g44.SetCells(6, r, U("耐塩"));
        g44.SetCells(7, r, U("1F･地上"));
        g45.SetCells(16, r, Name(23201));
        g45.SetCells(17, r, QStringLiteral("1"));
    }
    // 3 F changes in the floor table without its areas committed again.
    f.MOGrid1.SetCells(f.ggSu[1], 3, QStringLiteral("4"));
    // The heating basis chosen: the floors' models are chosen again.
    f.RBtn_CH.SetItemIndex(1);
    SelectFloorAcModels(f);
    EXPECT_EQ(Row(g44, 2, 14, 15), QStringList({Name(22787), "2"}));
    EXPECT_EQ(Row(g44, 2, 5, 7), QStringList({U("2.ﾋﾞﾙ用ﾏﾙﾁ (冷暖ﾌﾘｰ)"), U("耐塩"), U("1F･地上")}));
    EXPECT_EQ(Row(g45, 2, 16, 17), QStringList({Name(23201), "1"}));
    // The floor whose rooms changed is chosen afresh; its outside-air unit stays.
    EXPECT_EQ(Row(g44, 3, 14, 15), QStringList({"", ""}));
    EXPECT_EQ(Row(g44, 3, 5, 7), QStringList({U("1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)"), U("標準"), U("屋上")}));
    EXPECT_EQ(Row(g45, 3, 16, 17), QStringList({Name(23201), "1"}));

    // Committing the areas builds every grid afresh from the floor table.
    BuildKuchoGrids(f);
    EXPECT_EQ(Row(g44, 2, 14, 15), QStringList({"", ""}));
    EXPECT_EQ(Row(g44, 2, 5, 7), QStringList({U("1.ﾋﾞﾙ用ﾏﾙﾁ (冷暖切換)"), U("標準"), U("屋上")}));
    EXPECT_EQ(Row(g45, 2, 16, 17), QStringList({"", ""}));
}
} // namespace
