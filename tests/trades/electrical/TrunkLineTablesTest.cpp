// The tables of the trunk-line design.
#include "trades/electrical/common/TrunkLineTables.h"

#include <gtest/gtest.h>

namespace {

TEST(TrunkLineTables, AllowedVoltageDropByLengthAndRowKind) {
    struct Case {
        int length, kind, allowed;
    } cases[] = {
        // Emergency lighting and the office elevators: 2 % up to 60 m, 3 % beyond (and below 0).
        {0, 21, 200},
        {60, 21, 200},
        {61, 21, 300},
        {-1, 51, 300},
        {10000, 52, 300},
        // The general bands; outside 1 .. 9999 m no drop is allowed.
        {0, 3, -1},
        {1, 0, 300},
        {60, 3, 300},
        {61, 3, 500},
        {120, 3, 500},
        {121, 3, 600},
        {200, 3, 600},
        {201, 3, 700},
        {9999, 3, 700},
        {10000, 3, -1},
        {-5, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAllowedVoltageDrop(c.length, c.kind), c.allowed) << c.length << " " << c.kind;
}

} // namespace
