/*
 * Checks how the building use in the caption of Panel_yoto steers the lookups of dm1, and how
 * trunk line headers and number texts are handled. The lookups share state through fm1: the
 * caption selects the use, and a room type lookup leaves its list in gCmbStr. The order of caption
 * changes and calls therefore matters in the first two tests.
 */
#include "support/ProgramFixture.h"

#include "platform/StringGrid.h"

namespace {

using BuildingUseOfTheProgram = ProgramFixture;

TEST_F(BuildingUseOfTheProgram, KindFollowsTheBuildingUsePanel) {
    EXPECT_EQ(dm1().GetYotoKind(), 0);
    fm1().Panel_yoto.SetCaption(QStringLiteral("【事務所】"));
    EXPECT_EQ(dm1().GetYotoKind(), 1);
    EXPECT_EQ(dm1().GetDailyUseHours(), 9);
}

TEST_F(BuildingUseOfTheProgram, RoomTypeLookupRebuildsTheRoomTypeCommaText) {
    // 3LDK stands third in the list checked next, which agrees with 3 when counting from one.
    EXPECT_EQ(dm1().GetRoomTypeIndex(QStringLiteral("3LDK")), 3);
    EXPECT_EQ(fm1().gCmbStr,
              QStringLiteral("5LDK,4LDK,3LDK,2LDK,1LDK,1R1K,管理室,集会･他,事務所,店舗,機械･倉庫類"));
    fm1().Panel_yoto.SetCaption(QStringLiteral("【事務所】"));
    // An empty name finds nothing, yet the call still rebuilds gCmbStr for offices. Names
    // containing a space are quoted there.
    EXPECT_EQ(dm1().GetRoomTypeIndex(QString()), -1);
    EXPECT_TRUE(fm1().gCmbStr.startsWith(QStringLiteral("\"事務所 A\",\"事務所 B\"")));
    int a, b, c;
    EXPECT_EQ(dm1().GetOfficeRoomLoads(QStringLiteral("店舗"), a, b, c), 215);
    EXPECT_EQ(b, 70);
    EXPECT_EQ(dm1().GetOfficeRoomLoads(QStringLiteral("その他"), a, b, c), 115);
    fm1().Panel_yoto.SetCaption(QStringLiteral("【集合住宅】"));
    // The same room gave 215 under the office caption, so the result depends on the panel as well
    // as on the name.
    EXPECT_EQ(dm1().GetOfficeRoomLoads(QStringLiteral("店舗"), a, b, c), 0);
    EXPECT_EQ(a + b + c, 0);
}

TEST_F(BuildingUseOfTheProgram, TrunkLineHeadersGoIntoAnyGrid) {
    StringGrid g(QStringLiteral("MOGrid55"), 55);
    // Eleven columns, so that header index 10 exists.
    g.SetColCount(11);
    g.SetRowCount(3);
    dm1().SetKansenHeaders(g);
    EXPECT_EQ(g.Header(0), QStringLiteral("幹線名"));
    EXPECT_EQ(g.Header(10), QStringLiteral(" □"));
}

TEST(TextToValue, StripsUnitsInItsOrderAndReadsTheNumber) {
    // 5E3 is read with its exponent as 5000, but 5E3R2T gives 5. Blanks go even between digits, so
    // "1 2" is 12. A negative number gives 0, and so does 1E999, which is too large for a double.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"20A", 20},
        {"100AF", 100},
        {"2.2kw", 2.2},
        {"2.2kW", 2.2},
        {"10kvA 3φ", 10},
        {"3φ", 0},
        {"ｴｺｷｭｰﾄ2kw(300L～)", 2},
        {"2基(2直列設置)", 2},
        {"1.5m", 1.5},
        {"5E3", 5000},
        {"5E3R2T", 5},
        {"なし", 0},
        {"", 0},
        {"-5", 0},
        {"1,200", 1200},
        {"1 2", 12},
        {"abc", 0},
        {"3LDK", 3},
        {"　12　", 12},
        {"[台]3", 3},
        {"1E999", 0},
        {"12.", 12},
        {"+7", 7},
        {"0.5K", 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TDM1::TextToValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

} // namespace
