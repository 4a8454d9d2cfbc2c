/*
 * Checks the lookups that turn a caption into a building kind and a kind with a room name into a
 * room-type index, and spot values of the office loads and daily hours.
 */
#include "datamodule/BuildingUse.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// 事務所付集合住宅 holds two use words; 集合住宅 comes first in the order of tests, so the kind is 0. A
// caption without a use word gives 0 as well, not the 6 of その他.
TEST(BuildingUse, KindOfCaptionTakesTheFirstUseWordInOrder) {
    struct Case {
        const char* caption;
        int kind;
    } cases[] = {
        {"【集合住宅】", 0},   {"【事務所】", 1}, {"老人福祉施設", 2},
        {"ビジネスホテル", 3}, {"店舗", 4},       {"クリニック", 5},
        {"その他", 6},         {"", 0},           {"事務所付集合住宅", 0},
        {"【倉庫】", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildingUse::KindOfCaption(U(c.caption)), c.kind) << c.caption;
}

// Letter case is ignored but blanks count, so "3LDK " gives -1. 事務所 is 9 for kind 0 yet unknown
// for kind 1, since each kind has its own list. 99 lies outside these lists.
TEST(BuildingUse, RoomTypeIndexByKind) {
    struct Case {
        int kind;
        const char* name;
        int index;
    } cases[] = {
        {0, "3LDK", 3},    {0, "3ldk", 3},      {0, "3LDK ", -1},  {0, "ﾄｲﾚ群", 99}, {1, "ﾄｲﾚ群", 99},
        {2, "ﾄｲﾚ群", 99},  {1, "事務所 A", 1},  {1, "事務所", -1}, {0, "事務所", 9}, {0, "　    ", 0},
        {2, "その他", 12}, {1, "機械室類", 13}, {4, "店舗", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildingUse::RoomTypeIndex(c.kind, U(c.name)), c.index) << c.kind << " " << c.name;
    EXPECT_EQ(BuildingUse::RoomTypeList(0).size(), 12);
    EXPECT_EQ(BuildingUse::RoomTypeList(1).size(), 14);
    EXPECT_EQ(BuildingUse::RoomTypeList(2).size(), 13);
}

// The special indexes -1 and 99 of the room lookup still give loads here.
TEST(BuildingUse, OfficeLoadsAndHours) {
    using BuildingUse::OfficeRoomLoads;
    EXPECT_EQ(OfficeRoomLoads(10).Sum(), 215);
    EXPECT_EQ(OfficeRoomLoads(-1).Sum(), 115);
    EXPECT_EQ(OfficeRoomLoads(99).third, 80);
    EXPECT_EQ(OfficeRoomLoads(3).second, 45);
    EXPECT_EQ(OfficeRoomLoads(9).second, 30);
    EXPECT_EQ(OfficeRoomLoads(12).third, 45);
    EXPECT_EQ(BuildingUse::DailyUseHours(1), 9);
    EXPECT_EQ(BuildingUse::DailyUseHours(0), 10);
    EXPECT_EQ(BuildingUse::KansenHeaders().size(), 11);
}

} // namespace
