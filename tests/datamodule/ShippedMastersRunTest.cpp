// A work item written from the shipped masters and the project rates of a started program.
#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "catalogue/DListAccess.h"
#include "catalogue/TDataRec.h"
#include "support/SectionRun.h"

namespace {

using ShippedMastersRun = StartedProgramFixture;

TEST_F(ShippedMastersRun, PipesWithTheirJointsAndCostLinesAddUpToTheTotal) {
    fm1().DList.Clear();
    fm1().BuildDList(fm1().DList);
    const int module = 322;
    TDataRecList& list = fm1().DList;
    const int first = fm1().GetDListIndex(module, 0, 0) >= 0 ? fm1().GetDListIndex(module, 0, 0) : 0;
    // The first pipes of the section get a run each.
    int pipes = 0;
    int title = -1;
    for (int i = first; i < list.Count(); ++i) {
        TDataRec& e = list.GetItem(i);
        if (e.Serial / 1000 != module) continue;
        if (title < 0) title = i;
        const auto v = dm1().CDSetNewM.Lookup(QStringLiteral("code"), e.Code, QStringLiteral("cd"));
        const int cd = v.empty() ? 0 : v[0].AsInteger();
        if (pipes < 3 && (cd == 11 || cd == 13 || cd == 15)) {
            e.Qty = 20;
            ++pipes;
        }
    }
    ASSERT_EQ(pipes, 3);
    ASSERT_GE(title, 0);
    StringGrid& grid = fm1().FrameMu304.tmsCGridMu;
    const TDataWriteRec rec = WriteSectionLines(fm1(), dm1(), grid, module, title);
    int joints = 0;
    for (int r = 1; r <= grid.LastDataRow(); ++r)
        if (grid.Cells(TFrameMu::ColMei, r).startsWith(QString::fromUtf8("同上継手"))) ++joints;
    // The joint and support lines of the runs carry their share of the pipes.
    int pricedShares = 0;
    for (int r = 1; r <= grid.LastDataRow(); ++r)
        if (grid.Cells(TFrameMu::ColMei, r).startsWith(QString::fromUtf8("同上")) &&
            !grid.Cells(TFrameMu::ColKin, r).isEmpty())
            ++pricedShares;
    EXPECT_GE(pricedShares, 2);
    EXPECT_GE(joints, 1);
    EXPECT_GT(rec.Total, 0);
    EXPECT_EQ(grid.ColumnSum(TFrameMu::ColKin, 1, grid.LastDataRow()), rec.Total);
    EXPECT_TRUE(services().messages.Shown().empty());
}

} // namespace
