/*
 * Checks the number, text and date formatting against tables of expected strings. The two numeric
 * families round from different texts: FormatFloat, driven by a picture, starts from 15
 * significant digits, while FormatF starts from 18, so the same double can round up in one and
 * down in the other. Literals with an L suffix avoid the error of a double; those without it bring
 * that error in deliberately.
 */
#include "platform/Format.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(Format, PicturesRoundHalvesAwayFromZero) {
    // In a picture, 0 forces a digit and # shows one only where needed: 5 under "00" gives "05",
    // and zero under "#,###" gives an empty text. A 0 behind # signs forces the places before it
    // too, so 0.25 under "0.###0" becomes "0.2500". One comma turns on grouping by thousands,
    // wherever it stands among the digits.
    struct Case {
        const char* pattern;
        long double value;
        const char* expected;
    } cases[] = {
        {"#,##0", 1234567.5L, "1,234,568"},
        {"#,##0", -1234.5L, "-1,235"},
        {"#,##0", 0, "0"},
        {"#,##0", -0.4L, "0"}, // never "-0"
        {"#,##0", 1e15L, "1,000,000,000,000,000"},
        {"#,###", 0, ""},
        {"#,###", -0.4L, ""},
        {"#,###", 1234, "1,234"},
        {"#,###", 999.5L, "1,000"},
        {"#,##", 0, ""},
        {"#,##", 12345678, "12,345,678"},
        {"0", 2.5L, "3"},
        {"0", -2.5L, "-3"},
        {"0", 0.5L, "1"},
        {"##0", 0.2L, "0"},
        {"###", 0, ""},
        {"###0", 1234, "1234"},
        {"00", 5, "05"},
        {"0.###", 0.0005L, "0.001"},
        {"0.###", 0.0005, "0.001"},
        {"0.###", 1.5L, "1.5"},
        {"0.###", 2, "2"},
        {"0.#", 0.04L, "0"},
        {"0.#", 0.05L, "0.1"},
        {"#0.0", 3, "3.0"},
        {"#0.0", -0.04L, "0.0"},
        {"#0.000", 1.2345, "1.235"}, // the double lies below 1.2345, its 15-digit text does not
        {"#0.00", 12.345L, "12.35"},
        {"0.0000", 0.25L, "0.2500"},
        {"0.###0", 0.25L, "0.2500"},
        {"#.#", 0.5L, ".5"},
        {"#.#", 0, ""},
        {"#,#.00", 1234.5L, "1,234.50"},
        {"#,#.00", 0.5L, ".50"},
        {"0.0kw", 2.25L, "2.3kw"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.expected))
            << c.pattern << " " << static_cast<double>(c.value);
}

TEST(Format, FixedPointRoundsTheEighteenDigitText) {
    EXPECT_EQ(FormatF(2.5L, 0), QStringLiteral("3"));
    EXPECT_EQ(FormatF(-2.5L, 0), QStringLiteral("-3"));
    EXPECT_EQ(FormatF(2.675L, 2), QStringLiteral("2.68"));
    EXPECT_EQ(FormatF(2.675, 2), QStringLiteral("2.67")); // the double is 2.67499999999999982...
    EXPECT_EQ(FormatF(0, 2), QStringLiteral("0.00"));
    EXPECT_EQ(FormatF(-0.001L, 2), QStringLiteral("0.00"));
    EXPECT_EQ(FormatF(1234567.891L, 2), QStringLiteral("1234567.89"));
    EXPECT_EQ(FormatF(1e20L, 1), QStringLiteral("100000000000000000000.0"));
    // The third argument is a least width, filled with blanks on the left.
    EXPECT_EQ(FormatF(1.5L, 1, 5), QStringLiteral("  1.5"));
    EXPECT_EQ(FormatN(3500, 2), QStringLiteral("3,500.00"));
    EXPECT_EQ(FormatN(-1234567.5L, 0), QStringLiteral("-1,234,568"));
    EXPECT_EQ(FormatN(123, 0, 5), QStringLiteral("  123"));
    EXPECT_EQ(FormatN(123456, 0, 5), QStringLiteral("123,456")); // a width never cuts
    EXPECT_EQ(FormatD(42, 5), QStringLiteral("   42"));
    EXPECT_EQ(FormatD(-42), QStringLiteral("-42"));
}

TEST(Format, FormatTextFillsConversionsInOrder) {
    EXPECT_EQ(FormatText(QStringLiteral("%d.%d.%d"), {3, 1, 0}), QStringLiteral("3.1.0"));
    EXPECT_EQ(FormatText(QStringLiteral("%d%d"), {3, 12}), QStringLiteral("312"));
    EXPECT_EQ(FormatText(QStringLiteral("%1.2fp"), {0.5}), QStringLiteral("0.50p"));
    EXPECT_EQ(FormatText(QStringLiteral("%3.1f"), {2.25L}), QStringLiteral("2.3"));
    EXPECT_EQ(FormatText(QStringLiteral("%5.0n/m"), {1234.0}), QStringLiteral("1,234/m"));
    EXPECT_EQ(FormatText(QStringLiteral(" @ %5.0n"), {12}), QStringLiteral(" @    12"));
    EXPECT_EQ(FormatText(QStringLiteral("%.8f"), {1.0L / 3.0L}), QStringLiteral("0.33333333"));
    // Without a precision, %f gives two decimals.
    EXPECT_EQ(FormatText(QStringLiteral("%f"), {2}), QStringLiteral("2.00"));
    // For %d the precision is a least number of digits, the sign not counted; for %s it cuts the
    // text. Widths count characters, so 設備 gets two blanks to reach 4.
    EXPECT_EQ(FormatText(QStringLiteral("%.3d|%-4s|%4s|%.2s"), {-7, "ab", U("設備"), "xyz"}),
              U("-007|ab  |  設備|xy"));
    EXPECT_EQ(FormatText(QStringLiteral("100%%"), {}), QStringLiteral("100%"));

    // The argument 1.5 fits neither %d nor %s, %x is refused with it, and the last two end before
    // their conversion letter.
    for (const char* bad : {"%d", "%x", "%s", "%", "%5"}) {
        EXPECT_THROW(FormatText(QString::fromLatin1(bad), {1.5}), ConvertError) << bad;
    }
    EXPECT_THROW(FormatText(QStringLiteral("%d %d"), {1}), ConvertError);
}

TEST(Format, DateTimeTokensAndMinutesAfterTheHour) {
    // Month 12 and minute 32 differ, so a mix-up shows. mm means minutes only as the token
    // following hh: "mm hhmm mm" gives "12 0532 12", where the last mm is the month again.
    const QDateTime t(QDate(2026, 12, 15), QTime(5, 32, 7));
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"yy.mm.dd hh:nn", "26.12.15 05:32"},
        {"yy.mm.dd hh:mm", "26.12.15 05:32"},
        {"yyyy /mm /dd", "2026 /12 /15"},
        {"【yy.mm.dd hh:mm】", "【26.12.15 05:32】"},
        {"hh:nn:ss", "05:32:07"},
        {"mm hhmm mm", "12 0532 12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(U(c.pattern), t), U(c.expected)) << c.pattern;
}

} // namespace
