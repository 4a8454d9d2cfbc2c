// Each sample property priced whole, as an estimator prices a building: every work item the summary
// grids let the user switch on ticked and the three trades generated. What a trade comes to per m²
// of floor area, and how its lines are counted, show whether the sample masters price each record
// in the unit its quantity is booked in.
#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"

#include "AcceptanceWalk.h"
#include "support/TestFolder.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

class SampleAmounts : public AcceptanceWalk, public ::testing::WithParamInterface<int> {};

// The README's figures per m² of a sample, sanitary, HVAC and electrical: the row of its table that
// names the sample.
std::vector<long> ReadmeFiguresPerSquareMetre(int kind) {
    static const char* const names[] = {"apartment house", "office", "elderly-care home"};
    const QString readme =
        QString::fromUtf8(TestFolder::readFile(TestFolder::sourcePath(QStringLiteral("README.md"))));
    const QRegularExpression row(
        QStringLiteral("^  \\| %1 \\([^)]*\\) \\| ([0-9,]+) \\| ([0-9,]+) \\| ([0-9,]+) \\|$")
            .arg(QString::fromLatin1(names[kind])),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = row.match(readme);
    std::vector<long> figures;
    for (int i = 1; m.hasMatch() && i <= 3; ++i)
        figures.push_back(m.captured(i).remove(u',').toLong());
    return figures;
}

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
    // Every trade switched on before any is generated: a work item of one trade (the electrical
    // remote meter reading) changes what another books (the central meter reading of the water supply).
    for (const TradePage& page : kTradePages)
        SwitchEveryItemOn(page);
    const std::vector<long> readme = ReadmeFiguresPerSquareMetre(kind);
    ASSERT_EQ(readme.size(), 3u) << "the README's row of the sample";
    for (const TradePage& page : kTradePages) {
        StringGrid& summary = SummaryGrid(page);
        Press(page.generate);
        const qint64 total = TFm1::NumTextToInt(summary.Cells(7, summary.RowCount() - 1));
        const double perArea = total / area;
        // The README gives what the estimator gets in this very state.
        EXPECT_EQ(std::lround(perArea), readme[page.trade - 3]) << "trade " << page.trade;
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
