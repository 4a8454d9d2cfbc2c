// The kitchen-disposer drainage (354): the disposers by the drainage grid's choice, the treatment
// tank and its works, the summary texts, and the words of the sample master that the summaries of
// 331 and 354 look for.
#include "trades/sanitary/Disposer354.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/SanitarySampleFixture.h"
#include "trades/sanitary/WorkItemChecks.h"

namespace {

constexpr int kSummaryRow = 18;

class Sanitary354 : public SanitarySampleFixture {
protected:
    int Qty(int code) { return fm1().GetDListQty(354, code, 0); }
    // The work item's lines in the drainage frame: code and quantity.
    std::vector<std::pair<QString, QString>> Lines() {
        const StringGrid& grid = fm1().FrameMu305.tmsCGridMu;
        std::vector<std::pair<QString, QString>> lines;
        for (int r = 1; r < grid.RowCount() - 1; ++r)
            if (grid.Cells(12, r).startsWith(QStringLiteral("354")) && grid.Cells(1, r).toInt() > 10850)
                lines.emplace_back(grid.Cells(1, r), grid.Cells(5, r));
        return lines;
    }
    QString Summary(int col) { return fm1().MOGrid30.Cells(col, kSummaryRow); }
};

// The disposers follow the choice of the drainage grid's row 8; the tank and its works are always
// there.
TEST_F(Sanitary354, DisposersByWaterSupplyChoice) {
    CommitSample(0);
    const struct { int choice, automatic, manual; } cases[] = {{0, 0, 0}, {1, 43, 0}, {2, 0, 43}, {3, 0, 0}};
    for (const auto& c : cases) {
        ZeroWorkItemBlock(fm1(), 354);
        dm1().SetCellCode(fm1().tmsC351, 8, c.choice, 2);
        ASSERT_TRUE(CalcDisposerQtys(fm1()));
        EXPECT_EQ(Qty(20341), c.automatic) << c.choice;
        EXPECT_EQ(Qty(20342), c.manual) << c.choice;
        EXPECT_EQ(Qty(20343), 1) << c.choice;
        EXPECT_EQ(Qty(20344), 1) << c.choice;
    }
}

// Without disposers but with the work item switched on by hand: the tank and the building works
// only, and no disposer text.
TEST_F(Sanitary354, SwitchedOnWithoutDisposersGivesTheTankAndWorksOnly) {
    CommitSample(0);
    ASSERT_EQ(fm1().MOGrid30.Cells(1, kSummaryRow), QStringLiteral("N"));
    // Ticking the work item chooses automatic disposers; the row is then set back to none.
    fm1().MOGrid30.UserClickCheckBox(1, kSummaryRow);
    ASSERT_EQ(fm1().MOGrid30.Cells(1, kSummaryRow), QStringLiteral("Y"));
    ASSERT_EQ(fm1().tmsC351.Cells(2, 8), QStringLiteral("1"));
    dm1().SetCellCode(fm1().tmsC351, 8, 0, 2);
    fm1().ShBtn300.Click();
    // The drainage frame chosen on the disposers' work item.
    fm1().FrameMu305.RadioGroupMu.SetItemIndex(2);
    EXPECT_EQ(Lines(), (std::vector<std::pair<QString, QString>>{{"20343", "1"}, {"20344", "1"}}));
    EXPECT_EQ(Summary(8), QString());
    EXPECT_EQ(Summary(9), QString::fromUtf8("建築･土木工事を含む"));
    EXPECT_EQ(Summary(7).remove(u','), QString::number(SumOfShownAmounts(fm1().FrameMu305.tmsCGridMu)));
}

// The apartment sample with automatic disposers: one in each of its 43 dwellings; the tank for the
// 151 persons of the demand list (43 × 3.5, up).
TEST_F(Sanitary354, ApartmentSampleWithAutomaticDisposers) {
    CommitSample(0);
    dm1().SetCellCode(fm1().tmsC351, 8, 1, 2);
    dm1().RunModule(354);
    EXPECT_EQ(Lines(),
              (std::vector<std::pair<QString, QString>>{{"20341", "43"}, {"20343", "1"}, {"20344", "1"}}));
    const qint64 sum = SumOfShownAmounts(fm1().FrameMu305.tmsCGridMu);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(Summary(7), QString::number(sum));
    EXPECT_EQ(Summary(8), QString::fromUtf8("自動給水方式ﾃﾞｨｽﾎﾟｰｻﾞｰ×43台 /処理槽FRP製×151人槽"));
    EXPECT_EQ(Summary(9), QString::fromUtf8("建築･土木工事を含む"));
}

// An office has no disposer drainage: switched on, it gets no lines, and its summary row keeps what
// it held.
TEST_F(Sanitary354, OfficeWritesNothing) {
    CommitSample(1);
    dm1().SetCellCode(fm1().tmsC351, 8, 1, 2);
    fm1().MOGrid30.SetCells(7, kSummaryRow, QStringLiteral("kept"));
    fm1().MOGrid30.SetCells(8, kSummaryRow, QStringLiteral("kept"));
    dm1().RunModule(354);
    EXPECT_TRUE(Lines().empty());
    for (int col : {7, 8, 9})
        EXPECT_EQ(Summary(col), col == 9 ? QString() : QStringLiteral("kept")) << col;
}

// The summaries of 331 and 354 read the master's names and specifications of their lines: the
// sample master carries the words each rule looks for.
TEST_F(Sanitary354, SampleMasterCarriesTheWordsTheSummariesLookFor) {
    const auto record = [&](int code) {
        const auto found = dm1().CDSetNewM.Lookup(QStringLiteral("code"), code, QStringLiteral("mei;siyo"));
        return found.size() == 2 ? std::pair(found[0].AsString(), found[1].AsString())
                                 : std::pair<QString, QString>();
    };
    const struct {
        int code;
        bool spec; // the word is in the specification, else in the name
        const char* word;
    } cases[] = {
        {12315, false, "塩ﾋﾞ"},    {12319, false, "塩ﾋﾞ"},    {12324, false, "塩ﾋﾞ"},
        {12339, false, "塩ﾋﾞ"},    {12344, false, "塩ﾋﾞ"},    {15622, false, "ﾄ桝"},
        {15652, false, "ﾌﾟ桝"},    {15641, false, "排水桝"},  {15631, false, "雨水桝"},
        {15601, false, "ため桝"},  {15462, false, "公設桝"},  {10938, false, "雨水管"},
        {20341, true, "給水方式"}, {20342, true, "給水方式"}, {20344, false, "建築"},
    };
    for (const auto& c : cases) {
        const auto [mei, siyo] = record(c.code);
        EXPECT_TRUE((c.spec ? siyo : mei).contains(QString::fromUtf8(c.word))) << c.code;
    }
    // The tank's persons ("人槽") are added by the line writer; its own specification has no word
    // that another rule would take first.
    EXPECT_FALSE(record(20343).second.contains(QStringLiteral("給水方式")));
}

} // namespace
