// The device grid's choices and the material-master pickers of the electrical device and lighting
// grids: the capacity that follows night-time power, the filter of a pressed cell's category.
#include "app/TFrameMg.h"
#include "trades/electrical/ElectricalFixture.h"
#include "trades/electrical/common/ElectricalPickers.h"

namespace {

using ElectricalPickers = ElectricalFixture;

TEST_F(ElectricalPickers, NightPowerSetsTheCapacityOfItsColumn) {
    Commit(0);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid51;
    ApplyMOGrid51Combo(f, g, 6, 1, 3);
    EXPECT_EQ(g.Cells(6, 1), dm1().SpecIndexToText(g, 1, 9, 0));
    EXPECT_EQ(g.Cells(7, 1), "1");
    EXPECT_EQ(g.Cells(7, 3), "1");
    // Cleared: the column's default capacity, no night-power count.
    ApplyMOGrid51Combo(f, g, 6, 0, 3);
    EXPECT_EQ(g.Cells(6, 1), dm1().SpecIndexToText(g, 1, 5, 0));
    EXPECT_EQ(g.Cells(7, 1), "1");
    EXPECT_EQ(g.Cells(7, 3), "");
    // A capacity choice of row 1 sets or clears its count; the offices' column 18 its own.
    ApplyMOGrid51Combo(f, g, 4, 0, 1);
    EXPECT_EQ(g.Cells(5, 1), "");
    ApplyMOGrid51Combo(f, g, 18, 2, 3);
    EXPECT_EQ(g.Cells(19, 3), "1");
}

TEST_F(ElectricalPickers, FilterTexts) {
    // The living-room row of an apartment house: its range and the four extra codes.
    EXPECT_EQ(PickerFilterText(0, 0, 4, 36111, 36128),
              "(([Code]>=36111) and ([Code]<=36128) and ([cd]>1)) OR ([Code]='36101') OR ([Code]='36110') OR "
              "([Code]='36111') OR ([Code]='36112')");
    EXPECT_EQ(PickerFilterText(0, 0, 9, 36151, 36165),
              "(([Code]>=36151) and ([Code]<=36165) and ([cd]>1)) OR ([Code]='36101') OR ([Code]='36109')");
    EXPECT_EQ(
        PickerFilterText(1, 0, 3, 36531, 36548, 36590, 36599),
        "((([Code]>=36531) and ([Code]<=36548) and ([cd]>1)) OR (([Code]>=36590) and ([Code]<=36599) and "
        "([cd]>1))) OR ([Code]='30989')");
}

TEST_F(ElectricalPickers, AnOfficeFixtureCellOpensItsKind) {
    Commit(1);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid52;
    g.SetCells(7, 1, QStringLiteral("36625 直付器具"));
    PickZaiForMOGrid51(f, 52, 7, 1);
    EXPECT_EQ(f.FrameMg502.LabelM1.Caption(), QStringLiteral("直付器具  "));
    EXPECT_EQ(f.FrameMg502.RadioGrp.ItemIndex(), 1);
    EXPECT_EQ(f.gCalTag, 52);
    EXPECT_TRUE(dm1().CDSetNewE.Filter().contains(QStringLiteral("([Code]>=36621)")));
    // An empty fixture cell: the recessed fixtures.
    g.SetCells(7, 1, QString());
    PickZaiForMOGrid51(f, 52, 7, 1);
    EXPECT_EQ(f.FrameMg502.LabelM1.Caption(), QStringLiteral("埋込器具  "));
    EXPECT_EQ(f.FrameMg502.RadioGrp.ItemIndex(), 0);
    // The floor name: the picker keeps its state.
    const QString filter = dm1().CDSetNewE.Filter();
    PickZaiForMOGrid51(f, 52, 0, 1);
    EXPECT_EQ(dm1().CDSetNewE.Filter(), filter);
}

TEST_F(ElectricalPickers, AnApartmentCountOfZeroClearsItsDevice) {
    Commit(0);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid51;
    g.SetCells(2, 5, QStringLiteral("36131 ﾀﾞｲﾆﾝｸﾞ"));
    g.SetCells(3, 5, QStringLiteral("0"));
    g.SetCells(3, 3, QStringLiteral("0"));
    const QString nightPower = g.Cells(2, 3);
    PickZaiForMOGrid51(f, 51, 3, 6);
    EXPECT_EQ(g.Cells(2, 5), "");
    EXPECT_EQ(g.Cells(3, 5), "");
    // Rows 2 and 3 are choices, not devices.
    EXPECT_EQ(g.Cells(2, 3), nightPower);
    // A room row's device cell: the room's category.
    PickZaiForMOGrid51(f, 51, 2, 4);
    EXPECT_EQ(f.FrameMg501.LabelM1.Caption(), QStringLiteral("居間"));
}

} // namespace
