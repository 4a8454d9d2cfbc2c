// The short lumen method of the lighting defaults.
#include "trades/electrical/common/LumenMethod.h"

#include "platform/Errors.h"
#include "support/ProgramFixture.h"

namespace {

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
    EXPECT_THROW(LumenFixtureCount(100000, 30000, 1000), RangeError);
}

using LumenMethodByCode = ProgramFixture;

// Fixtures without a flux in their remarks count with 645 lm.
TEST_F(LumenMethodByCode, FixturesWithoutAFluxCountWithTheDefaultLamp) {
    EXPECT_EQ(LumenFixtureCountByCode(dm1(), 36463, 50, 100, false), 16); // 15.66
    EXPECT_EQ(LumenFixtureCountByCode(dm1(), 36463, 50, 100, true), 21);  // 20.67
    EXPECT_EQ(LumenFixtureCountByCode(dm1(), 36463, 0, 100, true), 0);
}

} // namespace
