// The first devices of the per-dwelling device grid after the areas are committed.
#include "building/JuukoDeviceDefaults.h"
#include "building/JuukoGridLayout.h"
#include "building/RoomDeviceCounts.h"

#include "building/TradeGridLayoutFixture.h"

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

class JuukoDeviceDefaultsTest : public TradeGridLayoutFixture {
protected:
    StringGrid& g() { return fm1().MOGrid51; }
    // The device and count of a pair.
    std::pair<QString, QString> Pair(int col, int row) {
        return {g().Cells(col, row), g().Cells(col + 1, row)};
    }
    struct Expected {
        int col, row;
        const char* device;
        const char* count;
    };
    void ExpectPairs(std::initializer_list<Expected> pairs) {
        for (const Expected& e : pairs)
            EXPECT_EQ(Pair(e.col, e.row), std::make_pair(U(e.device), U(e.count))) << e.col << "/" << e.row;
    }
    void Fill(int col, int row, const char* device, const char* count) {
        g().SetCells(col, row, U(device));
        g().SetCells(col + 1, row, U(count));
    }
    // The room count and total area of the room type of a device column.
    void Rooms(int col, int count, int area) {
        fm1().SetDListQty(100, 100 + col / 2, count, 0, 0, QString());
        fm1().SetDListQty(100, 300 + col / 2, area, 0, 0, QString());
    }
    void SetMasterText(int code, const char* field, const char* value) {
        ClientDataSet& master = dm1().CDSetNewE;
        ASSERT_TRUE(master.Locate(QStringLiteral("code"), code)) << code;
        master.Edit();
        master.FieldByName(QString::fromLatin1(field)).SetAsString(U(value));
        master.Post();
    }
    // The elderly-care sample with the per-room rows of its device grid, which the outline's layouts
    // leave to the project.
    void CommitElderlySample() {
        CommitSampleOutline(2);
        FillJuukoRowCaptions(fm1(), 51);
        ASSERT_EQ(g().RowCount(), 20);
    }
    QString Pmei(int code) {
        QString text;
        dm1().LookupZaiPmei(code, true, text);
        return text;
    }
    QString ByArea(int col, int divisor) {
        QString text = QStringLiteral("stale");
        RoomDeviceCountByArea(fm1(), col, divisor, text);
        return text;
    }
    QString ByLux(int col, int code, bool emergency) {
        QString text = QStringLiteral("stale");
        RoomFixtureCountByLux(fm1(), col, code, text, emergency);
        return text;
    }
};

TEST_F(JuukoDeviceDefaultsTest, CapacityByDwellingType) {
    CommitSampleOutline(0);
    const char* expected[] = {"10kvA", "8kvA", "60A", "50A", "40A", "40A",
                              "30A",   "30A",  "60A", "60A", "",    ""};
    for (int i = 0; i < 12; ++i) {
        QString text = QStringLiteral("stale");
        GetDefaultCapacityText(fm1(), 2 + 2 * i, text);
        EXPECT_EQ(text, U(expected[i])) << "column " << 2 + 2 * i;
    }
    // Row 1 itself empties the management, meeting and machine-room pairs.
    for (int col : {14, 16, 22})
        Fill(col, 1, "20A", "3");
    SetApartmentDeviceDefaults(fm1());
    EXPECT_EQ(Pair(2, 1), std::make_pair(U("10kvA"), U("1")));
    EXPECT_EQ(Pair(12, 1), std::make_pair(U("40A"), U("1")));
    EXPECT_EQ(Pair(20, 1), std::make_pair(U("60A"), U("1")));
    for (int col : {14, 16, 22})
        EXPECT_EQ(Pair(col, 1), std::make_pair(QString(), QString())) << col;
}

// 事務所 (column 18) rooms of 100 m² on average: Ceil(100 / 12) = 9 switches and outlets; a type
// without rooms gets an empty count for them and "0" fixtures.
TEST_F(JuukoDeviceDefaultsTest, CountsFromTheAverageRoomArea) {
    CommitSampleOutline(0);
    Rooms(18, 3, 300);
    Rooms(14, 0, 0);
    Rooms(16, 2, 41); // 20.5 m² rounds up to 21 before the divisor: Ceil(21 / 20) = 2
    EXPECT_EQ(ByArea(18, 12), U("9"));
    EXPECT_EQ(ByArea(14, 15), QString());
    EXPECT_EQ(ByArea(16, 20), U("2"));
    EXPECT_EQ(ByLux(14, 36122, false), U("0"));
    SetApartmentDeviceDefaults(fm1());
    EXPECT_EQ(Pair(18, 18), std::make_pair(U("1P-1"), U("9")));
    EXPECT_EQ(Pair(18, 32), std::make_pair(U("2P15A×2"), U("9")));
    EXPECT_EQ(Pair(14, 18), std::make_pair(U("1P-1"), QString()));
    EXPECT_EQ(Pair(14, 32), std::make_pair(U("2P15A×2"), QString()));
    EXPECT_EQ(Pair(14, 4), std::make_pair(Pmei(36122), U("0")));
}

// Fixtures per room by the lumen method count only a fixture with a lamp flux in its remarks:
// 30 m² at the 300 lx of the management room with 1,000 lm lamps is
// Ceil(30 × 300 / 1000 / 0.75 / 0.66) = Ceil(18.2) = 19; at the 650 lx of the office column 40.
TEST_F(JuukoDeviceDefaultsTest, FixturesByTheDesignIlluminance) {
    CommitSampleOutline(0);
    Rooms(14, 2, 59); // 29.5 m² rounds up to 30
    Rooms(18, 1, 30);
    EXPECT_EQ(ByLux(14, 36122, false), U("0"));
    SetMasterText(36122, "biko", "1000");
    SetMasterText(36124, "biko", "1000");
    EXPECT_EQ(ByLux(14, 36122, false), U("19"));
    SetApartmentDeviceDefaults(fm1());
    EXPECT_EQ(Pair(14, 4), std::make_pair(Pmei(36122), U("19")));
    EXPECT_EQ(Pair(18, 4), std::make_pair(Pmei(36124), U("40"))); // Ceil(39.4)
}

// Emergency lights of an elderly-care 多目的･食堂 (column 14) of 100 m² on average: one per 19 m²
// for a 9 W lamp, per 60 m² for a 30 W lamp, per 38 m² otherwise.
TEST_F(JuukoDeviceDefaultsTest, EmergencyLightsByTheLampOfTheFixture) {
    CommitElderlySample();
    Rooms(14, 2, 200);
    for (const auto& [spec, count] :
         {std::pair{"9w LED", "6"}, {"30形", "2"}, {"LED ｺﾝﾊﾟｸﾄ形", "3"}, {"13w", "3"}}) {
        SetMasterText(36502, "siyo", spec);
        EXPECT_EQ(ByLux(14, 36502, true), U(count)) << spec;
    }
    SetMasterText(36502, "siyo", "9w");
    SetElderlyDeviceDefaults(fm1());
    EXPECT_EQ(Pair(14, 6), std::make_pair(Pmei(36502), U("6")));
    Rooms(14, 0, 0);
    EXPECT_EQ(ByLux(14, 36502, true), U("0"));
}

// Row 7: four western-room fixtures for a 5LDK, one for a 2LDK, none for 1LDK and 1K･1R; the pairs a
// row does not name, and the private garden, keep what the user entered.
TEST_F(JuukoDeviceDefaultsTest, RowsOverwriteOnlyTheirPairs) {
    CommitSampleOutline(0);
    Fill(10, 7, "user", "5");
    Fill(12, 7, "user", "5");
    Fill(14, 7, "user", "5");
    Fill(2, 17, "user", "5");
    Fill(22, 2, "user", "5");
    SetApartmentDeviceDefaults(fm1());
    const QString lamp = Pmei(36110);
    ASSERT_FALSE(lamp.isEmpty());
    EXPECT_EQ(Pair(2, 7), std::make_pair(lamp, U("4")));
    EXPECT_EQ(Pair(8, 7), std::make_pair(lamp, U("1")));
    EXPECT_EQ(Pair(10, 7), std::make_pair(QString(), QString()));
    EXPECT_EQ(Pair(12, 7), std::make_pair(QString(), QString()));
    EXPECT_EQ(Pair(14, 7), std::make_pair(U("user"), U("5")));
    EXPECT_EQ(Pair(2, 17), std::make_pair(U("user"), U("5")));
    EXPECT_EQ(Pair(22, 2), std::make_pair(U("user"), U("5")));
}

// The standard elderly-care grid ends with column 23: the defaults of columns 24 to 28 are written
// only into a grid that has them.
TEST_F(JuukoDeviceDefaultsTest, ElderlyColumnsBeyondTheGridAreNotWritten) {
    CommitElderlySample();
    ASSERT_EQ(g().ColCount(), 24);
    SetElderlyDeviceDefaults(fm1());
    EXPECT_EQ(g().ColCount(), 24);
    EXPECT_EQ(g().Cells(22, 2), U("壁内保護管式"));

    // The catalogue has no 13th and 14th room type: their counts are those of a type without rooms.
    g().SetColCount(30);
    Rooms(24, 1, 76);
    SetElderlyDeviceDefaults(fm1());
    EXPECT_EQ(Pair(24, 3), std::make_pair(Pmei(36352), U("0")));
    EXPECT_EQ(Pair(24, 6), std::make_pair(Pmei(36502), U("2"))); // Ceil(76 / 38)
    EXPECT_EQ(Pair(26, 6), std::make_pair(Pmei(36501), U("0")));
    EXPECT_EQ(Pair(28, 2), std::make_pair(U("壁内保護管式"), QString()));
    EXPECT_EQ(Pair(26, 15), std::make_pair(U("天埋3wATT"), U("1")));
}

} // namespace

namespace {

// The apartment sample after its areas are committed: 43 3LDK dwellings (1 F: 3 of 292 m², 2 F to
// 9 F: 5 of 361 m² each) and one management room of 10 m² on 1 F; no other room type.
TEST_F(JuukoDeviceDefaultsTest, ApartmentSample) {
    CommitSampleOutline(0);
    StoreFloorTableItems(fm1());
    SetApartmentDeviceDefaults(fm1());
    ExpectPairs({
        {6, 1, "60A", "1"},            // 3LDK capacity, item 5
        {14, 1, "", ""},               // management room: emptied
        {18, 3, "なし", ""},           // night-time power of the office column
        {6, 25, "1P(PL)-1,3w-1", "1"}, // entrance switch, item 10 of the hall switches
        {14, 18, "1P-1", "1"},         // 10 m² per room over 15: Ceil(0.67)
        {16, 18, "1P-1", ""},          // no meeting rooms
        {14, 32, "2P15A×2", "1"},      // common-room outlet list, 10 m² over 20
        {6, 38, "2P15E_4,2P20E", "1"}, // kitchen outlet, item 6
        {18, 41, "2P15A×2EET", "2"},   // office toilet, common-room wet list item 2
        {12, 32, "2P15_2,AC,JC", ""},  // 1K･1R living outlets, count emptied
        {12, 44, "", ""},              // 1K･1R balcony outlets emptied
    });
    // The living-room fixture of the management room: the shipped master gives 36122 no lamp flux in
    // its remarks, so the lumen method counts none.
    EXPECT_EQ(Pair(14, 4), std::make_pair(Pmei(36122), U("0")));
    EXPECT_EQ(Pair(6, 10), std::make_pair(Pmei(36171), U("3")));
}

// The elderly-care sample: fixed counts per room type, the devices from the elderly-care lists.
TEST_F(JuukoDeviceDefaultsTest, ElderlyCareSample) {
    CommitElderlySample();
    StoreFloorTableItems(fm1());
    Fill(2, 8, "user", "3");
    Fill(12, 1, "user", "2");
    Fill(12, 12, "user", "2");
    SetElderlyDeviceDefaults(fm1());
    ExpectPairs({
        {2, 1, "30A", "1"},
        {12, 1, "user", "2"}, // row 1 leaves the common rooms alone
        {22, 2, "壁内保護管式", ""},
        {8, 7, "1P×2", "4"}, // 4床室: one switch per bed
        {18, 7, "ﾘﾓｺﾝSW/4L", "1"},
        {10, 9, "2P15×2", "14"},
        {6, 10, "2P15E×2", "3"}, // item 2 of the outlet list of row 9
        {4, 11, "2P20E×1", "1"},
        {12, 12, "", ""}, // no TEL outlet at the nurses' station
        {8, 13, "壁TV/1端", "4"},
        {20, 14, "壁LAN", "4"},
        {14, 15, "天埋3wATT", "1"},
        {6, 16, "壁埋子機", "3"},
        {12, 16, "壁呼出釦", "1"},
        {18, 18, "煙2種/埋", "1"},
        {10, 19, "定1種/wp", "1"}, // row 19 takes item 8 of the detector list
        {2, 8, "user", "3"},       // the second light switch gets no default
    });
    EXPECT_EQ(Pair(2, 3), std::make_pair(Pmei(36114), U("1")));
    // 36363 is not in the shipped electrical master: the name cell holds the empty lookup result.
    EXPECT_EQ(Pair(4, 3), std::make_pair(QString(), U("2")));
}

} // namespace
