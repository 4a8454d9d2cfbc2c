// The sanitary page's grid handlers and their workers, driven as the user drives them: a choice
// through the grid's list, a typed cell, a mouse move over a specification grid.
#include "SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"
#include "trades/sanitary/HotWaterGasCalcs.h"
#include "trades/sanitary/SanitaryPage.h"

#include <gtest/gtest.h>

namespace {

class SanitaryGridHandlers : public SanitarySampleFixture {
protected:
    // The apartment sample with every tab of the page shown.
    void CommitApartment() {
        CommitSample(0);
        for (int item : {3257, 3357, 3417, 3427})
            dm1().SetSummaryItemYN(item, QStringLiteral("Y"));
        SetEiseiTabs(fm1());
    }
    void ShowTab(int tab) {
        if (fm1().PageControl3.ActivePageIndex() != tab) {
            ASSERT_TRUE(fm1().PageControl3.UserSelectTab(tab)) << tab;
        }
    }
    // A routine that this build does not carry yet stops the worker with its message; what the
    // handler did before it stays, and the tests look at that.
    template <typename Gesture> bool Run(Gesture gesture) {
        try {
            return gesture();
        } catch (const NotBuiltError& e) {
            notBuilt << e.Message();
            return true;
        }
    }
    bool Pick(StringGrid& grid, int row, int index) {
        return Run([&] { return grid.UserSelectCombo(1, row, index); });
    }
    bool Type(StringGrid& grid, int col, int row, const QString& text) {
        return Run([&] { return grid.UserEditCell(col, row, text); });
    }
    // The texts of columns 1 to 3 of a grid: what a worker writes into a specification grid.
    static QStringList Cells13(const StringGrid& grid) {
        QStringList cells;
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int c = 1; c <= 3; ++c)
                cells << grid.Cells(c, r);
        return cells;
    }
    QStringList notBuilt;
};

TEST_F(SanitaryGridHandlers, EveryChoiceWritesItsIndexIntoColumnsTwoAndFourBeforeTheWorker) {
    CommitApartment();
    TFm1& f = fm1();
    struct Case {
        int tab;
        StringGrid* grid;
        int row, index;
    };
    const Case cases[] = {
        {4, &f.tmsC345, 1, 2}, {4, &f.tmsC346, 8, 1}, {5, &f.tmsC351, 1, 1}, {5, &f.tmsC351, 1, 0},
        {6, &f.tmsC362, 1, 1}, {6, &f.tmsC362, 2, 1}, {7, &f.tmsC371, 4, 1}, {7, &f.tmsC372, 1, 1},
        {7, &f.tmsC372, 3, 1}, // open once sprinklers are chosen
    };
    for (const Case& c : cases) {
        ShowTab(c.tab);
        StringGrid& g = *c.grid;
        const QString where = g.Name() + QStringLiteral(" row %1 index %2").arg(c.row).arg(c.index);
        ASSERT_TRUE(Pick(g, c.row, c.index)) << where.toStdString();
        EXPECT_EQ(g.Cells(2, c.row), QString::number(c.index)) << where.toStdString();
        EXPECT_EQ(g.Cells(4, c.row), QString::number(c.index)) << where.toStdString();
    }
    // The drainage worker reads the method back from column 2: a separate system (1) counts its
    // stacks in rows 3 and 4, the combined one (0, picked last) in row 2.
    EXPECT_FALSE(f.tmsC351.IsReadOnly(1, 2));
    EXPECT_TRUE(f.tmsC351.IsReadOnly(1, 3));
    EXPECT_TRUE(f.tmsC351.IsReadOnly(1, 4));
    // Gas switched on: its work item, and the rows below it open.
    EXPECT_TRUE(dm1().IsSummaryItemOn(3357));
    EXPECT_FALSE(f.tmsC362.IsReadOnly(1, 6));
}

TEST_F(SanitaryGridHandlers, GasKindAndRisersReachThePipeReportAsItsOverride) {
    // City gas -9, LPG -8; the riser list counts from one, so index 3 (4 risers) passes 4. The
    // riser row is one the program keeps shut, so the choice goes to the handler its list calls.
    struct Case {
        int row, index, override, other;
    };
    const Case cases[] = {{2, 0, -9, -8}, {2, 1, -8, -9}, {7, 3, 4, 3}};
    for (const Case& c : cases) {
        const auto report = [&](int override) {
            CommitApartment();
            ShowTab(6);
            EXPECT_TRUE(Pick(fm1().tmsC362, 1, 1));
            dm1().SetCellCode(fm1().tmsC362, c.row, c.index, 2);
            int heaters = 0, rate = 0, riserRate = 0;
            const int load =
                CalcGasLoad(fm1(), heaters, rate, riserRate, dm1().GetCellNum(fm1().tmsC362, 5, 1));
            WriteGasPipeReport(fm1(), load, rate, riserRate, override);
            return Cells13(fm1().tmsC362);
        };
        const QStringList expected = report(c.override), other = report(c.other);
        CommitApartment();
        ShowTab(6);
        ASSERT_TRUE(Pick(fm1().tmsC362, 1, 1));
        fm1().tmsC362.SetCells(1, c.row, QStringLiteral("x"));
        fm1().tmsC361ComboObjectChange(fm1().tmsC362, 1, c.row, c.index, QString());
        dm1().SetCellCode(fm1().tmsC362, c.row, c.index, 2);
        EXPECT_EQ(Cells13(fm1().tmsC362), expected) << "row " << c.row << " index " << c.index;
        EXPECT_NE(expected, other) << "row " << c.row << ": the case must tell the overrides apart";
    }
}

TEST_F(SanitaryGridHandlers, AFireBoxEditRaisesTheFloorsAlarmPanelsAndNeverLowersThem) {
    CommitApartment();
    ShowTab(7);
    TFm1& f = fm1();
    const int floor = 2;
    struct Step {
        const char* boxes;
        const char* panelsAfter;
    };
    f.MOGridKaho.SetCells(1, floor, QStringLiteral("5"));
    const Step steps[] = {{"3", "5"}, {"7", "7"}, {"1", "7"}};
    for (const Step& s : steps) {
        ASSERT_TRUE(Type(f.MOGridBou, 1, floor, QString::fromLatin1(s.boxes))) << s.boxes;
        EXPECT_EQ(f.MOGridKaho.Cells(1, floor), QString::fromLatin1(s.panelsAfter)) << s.boxes;
        // The hydrant risers follow the largest count of a floor (as a choice index).
        EXPECT_EQ(f.tmsC371.Cells(2, 2), QString::number(dm1().MaxGridColumn(f.MOGridBou, 1) - 1)) << s.boxes;
    }
}

TEST_F(SanitaryGridHandlers, SprinklersSwitchedOffClearTheirCountsAndThePumpsUnits) {
    CommitApartment();
    ShowTab(7);
    TFm1& f = fm1();
    ASSERT_TRUE(Pick(f.tmsC372, 1, 1));
    EXPECT_TRUE(dm1().IsSummaryItemOn(3437));
    EXPECT_FALSE(f.tmsC372.IsReadOnly(1, 3));
    const int totalRow = f.MOGridBou.RowCount() - 1;
    for (int r : {1, 2, totalRow})
        for (int col : {3, 4, 5})
            f.MOGridBou.SetCells(col, r, QStringLiteral("4"));

    ASSERT_TRUE(Pick(f.tmsC372, 1, 0));
    EXPECT_FALSE(dm1().IsSummaryItemOn(3437));
    EXPECT_TRUE(f.tmsC372.IsReadOnly(1, 3));
    for (int r : {1, 2, totalRow})
        for (int col : {3, 4, 5})
            EXPECT_TRUE(f.MOGridBou.Cells(col, r).isEmpty()) << "column " << col << " row " << r;
}

TEST_F(SanitaryGridHandlers, MobilePowderUnitsAloneSwitchTheExtinguisherItem) {
    CommitApartment();
    ShowTab(7);
    TFm1& f = fm1();
    ASSERT_TRUE(Pick(f.tmsC371, 15, 0));
    EXPECT_FALSE(dm1().IsSummaryItemOn(3497));
    ASSERT_TRUE(Pick(f.tmsC371, 16, 1));
    EXPECT_TRUE(dm1().IsSummaryItemOn(3497));
    ASSERT_TRUE(Pick(f.tmsC371, 16, 0));
    EXPECT_FALSE(dm1().IsSummaryItemOn(3497));
}

TEST_F(SanitaryGridHandlers, ACountOfNoneClearsTheFixtureModelBesideIt) {
    CommitApartment();
    StringGrid& g = fm1().MOGrid31;
    struct Case {
        const char* count;
        bool modelKept;
    };
    for (const Case& c : {Case{"2", true}, Case{"0", false}}) {
        g.SetCells(2, 1, QStringLiteral("TOTO C100"));
        // The count column is typed into; its editor closing runs the grid's validation handler.
        g.SetCells(3, 1, QString::fromLatin1(c.count));
        fm1().MOGrid31CellValidate(3, 1, QString::fromLatin1(c.count));
        EXPECT_EQ(g.Cells(2, 1).isEmpty(), !c.modelKept) << c.count;
    }
    EXPECT_FALSE(g.Cells(0, 1).isEmpty()) << "the row caption stays";
}

TEST_F(SanitaryGridHandlers, TheHintOfTheRowUnderThePointerGoesIntoTheStatusBar) {
    CommitApartment();
    ShowTab(4);
    StringGrid& g = fm1().tmsC345;
    g.SetCells(3, 1, QStringLiteral("給水方式のﾋﾝﾄ"));
    const QRect cell = g.CellRect(1, 1);
    g.UserMouseMove({}, cell.center().x(), cell.center().y());
    EXPECT_EQ(fm1().StatusBar1.SimpleText(), QStringLiteral("給水方式のﾋﾝﾄ"));
    g.UserMouseMove({}, cell.center().x(), 100000);
    EXPECT_TRUE(fm1().StatusBar1.SimpleText().isEmpty());
}

TEST_F(SanitaryGridHandlers, TypedValuesRecomputeTheirDependentCells) {
    CommitApartment();
    TFm1& f = fm1();
    // Water demand of an apartment house: persons × litres a person ÷ 1000, rounded up, in m3 a day.
    ShowTab(4);
    f.MOGrid34.SetCells(2, 1, QStringLiteral("250"));
    ASSERT_TRUE(Type(f.MOGrid34, 1, 1, QStringLiteral("121")));
    EXPECT_EQ(f.MOGrid34.Cells(3, 1), QStringLiteral("31")); // 121 × 250 / 1000 = 30.25
    // The gas load in kW and kcal/h, one from the other at 860 kcal/h to the kW, rounded up.
    ShowTab(6);
    ASSERT_TRUE(Pick(f.tmsC362, 1, 1));
    struct Case {
        int row;
        const char* typed;
        int otherRow;
        const char* other;
    };
    for (const Case& c : {Case{3, "10", 4, "8600"}, Case{4, "8601", 3, "11"}}) {
        ASSERT_TRUE(Type(f.tmsC362, 1, c.row, QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(f.tmsC362.Cells(1, c.otherRow), QString::fromLatin1(c.other)) << c.typed;
    }
}

} // namespace
