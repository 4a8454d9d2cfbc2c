// The ventilation of the office's per-floor grids: rates and volumes, duct losses, fan capacities,
// the count of a picked fan and the automatic fan choice.
#include "trades/hvac/CalcFanCount.h"
#include "trades/hvac/VentFans.h"

#include "building/BuildingModel.h"
#include "support/ProgramFixture.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The office sample in a started program (masters loaded), 30 m³/h per person and a building
// whose short side of 31 m gives every fan a duct run of Ceil(31 × 0.67) = 21 m.
class VentFans : public StartedProgramFixture {
protected:
    VentFans() {
        SetSampleBuken(fm1(), 1);
        fm1().SpinEdit_Fu.SetValue(30);
        fm1().gEt_TanHen = 31;
    }
    QString Name(int code) {
        QString text;
        dm1().LookupZaiPmei(code, true, text);
        return text;
    }
};

} // namespace

TEST_F(VentFans, RoomGroupRatesFollowTheRoomUse) {
    const struct {
        const char* use;
        int rooms, area;
        double ceiling;
        const char* rate;
    } cases[] = {
        // 30 m³/h per person: offices and the like 30 × 0.2, shops and cafeterias 30 × 0.5.
        {"事務所 A", 5, 400, 2.7, "6.0"},
        {"会議･研修", 1, 40, 2.7, "6.0"},
        {"店舗", 2, 120, 2.7, "15.0"},
        {"食堂･休憩", 1, 80, 2.7, "15.0"},
        // Archives and machine rooms: one air change, Ceil(Ceil(a·h) / a) with a the area a room.
        {"書庫･倉庫", 1, 30, 2.5, "3.0"}, // Ceil(75 / 30)
        {"機械室類", 2, 50, 4.0, "4.0"},  // a 25, V 100
        {"機械室類", 1, 25, 2.4, "3.0"},  // V 60, Ceil(2.4)
        // No rooms, no area, no ceiling, or a use with no rate: nothing.
        {"事務所 A", 0, 400, 2.7, ""},
        {"事務所 A", 5, 0, 2.7, ""},
        {"事務所 A", 5, 400, 0.05, ""},
        {"倉庫", 1, 30, 2.5, ""},
        {"", 1, 30, 2.5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcKankiRate(fm1(), U(c.use), c.rooms, c.area, c.ceiling), U(c.rate)) << c.use;
    fm1().SpinEdit_Fu.SetValue(45);
    EXPECT_EQ(CalcKankiRate(fm1(), U("事務所 A"), 5, 400, 2.7), "9.0");
    EXPECT_EQ(CalcKankiRate(fm1(), U("店舗"), 5, 400, 2.7), "22.5");
}

TEST_F(VentFans, CommonAreaRatesAndVolumesFollowTheBlockKind) {
    const struct {
        const char* kind;
        int count, area;
        double ceiling;
        const char* volume;
    } cases[] = {
        // Parking: five air changes, Ceil(Ceil(200 × 3) × 5 / 200).
        {"屋内駐車m2", 1, 200, 3.0, "15.0"},
        {"屋内駐車m2", 1, 70, 2.5, "13.0"}, // V 175, Ceil(12.5)
        {"EVﾎｰﾙ､ENTm2", 1, 80, 2.7, "6.0"},
        {"廊下[m2]", 1, 150, 2.7, "6.0"},
        {"その他ｴﾘｱm2", 1, 150, 2.7, ""},
        // Per place: multi-purpose toilets Near(62.5), hot-water rooms Near(187.5).
        {"多目的ﾄｲﾚ[ｹ]", 3, 1000, 2.7, "62"},
        {"給湯室[ｹ所]", 2, 1000, 2.7, "188"},
        // Toilet groups from the floor area: Near(20.117 ln 1000 − 100.94) = 38 people, 19 a
        // group, Near(19 × 12.5) = 238; 500 m²: 24 people, 12 a group, 150.
        {"ﾄｲﾚ群[ｹ所]", 2, 1000, 2.7, "238"},
        {"ﾄｲﾚ群[ｹ所]", 2, 500, 2.7, "150"},
        // Below about 150 m² the curve gives fewer than no people (−8 at 100 m², −1 at 147 m²):
        // nobody, and no negative volume.
        {"ﾄｲﾚ群[ｹ所]", 1, 100, 2.7, "0"},
        {"ﾄｲﾚ群[ｹ所]", 1, 147, 2.7, "0"},
        {"ﾄｲﾚ群[ｹ所]", 0, 1000, 2.7, ""},
        {"屋内駐車m2", 1, 0, 3.0, ""},
        {"給湯室[ｹ所]", 1, 1000, 0.0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcCommonKankiVolume(fm1(), U(c.kind), c.count, c.area, c.ceiling), U(c.volume))
            << c.kind << " " << c.area;
}

TEST_F(VentFans, DuctLossesAndFanCapacities) {
    // 100 m³/h on 14 m: in the 100 mm duct v = 100 / 0.01 × 0.00111 / 3.14159 = 3.533 m/s and
    // P = v² × (26 × 0.01 / 0.1 × 1.2) = 38.95; likewise 6.31, 2.15, 0.92 and 0.42 in the others.
    EXPECT_EQ(CalcDuctPressureLosses(100, 14), (std::array<int, 5>{39, 6, 2, 1, 0}));
    EXPECT_EQ(CalcDuctPressureLosses(0, 14), (std::array<int, 5>{0, 0, 0, 0, 0}));
    // A volume far beyond any fan: the losses stay at the top of the Integer range.
    EXPECT_EQ(CalcDuctPressureLosses(1e15, 14)[4], std::numeric_limits<int>::max());

    const auto at = [](int p100, int p150, int p200, int p250, int p300) {
        return std::array<int, 5>{p100, p150, p200, p250, p300};
    };
    const struct {
        int code;
        std::array<int, 5> losses;
        int volume;
    } cases[] = {
        {25411, at(39, 6, 2, 1, 0), 181},               // −0.0042·39² − 0.364·39 + 201.55 = 180.97
        {25414, at(39, 6, 2, 1, 0), 563},               // on its 200 mm duct
        {25562, at(0, 0, 0, 0, 0), 2454},               // Near(2453.5), halves to the even neighbour
        {25562, at(0, 0, 0, 0, 39999), 1},              // far down the curve
        {25411, at(40000, 0, 0, 0, 0), 1},              // beyond the curves' range
        {25491, at(5000, 5000, 5000, 5000, 5000), 375}, // wall and pressure fans: fixed
        {25515, at(0, 0, 0, 0, 0), 4448},
        {25521, at(10, 0, 0, 0, 0), 550},
        {25521, at(70, 0, 0, 0, 0), 1},    // 650 − 700 is below 1
        {25522, at(100, 0, 0, 0, 0), 108}, // −5700 + 16348 − 15642 + 5102.2
        {25523, at(0, 0, 0, 0, 0), 295},
        // Notched ceiling fans: the first notch holding the pressure; none holds 0 or the top.
        {25532, at(0, 145, 0, 0, 0), 116}, // notch 0: −25·145 + 3741.3
        {25532, at(0, 100, 0, 0, 0), 310}, // notch 1
        {25532, at(0, 30, 0, 0, 0), 402},  // notch 2
        {25532, at(0, 0, 0, 0, 0), 1},
        {25532, at(0, 150, 0, 0, 0), 1},
        {25535, at(0, 0, 221, 0, 0), 495},
        {25535, at(0, 0, 85, 0, 0), 671}, // notch 1 wants more than 85: notch 2
        // Too small a volume for any pressure: no notched fan, but a curve of its own.
        {25531, at(0, 0, 0, 0, 0), 1},
        {25411, at(0, 0, 0, 0, 0), 202},
        // Not a fan of the tables.
        {25527, at(10, 10, 10, 10, 10), 1},
        {24331, at(10, 10, 10, 10, 10), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFanMaxVolume(c.code, c.losses), c.volume) << c.code;

    EXPECT_FALSE(InFanNotch(25524, 0, at(155, 0, 0, 0, 0)));
    EXPECT_TRUE(InFanNotch(25524, 0, at(156, 0, 0, 0, 0)));
    EXPECT_TRUE(InFanNotch(25524, 1, at(155, 0, 0, 0, 0)));
    EXPECT_FALSE(InFanNotch(25524, 2, at(100, 0, 0, 0, 0)));
    EXPECT_TRUE(InFanNotch(25532, 2, at(0, 65, 0, 0, 0)));
    EXPECT_FALSE(InFanNotch(25532, 1, at(0, 65, 0, 0, 0)));
    EXPECT_FALSE(InFanNotch(25411, 0, at(10, 10, 10, 10, 10)));
}

TEST_F(VentFans, ThePickedFanIsCountedForTheVolumeOfARoom) {
    const struct {
        const char* model;
        int rooms, area;
        double x;
        int flag, count;
    } cases[] = {
        // 100 m² at 6.0: 600 m³/h; one 25414 carries 532 at most on a 21 m run, two of 300 do.
        {"25414 空調換気扇 500m3 天ｶｾｯﾄ", 1, 100, 6.0, 0, 2},
        // Three rooms: Ceil(100 / 3) = 34 m², 204 m³/h a room.
        {"25414 空調換気扇 500m3 天ｶｾｯﾄ", 3, 100, 6.0, 0, 1},
        // Per place: the volume itself; 2000 m³/h needs eleven 25531 of 182.
        {"25531", 2, 120, 62, 1, 1},
        {"25531", 1, 1, 2000, 1, 11},
        // More than 99 units would be needed, or the model is no fan (capacity 1): none.
        {"25551", 1, 1, 20000, 1, 0},
        {"24331 天ｶｾ 4.0kw/4.5kw", 1, 100, 6.0, 0, 0},
        {"", 1, 100, 6.0, 0, 0},
        {"25411", 1, 1, 1e300, 1, 0},
        {"25411", 0, 100, 6.0, 0, 0},
        {"25411", 1, 0, 6.0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcFanCount(fm1(), U(c.model), c.rooms, c.area, c.x, c.flag), c.count)
            << c.model << " " << c.x;
}

TEST_F(VentFans, TheFanChoiceSplitsTheVolumeOverTheFewestUnits) {
    const struct {
        const char* kind;
        int count;
        double area, rate;
        int code, units;
    } cases[] = {
        // Offices: 25411-25414 up to five units before one of 25434-25436.
        {"事務所 A", 1, 80, 6, 25414, 1},  // 480 m³/h
        {"事務所 A", 1, 100, 6, 25413, 2}, // 600: two of 300
        {"事務所 A", 1, 200, 6, 25414, 3}, // 1200: three of 400
        {"事務所 A", 1, 300, 6, 25414, 4},
        {"事務所 A", 1, 440, 6, 25414, 5}, // 2640: five of 528
        {"事務所 A", 1, 450, 6, 25434, 5}, // 2700: 540 is past 25414, so 25434
        {"事務所 A", 1, 500, 6, 25435, 5},
        {"事務所 A", 1, 1000, 6, 25436, 7}, // 6000: 1000 and 858 past 25414, 858 fits 25436
        {"廊下[m2]", 1, 200, 6, 25414, 3},
        {"EVﾎｰﾙ､ENTm2", 1, 80, 6, 25414, 1},
        // Machine rooms and parking: sirocco fans in pairs.
        {"機械室類", 1, 100, 3, 25553, 2},
        {"機械室類", 1, 1000, 3, 25561, 4},
        {"機械室類", 1, 2000, 3, 25562, 6},
        {"屋内駐車m2", 1, 200, 15, 25561, 4},
        {"屋内駐車m2", 1, 300, 15, 25561, 6},
        {"屋内駐車m2", 1, 600, 15, 25562, 10},
        // Archives one unit a room; shops through the heat-recovery units.
        {"書庫･倉庫", 2, 60, 3, 25551, 1},
        {"店舗", 1, 40, 15, 25435, 1},
        {"店舗", 1, 200, 15, 25436, 4},
        // Small rooms and toilets: ceiling fans; the toilet kinds take the volume per place.
        {"管理室", 1, 30, 6, 25531, 1},
        {"ﾄｲﾚ群[ｹ所]", 2, 7, 62, 25531, 1},
        {"多目的ﾄｲﾚ[ｹ]", 1, 6, 62, 25531, 1},
        {"給湯室[ｹ所]", 1, 16, 188, 25532, 1},
        // A toilet group of a small floor (no people, 0 m³/h) still gets the smallest fan.
        {"ﾄｲﾚ群[ｹ所]", 1, 6, 0, 25531, 1},
        // A volume exactly at the capacity of the last model of its chain is split like a larger
        // one: 532 = 25414's 531.63, 2167 = 25562's 2166.54, 672 = 25535's 671.99 (notch 1),
        // 956 = 25436's 955.72.
        {"事務所 A", 1, 532, 1, 25413, 2},
        {"事務所 A", 1, 531, 1, 25414, 1},
        {"機械室類", 1, 1, 2167, 25559, 4},
        {"機械室類", 1, 1, 2166, 25562, 2},
        {"管理室", 1, 1, 672, 25533, 2},
        {"管理室", 1, 1, 671, 25535, 1},
        {"店舗", 1, 1, 956, 25424, 2},
        {"店舗", 1, 1, 955, 25436, 1},
    };
    for (const auto& c : cases) {
        int units = -1;
        QString model = U("old");
        SelectCommonVentFan(fm1(), U(c.kind), c.count, c.area, 2.7, c.rate, c.rate, units, 1, model);
        EXPECT_EQ(model, Name(c.code)) << c.kind << " " << c.area << " " << c.rate;
        EXPECT_EQ(model.left(5).toInt(), c.code) << c.kind << " " << c.area << " " << c.rate;
        EXPECT_EQ(units, c.units) << c.kind << " " << c.area << " " << c.rate;
    }
}

TEST_F(VentFans, TheFanChoiceGivesNothingItCannotServe) {
    const struct {
        const char* kind;
        int count;
        double area, ceiling, rate;
    } cases[] = {
        {"その他ｴﾘｱm2", 1, 100, 2.7, 6},  // no ventilation of its own
        {"ﾄｲﾚ群[ｹ所]", 0, 6, 2.7, 62},    // no places
        {"事務所 A", 1, 0, 2.7, 6},       // no area
        {"事務所 A", 1, 100, 0.05, 6},    // no ceiling
        {"書庫･倉庫", 1, 1, 2.7, 200000}, // past 51 of the largest sirocco fan
        {"事務所 A", 1, 1, 2.7, 1e300},   // far past any fan
        {"管理室", 1, 1, 2.7, 5},         // too little air for a pressure: no notch holds
    };
    for (const auto& c : cases) {
        int units = -1;
        QString model = U("old");
        SelectCommonVentFan(fm1(), U(c.kind), c.count, c.area, c.ceiling, c.rate, c.rate, units, 1, model);
        EXPECT_EQ(model, "") << c.kind << " " << c.rate;
        EXPECT_EQ(units, 0) << c.kind << " " << c.rate;
    }
}

// The duct work item reads a fan's duct size after the first "×" (dwellings) or before "φ"
// (offices) of its specification, and a sirocco fan's air volume after "吊 ": the shipped master
// carries them, and prices the heat-recovery and deodorising units as fans.
TEST_F(VentFans, TheShippedFansCarryTheirDuctAndVolume) {
    const struct {
        int code, duct, volume;
    } cases[] = {
        {25401, 100, 0},    {25411, 100, 0}, {25414, 200, 0}, {25436, 250, 0},   {25461, 100, 0},
        {25464, 150, 0},    {25521, 100, 0}, {25535, 200, 0}, {25551, 100, 150}, {25558, 200, 1000},
        {25562, 300, 2100}, {25491, 0, 0},   {25515, 0, 0},
    };
    const auto numberAfter = [](const QString& text, const QString& mark) {
        const int at = text.indexOf(mark);
        if (at < 0) return 0;
        static const QRegularExpression kLeading(QStringLiteral("^[0-9]+"));
        return kLeading.match(text.mid(at + mark.size(), 10)).captured(0).toInt();
    };
    static const QRegularExpression kBore(QStringLiteral("(\\d{2,4})φ"));
    for (const auto& c : cases) {
        QString siyo;
        dm1().LookupZaiSiyo(c.code, true, siyo);
        EXPECT_EQ(FanDuctSize(c.code), c.duct) << c.code;
        EXPECT_EQ(numberAfter(siyo, U("×")), c.duct) << c.code << " " << siyo.toStdString();
        EXPECT_EQ(kBore.match(siyo).captured(1).toInt(), c.duct) << c.code << " " << siyo.toStdString();
        EXPECT_EQ(numberAfter(siyo, U("吊 ")), c.volume) << c.code << " " << siyo.toStdString();
        ASSERT_TRUE(dm1().CDSetNewM.Locate("code", c.code));
        EXPECT_EQ(dm1().CDSetNewM.FieldByName("cd").AsInteger(), 71) << c.code;
    }
}

// A fan taken with the picker's "選択" for a common-area block of MOGrid43 gets the units its air
// needs, as the automatic choice and the row's recount would write them, not one a block.
TEST_F(VentFans, AFanPickedForACommonAreaBlockIsCountedForItsAir) {
    TFm1& f = fm1();
    StringGrid& g43 = f.MOGrid43;
    g43.SetColCount(std::max(g43.ColCount(), 31));
    g43.SetRowCount(std::max(g43.RowCount(), 3));
    f.MOGrid1.SetRowCount(std::max(f.MOGrid1.RowCount(), 3));
    f.MOGrid1.SetCells(1, 1, QStringLiteral("500"));
    for (int c : {5, 21})
        g43.SetColumnReadOnly(c, false);
    // Parking of 200 m² at 15.0: 3000 m³/h. One 25561 would meet 925 Pa in its 250 mm duct and
    // move nothing; two of 1500 (231 Pa) move 1708 each.
    g43.SetCells(3, 1, QStringLiteral("200"));
    g43.SetCells(4, 1, QStringLiteral("15.0"));
    // Two toilet groups of 62 m³/h each: one 25531 a group.
    g43.SetCells(19, 1, QStringLiteral("2"));
    g43.SetCells(20, 1, QStringLiteral("62"));
    dm1().ActivateFrameMg(f.FrameMg403, 4);
    const struct {
        int col, code;
        const char* count;
    } cases[] = {{5, 25561, "2"}, {21, 25531, "2"}, {5, 24331, "0"}};
    for (const auto& c : cases) {
        f.gCalTag = 43;
        f.gCol = c.col;
        f.gRow = 1;
        ASSERT_TRUE(dm1().CDSetNewM.Locate("code", c.code));
        f.FrameMg403.ShineBtnMg1.UserClick();
        EXPECT_EQ(g43.Cells(c.col, 1), Name(c.code)) << c.code;
        EXPECT_EQ(g43.Cells(c.col + 1, 1), U(c.count)) << c.code;
    }
}
