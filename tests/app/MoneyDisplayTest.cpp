// Money is shown one way: every amount and price of the summary grids and the breakdown frames
// reads with thousands separators, whichever routine wrote it and whatever the user did since.
#include "app/ProjectFile.h"
#include "app/TFrameMu.h"
#include "building/BuildingModel.h"
#include "support/ProgramFixture.h"

#include <QRegularExpression>

namespace {

class MoneyDisplay : public StartedProgramFixture {
protected:
    // The apartment sample up to its sanitary summary, generated with the page's "明細 生成".
    MoneyDisplay() {
        SetSampleBuken(fm1(), 0);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
        fm1().ShBtn300.Click();
    }

    // Every filled cell of the columns, below the header row, shows its number with separators
    // and no other digits; returns how many of them reached a thousand.
    int ExpectSeparated(const StringGrid& grid, std::initializer_list<int> cols, const char* state) {
        static const QRegularExpression separated(QStringLiteral("^-?\\d{1,3}(,\\d{3})*$"));
        int thousands = 0;
        for (int r = 1; r < grid.RowCount(); ++r)
            for (int c : cols) {
                const QString written = grid.Cells(c, r).trimmed();
                const QString shown = grid.Look(c, r).text.trimmed();
                if (written.isEmpty()) {
                    EXPECT_EQ(shown, QString()) << state;
                    continue;
                }
                EXPECT_TRUE(separated.match(shown).hasMatch())
                    << state << ": " << grid.Name().toStdString() << " " << c << "," << r << " shows "
                    << shown.toStdString();
                EXPECT_EQ(QString(shown).remove(QLatin1Char(',')), QString(written).remove(QLatin1Char(',')))
                    << state;
                if (shown.contains(QLatin1Char(','))) ++thousands;
            }
        return thousands;
    }

    void ExpectMoneySeparated(const char* state) {
        EXPECT_GE(ExpectSeparated(fm1().MOGrid30, {6, 7}, state), 3) << state;
        StringGrid& water = fm1().FrameMu304.tmsCGridMu;
        EXPECT_GE(ExpectSeparated(water, {TFrameMu::ColTan, TFrameMu::ColKin}, state), 3) << state;
        // Codes are not figures: they stand as written.
        for (int r = 1; r < water.RowCount(); ++r)
            EXPECT_EQ(water.Look(TFrameMu::ColCode, r).text, water.Cells(TFrameMu::ColCode, r)) << state;
    }
};

TEST_F(MoneyDisplay, AmountsShowSeparatorsAfterGenerationEditRecalculationAndOpening) {
    TFrameMu& frame = fm1().FrameMu304;
    StringGrid& grid = frame.tmsCGridMu;
    ASSERT_GT(grid.RowCount(), 5);
    // The summary rows are written as plain integers and their total formatted; both read alike.
    const int last = fm1().MOGrid30.RowCount() - 1;
    ASSERT_FALSE(fm1().MOGrid30.Cells(7, 4).contains(QLatin1Char(',')));
    ASSERT_TRUE(fm1().MOGrid30.Cells(7, last).contains(QLatin1Char(',')));
    ExpectMoneySeparated("generated");

    // A quantity typed into a priced line of the shown breakdown: its amount is written as a
    // plain integer.
    frame.ShBtnMu.Click();
    ASSERT_TRUE(grid.Visible());
    int line = -1;
    for (int r = 2; r < grid.RowCount() - 1 && line < 0; ++r)
        if (TFm1::NumTextToInt(grid.Cells(TFrameMu::ColTan, r)) >= 10 &&
            !grid.Cells(TFrameMu::ColKin, r).isEmpty())
            line = r;
    ASSERT_GE(line, 0);
    ASSERT_TRUE(grid.UserEditCell(TFrameMu::ColSu, line, QStringLiteral("250")));
    const QString amount = grid.Cells(TFrameMu::ColKin, line);
    ASSERT_FALSE(amount.contains(QLatin1Char(',')));
    EXPECT_EQ(grid.Look(TFrameMu::ColKin, line).text.remove(QLatin1Char(',')), amount);
    EXPECT_TRUE(grid.Look(TFrameMu::ColKin, line).text.contains(QLatin1Char(',')));
    EXPECT_EQ(grid.Look(TFrameMu::ColSu, line).text, QStringLiteral("250"));
    ExpectMoneySeparated("edited");

    frame.ShBtnMu3.Click(); // "再計算"
    ExpectMoneySeparated("recalculated");

    const QString path = folder().filePath(QStringLiteral("money.vam"));
    services().files.QueuePath(path);
    ASSERT_TRUE(FileCommand(fm1(), 1));
    ASSERT_TRUE(FileCommand(fm1(), 3, path));
    ExpectMoneySeparated("opened");
}

} // namespace
