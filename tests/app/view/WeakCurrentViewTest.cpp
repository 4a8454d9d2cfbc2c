// The real window, offscreen: the apartment and office samples walked from the outline to the
// electrical page, where "明細 生成" writes the telephone (551), TV reception (555) and LAN (568)
// work items into the TEL/TV/LAN frame they share, each summary row the sum of its own lines.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"

#include "SampleWalkFixture.h"

namespace {

class WeakCurrentWalk : public SampleWalk {
protected:
    // Only the three work items of the frame switched on, then "明細 生成".
    void Generate() {
        Press("shBtn5");
        StringGrid& summary = fm1().MOGrid50;
        for (int r = 3; r <= summary.RowCount() - 2; ++r)
            summary.SetCells(1, r, r >= 10 && r <= 12 ? QStringLiteral("Y") : QStringLiteral("N"));
        Press("ShBtn500");
    }

    // Each work item's lines (the frame's filter off) add up to its summary row and it has its
    // summary text; no message of a work item that is not built.
    void ExpectWeakCurrent() {
        TFm1& f = fm1();
        StringGrid& grid = f.FrameMu509.tmsCGridMu;
        grid.SetFilterActive(false);
        for (int module : {551, 555, 568}) {
            qint64 amount = 0;
            for (int r = 1; r < grid.RowCount(); ++r) {
                const int key = grid.Cells(12, r).trimmed().toInt();
                if (key >= module * 10 && key <= module * 10 + 6)
                    amount += QString(grid.Cells(7, r)).remove(u',').toLongLong();
            }
            const int row = TDM1::GetModuleSummaryRow(module);
            EXPECT_GT(amount, 0) << module;
            EXPECT_EQ(TFm1::NumTextToInt(f.MOGrid50.Cells(7, row)), amount) << module;
            EXPECT_FALSE(f.MOGrid50.Cells(8, row).isEmpty()) << module;
        }
        for (const MessageRequest& m : services().messages.Shown())
            for (const char* module : {"551", "555", "568"})
                EXPECT_FALSE(m.text.contains(QString::fromUtf8(module))) << m.text.toStdString();
    }
};

TEST_F(WeakCurrentWalk, ApartmentSampleBooksTelephoneTvAndLan) {
    WalkSample(0);
    Generate();
    ExpectWeakCurrent();
}

TEST_F(WeakCurrentWalk, OfficeSampleBooksTelephoneTvAndLan) {
    WalkSample(1);
    Generate();
    ExpectWeakCurrent();
}

} // namespace
