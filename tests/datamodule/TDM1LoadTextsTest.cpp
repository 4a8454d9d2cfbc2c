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
        {"50φ×0.75kw-12", 9, 50}, // a count of two digits is read whole
        {"5.5kw", 5.5, 0},        // a rating without "×" is read from the start
        {"40φ×1.5KW", 0, 40},     // the marker is "kw" in small letters
        {"40φ×1.5kw-", 0, 40},    // a "-" without a count after it
        {"40φ×1.5kw-②", 0, 40},   // the byte after "-" is half a character
        {"kw×5.5", 0, 0},         // "kw" before "×": nothing between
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

TEST_F(TDM1LoadTextsTest, KwCountIsTheDigitAfterTheFirstDashUnlessTheTextOpensWithIt) {
    const struct {
        const char* text;
        double load;
        int count;
    } cases[] = {
        {"増圧P 80φ×2.2kw-2①", 4.4, 2},
        {"50φ×0.75kw-3", 2.25, 3},
        {"-ﾎﾟﾝﾌﾟ×5.5kw", 5.5, 1},   // a "-" in front is part of the name
        {"-ﾎﾟﾝﾌﾟ×5.5kw-2", 5.5, 1}, // only the first "-" counts
        {"5.5kw", 5.5, 1},
        {"1.5kw-", 0, 0},
        {"ﾎﾟﾝﾌﾟ-2", 0, 2},
        {"", 0, 1},
    };
    for (const auto& c : cases) {
        int count = -1;
        EXPECT_DOUBLE_EQ(dm1().ParseKwCount(QString::fromUtf8(c.text), count), c.load) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
    }
}

TEST_F(TDM1LoadTextsTest, FloorCountTextGivesTheFloorAndFourCounts) {
    const struct {
        const char* text;
        int floor, a, b, c, d;
    } cases[] = {
        {"3F12M4E0R2T", 3, 12, 4, 0, 2},
        {" 10F2M0E1R0T ", 10, 2, 0, 1, 0},
        // The piece after "M" runs on to "3E4R5": the "E" is the next marker, not an exponent.
        {"1F2M3E4R5T", 1, 2, 3, 4, 5},
        {"5F3M", 5, 3, 0, 0, 0}, // missing markers give 0
        {"ABC", 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int a = -1, b = -1, cc = -1, d = -1;
        EXPECT_EQ(dm1().ParseFloorCountText(QString::fromUtf8(c.text), a, b, cc, d), c.floor) << c.text;
        EXPECT_EQ(std::vector<int>({a, b, cc, d}), std::vector<int>({c.a, c.b, c.c, c.d})) << c.text;
    }
    int a = -1, b = -1, c = -1, d = -1;
    EXPECT_EQ(dm1().ParseFloorCountText(QString(), a, b, c, d), 0);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({-1, -1, -1, -1})); // untouched
}

TEST_F(TDM1LoadTextsTest, SubMatchesOfEveryMatchAndTheFirstOne) {
    const struct {
        QString pattern;
        const char* text;
        QStringList list;
    } cases[] = {
        {QStringLiteral("(\\d{2,4})φ"), "増圧P 80φ×2.2kw", {"80"}},
        {TDM1::KwRatingPattern, "壁掛RC C:2.2kw H:2.5kw", {"2.2", "2.5"}},
        // Every decimal is part of the rating: a rating of 0.75 kW must not read as 75.
        {TDM1::KwRatingPattern, "給水P 交並 32φ×0.75kw-2 24", {"0.75"}},
        {TDM1::KwRatingPattern, "2.25KW", {"2.25"}},
        {TDM1::KwRatingPattern, "ｼﾝｸﾞﾙ 天ｶｾ2方向 C:11.2 H:14.0k", {"14.0"}},
        {TDM1::KwRatingPattern, "無圧ﾋｰﾀ 348kw", {"348"}},
        {TDM1::KwRatingPattern, "増圧P 40φ×5.5 kw", {}}, // the rating must touch its unit
        {QStringLiteral("(\\d)(x)?"), "1 2x", {"1", "", "2", "x"}},
    };
    for (const auto& c : cases) {
        QString first = QStringLiteral("old");
        dm1().RegExSubMatches(QString::fromUtf8(c.text), c.pattern, first);
        EXPECT_EQ(*dm1().SubMatchList, c.list) << c.text;
        EXPECT_EQ(first, c.list.value(0)) << c.text;
    }
}

TEST_F(TDM1LoadTextsTest, RemoveBlanksKeepsTheFullWidthBlank) {
    EXPECT_EQ(dm1().RemoveBlanks(QString::fromUtf8(" 2.2 kw\t×\r\n2 ")), QString::fromUtf8("2.2kw×2"));
    EXPECT_EQ(dm1().RemoveBlanks(QString::fromUtf8("ENT　ﾎｰﾙ 1")), QString::fromUtf8("ENT　ﾎｰﾙ1"));
}

TEST_F(TDM1LoadTextsTest, FixedTrunkRowsHoldRowsAboveZeroOnly) {
    dm1().AddFixedTrunkRow(0);
    dm1().AddFixedTrunkRow(-2);
    dm1().AddFixedTrunkRow(3);
    EXPECT_EQ(fm1().FixedTrunkRows, QStringList({"3"}));
    EXPECT_TRUE(dm1().IsFixedTrunkRow(3));
    EXPECT_FALSE(dm1().IsFixedTrunkRow(4));
    fm1().FixedTrunkRows << QStringLiteral("0");
    EXPECT_FALSE(dm1().IsFixedTrunkRow(0));
}

TEST_F(TDM1LoadTextsTest, VoltageDropOverTheAllowedDropScaledByTheAdjustment) {
    StringGrid& grid = fm1().MOGrid55;
    grid.SetColCount(12);
    grid.SetRowCount(3);
    const struct {
        const char* name;
        const char* horizontal;
        const char* vertical;
        const char* drop;
        int rate;
        bool over;
    } cases[] = {
        // 60 m allow 3 %: 300 × 93 / 93 = 300 against the drop × 100.
        {"L1", "40", "20", "3.01", 93, true},
        {"L1", "40", "20", "3.00", 93, false},
        {"L1", "40", "20", "3.015", 93, true}, // the first four characters: 3.01
        // 61 m allow 5 %.
        {"L1", "41", "20", "5.00", 93, false},
        {"L1", "41", "20", "5.01", 93, true},
        // At 95 %: Round(300 × 93 / 95) = Round(293.68) = 294.
        {"L1", "40", "20", "2.94", 95, false},
        {"L1", "40", "20", "2.95", 95, true},
        // Below 30 % the check counts with 80 %: Round(300 × 93 / 80) = Round(348.75) = 349.
        {"L1", "40", "20", "3.49", 10, false},
        {"L1", "40", "20", "3.50", 0, true},
        // "EV" at byte 21 of the name does not make the row one of the 2 % kinds.
        {"12345678901234567890EV", "20", "10", "2.50", 93, false},
    };
    for (const auto& c : cases) {
        grid.SetCells(0, 2, QString::fromUtf8(c.name));
        grid.SetCells(7, 2, QString::fromUtf8(c.horizontal));
        grid.SetCells(8, 2, QString::fromUtf8(c.vertical));
        grid.SetCells(9, 2, QString::fromUtf8(c.drop));
        fm1().gEVrit = c.rate;
        EXPECT_EQ(dm1().IsVoltageDropOver(2), c.over) << c.name << " " << c.drop << " at " << c.rate;
        // Painting checks rows over and over: the project's own adjustment stays as it is.
        EXPECT_EQ(fm1().gEVrit, c.rate);
    }
}

TEST_F(TDM1LoadTextsTest, StepCountTextKeepsTheFormOfTheBuildingUse) {
    StringGrid& grid = fm1().MOGrid55;
    grid.SetColCount(12);
    grid.SetRowCount(3);
    grid.SetCells(0, 1, QStringLiteral("L1"));
    grid.SetCells(0, 2, QStringLiteral("J2"));
    const struct {
        const char* use;
        int row;
        const char* text;
        int step;
        const char* result;
    } cases[] = {
        {"【集合住宅】", 1, "3+12", 2, "3+13"},
        {"【集合住宅】", 1, "3+12", 0, "4+12"},
        {"【集合住宅】", 1, "3+12", -2, "3+11"},
        {"【集合住宅】", 1, "3+12", 1, "3+12"}, // a step the pair does not take
        {"【集合住宅】", 1, "0+0", -1, "0+0"},
        {"【集合住宅】", 1, "0", -1, "0"},
        {"【集合住宅】", 1, "7", 2, "8"},
        {"【集合住宅】", 1, "", 0, ""},
        {"【事務所】", 1, "3+12", -2, "2"},
        {"【事務所】", 1, "5", 0, "6"},
        {"【老人ホーム】", 1, "5", 1, "6"},
        {"【老人ホーム】", 1, "5", -1, "4"},
        {"【老人ホーム】", 1, "5", 2, "5"},
        {"【老人ホーム】", 2, "2/9", 0, "3/9"},
        {"【老人ホーム】", 2, "2/9", 2, "2/10"},
        {"【老人ホーム】", 2, "2/0", -2, "2/0"},
        {"【老人ホーム】", 2, "4", 0, "5"}, // a "J" row's single count stays a single count
        {"【店舗】", 1, "5", 0, "5"},
    };
    for (const auto& c : cases) {
        fm1().Panel_yoto.SetCaption(QString::fromUtf8(c.use));
        QString result = QStringLiteral("old");
        dm1().StepCountText(QString::fromUtf8(c.text), result, c.step, c.row);
        EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.use << " " << c.text << " " << c.step;
    }
}

namespace {

using ShippedAirconRatings = StartedProgramFixture;

// The numbers written right before a "k" of the text: the ratings as an estimator reads them.
QStringList RatingsReadByEye(const QString& text) {
    QStringList ratings;
    for (int i = 1; i < text.size(); ++i) {
        if (text.at(i).toLower() != u'k' || !text.at(i - 1).isDigit()) continue;
        int from = i;
        while (from > 0 && (text.at(from - 1).isDigit() || text.at(from - 1) == u'.'))
            --from;
        ratings << text.mid(from, i - from);
    }
    return ratings;
}

} // namespace

// Every air-conditioner record of the shipped mechanical master (outdoor, multi-split, wall-mounted
// and package units) whose name carries a kW rating gives that rating, whole, to the kW pattern.
TEST_F(ShippedAirconRatings, EveryRatedAirconRecordReadsItsRating) {
    ClientDataSet& master = dm1().CDSetNewM;
    int rated = 0;
    for (master.First(); !master.Eof(); master.Next()) {
        const int code = master.FieldByName(QStringLiteral("code")).AsInteger();
        if (code < 22401 || code > 24493) continue;
        for (const char* field : {"pmei", "mei"}) {
            const QString text = master.FieldByName(QString::fromLatin1(field)).AsString();
            const QStringList expected = RatingsReadByEye(text);
            if (expected.isEmpty()) continue;
            ++rated;
            QString first;
            dm1().RegExSubMatches(text, TDM1::KwRatingPattern, first);
            EXPECT_EQ(*dm1().SubMatchList, expected) << code << " " << field;
            EXPECT_EQ(first, expected.first()) << code << " " << field;
        }
    }
    EXPECT_GT(rated, 40);
    QString first;
    dm1().RegExSubMatches(master.Lookup(QStringLiteral("code"), 24281, QStringLiteral("mei"))[0].AsString(),
                          TDM1::KwRatingPattern, first);
    EXPECT_EQ(*dm1().SubMatchList, QStringList({"2.2", "2.5"}));
}
