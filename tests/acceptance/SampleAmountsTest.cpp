// Each sample property priced whole, as an estimator prices a building: every work item the summary
// grids let the user switch on ticked and the three trades generated. What a trade comes to per m²
// of floor area, and how its lines are counted, show whether the sample masters price each record
// in the unit its quantity is booked in.
#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"

#include "AcceptanceWalk.h"

#include <QStringList>

namespace {

class SampleAmounts : public AcceptanceWalk, public ::testing::WithParamInterface<int> {};

// A line of material or equipment: its code is neither a heading, a cost line nor a rate.
bool IsMaterialLine(int code) {
    return code >= 11000 && !(code >= 30000 && code < 31000);
}

// Each trade of the apartment house and the office comes to between 5,000 and 60,000 yen per m² of
// floor area, the range in which building services of such buildings are priced; the elderly-care
// home, whose use gives most work items no quantities, only stays below the upper bound. No line of
// material or equipment takes more than a fifth of its trade: one record priced in another unit than
// its quantity (a heater booked by the metre and priced by the piece) outweighs a whole trade. A
// line counted by the piece books whole pieces.
TEST_P(SampleAmounts, EachTradeComesToABelievableAmountPerSquareMetre) {
    const int kind = GetParam();
    WalkSample(kind);
    const double area = QString(fm1().Label227.Caption()).remove(u',').toDouble();
    ASSERT_GT(area, 1000);
    const QStringList pieces = {QStringLiteral("台"), QStringLiteral("個"), QStringLiteral("面"),
                                QStringLiteral("基"), QStringLiteral("組"), QStringLiteral("本"),
                                QStringLiteral("枚")};
    for (const TradePage& page : kTradePages) {
        StringGrid& summary = SummaryGrid(page);
        SwitchEveryItemOn(page);
        Press(page.generate);
        const qint64 total = TFm1::NumTextToInt(summary.Cells(7, summary.RowCount() - 1));
        const double perArea = total / area;
        EXPECT_LE(perArea, 60000) << "trade " << page.trade;
        if (kind != 2) {
            EXPECT_GE(perArea, 5000) << "trade " << page.trade;
        }
        for (int row = 3; row <= summary.RowCount() - 2; ++row) {
            const int module = TDM1::ModuleOfSummaryRow(row, page.trade * 100);
            if (!module || summary.Cells(1, row) != QLatin1String("Y")) continue;
            const StringGrid* frameGrid = ShowBreakdownFrame(module);
            ASSERT_NE(frameGrid, nullptr) << module;
            const StringGrid& grid = *frameGrid;
            for (int r = 1; r < grid.RowCount() - 1; ++r) {
                const int code = grid.Cells(TFrameMu::ColCode, r).toInt();
                if (!IsMaterialLine(code)) continue;
                // The elderly-care home books few work items: its generator alone may outweigh a fifth.
                if (kind != 2) {
                    EXPECT_LE(TFm1::NumTextToInt(grid.Cells(TFrameMu::ColKin, r)), total / 5)
                        << module << " code " << code;
                }
                if (pieces.contains(grid.Cells(TFrameMu::ColTai, r))) {
                    const double quantity = QString(grid.Cells(TFrameMu::ColSu, r)).remove(u',').toDouble();
                    EXPECT_EQ(quantity, std::floor(quantity)) << module << " code " << code;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleAmounts, ::testing::Values(0, 1, 2));

} // namespace
