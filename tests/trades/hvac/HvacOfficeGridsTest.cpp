// The office per-floor grids after the areas are committed: private and common ventilation with
// their rates, volumes and fans, and the air conditioning of each floor with its loads, indoor
// and outdoor units.
#include "trades/hvac/OfficeGridFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/hvac/AcSelection.h"
#include "trades/hvac/ChangeKuchoCtrlSpec.h"
#include "trades/hvac/HvacEquipGrids.h"
#include "trades/hvac/HvacPage.h"
#include "trades/hvac/KuchoFloorGrids.h"
#include "trades/hvac/SelectRoomAircon.h"
#include "trades/hvac/VentFans.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

using HvacOfficeGrids = OfficeGridFixture;

TEST_F(HvacOfficeGrids, TheSampleVentilatesEachFloorsRoomGroupsAndCommonParts) {
    CommitSample(1);
    TFm1& f = fm1();
    BuildFloorKankiGrid(f);
    BuildCommonKankiGrid(f);
    const StringGrid& g42 = f.MOGrid42;
    ASSERT_EQ(g42.RowCount(), f.MOGrid1.RowCount() - 1); // seven floors
    // 1 F: an office (282 m²) and the management room (10 m²) side by side; 30 m³/h per person
    // at 0.2 persons per m² is 6.0 m³/(h·m²) for both.
    EXPECT_EQ(Row(g42, 1, 0, 6), QStringList({"1 F", "292", "3.2", U("事務所 A"), "1", "282", "6.0"}));
    EXPECT_EQ(Row(g42, 1, 7, 8), Fan(U("事務所 A"), 1, 282, 3.2, 6.0));
    EXPECT_EQ(Row(g42, 1, 11, 14), QStringList({U("管理室"), "1", "10", "6.0"}));
    EXPECT_EQ(Row(g42, 1, 15, 16), Fan(U("管理室"), 1, 10, 3.2, 6.0));
    EXPECT_EQ(Row(g42, 1, 19, 24), QStringList(6, QString()));
    // 7 F: three offices of 335 m² under 2.7 m.
    EXPECT_EQ(Row(g42, 7, 0, 6), QStringList({"7 F", "335", "2.7", U("事務所 B"), "3", "335", "6.0"}));
    EXPECT_EQ(Row(g42, 7, 7, 8), Fan(U("事務所 B"), 3, 335, 2.7, 6.0));
    EXPECT_FALSE(g42.Cells(7, 7).isEmpty());

    const StringGrid& g43 = f.MOGrid43;
    ASSERT_EQ(g43.RowCount(), 8);
    // 1 F: no parking (0 m²), hall 31 and corridor 23 m² at 6.0, the other area 23 m² without
    // ventilation; 2 toilet groups of a 442 m² floor: Near(20.117 ln 442 − 100.94) = 22 persons,
    // 11 per group, Near(11 × 2.5 × 5) = 138 m³/h; a multi-purpose toilet 62, a hot-water room 188.
    EXPECT_EQ(Row(g43, 1, 0, 6), QStringList({"1 F", "77", "3.2", "0", "", "", ""}));
    EXPECT_EQ(Row(g43, 1, 7, 8), QStringList({"31", "6.0"}));
    EXPECT_EQ(Row(g43, 1, 9, 10), Fan(U("EVﾎｰﾙ､ENTm2"), 1, 31, 3.2, 6.0));
    EXPECT_EQ(Row(g43, 1, 11, 12), QStringList({"23", "6.0"}));
    EXPECT_EQ(Row(g43, 1, 13, 14), Fan(U("廊下[m2]"), 1, 23, 3.2, 6.0));
    EXPECT_EQ(Row(g43, 1, 15, 18), QStringList({"23", "", "", "0"}));
    EXPECT_EQ(Row(g43, 1, 19, 20), QStringList({"2", "138"}));
    EXPECT_EQ(Row(g43, 1, 21, 22), Fan(U("ﾄｲﾚ群[ｹ所]"), 2, 7, 3.2, 138));
    EXPECT_EQ(Row(g43, 1, 23, 24), QStringList({"1", "62"}));
    EXPECT_EQ(Row(g43, 1, 25, 26), Fan(U("多目的ﾄｲﾚ[ｹ]"), 1, 6, 3.2, 62));
    EXPECT_EQ(Row(g43, 1, 27, 28), QStringList({"1", "188"}));
    EXPECT_EQ(Row(g43, 1, 29, 30), Fan(U("給湯室[ｹ所]"), 1, 16, 3.2, 188));
    EXPECT_FALSE(g43.Cells(29, 1).isEmpty());
}

TEST_F(HvacOfficeGrids, FilledRoomGroupsStandSideBySideEachWithItsRate) {
    CommitSample(1);
    TFm1& f = fm1();
    // 2 F: offices in group 1, group 2 empty, a shop in group 3, machine rooms in group 4.
    SetGroup(2, 2, QString(), QString(), QString(), QString());
    SetGroup(2, 3, U("店舗"), "2", "400");
    SetGroup(2, 4, U("機械室類"), "1", "20", "4.0");
    BuildFloorKankiGrid(f);
    const StringGrid& g42 = f.MOGrid42;
    // A shop at 0.5 persons per m²; machine rooms one air change: Ceil(Ceil(20 × 2.7) / 20) = 3.
    EXPECT_EQ(Row(g42, 2, 1, 6), QStringList({"755", "2.7", U("事務所 B"), "3", "335", "6.0"}));
    EXPECT_EQ(Row(g42, 2, 11, 14), QStringList({U("店舗"), "2", "400", "15.0"}));
    EXPECT_EQ(Row(g42, 2, 15, 16), Fan(U("店舗"), 2, 400, 2.7, 15.0));
    EXPECT_EQ(Row(g42, 2, 19, 22), QStringList({U("機械室類"), "1", "20", "3.0"}));
    EXPECT_EQ(Row(g42, 2, 23, 24), Fan(U("機械室類"), 1, 20, 2.7, 3.0));
    EXPECT_EQ(Row(g42, 2, 27, 30), QStringList(4, QString()));
}

} // namespace
