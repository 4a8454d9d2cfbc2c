// The sanitary fixtures (327): the samples worked out by hand, the quantity rules, and the summary
// texts with the words of the masters they look for.
#include "trades/sanitary/EiseiKigu327.h"

#include "platform/Errors.h"
#include "trades/sanitary/SanitaryModuleSamples.h"

namespace {

class EiseiKigu327 : public SanitaryModuleSample {
protected:
    int Qty(int code, int afterCode = 0) { return SanitaryModuleSample::Qty(327, code, afterCode); }
    // The dwelling-fixture grid emptied: no fixtures and no dwellings of any type.
    void ClearJuukoKigu() {
        StringGrid& g = fm1().MOGrid31;
        for (int c = 2; c < g.ColCount(); ++c)
            for (int r = 0; r < g.RowCount(); ++r)
                if (r > 0 || c % 2 == 1) g.SetCells(c, r, QString());
    }
    void ClearGrid33() {
        StringGrid& g = fm1().MOGrid33;
        for (int c = 1; c < g.ColCount(); ++c)
            for (int r = 1; r < g.RowCount(); ++r)
                g.SetCells(c, r, QString());
    }
};

TEST_F(EiseiKigu327, ApartmentSampleWorkedOutByHand) {
    GenerateSample(0);
    // 3LDK × 43 (header of column 7) and the management room × 1 (column 15), one of each fixture
    // per dwelling: WC 20013 × 43 and 20011 × 1; the slop sink 20121 of the 3LDK only; the washing-
    // machine tap and the building-works lines of both, 44 each. Stop valves: the vanity unit 20130
    // and the kitchen faucet 20150 are building works, 2 × 44 each = 176. The common part: two
    // standpipe taps 20285; the blank line before its heading.
    const QList<std::pair<int, int>> expected = {{10928, 1},  {20011, 1},  {20013, 43}, {20000, 44},
                                                 {20005, 44}, {20130, 44}, {20150, 44}, {20160, 44},
                                                 {20170, 44}, {20145, 44}, {20121, 43}, {20200, 176},
                                                 {10989, 1},  {10927, 1},  {20285, 2}};
    EXPECT_EQ(Booked(327), expected);
    ExpectLinesAddUp(327, 301);
    // The management room's WC line (quantity 1) comes first and takes entry 0; the 3LDK's WC
    // line follows it instead of overwriting it. Both have the master's fixture specification.
    const int row = SummaryRow(327);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, row),
              QStringLiteral("住戸:陶器製 節水形 付属品共/陶器製 節水形 付属品共/ｽﾛｯﾌﾟｼﾝｸ/洗濯水栓"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, row),
              QStringLiteral("(紙巻器､ﾀｵﾙ掛､洗面台､台所水栓､ﾊﾞｽ水栓､洗濯ﾊﾟﾝ):建築工事"));
}

TEST_F(EiseiKigu327, OfficeSampleWorkedOutByHand) {
    GenerateSample(1);
    // Seven floors, each: WCs 3 women + 2 men (20351), urinals 2 (20361), basins 2 + 2 (20372),
    // hand dryers 3 on the first floor and 2 above (20381); the first floor also a wheelchair WC
    // (20391) and 2 standpipe taps (20285). Sound masking 20358 by the women's WCs: 21. Two toilet
    // groups a floor: Ceil(2 / 2.5) = 1 cleaning sink each, 7.
    const QList<std::pair<int, int>> expected = {{20351, 35}, {20358, 21}, {20361, 14}, {20372, 28},
                                                 {20101, 7},  {20381, 15}, {20391, 1},  {20285, 2}};
    EXPECT_EQ(Booked(327), expected);
    ExpectLinesAddUp(327, 303);
    const int row = SummaryRow(327);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, row), QStringLiteral("大便器(床):35ｹ/小便器:14ｹ/多目ﾄｲﾚ:1ｹ"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, row), QStringLiteral("洗面器(台):28ｹ/掃除SK:7ｹ/Hﾄﾞﾗｲﾔ:15ｹ"));
}

TEST_F(EiseiKigu327, DwellingFixturesCountByTheDwellingsOfTheirType) {
    CommitSample(0);
    TFm1& f = fm1();
    ClearJuukoKigu();
    // 3LDK × 30 with a kitchen faucet under the building works; a 2LDK without dwellings (header 0)
    // with a WC adds nothing, nor does a count without a model.
    f.MOGrid31.SetCells(7, 0, QStringLiteral("30"));
    f.MOGrid31.SetCells(6, 11, QStringLiteral("20150 建築工事"));
    f.MOGrid31.SetCells(7, 11, QStringLiteral("1"));
    f.MOGrid31.SetCells(9, 0, QStringLiteral("0"));
    f.MOGrid31.SetCells(8, 1, QStringLiteral("20013 戸便器"));
    f.MOGrid31.SetCells(9, 1, QStringLiteral("1"));
    f.MOGrid31.SetCells(7, 2, QStringLiteral("2"));
    ZeroBlock(327);
    ASSERT_TRUE(CalcEiseiKiguJuukoQtys(f));
    EXPECT_EQ(Booked(327),
              (QList<std::pair<int, int>>{{10928, 1}, {20150, 30}, {20200, 60}, {10989, 1}, {10927, 1}}));

    // A count of dwellings beyond the Integer range is reported, not wrapped.
    ZeroBlock(327);
    f.MOGrid31.SetCells(7, 0, QStringLiteral("2147483647"));
    f.MOGrid31.SetCells(7, 11, QStringLiteral("2"));
    EXPECT_THROW(CalcEiseiKiguJuukoQtys(f), RangeError);
}

TEST_F(EiseiKigu327, CleaningSinksByTheToiletGroupsOfEachFloor) {
    CommitSample(1);
    TFm1& f = fm1();
    ClearGrid33();
    for (int r = 1; r <= f.MOGrid1.RowCount() - 2; ++r)
        f.MOGrid1.SetCells(f.ggWCn, r, QString());
    f.MOGrid1.SetCells(f.ggWCn, 1, QStringLiteral("5"));
    f.MOGrid1.SetCells(f.ggWCn, 3, QStringLiteral("2"));
    ZeroBlock(327);
    ASSERT_TRUE(CalcEiseiKiguOfficeQtys(f));
    // Ceil(5 / 2.5) + Ceil(2 / 2.5) = 2 + 1.
    EXPECT_EQ(Booked(327), (QList<std::pair<int, int>>{{20101, 3}}));
}

TEST_F(EiseiKigu327, OfficeSummaryCountsWcsAndUrinals) {
    CommitSample(1);
    TFm1& f = fm1();
    ClearGrid33();
    for (int r = 1; r <= f.MOGrid1.RowCount() - 2; ++r)
        f.MOGrid1.SetCells(f.ggWCn, r, QString());
    // 25 + 15 floor-standing WCs and 12 urinals: the sound-masking units are not counted.
    f.MOGrid33.SetCells(1, 1, QStringLiteral("20351 腰掛大便器 床置FT式"));
    f.MOGrid33.SetCells(2, 1, QStringLiteral("25"));
    f.MOGrid33.SetCells(3, 1, QStringLiteral("15"));
    f.MOGrid33.SetCells(4, 2, QStringLiteral("20361 壁掛小便器FV式"));
    f.MOGrid33.SetCells(5, 2, QStringLiteral("12"));
    dm1().RunModule(327);
    const int row = SummaryRow(327);
    EXPECT_EQ(f.MOGrid30.Cells(8, row), QStringLiteral("大便器(床):40ｹ/小便器:12ｹ"));
    EXPECT_EQ(f.MOGrid30.Cells(9, row), QString());
}

TEST_F(EiseiKigu327, ApartmentWithoutBuildingWorksItems) {
    CommitSample(0);
    ClearJuukoKigu();
    fm1().MOGrid31.SetCells(7, 0, QStringLiteral("10"));
    fm1().MOGrid31.SetCells(6, 1, QStringLiteral("20013 戸便器"));
    fm1().MOGrid31.SetCells(7, 1, QStringLiteral("1"));
    dm1().RunModule(327);
    const int row = SummaryRow(327);
    EXPECT_EQ(fm1().MOGrid30.Cells(8, row), QStringLiteral("住戸:陶器製 節水形 付属品共"));
    EXPECT_EQ(fm1().MOGrid30.Cells(9, row), QStringLiteral("():建築工事"));
}

// Each word the office summary looks for stands in the master's name or specification of the
// fixtures the common-fixture grid offers.
TEST_F(EiseiKigu327, TheMastersCarryTheWordsOfTheOfficeSummary) {
    struct Case {
        int code, entry;
    };
    const Case cases[] = {{20351, 0}, {20352, 1}, {20353, 1}, {20361, 2}, {20391, 3},
                          {20392, 3}, {20371, 4}, {20374, 5}, {20101, 6}, {20381, 7}};
    for (const Case& c : cases) {
        QString name, spec;
        dm1().LookupZaiMei(c.code, true, name);
        dm1().LookupZaiSiyo(c.code, true, spec);
        KiguTallyTable B{};
        bool taken = false;
        TallyKiguLine(1, c.code, name, spec, 3, B, taken);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(B[size_t(i)].count, i == c.entry ? 3 : 0) << c.code << " entry " << i;
    }
}

TEST_F(EiseiKigu327, DwellingTalliesByTheLastThreeDigits) {
    struct Case {
        int code, entry;
        const char16_t* text;
    };
    const Case cases[] = {{20122, 2, u"ｽﾛｯﾌﾟｼﾝｸ/"}, {20147, 3, u"洗濯水栓/"}, {20171, 4, u"洗濯ﾊﾟﾝ/"},
                          {20001, 5, u"紙巻器/"},   {20009, 6, u"ﾀｵﾙ掛/"},    {20184, 7, u"手洗器/"},
                          {20131, 8, u"洗面台/"},   {20140, 9, u"洗面水栓/"}, {20165, 10, u"ﾊﾞｽ水栓/"},
                          {20157, 11, u"台所水栓/"}};
    for (const Case& c : cases) {
        KiguTallyTable B{};
        bool taken = false;
        TallyKiguLine(0, c.code, QString(), QString(), 4, B, taken);
        EXPECT_EQ(B[size_t(c.entry)].text, QString::fromUtf16(c.text)) << c.code;
        EXPECT_EQ(B[size_t(c.entry)].count, 4) << c.code;
    }
    // Beyond 249 nothing is tallied; building works by their own texts.
    KiguTallyTable B{}, A{};
    bool taken = false;
    TallyKiguLine(0, 20250, QString(), QString(), 4, B, taken);
    EXPECT_TRUE(std::all_of(B.begin(), B.end(), [](const KiguTally& e) { return e.count == 0; }));
    TallyBuildingWorkFixture(20180, 5, A);
    EXPECT_EQ(A[6].text, QStringLiteral("手洗器､"));
    EXPECT_EQ(A[6].count, 5);
}

} // namespace
