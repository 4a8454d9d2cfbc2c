// The lighting and outlet loads of an office floor, worked out by hand: "事務所 A" takes 15 W/m²
// of lighting and 85 W/m² of outlets, the rest of the floor ("その他") 15 and 80.
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/common/FloorLoads.h"

namespace {

class FloorLoads : public ElectricalFixture {
protected:
    // Floor row 1 with one office slot of the given area and the given kitchenettes.
    void Floor(int floorArea, int slotArea, int kitchenettes) {
        TFm1& f = fm1();
        for (int c = 15; c <= 38; ++c)
            f.MOGrid1.SetCells(c, 1, QString());
        f.MOGrid1.SetCells(f.ggMen, 1, QString::number(floorArea));
        f.MOGrid1.SetCells(15, 1, QStringLiteral("事務所 A"));
        f.MOGrid1.SetCells(17, 1, QString::number(slotArea));
        f.MOGrid1.SetCells(f.ggPot, 1, QString::number(kitchenettes));
    }
};

TEST_F(FloorLoads, CircuitsAndPanelsOfAFloor) {
    Commit(1);
    struct Case {
        int floorArea, slotArea, kitchenettes;
        // panels, total load, T, R, circuits, O2, O1, L2, L1
        std::array<int, 9> out;
    } cases[] = {
        // 90 circuits: 15 + (69 + 3) lighting and outlets of the slot, 3 extra outlet circuits on the rest.
        {770, 770, 0, {1, 77000, 4, 23, 90, 3, 72, 0, 15}},
        // 91 circuits: two panels, each count halved and rounded up.
        {771, 771, 0, {2, 77100, 2, 12, 91, 2, 37, 0, 8}},
        // Rest of 230 m²: 3450 W of lighting (5 circuits), 18400 W of outlets (20) + 3 + 7 for the
        // kitchenette.
        {1000, 770, 1, {2, 98850, 3, 17, 122, 15, 36, 3, 8}},
        // Lighting of exactly 3 circuits (2400 W); relays 4.5 -> 5.
        {160, 0, 0, {1, 15200, 1, 5, 17, 14, 0, 3, 0}},
        // Slots beyond the floor area leave no rest to take off their load.
        {500, 770, 0, {1, 77000, 4, 23, 90, 3, 72, 0, 15}},
        {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Floor(c.floorArea, c.slotArea, c.kitchenettes);
        std::array<int, 9> out;
        out.fill(-1);
        out[0] = CalcFloorLoads(fm1(), 0, 1, out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8]);
        EXPECT_EQ(out, c.out) << c.floorArea << " " << c.slotArea;
    }
}

} // namespace
