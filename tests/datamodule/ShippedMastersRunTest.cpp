// A work item written from the shipped masters and the project rates of a started program.
#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "catalogue/DListAccess.h"
#include "catalogue/TDataRec.h"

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
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, true));
    grid.SetFilterActive(true);
    TDataWriteRec rec;
    TFm1::ClearWriteRec(rec);
    rec.Started = 1;
    rec.Count = module * 1000;
    dm1().WriteMeiLine(grid, 0, module, list.GetItem(title).Code, module * 10, 0, 0, rec, {});
    dm1().WriteMeiLine(grid, 0, module, 0, module * 10 + 1, 0, 0, rec, {});
    int joints = 0;
    for (int i = title + 1; i < list.Count(); ++i) {
        const TDataRec& e = list.GetItem(i);
        if (!dlist::IsBreakdownLine(module, e.Code, e.Qty)) continue;
        dm1().WriteMeiLine(grid, e.Qty, module, e.Code, module * 10 + 2, 0, e.Serial, rec, {});
        if (e.Name.startsWith(QString::fromUtf8("同上継手"))) ++joints;
        if (e.Code == dlist::SectionEndCode(module)) break;
    }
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
