/*
 * Checks the functions that turn a cable size into a catalogue code and, for feeder and
 * high-voltage cables, also into five conduit codes handed back through reference arguments. A
 * size without a cable line gives 30989, the code the catalogue uses for an electrical blank line.
 * Cable and conduits are looked up separately, so one can exist without the other.
 */
#include "catalogue/CableCodes.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(CableCodes, CvtLinesBySize) {
    EXPECT_EQ(CvtTsuriCableCode(14), 32321);
    EXPECT_EQ(CvtTsuriCableCode(325), 32329);
    EXPECT_EQ(CvtTsuriCableCode(15), 30989);
    EXPECT_EQ(CvtCrCableCode(325), 32349);
    EXPECT_EQ(CvtCrCableCode(55), 30989);
}

TEST(CableCodes, FeederAndHighVoltageCablesWithTheirConduits) {
    struct Case {
        bool hv;
        int size, kindOrFlag, code;
        std::array<int, 5> conduits;
    } cases[] = {
        {false, 55, 0, 32183, {31083, 31003, 31283, 31323, 31241}},
        {false, 55, 3, 32556, {31083, 31003, 31283, 31323, 31241}},
        {false, 8, 2, 32507, {31083, 31003, 31283, 31323, 31241}},
        {false, 14, 0, 32321, {31083, 31003, 31283, 31323, 31242}},
        // No FP-2C line for 250 mm², but the conduits of the size are still given.
        {false, 250, 2, 30989, {31008, 31008, 31288, 31328, 31246}},
        {false, 325, 7, 30989, {31009, 31009, 31289, 31329, 31246}},
        {false, 5, 0, 30989, {0, 0, 0, 0, 0}},
        {true, 150, 0, 32405, {31008, 31008, 31288, 31968, 31246}},
        {true, 22, 1, 32421, {31087, 31008, 31288, 31968, 31245}},
        {true, 200, 0, 32406, {31009, 31009, 31289, 31969, 31246}},
        {true, 250, 0, 30989, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starts from -1 so that a conduit left unwritten differs from the 0 expected for an
        // unknown size: feeder size 5 must overwrite all five.
        std::array<int, 5> got{-1, -1, -1, -1, -1};
        const int code = c.hv ? HvCableCode(c.size, got[0], got[1], got[2], got[3], got[4], c.kindOrFlag)
                              : FeederCableCode(c.size, got[0], got[1], got[2], got[3], got[4], c.kindOrFlag);
        EXPECT_EQ(code, c.code) << c.size << (c.hv ? " 6kV" : " feeder");
        EXPECT_EQ(got, c.conduits) << c.size << (c.hv ? " 6kV" : " feeder");
    }
}

} // namespace
