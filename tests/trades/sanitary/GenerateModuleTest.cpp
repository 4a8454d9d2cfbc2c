// The generate routine that every sanitary and HVAC work item shares, run with the work items'
// parts given by the test: what is written, what is skipped, what a second run leaves.
#include "trades/GenerateModule.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "catalogue/TDataRecList.h"
#include "datamodule/TDM1.h"
#include "support/ProgramFixture.h"

namespace {

class GenerateModuleTest : public StartedProgramFixture {
protected:
    StringGrid& grid() { return fm1().FrameMu304.tmsCGridMu; }
    // The work item 322 with a quantity routine of the test.
    TradeModule item(std::function<bool(TFm1&, int)> quantities) {
        TradeModule m;
        m.module = 322;
        m.titleCode = 10110;
        m.quantities = std::move(quantities);
        return m;
    }
    void run(const TradeModule& m) { GenerateModule(fm1(), grid(), m); }
    // The codes of the lines the grid shows, with their quantities, e.g. "10933x1".
    QStringList lines() {
        QStringList out;
        for (int r = 1; r < grid().RowCount() - 1; ++r)
            if (!grid().Cells(12, r).isEmpty())
                out << grid().Cells(1, r).trimmed() + u'x' + grid().Cells(5, r).trimmed();
        return out;
    }
    QStringList allCells() {
        QStringList out;
        for (int r = 0; r < grid().RowCount(); ++r)
            for (int c = 0; c < grid().ColCount(); ++c)
                out << grid().Cells(c, r);
        return out;
    }
};

TEST_F(GenerateModuleTest, FalseWritesNothingAndKeepsTheSummaryRow) {
    run(item([](TFm1&, int) { return true; }));
    ASSERT_FALSE(lines().isEmpty());
    fm1().MOGrid30.SetCells(7, 4, QStringLiteral("kept"));
    int kind = -1;
    run(item([&](TFm1&, int yotoKind) {
        kind = yotoKind;
        return false;
    }));
    EXPECT_EQ(kind, 0);             // the apartment house
    EXPECT_TRUE(lines().isEmpty()); // the earlier lines are gone
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 4), QStringLiteral("kept"));
}

TEST_F(GenerateModuleTest, FixedLinesOnlyWritesHeadingSecondLineCostLinesAndTotal) {
    run(item(FixedLinesOnly));
    const QStringList written = lines();
    // Heading, second line (without material), then only cost lines (the writer prints those it
    // prices) down to the overheads and the two closing blank lines; no sub-heading or material.
    ASSERT_GE(written.size(), 5);
    EXPECT_EQ(written.at(0), QStringLiteral("10110x"));
    EXPECT_EQ(written.at(1), QStringLiteral("x"));
    for (const QString& line : written.mid(2))
        EXPECT_LE(line.section(u'x', 0, 0).toInt(), 10850) << line.toStdString();
    EXPECT_EQ(written.mid(written.size() - 3), (QStringList{"10850x1", "10850x", "10850x"}));
    EXPECT_TRUE(grid().Cells(2, 1).contains(QStringLiteral("【")));
    EXPECT_EQ(grid().Cells(10, 2), QStringLiteral(" (cd)､掛率､他"));
    EXPECT_TRUE(written.last().startsWith(QStringLiteral("10850")));
    // The grid shows the work item's lines without its total line; the summary row has the sum.
    EXPECT_EQ(grid().Filter().Condition(TFrameMu::ColKno), TDM1::KnoFilterText(322, false));
    EXPECT_TRUE(grid().FilterActive());
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 4), QString::number(dm1().SumGridColumn(grid(), 7, -1, -1)));
}

TEST_F(GenerateModuleTest, SubHeadingsShowOnlyWithAQuantityAndSecondRunsAreEqual) {
    const auto quantities = [](TFm1& f, int) {
        f.SetDListQty(322, 10933, 1, 0, 0, QString());
        f.AddDListQty(322, 11502, 12, 0, 0);
        return true;
    };
    run(item(quantities));
    const QStringList written = lines();
    // The sub-heading with a quantity prints (without it); the one at 0 does not.
    EXPECT_TRUE(written.contains(QStringLiteral("10933x")));
    EXPECT_FALSE(written.join(u' ').contains(QStringLiteral("10934")));
    EXPECT_TRUE(written.join(u' ').contains(QStringLiteral("11502x")));
    const QStringList cells = allCells();
    const QString total = fm1().MOGrid30.Cells(7, 4);
    run(item(quantities));
    EXPECT_EQ(allCells(), cells);
    EXPECT_EQ(fm1().MOGrid30.Cells(7, 4), total);
}

TEST_F(GenerateModuleTest, DeparturesOfSingleWorkItems) {
    // A companion runs first, on every run.
    int companionRuns = 0;
    dm1().SetModuleRoutine(321, [&] { ++companionRuns; });
    TradeModule withCompanion = item(FixedLinesOnly);
    withCompanion.companion = 321;
    run(withCompanion);
    EXPECT_EQ(companionRuns, 1);

    // A skipped entry is not written although it is a cost line.
    const int last = fm1().GetDListIndex(322, 10850, 0);
    const int skipped = fm1().DList.GetItem(last - 1).Code;
    ASSERT_LE(skipped, 10850);
    TradeModule skipping = item(FixedLinesOnly);
    skipping.skipEntry = [&](const TDataRec& rec) { return rec.Code == skipped; };
    run(skipping);
    EXPECT_FALSE(lines().join(u' ').contains(QString::number(skipped) + u'x')) << skipped;

    // Counts carried in names go into the remarks and are cut back before the next run; a
    // negative quantity is written as 0 where quantities other than 0 are written.
    const int serial = fm1().GetDListSerial(322, 11502, 0);
    TradeModule counting = item([&](TFm1& f, int) {
        f.AddDListQty(322, 11502, 5, 0, 0);
        f.AddDListQty(322, 11502, 0, 0, 7);
        f.SetDListQty(322, 11503, -1, 0, 0, QString());
        return true;
    });
    counting.namesCarryCount = true;
    counting.writeNonZero = true;
    run(counting);
    const int at = fm1().GetDListIndex(322, 11502, 0);
    EXPECT_TRUE(fm1().DList.GetItem(at).Name.endsWith(QStringLiteral(" $7")));
    bool remarked = false, negativeAsZero = false;
    for (int r = 1; r < grid().RowCount() - 1; ++r) {
        remarked = remarked || (grid().Cells(1, r).trimmed() == QStringLiteral("11502") &&
                                grid().Cells(10, r).contains(QStringLiteral("ﾎ7")));
        negativeAsZero = negativeAsZero || (grid().Cells(1, r).trimmed() == QStringLiteral("11503") &&
                                            grid().Cells(5, r).trimmed().toInt() == 0);
    }
    EXPECT_TRUE(remarked);
    EXPECT_TRUE(negativeAsZero);
    run(item([](TFm1&, int) { return true; }));
    run(counting); // the name was cut back at "$" by the zeroing, so the count starts again
    EXPECT_TRUE(fm1().DList.GetItem(at).Name.endsWith(QStringLiteral(" $7")));
    EXPECT_EQ(fm1().DList.GetItem(at).Serial, serial);
}

} // namespace
