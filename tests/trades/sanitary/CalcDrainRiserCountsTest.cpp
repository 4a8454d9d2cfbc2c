// Drainage stacks from the dwellings and rooms of each floor.
#include "trades/sanitary/CalcDrainRiserCounts.h"

#include "building/FloorGridLayout.h"
#include "platform/StringGrid.h"
#include "support/ProgramFixture.h"

#include <tuple>
#include <vector>

namespace {

struct Rooms {
    int row;
    const char* type;
    int count;
};

class CalcDrainRiserCountsTest : public ProgramFixture {
protected:
    // An apartment house with the floors as rows 1 .. basements + above of the floor table.
    void Floors(int above, int basements, const std::vector<Rooms>& rooms) {
        TFm1& f = fm1();
        f.gEt_HoMen = 3000;
        f.gEt_Ukai = above;
        f.gEt_Gkai = basements;
        f.gEt_kaiSo = above + basements;
        BuildFloorGrid(f);
        f.MOGrid1.SetRowCount(above + basements + 2);
        f.MOGrid1.ClearRows(1, f.MOGrid1.RowCount() - 1);
        std::vector<int> slot(f.MOGrid1.RowCount(), 1);
        for (const Rooms& r : rooms) {
            const int c = f.ggYt[slot[r.row]++];
            f.MOGrid1.SetCells(c, r.row, QString::fromUtf8(r.type));
            f.MOGrid1.SetCells(c + 1, r.row, QString::number(r.count));
            f.MOGrid1.SetCells(c + 2, r.row, QString::number(r.count * 60));
        }
    }
    std::tuple<int, int, int> Stacks(int floorRow, int disposer) {
        int sewage = -1, misc = -1;
        const int combined = CalcDrainRiserCounts(fm1(), sewage, misc, floorRow, disposer);
        return {combined, sewage, misc};
    }
};

} // namespace

TEST_F(CalcDrainRiserCountsTest, StacksPerFloorByRoomType) {
    using T = std::tuple<int, int, int>;
    const struct {
        std::vector<Rooms> rooms; // on the second storey, row 2
        T without, with;          // no disposers, disposers
    } cases[] = {
        {{{2, "3LDK", 4}}, T{12, 4, 8}, T{16, 4, 12}},
        {{{2, "1R1K", 3}}, T{6, 3, 6}, T{9, 3, 9}},
        // whole multiples of 1.8 and 2.8 need no extra stack
        {{{2, "1LDK", 5}}, T{10, 5, 9}, T{15, 5, 14}},
        {{{2, "管理室", 1}}, T{1, 1, 1}, T{2, 1, 2}},
        {{{2, "機械･倉庫類", 3}}, T{0, 0, 0}, T{0, 0, 0}},
        // each type rounds up on its own
        {{{2, "5LDK", 1}, {2, "2LDK", 1}, {2, "店舗", 2}},
         T{3 + 3 + 2, 4, 2 + 2 + 2},
         T{4 + 4 + 4, 4, 3 + 3 + 4}},
    };
    for (const auto& c : cases) {
        Floors(3, 0, c.rooms);
        EXPECT_EQ(Stacks(0, 0), c.without) << c.rooms.front().type;
        EXPECT_EQ(Stacks(0, 1), c.with) << c.rooms.front().type;
        EXPECT_EQ(Stacks(2, 7), c.with) << c.rooms.front().type; // any non-zero flag
    }
}

TEST_F(CalcDrainRiserCountsTest, TheLargestNeedOfTheFloorsAboveTheFirstStorey) {
    // The first storey's dwellings are not counted; the maxima come from different floors.
    Floors(3, 0, {{1, "3LDK", 9}, {2, "3LDK", 4}, {3, "1R1K", 5}});
    EXPECT_EQ(Stacks(0, 0), std::tuple(12, 5, 9));
    EXPECT_EQ(Stacks(3, 0), std::tuple(10, 5, 9));
    EXPECT_EQ(Stacks(1, 0), std::tuple(0, 0, 0));
    EXPECT_EQ(Stacks(4, 0), std::tuple(0, 0, 0)); // the total row

    // With a basement the second storey is row 3.
    Floors(2, 1, {{2, "3LDK", 4}, {3, "1R1K", 3}});
    EXPECT_EQ(Stacks(0, 0), std::tuple(6, 3, 6));
    EXPECT_EQ(Stacks(2, 0), std::tuple(0, 0, 0));

    // A one-storey building has no stacks.
    Floors(1, 0, {{1, "3LDK", 4}});
    EXPECT_EQ(Stacks(0, 1), std::tuple(0, 0, 0));
}
