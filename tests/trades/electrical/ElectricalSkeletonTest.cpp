// The generate routine of the electrical work items on the shared skeleton: what a run writes,
// what it leaves of the sibling work item in the same frame, and what it posts in MOGrid50.
#include "app/TFrameMu.h"
#include "catalogue/TDataRecList.h"
#include "trades/electrical/ElectricalFixture.h"

namespace {

class ElectricalSkeleton : public ElectricalFixture {
protected:
    StringGrid& grid() { return fm1().FrameMu506.tmsCGridMu; }
    // The code and quantity of every line of the grid, filter off, e.g. "30890x1"; with its key.
    QStringList Lines(bool withKey = false) {
        grid().SetFilterActive(false);
        QStringList out;
        for (int r = 1; r < grid().RowCount() - 1; ++r)
            if (!grid().Cells(12, r).isEmpty())
                out << (withKey ? grid().Cells(12, r).trimmed() + u':' : QString()) +
                           grid().Cells(1, r).trimmed() + u'x' + grid().Cells(5, r).trimmed();
        return out;
    }
    // The amount of the lines of a work item, keys N×10 .. N×10+6, filter off.
    long long Amount(int module) {
        grid().SetFilterActive(false);
        long long sum = 0;
        for (int r = 1; r < grid().RowCount() - 1; ++r) {
            const int key = grid().Cells(12, r).trimmed().toInt();
            if (key >= module * 10 && key <= module * 10 + 6) sum += TFm1::NumTextToInt(grid().Cells(7, r));
        }
        return sum;
    }
};

TEST_F(ElectricalSkeleton, HeadingLinesOnlyForTheElderlyCareHome) {
    Commit(2);
    dm1().RunModule(521);
    const QStringList written = Lines();
    ASSERT_GE(written.size(), 6);
    EXPECT_EQ(written.at(0), QStringLiteral("30205x"));
    EXPECT_EQ(written.at(1), QStringLiteral("x"));
    EXPECT_EQ(grid().Cells(10, 2), QStringLiteral(" (cd)､掛率､他"));
    // Only cost lines up to the overheads, then the two blank lines that close the work item.
    for (const QString& line : written.mid(2))
        EXPECT_LE(line.section(u'x', 0, 0).toInt(), 30890) << line.toStdString();
    EXPECT_EQ(written.mid(written.size() - 3), (QStringList{"30890x1", "30890x", "30890x"}));
    // Shown: the work item's lines; their amount in the summary row.
    grid().SetFilterActive(true);
    EXPECT_EQ(grid().Filter().Condition(TFrameMu::ColKno), TDM1::KnoFilterText(521, false));
    EXPECT_EQ(fm1().MOGrid50.Cells(7, 3), QString::number(Amount(521)));
}

TEST_F(ElectricalSkeleton, ServiceEntranceKeepsTheReceivingLinesOfTheSharedFrame) {
    Commit(1);
    Choice(fm1().tmsC511, 9, 1); // a cubicle
    Choice(fm1().tmsC512, 9, 6);
    fm1().tmsC512.SetCells(5, 9, QStringLiteral("1"));
    dm1().RunModule(522);
    const QStringList receiving = Lines(true).filter(QRegularExpression(QStringLiteral("^522")));
    ASSERT_FALSE(receiving.isEmpty());
    dm1().RunModule(521);
    dm1().RunModule(521);
    const QStringList all = Lines(true);
    EXPECT_EQ(all.filter(QRegularExpression(QStringLiteral("^522"))), receiving);
    EXPECT_EQ(all.filter(QStringLiteral("30205x")).size(), 1); // one heading of 521, not two
    // Each summary amount is the sum of its own lines only.
    const long long own521 = Amount(521), own522 = Amount(522);
    EXPECT_GT(own521, 0);
    EXPECT_GT(own522, 0);
    EXPECT_EQ(fm1().MOGrid50.Cells(7, 3), QString::number(own521));
    EXPECT_EQ(fm1().MOGrid50.Cells(7, 4), QString::number(own522));
}

TEST_F(ElectricalSkeleton, AShopWritesNothingAndTheOldLinesAreGone) {
    Commit(1);
    dm1().RunModule(521);
    ASSERT_FALSE(Lines().isEmpty());
    fm1().MOGrid50.SetCells(7, 3, QStringLiteral("kept"));
    fm1().Panel_yoto.SetCaption(QStringLiteral("【店舗】"));
    ASSERT_EQ(dm1().GetYotoKind(), 4);
    dm1().RunModule(521);
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(fm1().MOGrid50.Cells(7, 3), QStringLiteral("kept"));
}

TEST_F(ElectricalSkeleton, AMissingTitleWritesNoEntryOfTheCatalogue) {
    Commit(1);
    const int title = fm1().GetDListIndex(521, 30205, 0);
    ASSERT_GT(title, 1);
    fm1().DList.GetItem(title).Code = 30989; // the section has lost its title; its overheads remain
    dm1().RunModule(521);
    // The heading and the second line, and nothing from the start of the catalogue (building
    // variables) or of the section.
    EXPECT_EQ(Lines().size(), 2);
}

TEST_F(ElectricalSkeleton, EachWorkItemsLinesAddUpToItsSummaryAmount) {
    for (int kind : {0, 1}) {
        Commit(kind);
        TFm1& f = fm1();
        Choice(f.tmsC511, 9, 1);
        Choice(f.tmsC512, 9, 6);
        f.tmsC512.SetCells(5, 9, QStringLiteral("2"));
        Choice(f.tmsC521, 1, 5);
        f.MOGrid54.SetRowCount(17);
        f.MOGrid54.SetColCount(4);
        f.MOGrid54.SetCells(2, 2, QStringLiteral("3"));
        f.MOGrid54.SetCells(3, 2, QStringLiteral("2.3"));
        const struct {
            int module;
            StringGrid* grid;
            int row;
        } items[] = {{521, &f.FrameMu506.tmsCGridMu, 3},
                     {522, &f.FrameMu506.tmsCGridMu, 4},
                     {523, &f.FrameMu507.tmsCGridMu, 5},
                     {532, &f.FrameMu504.tmsCGridMu, 7}};
        for (const auto& item : items) {
            dm1().RunModule(item.module);
            StringGrid& g = *item.grid;
            g.SetFilterActive(false);
            long long own = 0;
            for (int r = 1; r < g.RowCount() - 1; ++r) {
                const int key = g.Cells(12, r).trimmed().toInt();
                const long long amount = TFm1::NumTextToInt(g.Cells(7, r));
                if (key >= item.module * 10 && key <= item.module * 10 + 6) own += amount;
            }
            EXPECT_GT(own, 0) << kind << ' ' << item.module;
            EXPECT_EQ(f.MOGrid50.Cells(7, item.row), QString::number(own)) << kind << ' ' << item.module;
        }
    }
}

} // namespace
