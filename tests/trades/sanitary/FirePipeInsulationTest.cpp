// The insulation of a fire main: nine tenths of the run, rounded up, on the line of its size.
#include "SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "trades/sanitary/FirePumpRegistration.h"

#include <gtest/gtest.h>

namespace {

class FirePipeInsulation : public SanitarySampleFixture {};

TEST_F(FirePipeInsulation, NineTenthsOfTheRunOnTheLineOfItsSize) {
    CommitSample(1);
    struct Case {
        int size, length, kind, code, added;
    };
    const Case cases[] = {
        {100, 10, 0, 14719, 9}, // exactly nine tenths, no rounding up past it
        {65, 11, 0, 14717, 10}, // 9.9 rounds up
        {20, 1, 0, 14712, 1},   {300, 0, 0, 14724, 0},
        {15, 10, 0, 14712, 0}, // no insulation line for 15 mm: nothing anywhere
    };
    for (const Case& c : cases) {
        const int before = fm1().GetDListQty(341, c.code, 0);
        AddFirePipeQty(fm1(), 341, c.size, c.length, c.kind);
        EXPECT_EQ(fm1().GetDListQty(341, c.code, 0) - before, c.added) << c.size << " " << c.length;
    }
}

} // namespace
