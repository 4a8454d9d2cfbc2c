// The floor table after an outline commit, for every building use, checked against values worked
// out by hand from the distribution rules.
#include "building/TMenJuu.h"
#include "datamodule/GridFooter.h"
#include "building/BuildingFixture.h"

namespace {

QStringList Cells(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

QStringList Empty(int n) {
    return QStringList(n, QString());
}

} // namespace

class FloorModelTest : public BuildingFixture {};

// Apartment sample: A 3500, 9 floors, eave 26, long side 36, single-loaded corridor. N = 40 dwellings
// estimated, refuse 22, parking 46, entrance allowance 80, R = 3352; first floor 408 m² (Round(389 ×
// 1.05)); management room Round(10.5) = 10; first floor 3 dwellings of 292 m², upper floors 5 of 361.
TEST_F(FloorModelTest, ApartmentSampleRowByRow) {
    CommitSample(0);
    ASSERT_EQ(fm1().MOGrid1.RowCount(), 11);
    EXPECT_EQ(Row(1, 28), Cells({"1 F", "505", "2.9", "", "2", "", "22", "46", "29", "106", "3LDK", "3",
                                 "292", "管理室", "1", "10"}) +
                              Empty(12));
    for (int r = 2; r <= 9; ++r)
        EXPECT_EQ(Row(r, 28), QStringList{QStringLiteral("%1 F").arg(r)} +
                                  Cells({"427", "2.9", "", "2", "", "", "", "54", "12", "3LDK", "5", "361"}) +
                                  Empty(15))
            << r;
    // The hidden running height in whole metres: 2.9, 5.8, 8.7, ... 26.1.
    QStringList ray;
    for (int r = 1; r <= 9; ++r)
        ray << Cell(28, r);
    EXPECT_EQ(ray, Cells({"3", "6", "9", "12", "15", "17", "20", "23", "26"}));
    // Dwellings centred under the widest floor: 3 dwellings start one column in.
    EXPECT_EQ(Row(1, 37).mid(31), Cells({"", "3LDK", "3LDK", "3LDK", "", ""}));
    EXPECT_EQ(Row(2, 37).mid(31), Cells({"3LDK", "3LDK", "3LDK", "3LDK", "3LDK", ""}));
    EXPECT_EQ(fm1().Label_ko.Caption(), QStringLiteral("43"));
    EXPECT_EQ(fm1().Label_ko.Tag(), 43);
    EXPECT_EQ(Cell(0, 10), QStringLiteral(" .計"));
    EXPECT_EQ(Cell(1, 10), QStringLiteral("3,921"));
    EXPECT_EQ(Cell(29, 1), QString());
    EXPECT_TRUE(fm1().MOGrid1.HasButton(29, 1));
    EXPECT_TRUE(fm1().MOGrid1_b.HasButton(30, 1));
}

// Office sample: A 3100, 7 floors, eave 29. First floor 442 and typical floors 443 m²; upper storeys
// Round(24.7 / 6) = 4 m. The first floor's office 262 m² from the standard areas of 442 m² becomes
// 282 m² (one room) after the table is balanced to the total floor area.
TEST_F(FloorModelTest, OfficeSampleRowByRow) {
    CommitSample(1);
    ASSERT_EQ(fm1().MOGrid1.RowCount(), 9);
    EXPECT_EQ(Row(1, 23), Cells({"1 F",
                                 "442",
                                 "4.5",
                                 "3.2",
                                 "1",
                                 "1",
                                 "N",
                                 "9",
                                 "0",
                                 "31",
                                 "23",
                                 "23",
                                 "2",
                                 "1",
                                 "1",
                                 "事務所 A",
                                 "1",
                                 "282",
                                 "13.0",
                                 "管理室",
                                 "1",
                                 "10",
                                 "2.84604989415154"}));
    for (int r = 2; r <= 7; ++r)
        EXPECT_EQ(Row(r, 23), QStringList{QStringLiteral("%1 F").arg(r)} +
                                  Cells({"443", "4.0", "2.7", "1", "1", "N", "", "", "20", "29", "", "2", "",
                                         "1", "事務所 B", "3", "335", "8.2"}) +
                                  Empty(4))
            << r;
    EXPECT_TRUE(fm1().MOGrid1.HasCheckBox(6, 1));
    EXPECT_EQ(Cell(1, 8), QStringLiteral("3,100"));
    EXPECT_EQ(fm1().Label_ko.Caption(), QString()); // the office keeps no count there
}

// Elderly-care sample: A 5200, 3 floors, eave 10 (class 3.1), sides 75 × 26, 2 elevators. Planned
// areas 1560 (ground, after the balance), 1820, 1820; staircase area 48. 1560 × 0.15 in the program's
// extended arithmetic lies just above 234, so the meeting rooms take 235 m².
TEST_F(FloorModelTest, ElderlyCareSampleRowByRow) {
    CommitSample(2);
    ASSERT_EQ(fm1().MOGrid1.RowCount(), 5);
    EXPECT_EQ(Row(1, 31),
              Cells({"1 F", "1560", "3.1",         "48", "25",  "274",    "63", "121", "30", "2",
                     "70",  "5",    "2",           "",   "",    "",       "",   "",    "",   "多目的･食堂",
                     "4",   "414",  "打合室･事務", "10", "235", "その他", "21", "247", "",   "",
                     ""}));
    EXPECT_EQ(Row(2, 31), Cells({"2 F", "1820",       "3.1",   "48", "",       "309",         "20",
                                 "",    "",           "2",     "70", "37",     "2",           "1床室",
                                 "23",  "421",        "4床室", "12", "399",    "多目的･食堂", "2",
                                 "315", "ﾅｰｽ･ｽﾀｯﾌ室", "2",     "48", "その他", "6",           "61",
                                 "",    "",           ""}));
    EXPECT_EQ(Row(3, 31), Cells({"3 F", "1820",       "3.1",   "48", "",       "303",         "20",
                                 "",    "",           "2",     "70", "39",     "2",           "1床室",
                                 "27",  "497",        "4床室", "10", "359",    "多目的･食堂", "2",
                                 "279", "ﾅｰｽ･ｽﾀｯﾌ室", "2",     "48", "その他", "6",           "61",
                                 "",    "",           ""}));
    EXPECT_EQ(fm1().Label_ko.Caption(), QStringLiteral("50")); // 1- to 3-bed rooms: 23 + 27
}

TEST_F(FloorModelTest, ApartmentOfOneThousandSquareMetres) {
    UseKind(0);
    Outline(1000, 5, 0, 15, 36, 15);
    ASSERT_TRUE(Commit());
    // N 12, refuse 14, parking 14, allowance 43: R = 929. Management room Round(3) on the first floor;
    // upper floors Round(929 × 0.97 / 5 / 73) = 2 dwellings of 180 m², 90 m² each: 3LDK.
    EXPECT_EQ(Row(1, 16).mid(6), Cells({"14", "14"}) + Row(1, 16).mid(8, 5) + Cells({"管理室", "1", "3"}));
    EXPECT_EQ(Row(2, 13).mid(10), Cells({"3LDK", "2", "180"}));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("3")); // Round(150 / 5) / 10

    Outline(1000, 3, 0, 15, 36, 15);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Row(1, 16).mid(13), Cells({"", "0", "0"})); // no management room up to 3 floors and 1000 m²
}

TEST_F(FloorModelTest, ApartmentHeightsAndStaircases) {
    UseKind(0);
    Outline(3500, 5, 0, 10, 36, 15);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(2, 1), QStringLiteral("2.9"));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("2.3")); // 10 / 5 = 2.0 is raised to 2.3

    Outline(800, 1, 0, 3, 36, 15);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(4, 1), QString());
    EXPECT_EQ(Cell(5, 1), QString());

    // Staircase access: one staircase per two dwellings, 5 dwellings on the upper floors.
    fm1().RBtn_2.SetChecked(true);
    Outline(3500, 9, 0, 26, 36, 15);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(11, 2), QStringLiteral("5"));
    EXPECT_EQ(Cell(4, 2), QStringLiteral("3"));
}

TEST_F(FloorModelTest, ApartmentWithTwoBasements) {
    UseKind(0);
    Outline(3500, 9, 2, 26, 36, 15);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(0, 1), QStringLiteral("B2 F"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("B1 F"));
    EXPECT_EQ(Cell(0, 3), QStringLiteral("1 F"));
    EXPECT_EQ(Cell(2, 1), QStringLiteral("3.5"));
    EXPECT_EQ(Cell(5, 1), QStringLiteral("1"));
    // Both basements show the upper basement's corridor; the repeated 1.5 scaling makes the
    // storage areas differ.
    EXPECT_EQ(Cell(8, 1), Cell(8, 2));
    EXPECT_NE(Cell(12, 1), Cell(12, 2));
    EXPECT_EQ(Cell(10, 1), QStringLiteral("機械･倉庫類"));
}

TEST_F(FloorModelTest, DwellingTypeByMeanArea) {
    UseKind(0);
    TMenJuu men(fm1(), dm1());
    men.LoadRoomTypes();
    const std::pair<int, const char*> cases[] = {{25, "1R1K"}, {26, "1LDK"}, {38, "1LDK"}, {39, "2LDK"},
                                                 {60, "2LDK"}, {61, "3LDK"}, {200, "3LDK"}};
    for (const auto& [area, type] : cases)
        EXPECT_EQ(men.PickDwellingTypeByArea(area), QString::fromUtf8(type)) << area;
}

TEST_F(FloorModelTest, FooterLabel) {
    EXPECT_EQ(FooterTotalLabel(64, 1), QStringLiteral("   .計"));
    EXPECT_EQ(FooterTotalLabel(26, 1), QStringLiteral(".計"));
    EXPECT_EQ(FooterTotalLabel(64, 3), QStringLiteral(".計   "));
    EXPECT_EQ(FooterTotalLabel(64, 2), QStringLiteral(".計"));
}

TEST_F(FloorModelTest, OfficeStoreysAndManagementRoom) {
    UseKind(1);
    Outline(800, 1, 0, 5);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Row(1, 5).mid(2), Cells({"4.5", "3.2", ""}));

    Outline(13000, 13, 0, 50);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(4, 2), QString());
    EXPECT_EQ(Cell(5, 1), QStringLiteral("2")); // Ceil(1000 / 2500) × 2

    Outline(12000, 12, 0, 50);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(4, 12), QStringLiteral("1"));

    Outline(8000, 8, 0, 31);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(2, 2), QStringLiteral("4.0")); // Round(26.7 / 7 = 3.81)
    Outline(8000, 8, 0, 25);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(2, 2), QStringLiteral("3.0"));

    Outline(1499, 4, 0, 16);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(19, 1), QString());
    Outline(1500, 4, 0, 16);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Row(1, 22).mid(19), Cells({"管理室", "1", "5"}));
}

// 150 m² on three floors: the standard areas leave each office its least 15 m², the floors add up to
// 165 m², and the first floor's office would become 0 m².
TEST_F(FloorModelTest, OfficeThatCannotBeBalancedShowsItsMessageOnce) {
    UseKind(1);
    Outline(150, 3, 0, 12);
    ASSERT_TRUE(Commit());
    ASSERT_EQ(services().messages.Texts().size(), 1);
    EXPECT_EQ(services().messages.Texts()[0],
              QStringLiteral("床面積の配分を適正にできませんでした｡\r\n各面積の再設定(修正)をお願いします｡"));
    EXPECT_EQ(Row(1, 18).mid(16), Cells({"1", "10"}));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("56"));
}

// The office's pump and tank defaults land in the sanitary grids as choices, with their texts: one
// rainwater pump set per started 1,800 m² of a site of 500 m² or more, drainage pumps with basements.
TEST_F(FloorModelTest, OfficePumpDefaultsAreChoicesWithTheirTexts) {
    const StringGrid &drainage = fm1().tmsC351, &tanks = fm1().tmsC346;
    auto choice = [](const StringGrid& grid, int row) {
        return Cells({}) << grid.Cells(2, row) << grid.Cells(1, row);
    };
    UseKind(1);
    fm1().gEt_SikiMen = 1801;
    fm1().gMoch = 1;
    Outline(3000, 5, 1, 20);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(choice(drainage, 9), Cells({"2", "2 [組]"}));
    EXPECT_EQ(choice(drainage, 10), Cells({"3", "3 [組]"}));
    EXPECT_EQ(choice(drainage, 11), Cells({"1", "1 [組]"}));
    EXPECT_EQ(choice(tanks, 8), Cells({"2", "FRP 複合板 "}));
    EXPECT_EQ(fm1().gMoch, 0);

    fm1().gEt_SikiMen = 1800;
    Outline(3000, 5, 0, 20);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(choice(drainage, 9), Cells({"1", "1 [組]"}));
    EXPECT_EQ(choice(drainage, 10), Cells({"0", " なし"}));
    EXPECT_EQ(choice(drainage, 11), Cells({"0", " なし"}));

    fm1().gEt_SikiMen = 499;
    ASSERT_TRUE(Commit());
    EXPECT_EQ(choice(drainage, 9), Cells({"0", " なし"}));
}

TEST_F(FloorModelTest, ElderlyCareSmallTopFloorAndStoreyClass) {
    UseKind(2);
    // Plan ratio 1000 / 34 / 42 = 0.70: the top floor is 23 % of a typical floor.
    Outline(4000, 4, 0, 14, 42, 34, 2);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(1, 1), QStringLiteral("899"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("1432"));
    // Eave 14 over 4 floors is the 3.4 class: the top floor is 3.5 m high.
    EXPECT_EQ(
        Row(4, 31).mid(1),
        Cells({"237", "3.5", "24",          "",  "80", "20", "", "", "",       "",  "2",  "", "", "", "", "",
               "",    "",    "多目的･食堂", "1", "83", "",   "", "", "その他", "2", "24", "", "", ""}));

    Outline(5000, 10, 0, 34, 60, 20, 2);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(2, 1), QStringLiteral("4.0"));
    EXPECT_EQ(Cell(2, 5), QStringLiteral("3.4"));
    EXPECT_EQ(Cell(2, 10), QStringLiteral("3.5"));
}

TEST_F(FloorModelTest, ShopSpreadsOverFloorsAboveGround) {
    UseKind(4);
    Outline(3000, 3, 1);
    ASSERT_TRUE(Commit());
    // avg 750: basement share 370, allowance 40, R 2590; typical 863, first 1035, typical 777.
    EXPECT_EQ(Row(1, 3), Cells({"B1 F", "0", "4.5"}));
    EXPECT_EQ(Row(2, 3), Cells({"1 F", "1446", "4.5"}));
    EXPECT_EQ(Row(3, 3), Cells({"2 F", "777", "3.8"}));
    EXPECT_EQ(Row(4, 3), Cells({"3 F", "777", "3.8"}));
    EXPECT_EQ(fm1().Label_ko.Caption(), QStringLiteral("0"));

    UseKind(3);
    Outline(900, 1, 0);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Row(1, 3), Cells({"1 F", "900", "4"}));
}

TEST_F(FloorModelTest, OutlinesTheModelCannotHoldAreRefused) {
    UseKind(0);
    Outline(3500, 9, 0, 26, 36, 15);
    ASSERT_TRUE(Commit());
    const QStringList before = Row(1, 28);
    const QString text = QStringLiteral(
        "エラー!!\r\n\r\n階数の指定が範囲外です｡\r\n地上は1階以上、地下を含めて101階までで入力して下さい｡");
    for (auto [above, below] : {std::pair{0, 0}, std::pair{0, 2}, std::pair{99, 9}, std::pair{93, 9}}) {
        Outline(3500, above, below, 26, 36, 15);
        EXPECT_FALSE(BuildFloorTableFromOutline(fm1())) << above << " " << below;
        EXPECT_EQ(fm1().MOGrid1.RowCount(), 11);
        EXPECT_EQ(Row(1, 28), before);
        EXPECT_EQ(services().messages.Texts().last(), text);
    }
    UseKind(1);
    Outline(101000, 92, 9, 400);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(fm1().MOGrid1.RowCount(), 103);
    EXPECT_EQ(Cell(0, 101), QStringLiteral("92 F"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("B9 F"));
}

// An outline without sides or eave height still gives a table: the plan ratio and the storey
// heights fall back to 0 instead of dividing by zero.
TEST_F(FloorModelTest, ZeroSidesAndEaveBuildWithoutFailing) {
    for (int kind = 0; kind <= 6; ++kind) {
        UseKind(kind);
        Outline(4000, 4, 1, 0, 0, 0, 0);
        ASSERT_TRUE(Commit()) << kind;
        EXPECT_EQ(fm1().MOGrid1.RowCount(), 7) << kind;
        EXPECT_EQ(Cell(0, 2), QStringLiteral("1 F")) << kind;
    }
    UseKind(2);
    Outline(4000, 4, 0, 0, 0, 0, 0);
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Cell(1, 4), QStringLiteral("237")); // plan ratio 0: the small top floor
}
