/*
 * Checks the regular expression wrapper: matches with their positions and groups, the global and
 * case settings, and replacement with group references. A helper runs a pattern over equipment
 * texts and returns the first group of the first match. The other tests keep one object and change
 * its pattern and settings between calls, so the order of the steps matters: a setting stays in
 * force when the pattern changes.
 */
#include "platform/RegExp.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The first group of the first match, as the data module's number pickers read it.
QString FirstSubMatch(const char* pattern, const char* text) {
    RegExp re;
    re.SetPattern(U(pattern));
    re.SetIgnoreCase(true);
    re.SetGlobal(true);
    const QList<RegExpMatch> matches = re.Execute(U(text));
    // No match gives a null string, which compares equal to the empty string expected in the
    // table.
    return matches.isEmpty() ? QString() : matches.first().SubMatches.value(0);
}

TEST(RegExp, PicksRatingsAndSizesOutOfEquipmentTexts) {
    // The star belongs to the w alone, so "5.5k" matches too. In "100kw" the first alternative
    // already fits: 1, any character (0), then the digit 0.
    const char* kw = R"((\d{1,3}.\d|\d{1,3})kw*)";
    struct Case {
        const char* pattern;
        const char* text;
        const char* first;
    } cases[] = {
        {kw, "2.2kw", "2.2"},
        {kw, "15kw", "15"},
        {kw, "PAC 12.5KW", "12.5"},
        {kw, "5.5k", "5.5"},
        // The unescaped dot stands for any character, so two decimals leave only what precedes "kw".
        {kw, "0.75kw", "75"},
        {kw, "100kw", "100"},
        {kw, "ﾙｰﾑｴｱｺﾝ 冷房", ""},
        {R"((\d{2,4})φ)", "増圧P 80φ×2.2kw", "80"},
        {R"(-(\d{1,1}))", "用途 -3", "3"},
        {R"((主管\d{1,3}A))", "主管50A 分岐", "主管50A"},
        {R"((\(\d{1,3}m3\)))", "脱臭装置 (120m3) 他", "(120m3)"},
        {R"((\d{1,3}.\d\s*kw*))", "ﾊﾟｯｹｰｼﾞ 14.0 kW", "14.0 kW"},
        {R"((\d))", "１２3", "3"}, // full-width digits are no digits
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstSubMatch(c.pattern, c.text), U(c.first)) << c.pattern << " " << c.text;
}

TEST(RegExp, ExecuteGivesPositionsGroupsAndHonoursGlobalAndCase) {
    RegExp re;
    re.SetPattern(QStringLiteral("(\\d)([a-z])?"));
    QList<RegExpMatch> m = re.Execute(QStringLiteral("x1b 2"));
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].Value, QStringLiteral("1b"));
    EXPECT_EQ(m[0].FirstIndex, 1);
    EXPECT_EQ(m[0].Length, 2);
    EXPECT_EQ(m[0].SubMatches, QStringList({"1", "b"}));

    re.SetGlobal(true);
    m = re.Execute(U("漢1b 2"));
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[1].Value, QStringLiteral("2"));
    // Positions count characters of the QString, not UTF-8 bytes: the kanji takes index 0 alone,
    // so the 2 stands at 4.
    EXPECT_EQ(m[1].FirstIndex, 4);
    EXPECT_EQ(m[1].SubMatches, QStringList({"2", ""})); // the letter group took no part

    re.SetPattern(QStringLiteral("kw"));
    EXPECT_FALSE(re.Test(QStringLiteral("2.2KW")));
    re.SetIgnoreCase(true);
    EXPECT_TRUE(re.Test(QStringLiteral("2.2KW")));

    re.SetPattern(QStringLiteral("(unclosed"));
    // Setting a broken pattern raises nothing; the error comes when it is first used.
    EXPECT_THROW(re.Test(QStringLiteral("x")), ConvertError);
}

TEST(RegExp, ReplaceRemovesBlanksAndInsertsGroups) {
    RegExp re;
    // This pattern also matches the empty string between characters; replacing that with nothing
    // changes nothing, and the run must still get to the end.
    re.SetPattern(QStringLiteral("(\\s*)"));
    re.SetIgnoreCase(true);
    re.SetGlobal(true);
    EXPECT_EQ(re.Replace(U(" 2.2 kw\t-\r\n2 "), QString()), QStringLiteral("2.2kw-2"));
    EXPECT_EQ(re.Replace(U("a　b c"), QString()), U("a　bc")); // the full-width blank stays

    re.SetPattern(QStringLiteral("(\\d+)-(\\d+)"));
    // $$ stands for one dollar sign, and $5 stays as written because the pattern has only two
    // groups.
    EXPECT_EQ(re.Replace(QStringLiteral("10-20, 3-4"), QStringLiteral("$2-$1 $$ $5")),
              QStringLiteral("20-10 $ $5, 4-3 $ $5"));
    re.SetGlobal(false);
    EXPECT_EQ(re.Replace(QStringLiteral("10-20, 3-4"), QStringLiteral("[$1]")), QStringLiteral("[10], 3-4"));
}

} // namespace
