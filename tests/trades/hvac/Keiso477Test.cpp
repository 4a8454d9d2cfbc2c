// The automatic control (477): the central remote-control wiring from the controllers and units
// of 462 and the wiring length that 463 keeps negated (set here by hand, as those work items
// leave them), its summary texts and the uses and cases that write nothing.
#include "trades/hvac/Keiso477.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/SanitarySampleFixture.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <utility>
#include <vector>

namespace {

constexpr int kModule = 477;
constexpr int kSummaryRow = 7;

using Lines = std::vector<std::pair<QString, QString>>;

class Keiso477 : public SanitarySampleFixture {
protected:
    // What 462 and 463 leave in their blocks: central controllers, units for central control and
    // the wiring length, stored negated.
    void Upstream(int controllers, int units, int metres) {
        fm1().SetDListQty(462, 24212, controllers, 0, 0, QString());
        fm1().SetDListQty(462, 10310, units, 0, 0, QString());
        fm1().SetDListQty(463, 13441, -metres, 0, 0, QString());
    }
    int Qty(int code, int after = 0) { return fm1().GetDListQty(kModule, code, after); }
    Lines ItemLines() {
        const StringGrid& grid = fm1().FrameMu406.tmsCGridMu;
        Lines lines;
        for (int r = 1; r < grid.RowCount() - 1; ++r)
            if (grid.Cells(12, r).startsWith(QStringLiteral("477")) && grid.Cells(1, r).toInt() > 10850)
                lines.emplace_back(grid.Cells(1, r), grid.Cells(5, r));
        return lines;
    }
    QString Summary(int col) { return fm1().MOGrid40.Cells(col, kSummaryRow); }
    void KeepSummary() {
        for (int col : {7, 8, 9})
            fm1().MOGrid40.SetCells(col, kSummaryRow, QStringLiteral("kept"));
    }
};

// 135 m of wiring and 40 units: cable Ceil(1.1 × 135) = 149, EP 25 135, flexible conduit 24 and
// the first outlet box 40 each; the summary tells the cable metres and leaves column 9 alone.
TEST_F(Keiso477, WiringOfTheCentralRemoteControllers) {
    CommitSample(1);
    Upstream(1, 40, 135);
    KeepSummary();
    dm1().RunModule(kModule);
    const int s = fm1().GetDListSerial(kModule, 10970, 0);
    EXPECT_EQ(Qty(10970), 1);
    EXPECT_EQ(Qty(16751, s), 149);
    EXPECT_EQ(Qty(16702, s), 135);
    EXPECT_EQ(Qty(16722, s), 40);
    EXPECT_EQ(Qty(16741, s), 40);
    EXPECT_EQ(Qty(16741, fm1().GetDListSerial(kModule, 16741, s)), 0);
    // The writer shows the conduits with their allowance of 1.1 on the line.
    EXPECT_EQ(ItemLines(),
              (Lines{{"10970", ""}, {"16751", "149"}, {"16702", "149"}, {"16722", "44"}, {"16741", "40"}}));
    // The signal cable goes by the metre, without the pipes' allowance.
    const StringGrid& grid = fm1().FrameMu406.tmsCGridMu;
    for (int r = 1; r < grid.RowCount() - 1; ++r)
        if (grid.Cells(1, r) == QStringLiteral("16751")) {
            EXPECT_EQ(grid.Cells(4, r), QStringLiteral("ｍ"));
        }
    const qint64 sum = SumOfShownAmounts(grid);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(Summary(7), QString::number(sum));
    EXPECT_EQ(Summary(8), QStringLiteral("(集中ﾘﾓｺﾝ):CVV1.25×149m"));
    EXPECT_EQ(Summary(9), QStringLiteral("kept"));
}

// Without a central controller, in an apartment house, and in a use without the work item,
// nothing is written and the summary row keeps what it held.
TEST_F(Keiso477, NothingWithoutAControllerOrInOtherUses) {
    const struct {
        const char* name;
        int kind;
        int controllers;
    } cases[] = {{"office without controller", 1, 0}, {"apartment house", 0, 1}};
    for (const auto& c : cases) {
        CommitSample(c.kind);
        Upstream(c.controllers, 40, 135);
        KeepSummary();
        dm1().RunModule(kModule);
        EXPECT_TRUE(ItemLines().empty()) << c.name;
        for (int col : {7, 8, 9})
            EXPECT_EQ(Summary(col), QStringLiteral("kept")) << c.name << " " << col;
    }
}

// A controller without wiring (463 left no length): the conduit and boxes for the units, and no
// cable metres in the summary (the flexible conduit right under the heading is no cable).
TEST_F(Keiso477, WithoutWiringTheSummaryTellsNoCable) {
    CommitSample(1);
    Upstream(1, 40, 0);
    dm1().RunModule(kModule);
    EXPECT_EQ(ItemLines(), (Lines{{"10970", ""}, {"16722", "44"}, {"16741", "40"}}));
    EXPECT_EQ(Summary(8), QString());
}

// The packing of the four control groups: 26 + 22 bytes fit column 8; the third group does not
// and starts column 9 (less its last byte); as the count runs on, the fourth is left out.
TEST_F(Keiso477, GroupsPackIntoTheTwoColumns) {
    CommitSample(1);
    StringGrid& grid = fm1().FrameMu406.tmsCGridMu;
    grid.SetFilterActive(false);
    const std::pair<const char*, const char*> rows[] = {{"10970", ""},   {"16751", "149"}, {"10971", ""},
                                                        {"16751", "20"}, {"10972", ""},    {"16754", "30"},
                                                        {"10973", ""},   {"16757", "40"},  {"10973", ""}};
    grid.SetRowCount(int(std::size(rows)) + 2);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        grid.SetCells(1, i + 1, QString::fromUtf8(rows[i].first));
        grid.SetCells(5, i + 1, QString::fromUtf8(rows[i].second));
        grid.SetCells(TFrameMu::ColKno, i + 1, QStringLiteral("4772"));
    }
    SetUchi477Summary(fm1(), kSummaryRow);
    EXPECT_EQ(Summary(8), QStringLiteral("(集中ﾘﾓｺﾝ):CVV1.25×149m /(計装2):CVV1.25×20m"));
    EXPECT_EQ(Summary(9), QStringLiteral("(計装3):CVV1.25×30m "));
}

} // namespace
