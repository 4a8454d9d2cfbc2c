// The real window, offscreen: the apartment and office samples walked from the outline to the
// electrical page, where "明細 生成" writes the telephone installation (551) into the TEL/TV/LAN
// frame and its summary row.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/WorkItemChecks.h"

#include "SampleWalkFixture.h"

namespace {

class TelephoneWalk : public SampleWalk {
protected:
    // Only the telephone switched on, then "明細 生成".
    void GenerateTelephone() {
        Press("shBtn5");
        StringGrid& summary = fm1().MOGrid50;
        const int row = TDM1::GetModuleSummaryRow(551);
        for (int r = 3; r <= summary.RowCount() - 2; ++r)
            summary.SetCells(1, r, r == row ? QStringLiteral("Y") : QStringLiteral("N"));
        Press("ShBtn500");
    }

    // The work item's heading, its lines adding up to its summary row, its summary texts; no
    // message of a work item that is not built.
    void ExpectTelephone(const char* title) {
        TFm1& f = fm1();
        const int row = TDM1::GetModuleSummaryRow(551);
        StringGrid& grid = f.FrameMu509.tmsCGridMu;
        EXPECT_EQ(grid.Cells(1, 1).trimmed(), QString::fromUtf8(title));
        const qint64 amount = SumOfShownAmounts(grid);
        EXPECT_GT(amount, 0);
        EXPECT_EQ(TFm1::NumTextToInt(f.MOGrid50.Cells(7, row)), amount);
        EXPECT_FALSE(f.MOGrid50.Cells(8, row).isEmpty());
        for (const MessageRequest& m : services().messages.Shown())
            EXPECT_FALSE(m.text.contains(QStringLiteral("551"))) << m.text.toStdString();
    }
};

TEST_F(TelephoneWalk, ApartmentSampleBooksTheTelephone) {
    WalkSample(0);
    GenerateTelephone();
    ExpectTelephone("30260");
}

TEST_F(TelephoneWalk, OfficeSampleBooksTheTelephone) {
    WalkSample(1);
    GenerateTelephone();
    ExpectTelephone("30265");
}

} // namespace
