// The per-floor lighting table of an office: its records, its outlet sums and its blocks.
#include "building/FloorGridLayout.h"
#include "support/ProgramFixture.h"

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Two office floors. Floor 1: "事務所 A" with 3 rooms on up-outlets (4 outlets, 2 floor and 1 wall
// telephone/LAN outlet per room), an unnamed group of 2 rooms on OA taps (block value 6 is 2: not
// an up-outlet; 5 floor and 3 wall outlets per room). Floor 2: "会議･研修" with an empty room
// count and 7 floor outlets per room, and a toilet group of 1 room on OA taps (1 floor, 2 wall).
class KaiLightTable : public ProgramFixture {
protected:
    KaiLightTable() {
        TFm1& f = fm1();
        f.Panel_yoto.SetCaption(U("【事務所】"));
        BuildFloorGrid(f);
        f.gEt_kaiSo = 2;
        f.MOGrid1.SetRowCount(4);
        f.MOGrid52.SetColCount(62);
        f.MOGrid52.SetRowCount(3);
        f.MOGrid52tmp.SetColCount(90);
        f.MOGrid52tmp.SetRowCount(3);

        Group(1, 1, U("事務所 A"), QStringLiteral("3"));
        Block(1, 0, {{1, "4"}, {6, "1"}, {8, "2"}, {9, "1"}});
        Group(1, 2, QString(), QStringLiteral("2"));
        Block(1, 1, {{6, "2"}, {8, "5"}, {9, "3"}});
        Group(2, 3, U("会議･研修"), QString());
        Block(2, 2, {{8, "7"}});
        Group(2, 6, U("ﾄｲﾚ群"), QStringLiteral("1"));
        Block(2, 5, {{6, "0"}, {8, "1"}, {9, "2"}});
        f.MOGrid52.SetCells(57, 1, QStringLiteral("1"));
        f.MOGrid52.SetCells(57, 2, QStringLiteral("3"));
    }
    // The label of group i on a floor and its room count in the floor table.
    void Group(int row, int i, const QString& label, const QString& rooms) {
        fm1().MOGrid52.SetCells(2 + 9 * (i - 1), row, label);
        fm1().MOGrid1.SetCells(fm1().ggSu[size_t(i)], row, rooms);
    }
    void Block(int row, int block, std::initializer_list<std::pair<int, const char*>> values) {
        for (const auto& [j, text] : values)
            fm1().MOGrid52tmp.SetCells(11 * block + j, row, QString::fromLatin1(text));
    }
    TMyRecord Rec(int row, int category) {
        TMyRecord rec;
        rec.Name = QStringLiteral("old");
        rec.I1 = rec.I7 = 42;
        EXPECT_TRUE(dm1().GetKaiLightRec(rec, row, category));
        return rec;
    }
    static std::tuple<QString, int, int, int, int, int, int, int> Fields(const TMyRecord& r) {
        return {r.Name, r.I1, r.I2, r.I3, r.I4, r.I5, r.I6, r.I7};
    }
};

TEST_F(KaiLightTable, RecordsOfTheRoomUseGroups) {
    EXPECT_EQ(fm1().ggSu[1], 16); // the count column of slot 1 in the office floor table
    using F = std::tuple<QString, int, int, int, int, int, int, int>;
    EXPECT_EQ(Fields(Rec(1, 1)), F(U("事務所 A"), 1, 1, 1, 4, 2, 1, 3));
    // An empty label still makes a record that counts; a value 6 of 2 reads as OA taps.
    EXPECT_EQ(Fields(Rec(1, 2)), F(QString(), -1, 1, 0, 0, 5, 3, 2));
    EXPECT_EQ(Fields(Rec(2, 3)), F(U("会議･研修"), 8, 3, 0, 0, 7, 0, 0));
    EXPECT_EQ(Fields(Rec(2, 6)), F(U("ﾄｲﾚ群"), 99, 3, 0, 0, 1, 2, 1));
    EXPECT_EQ(Fields(Rec(1, 0)), F(QString(), 0, 0, 0, 0, 0, 0, 0));
    // The building: floor and wall outlets only.
    EXPECT_EQ(Fields(Rec(0, 0)), F(QString(), 0, 0, 0, 0, 3 * 2 + 2 * 5 + 1, 3 * 1 + 2 * 3 + 2, 0));
    EXPECT_EQ(Fields(Rec(0, 4)), Fields(Rec(0, 0)));

    ASSERT_EQ(dm1().gKaiLight.size(), 3u);
    EXPECT_EQ(dm1().gKaiLight[0].size(), 7u);
    EXPECT_EQ(dm1().gKaiLight[0][1].Name, QString());
}

TEST_F(KaiLightTable, OutletTotalsOfAFloorAndOfTheBuilding) {
    struct Case {
        int row, floor, wall, onOa;
    } cases[] = {
        {1, 3 * 2 + 2 * 5, 3 * 1 + 2 * 3, 2 * 5}, // the up-outlet rooms are not on OA taps
        {2, 1, 2, 1},                             // a group without rooms counts nothing
        {0, 17, 11, 11},
    };
    for (const Case& c : cases) {
        int floor = -1, wall = -1, onOa = -1;
        EXPECT_TRUE(dm1().SumKaiTelOutlets(floor, wall, c.row, onOa));
        EXPECT_EQ(std::tuple(floor, wall, onOa), std::tuple(c.floor, c.wall, c.onOa)) << c.row;
        EXPECT_TRUE(dm1().SumKaiLightLoad(floor, wall, c.row, onOa));
        EXPECT_EQ(std::tuple(floor, wall, onOa), std::tuple(c.floor, c.wall, c.onOa)) << c.row;
    }
    // The sums always see the grids as they are now.
    fm1().MOGrid1.SetCells(fm1().ggSu[3], 2, QStringLiteral("2"));
    int floor = 0, wall = 0, onOa = 0;
    dm1().SumKaiTelOutlets(floor, wall, 2, onOa);
    EXPECT_EQ(std::tuple(floor, wall, onOa), std::tuple(15, 2, 15));
}

TEST_F(KaiLightTable, RowsOutsideTheFloorsChangeNothing) {
    ASSERT_TRUE(dm1().BuildKaiLightTable(0));
    const TMyRecordAry before = dm1().gKaiLight[1];
    for (int row : {-1, 3}) {
        EXPECT_FALSE(dm1().BuildKaiLightTable(row));
        int floor = -5, wall = -5, onOa = -5;
        EXPECT_FALSE(dm1().SumKaiTelOutlets(floor, wall, row, onOa));
        EXPECT_EQ(std::tuple(floor, wall, onOa), std::tuple(-5, -5, -5));
        TMyRecord rec;
        rec.I5 = 9;
        EXPECT_FALSE(dm1().GetKaiLightRec(rec, row, 1));
        EXPECT_EQ(rec.I5, 9);
    }
    TMyRecord rec;
    EXPECT_FALSE(dm1().GetKaiLightRec(rec, 1, 7));
    EXPECT_FALSE(dm1().GetKaiLightRec(rec, 1, -1));
    EXPECT_EQ(dm1().gKaiLight[1][1].Name, before[1].Name);
}

TEST_F(KaiLightTable, SingleFloorBuildRefreshesOnlyThatFloor) {
    ASSERT_TRUE(dm1().BuildKaiLightTable(0));
    Group(1, 1, U("管理室"), QStringLiteral("5"));
    Group(2, 6, U("店舗"), QStringLiteral("4"));
    ASSERT_TRUE(dm1().BuildKaiLightTable(1));
    EXPECT_EQ(dm1().gKaiLight[1][1].Name, U("管理室"));
    EXPECT_EQ(dm1().gKaiLight[1][1].I7, 5);
    EXPECT_EQ(dm1().gKaiLight[2][6].Name, U("ﾄｲﾚ群"));
    // A floor less: the table shrinks and the rows that remain keep their records.
    fm1().gEt_kaiSo = 1;
    ASSERT_TRUE(dm1().BuildKaiLightTable(1));
    EXPECT_EQ(dm1().gKaiLight.size(), 2u);
    EXPECT_FALSE(dm1().BuildKaiLightTable(2));
}

TEST_F(KaiLightTable, BlocksOfTheFixtureColumns) {
    Block(1, 1, {{2, "2"}, {3, "1"}, {4, "3"}, {5, "3"}, {7, "6"}, {10, "8"}});
    struct Case {
        int col;
        std::array<int, 10> values;
        const char* wiring;
    } cases[] = {
        {7, {4, 0, 0, 0, 0, 1, 0, 2, 1, 0}, "天井ｺﾛｶﾞｼ"},
        {9, {4, 0, 0, 0, 0, 1, 0, 2, 1, 0}, "天井ｺﾛｶﾞｼ"}, // the second fixture shares the block
        {16, {0, 2, 1, 3, 3, 0, 6, 5, 3, 8}, "ﾚｰｽｳｪｲ"},
        {18, {0, 2, 1, 3, 3, 0, 6, 5, 3, 8}, "ﾚｰｽｳｪｲ"},
    };
    for (const Case& c : cases) {
        std::array<int, 10> values{};
        QString wiring;
        dm1().ReadLightBlock(c.col, 1, values, wiring);
        EXPECT_EQ(values, c.values) << c.col;
        EXPECT_EQ(wiring, U(c.wiring)) << c.col;
    }
    const char* const texts[] = {"天井ｺﾛｶﾞｼ", "配線保護", "露出配管", "ﾚｰｽｳｪｲ", "天井ｺﾛｶﾞｼ"};
    for (int method = 0; method <= 4; ++method) {
        fm1().MOGrid52tmp.SetCells(5, 2, QString::number(method));
        std::array<int, 10> values{};
        QString wiring;
        dm1().ReadLightBlock(7, 2, values, wiring);
        EXPECT_EQ(wiring, U(texts[method])) << method;
    }
    // A floor row outside the block table reads zeros.
    std::array<int, 10> values;
    values.fill(7);
    QString wiring;
    dm1().ReadLightBlock(7, 9, values, wiring);
    EXPECT_EQ(values, (std::array<int, 10>{}));
    EXPECT_EQ(dm1().GetLightWiringClassRaw(2), 3);
}

TEST_F(KaiLightTable, OutletTypeOfABlockChecksItsRadioButton) {
    TFm1& f = fm1();
    ASSERT_TRUE(f.Con1.Checked()); // OA taps as the panel starts
    dm1().SetOutletTypeRadio(1);
    EXPECT_TRUE(f.Con2.Checked());
    EXPECT_FALSE(f.Con1.Checked());
    dm1().SetOutletTypeRadio(2); // no outlet type: the panel keeps what it shows
    EXPECT_TRUE(f.Con2.Checked());
    dm1().SetOutletTypeRadio(0);
    EXPECT_TRUE(f.Con1.Checked());
    EXPECT_FALSE(f.Con2.Checked());
}

} // namespace
