// The short lumen method of the lighting defaults.
#include "trades/electrical/common/LumenMethod.h"

#include "platform/Errors.h"
#include "support/ProgramFixture.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/common/LumenCalculator.h"
#include "trades/electrical/common/RoomLighting.h"
#include "trades/electrical/common/RoomQuantities.h"

namespace {

// Checks the lighting arithmetic from plain functions up to the form: fixture counts from area,
// lux and flux, the room index with its fixture table, and the default lux of named spaces. The
// later tests run the same method through the form, where the cell and row calculations read their
// position and sheet from gCalTag, gCol and gRow and leave their working in the SaNum edits and
// labels. Tests that set form fields commit the sample first and overwrite its values afterwards.
// Outlet, emergency light and guide light counts close the set.
TEST(LumenMethod, FixturesForAnAreaAtADesignIlluminance) {
    struct Case {
        int area, lux, lumens, fixtures;
    } cases[] = {
        {27, 100, 1000, 6}, // exactly 6.0: the binary form of 0.75 × 0.6 must not make it 7
        {28, 100, 1000, 7}, {0, 500, 9000, 0}, {100, 500, 9000, 13}, // 12.35 rounded up
        {100, 500, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LumenFixtureCount(c.area, c.lux, c.lumens), c.fixtures) << c.area << " " << c.lux;
    // The product 100,000 × 30,000 = 3,000,000,000 passes the 32-bit int limit, so the call must
    // throw although the count itself, about 6.7 million, would fit.
    EXPECT_THROW(LumenFixtureCount(100000, 30000, 1000), RangeError);
}

using LumenMethodByCode = ProgramFixture;

// Fixtures without a flux in their remarks count with 645 lm.
TEST_F(LumenMethodByCode, FixturesWithoutAFluxCountWithTheDefaultLamp) {
    // 50 × 100 / 645 = 7.75; the last argument decides the divisor: 0.75 × 0.66 when false, giving
    // 15.66, and 0.75 × 0.5 when true, giving 20.67.
    EXPECT_EQ(LumenFixtureCountByCode(dm1(), 36463, 50, 100, false), 16); // 15.66
    EXPECT_EQ(LumenFixtureCountByCode(dm1(), 36463, 50, 100, true), 21);  // 20.67
    EXPECT_EQ(LumenFixtureCountByCode(dm1(), 36463, 0, 100, true), 0);
}

TEST(LumenMethod, RoomIndexStepsAndFixtureData) {
    // Each pair sits at a boundary between steps, and a boundary value belongs to the upper step:
    // 0.7 gives 0.8 and 8.5 gives 10. Between 1.0 and 1.3 the change comes by 1.12, before the
    // midpoint of 1.15. Anything above the last step stays at 10.
    struct Case {
        double k, step;
    } steps[] = {{0.69, 0.6}, {0.7, 0.8},  {1.11, 1.0}, {1.12, 1.3},
                 {2.25, 2.5}, {8.49, 7.0}, {8.5, 10},   {40, 10}};
    for (const Case& c : steps)
        EXPECT_EQ(StepRoomIndex(c.k), c.step) << c.k;

    double m = 1;
    int f = 1;
    // The returned utilisation may exceed 1, so callers can't treat it as a fraction; m and f are
    // outputs of the same lookup.
    EXPECT_DOUBLE_EQ(GetFixtureData(36641, m, f, 10), 1.02);
    EXPECT_DOUBLE_EQ(m, 0.77);
    EXPECT_EQ(f, 590);
    EXPECT_DOUBLE_EQ(GetFixtureData(36603, m, f, 1.12), 0.65); // the step after 1.0 is 1.3
    // An index below the lowest step, 0.6, still finds a value instead of failing.
    EXPECT_DOUBLE_EQ(GetFixtureData(36623, m, f, 0.5), 0.33);
    EXPECT_EQ(f, 10000);
    // A code without data must clear both outputs as well as return 0. The 10000 left in f by the
    // call above would otherwise carry over into the next calculation.
    for (int code : {36607, 36664, 30890, 0}) {
        EXPECT_EQ(GetFixtureData(code, m, f, 2), 0) << code;
        EXPECT_EQ(m, 0);
        EXPECT_EQ(f, 0);
    }
}

TEST(LumenMethod, SpacesByTheFirstWordOfTheirName) {
    // The key word may follow a floor name, as in "1F ENT", and a leading 群 changes the outcome:
    // 群外灯 gets 36642 at 200 lx, 外灯 36665 at 100 lx. Blank and unknown names give 0 for both code
    // and lux.
    struct Case {
        const char16_t* name;
        int area, code, lux;
    } cases[] = {
        {u"ENT", 12, 36610, 300},   {u"1F ENT", 9, 36643, 300},  {u"風除室", 10, 36642, 200},
        {u"駐車場", 5, 36621, 150}, {u"群外灯", 30, 36642, 200}, {u"外灯", 10, 36665, 100},
        {u"  ", 50, 0, 0},          {u"倉庫", 50, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that an unknown name really writes 0.
        int lux = -1;
        EXPECT_EQ(GetSpaceLux(QString::fromUtf16(c.name), c.area, lux), c.code) << c.area;
        EXPECT_EQ(lux, c.lux);
    }
}

using LumenCalc = ElectricalFixture;

// A fixture of the lumen table carries its lamp flux in the remarks of the shipped master.
TEST_F(LumenCalc, ShortFormWithTheFluxOfTheMaster) {
    EXPECT_EQ(LumenFixtureCountByCode(dm1(), 36603, 100, 500, false),
              22); // 50,000 / 4790 / 0.75 / 0.66 = 21.1
}

TEST_F(LumenCalc, RoomTypesOfTheOffice) {
    Commit(1);
    // The area can change the fixture while the lux stays: 機械室類 takes 36621 at 9 m² and 36622 at
    // 10 m². The return value is the desk flag, which does not follow from a high lux: the meeting
    // room has 700 lx and still returns false.
    struct Case {
        const char16_t* name;
        int area, code, lux;
        bool desk;
    } cases[] = {
        {u"機械室類", 9, 36621, 280, false},
        {u"機械室類", 10, 36622, 280, false},
        {u"事務所 A", 10, 36603, 800, true},
        {u"会議･研修", 9, 36601, 700, false},
        {u"ENT", 12, 36610, 300, false},
        {u"男子ﾄｲﾚ群", 12, 36642, 280, false},
        {u"", 12, 0, 0, false},
    };
    for (const Case& c : cases) {
        int code = -1, lux = -1;
        EXPECT_EQ(GetRoomLux(dm1(), QString::fromUtf16(c.name), c.area, code, lux), c.desk)
            << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(code, c.code) << QString::fromUtf16(c.name).toStdString() << c.area;
        EXPECT_EQ(lux, c.lux);
    }
}

// A 10 m × 10 m office at desk level under 2.7 m: K = 100 / (20 × 2.0) = 2.5, U 0.82, M 0.77,
// F 4790 lm, Φ = 3024.4 lm per fixture.
TEST_F(LumenCalc, CellCountAndLuxWithThePanel) {
    Commit(1);
    TFm1& f = fm1();
    // The calculation takes no row or column argument, so these three fields must be set before
    // the call; the captions below come from row gRow of MOGrid52.
    f.gCalTag = 52;
    f.gCol = 7;
    f.gRow = 1;
    f.MOGrid52.SetCells(0, 1, QStringLiteral("1F"));
    f.MOGrid52.SetCells(2, 1, QStringLiteral("事務所 A"));
    // The desk flag lowers the 2.7 m height by 0.7 m to the 2.0 m used in K. 100 × 800 / 3024.4 =
    // 26.45 is rounded up.
    EXPECT_EQ(CalcLightingCell(f, 36603, 100, false, true, 2.7, 10, 800), 27); // 26.45
    EXPECT_EQ(f.Label50aFL.Caption(), QStringLiteral("1F"));
    EXPECT_EQ(f.Label50aFL.Tag(), 1);
    EXPECT_EQ(f.Label50bMei.Caption(), QStringLiteral("事務所 A:"));
    EXPECT_EQ(f.Label53.Caption(), QStringLiteral("Lm ÷ 照明率(2.5):"));
    const QStringList panel = {f.SaNum1_Dai.Text(), f.SaNum2_Lx.Text(), f.SaNum3_men.Text(),
                               f.SaNum4_Lm.Text(),  f.SaNum5_U.Text(),  f.SaNum6_M.Text()};
    EXPECT_EQ(panel, QStringList({"27", "800", "100", "4790", "0.82", "0.77"}));

    f.gCol = 9; // the second fixture: a count gives the lux
    // With the fourth argument true the last one is a count and the result is lux: 27 × 3024.4 /
    // 100 = 816.6.
    EXPECT_EQ(CalcLightingCell(f, 36603, 100, true, true, 2.7, 10, 27), 817); // 816.6
    EXPECT_EQ(f.SaNum1_Dai.Text(), QStringLiteral("27"));
    EXPECT_EQ(f.SaNum2_Lx.Text(), QStringLiteral("817"));

    // Nothing to light, or nothing known of the fixture.
    EXPECT_EQ(CalcLightingCell(f, 36603, 0, false, true, 2.7, 10, 800), 0);
    EXPECT_EQ(CalcLightingCell(f, 36603, 100, false, true, 2.7, 0, 800), 0);
    // At desk level only 0.2 m of height is left here, which counts as nothing to light.
    EXPECT_EQ(CalcLightingCell(f, 36603, 100, false, true, 0.9, 10, 800), 0);
    EXPECT_EQ(CalcLightingCell(f, 36607, 100, false, true, 2.7, 10, 800), 0);
    f.gCol = 7;
    // The same product limit as in the short form: area times lux is 3,000,000,000.
    EXPECT_THROW(CalcLightingCell(f, 36603, 100000, false, false, 2.7, 10, 30000), RangeError);
}

// Site 100 m², footprint 10 × 9: 10 m² open, taken up to 20 m².
TEST_F(LumenCalc, OutdoorLightsOnlyOnTheGroundFloor) {
    Commit(1);
    TFm1& f = fm1();
    f.gEt_SikiMen = 100;
    f.gEt_ChoHen = 10;
    f.gEt_TanHen = 9;
    f.gCalTag = 53;
    // The arguments of the calls are all zero because the open area comes from the site and
    // building sizes on the form. This row is the ground floor; the one after it must give 0.
    f.gRow = f.gEt_Gkai + 1;
    for (auto [col, count] : {std::pair{25, 1}, {27, 1}, {29, 2}}) {
        f.gCol = col;
        EXPECT_EQ(CalcLightingCell(f, 0, 0, false, false, 0, 0, 0), count) << col;
    }
    f.gRow = f.gEt_Gkai + 2;
    EXPECT_EQ(CalcLightingCell(f, 0, 0, false, false, 0, 0, 0), 0);
}

TEST_F(LumenCalc, RowFromTheRoomSlotOfTheFloor) {
    Commit(1);
    TFm1& f = fm1();
    f.gCalTag = 52;
    f.gRow = 1;
    // Two rooms of 100 m², 10 m wide, under 2.7 m.
    f.MOGrid1.SetCells(f.ggSu[1], 1, QStringLiteral("2"));
    // The cell holds the area of both rooms together, so each room is calculated with 200 / 2 =
    // 100 m².
    f.MOGrid1.SetCells(f.ggMe[1], 1, QStringLiteral("200"));
    f.MOGrid1.SetCells(f.ggTn[1], 1, QStringLiteral("10"));
    f.MOGrid1.SetCells(f.ggTen, 1, QStringLiteral("2.7"));
    f.MOGrid52.SetCells(5, 1, QStringLiteral("Y"));
    f.MOGrid52.SetCells(7, 1, QStringLiteral("36603 下面開放形"));
    f.gCol = 7;
    // The result is the total for the slot, 2 rooms × 27 = 54, while the panel keeps the 27 of a
    // single room.
    EXPECT_EQ(RecalcLightingRow(f, 52, 7, QString(), false, QStringLiteral("800"), 1), 54);
    EXPECT_EQ(f.SaNum1_Dai.Text(), QStringLiteral("27"));
    f.gCol = 9;
    // Lux is not multiplied by the rooms: 27 fixtures in each give 817 lx.
    EXPECT_EQ(RecalcLightingRow(f, 52, 9, QString(), true, QStringLiteral("27"), 1), 817);
    EXPECT_EQ(f.SaNum2_Lx.Text(), QStringLiteral("817"));
    // Column 8 is neither a count nor a lux column of this row, so it gives 0.
    EXPECT_EQ(RecalcLightingRow(f, 52, 8, QString(), true, QStringLiteral("27"), 1), 0);
    f.MOGrid1.SetCells(f.ggSu[1], 1, QStringLiteral("0"));
    f.gCol = 7;
    EXPECT_EQ(RecalcLightingRow(f, 52, 7, QString(), false, QStringLiteral("800"), 1), 0);
}

TEST_F(LumenCalc, CalculatorKeepsTheTabulatedLamp) {
    Commit(1);
    TFm1& f = fm1();
    f.gCol = 7;
    f.gRow = 1;
    struct Case {
        // The tag names the edit that was changed and so decides which one is recalculated: 1, the
        // count, yields a new lux; the other tags here yield a new count.
        int tag;
        double u;
        int f, count;
        Edit* out;
        const char* text;
    } cases[] = {
        {4, 0.82, 9999, 1, &f.SaNum1_Dai, "27"}, // an edited flux of a tabulated fixture changes nothing
        {6, 0.82, 4790, 1, &f.SaNum1_Dai, "27"},
        {1, 0.82, 4790, 27, &f.SaNum2_Lx, "817"},
        {5, 0.5, 4790, 1, &f.SaNum1_Dai, "44"}, // a utilisation set by hand counts: 43.4
    };
    for (const Case& c : cases) {
        // Emptied first, because several cases expect the same "27" and a leftover text would pass
        // for a result.
        c.out->SetText(QString());
        ShowLumenCalc(f, c.tag, 36603, 10, 0.77, c.u, 2.0, c.f, 800, c.count, 100);
        EXPECT_EQ(c.out->Text(), QString::fromLatin1(c.text)) << c.tag;
    }
    EXPECT_EQ(f.Label53.Caption(), QStringLiteral("Lm ÷ 照明率(2.5):"));
    // Below the calculator's limits nothing is shown.
    f.SaNum1_Dai.SetText(QString());
    // A side of 0.2 m falls below the limit; the next call fails on a code without fixture data.
    // Both must leave the emptied edit alone.
    ShowLumenCalc(f, 2, 36603, 0.2, 0.77, 0.82, 2.0, 4790, 800, 1, 100);
    ShowLumenCalc(f, 2, 36607, 10, 0.77, 0.82, 2.0, 4790, 800, 1, 100);
    EXPECT_EQ(f.SaNum1_Dai.Text(), QString());
}

TEST(RoomQuantities, OutletsAndJacks) {
    // False means the room is too small to calculate, by area or by side; type 30 is calculated
    // and simply needs nothing. The counts are zero either way, so only the return value tells
    // them apart.
    struct Case {
        int area, type;
        double side;
        bool done;
        TMyIntAry counts;
    } cases[] = {
        {100, 1, 10, true, {21, 14, 9, 14, 0}}, // half perimeter 20 m
        {100, 5, 10, true, {0, 0, 8, 0, 1}},    {100, 13, 10, true, {0, 0, 8, 0, 0}},
        {100, 23, 10, true, {0, 0, 4, 0, 0}},   {100, 24, 10, true, {0, 0, 2, 0, 0}},
        {100, 30, 10, true, {0, 0, 0, 0, 0}},   {4, 1, 10, false, {0, 0, 0, 0, 0}},
        {100, 1, 0.5, false, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Filled with 9 so that the zeros of a refused room are seen to be written.
        TMyIntAry counts{9, 9, 9, 9, 9};
        EXPECT_EQ(CalcRoomConCounts(c.area, c.type, counts, c.side), c.done) << c.type;
        EXPECT_EQ(counts, c.counts) << c.area << " " << c.type;
    }
}

// Kind 13 at 2.7 m: P1 4.819 (reach t = 7.71), P2 11.133, P3 8.925.
TEST(RoomQuantities, EmergencyLights) {
    struct Case {
        int kind;
        double height, a, b;
        int lights, row;
    } cases[] = {
        {13, 1.9, 4, 4, 0, -1},  {13, 2.7, 0.5, 1.5, 0, -1},
        {13, 2.7, 4, 4, 1, 1},   {13, 2.7, 4, 20, 3, 3}, // one row along b
        {13, 2.7, 20, 20, 9, 3}, {14, 2.7, 20, 20, 0, 0},
    };
    for (const Case& c : cases) {
        // A room too low or too small returns before row is written and leaves -1, whereas kind 14
        // sets it to 0. Callers must therefore initialise row themselves.
        int row = -1;
        EXPECT_EQ(CalcEmergencyLightCount(c.kind, row, c.height, c.a, c.b), c.lights) << c.a << "x" << c.b;
        EXPECT_EQ(row, c.row);
    }
}

using GuideLights = ElectricalFixture;

TEST_F(GuideLights, ExitSignsAndPassageLights) {
    Commit(1);
    struct Case {
        // With perRoom true the result covers all rooms: 1,200 m² in 2 rooms is 600 m² each, 2
        // lights per room, 4 in total. With false it is the 2 of one room.
        int area, rooms, kind;
        double side;
        bool perRoom;
        int lights, signs, marker;
    } cases[] = {
        {99, 1, 0, 10, false, 0, 0, 0},   {120, 1, 0, 10, false, 0, 1, 1},
        {400, 1, 3, 20, false, 0, 2, 0},  {501, 1, 0, 20, false, 1, 2, 0},
        {1200, 2, 0, 20, true, 4, 4, 0},  {1200, 2, 0, 20, false, 2, 2, 0}, // 600 m² per room
        {400, 1, 22, 30, false, 2, 3, 0}, {100, 1, 24, 0, false, 2, 0, 0},
        {300, 1, 25, 0, false, 2, 0, 0},  {300, 1, 23, 0, false, 0, 0, 0},
        {0, 1, 25, 0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int signs = -1, marker = -1;
        EXPECT_EQ(CalcGuideLightCounts(fm1(), c.area, c.rooms, 1, c.kind, c.side, signs, marker, c.perRoom),
                  c.lights)
            << c.area << " " << c.kind;
        EXPECT_EQ(signs, c.signs) << c.area << " " << c.kind;
        EXPECT_EQ(marker, c.marker) << c.area << " " << c.kind;
    }
    // Stairs: the two stair quantities of the floor; the large building's signs.
    TFm1& f = fm1();
    // Row 2 matches the floor number passed below; the signs are the sum of both stair quantities,
    // 2 + 1 = 3, not derived from the 30 m² area.
    f.MOGrid1.SetCells(f.ggKds, 2, QStringLiteral("2"));
    f.MOGrid1.SetCells(f.ggKdm, 2, QStringLiteral("1"));
    f.gEt_HoMen = 50000;
    int signs = 0, marker = 0;
    EXPECT_EQ(CalcGuideLightCounts(f, 30, 1, 2, 29, 0, signs, marker, false), 0);
    EXPECT_EQ(signs, 3);
    EXPECT_EQ(marker, 6);
    // The marker depends on the building's total area: the same stairs give 6 at 50,000 m² and 0
    // at 30,000 m².
    f.gEt_HoMen = 30000;
    CalcGuideLightCounts(f, 30, 1, 2, 29, 0, signs, marker, false);
    EXPECT_EQ(marker, 0);
}

} // namespace
