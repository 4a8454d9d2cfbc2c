// The numbers that load texts carry: pipe size, rating, count and pump units.
#include "platform/StringGrid.h"
#include "support/ProgramFixture.h"

namespace {

class TDM1LoadTextsTest : public ProgramFixture {};

} // namespace

TEST_F(TDM1LoadTextsTest, RatingTimesCountAndTheSizeInFront) {
    const struct {
        const char* text;
        double load;
        int size;
    } cases[] = {
        {"増圧P 80φ×2.2kw-2①", 4.4, 0}, // the size counts only where the text starts with it
        {"多段P 40φ×1.5kw   1  ", 1.5, 0},
        {"80φ×5.5kw", 5.5, 80},
        {"50φ×0.75kw-3", 2.25, 50},
        {"5.5kw", 5.5, 0},      // a rating without "×" is read from the start
        {"40φ×1.5KW", 0, 40},   // the marker is "kw" in small letters
        {"40φ×1.5kw-", 0, 40},  // a "-" without a count after it
        {"40φ×1.5kw-②", 0, 40}, // the byte after "-" is half a character
        {"kw×5.5", 0, 0},       // "kw" before "×": nothing between
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        int size = -1, units = -1;
        EXPECT_DOUBLE_EQ(dm1().ParseLoadText(QString::fromUtf8(c.text), size, 0, units), c.load) << c.text;
        EXPECT_EQ(size, c.size) << c.text;
        EXPECT_EQ(units, 1) << c.text;
    }
}

TEST_F(TDM1LoadTextsTest, PumpUnitsComeFromThePumpAndTankGrid) {
    int size = 0, units = -1;
    // A pump-and-tank grid without its units row: no units known.
    fm1().tmsC346.SetRowCount(5);
    EXPECT_DOUBLE_EQ(dm1().ParseLoadText(QString::fromUtf8("増圧P 50φ×3.7kw"), size, 1, units), 3.7);
    EXPECT_EQ(units, 0);

    StringGrid& pumps = fm1().tmsC346;
    pumps.SetColCount(3);
    pumps.SetRowCount(8);
    pumps.SetCells(1, 5, QStringLiteral("3"));
    dm1().ParseLoadText(QString::fromUtf8("増圧P 50φ×3.7kw"), size, 1, units);
    EXPECT_EQ(units, 3);
}
