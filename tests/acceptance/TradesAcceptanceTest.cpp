// Each sample property walked as the estimator walks it: the program started for its building use,
// outline and areas committed with the step buttons, every work item the summary grids let the user
// switch on ticked, and the three trades generated with their "明細 生成" buttons. Each work item's
// lines, shown in its breakdown frame, add up to the frame's total line and to its summary row;
// each trade's rows add up to its total; the walk shows no message at all (no failure, no work item
// that is not built) and meets no gap of the catalogue beyond those the README lists.
#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "support/CatalogueMisses.h"

#include "AcceptanceWalk.h"

#include <QApplication>
#include <QRegularExpression>

#include <limits>
#include <map>
#include <set>
#include <utility>

namespace {

// What a switched-on work item comes to after "明細 生成".
enum class Outcome {
    Booked,    // lines with an amount
    Zero,      // the lines of its block with zero quantities: the Part gives the use no quantities
    Unwritten, // no line at all: the Part writes nothing for the use or for the sample's inputs
    Hidden,    // its summary row is hidden for the use: the estimator cannot switch it on
};

// A quantity booked on a code that the work item's catalogue block lacks: it never reaches the
// estimate. Code 0 stands for every code of a work item whose block the use's catalogue lacks.
using Miss = std::pair<int, int>;

std::string NameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Booked:
        return "booked";
    case Outcome::Zero:
        return "zero quantities";
    case Outcome::Unwritten:
        return "nothing written";
    case Outcome::Hidden:
        return "hidden";
    }
    return {};
}

struct SampleCase {
    int kind;
    std::set<int> zero;
    std::set<int> unwritten;
    std::set<int> hidden;
    // The gaps of the catalogue that the sample meets, as the README lists them.
    std::set<Miss> misses;
    // The work items that the rest of the sample's walk leaves: booked.
    Outcome Of(int module) const {
        if (zero.count(module)) return Outcome::Zero;
        if (unwritten.count(module)) return Outcome::Unwritten;
        if (hidden.count(module)) return Outcome::Hidden;
        return Outcome::Booked;
    }
};

// 340 (connected sprinkling) has a summary row that is always hidden and a blank, disabled choice
// in its frame; 562 (staff call) has no quantity rules. Neither books on any sample.
const SampleCase kSamples[] = {
    // Apartment house: no foam system chosen (346); no office broadcast (558), AV (596) or access
    // control (591); automatic control (477) is not an apartment work item.
    {0,
     {},
     {346},
     {340, 477, 558, 562, 591, 596},
     {{341, 14767},
      {342, 14769},
      {343, 14767},
      {472, 16384},
      {472, 16385},
      {555, 31002},
      {555, 31241},
      {555, 31286},
      {555, 34402},
      {561, 31781},
      {583, 32183},
      {593, 31002},
      {595, 31003},
      {595, 31004},
      {595, 32322}}},
    // Office: with the foam system chosen through the fire-protection grid every shown work item
    // books; gas (335), disposers (354), floor heating (481) and meter reading (585) are apartment
    // work items.
    {1,
     {},
     {},
     {335, 340, 354, 481, 562, 585},
     {{341, 14767},
      {342, 14769},
      {343, 14770},
      {583, 32183},
      {591, 34440},
      {593, 31002},
      {595, 31003},
      {595, 31010},
      {595, 32328},
      {596, 33921},
      {596, 34431}}},
    // Elderly-care home: most work items have no quantity rules for the use (their blocks are
    // written with zero quantities, or nothing is written); the lightning protection (581) has no
    // inputs on the sample, while the generator (523) takes the load of its sprinkler pump.
    {2,
     {322, 325, 327, 332, 335, 343, 349, 462, 463, 471, 472,
      481, 483, 521, 531, 541, 547, 551, 555, 561, 568},
     {331, 341, 342, 346, 354, 558, 562, 571, 581, 583},
     {340, 477, 585, 591},
     // The use's catalogue has no snow-melting block, while the snow melting computes for it.
     {{483, 0}, {593, 31002}, {595, 31003}, {595, 31010}, {595, 32328}}},
};

void PrintTo(const SampleCase& sample, std::ostream* os) {
    *os << "sample of building use " << sample.kind;
}

// Every work item of the three trades: the rows of the summary grids that name one.
std::set<int> EveryWorkItem() {
    std::set<int> modules;
    for (const TradePage& page : kTradePages)
        for (int row = 3; row <= 50; ++row)
            if (const int module = TDM1::ModuleOfSummaryRow(row, page.trade * 100)) modules.insert(module);
    return modules;
}

// The misses the catalogue reported, a work item without a block as its code 0.
std::set<Miss> MissesOf(const CatalogueMisses& misses, const std::set<Miss>& expected) {
    static const QRegularExpression re(QStringLiteral("項目ID=(\\d+) code=(\\d+)"));
    std::set<Miss> found;
    for (const QString& text : misses.Reports())
        if (const auto m = re.match(text); m.hasMatch()) {
            const int module = m.captured(1).toInt();
            found.insert({module, expected.count({module, 0}) ? 0 : m.captured(2).toInt()});
        } else {
            found.insert({-1, -1});
        }
    return found;
}

// The walk of a trade: every work item ticked, "明細 生成" pressed, and each work item's lines
// checked in its breakdown frame.
class TradeWalk : public AcceptanceWalk {
protected:
    // Shows the work item's lines in its breakdown frame as the estimator does (its choice in the
    // frame's radio group, then the show button), checks them against the frame's total line and
    // the summary row, and tells what the work item came to.
    Outcome ShowBreakdown(int module, qint64 summaryAmount) {
        const StringGrid* frameGrid = ShowBreakdownFrame(module);
        if (!frameGrid) return Outcome::Hidden;
        const StringGrid& grid = *frameGrid;
        const int last = grid.RowCount() - 1;
        qint64 lines = 0;
        for (int r = 1; r < last; ++r) {
            const int key = grid.Cells(TFrameMu::ColKno, r).toInt();
            EXPECT_TRUE(key >= module * 10 && key <= module * 10 + 6)
                << module << " row " << r << " key " << key;
            lines += Amount(grid.Cells(TFrameMu::ColKin, r));
        }
        EXPECT_EQ(lines, summaryAmount) << module;
        if (last <= 1) return Outcome::Unwritten;
        EXPECT_EQ(Amount(grid.Cells(TFrameMu::ColKin, last)), lines) << module;
        return lines > 0 ? Outcome::Booked : Outcome::Zero;
    }

    // Ticks every work item of the trade and generates it; each work item's lines add up to its
    // summary row and the rows to the trade's total. Gives what each work item came to.
    std::map<int, Outcome> GenerateWithEveryItem(const TradePage& page) {
        StringGrid& summary = SummaryGrid(page);
        SwitchEveryItemOn(page);
        Press(page.generate);
        std::map<int, Outcome> outcomes;
        qint64 rows = 0;
        for (int row = 3; row <= summary.RowCount() - 2; ++row) {
            const int module = TDM1::ModuleOfSummaryRow(row, page.trade * 100);
            if (!module) continue;
            const qint64 amount = Amount(summary.Cells(7, row));
            rows += amount;
            // A row stays off only where the use hides it.
            const bool on = summary.Cells(1, row) == QLatin1String("Y");
            EXPECT_TRUE(on || summary.RowHidden(row)) << "work item " << module;
            outcomes[module] = on ? ShowBreakdown(module, amount) : Outcome::Hidden;
        }
        EXPECT_EQ(Amount(summary.Cells(7, summary.RowCount() - 1)), rows) << "trade " << page.trade;
        return outcomes;
    }
};

class TradesAcceptance : public TradeWalk, public ::testing::WithParamInterface<SampleCase> {
protected:
    // The foam system of a mechanical car park, chosen on the fire-protection tab.
    void ChooseFoamSystem() {
        TFm1& f = fm1();
        Press("shBtn3");
        ASSERT_TRUE(f.PageControl3.UserSelectTab(7));
        QApplication::processEvents();
        ASSERT_TRUE(f.tmsC372.UserSelectCombo(1, 9, 1));
        ASSERT_TRUE(f.PageControl3.UserSelectTab(0));
        QApplication::processEvents();
    }
};

TEST_P(TradesAcceptance, EveryTradeOfTheSampleAddsUp) {
    const SampleCase& sample = GetParam();
    const CatalogueMisses misses;
    WalkSample(sample.kind);
    if (sample.kind == 1) ChooseFoamSystem();
    for (const TradePage& page : kTradePages)
        for (const auto& [module, outcome] : GenerateWithEveryItem(page))
            EXPECT_EQ(NameOf(outcome), NameOf(sample.Of(module))) << "work item " << module;
    // A failed work item, a routine not built, any error: each would have shown a message.
    EXPECT_EQ(services().messages.Texts(), QStringList());
    EXPECT_EQ(MissesOf(misses, sample.misses), sample.misses);
}

INSTANTIATE_TEST_SUITE_P(Samples, TradesAcceptance, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::to_string(info.param.kind); });

// Between them the walks book every work item but the two that no sample can book.
TEST(TradesAcceptanceCoverage, EveryWorkItemIsBookedOnSomeSample) {
    std::set<int> unbooked = EveryWorkItem();
    EXPECT_EQ(unbooked.size(), 44u);
    for (const SampleCase& sample : kSamples)
        std::erase_if(unbooked, [&](int module) { return sample.Of(module) == Outcome::Booked; });
    EXPECT_EQ(unbooked, (std::set<int>{340, 562}));
}

// The largest apartment house the outline takes on 9 storeys: 99,998 m² and 1,255 dwellings. Its
// floors want more dwellings than a floor's columns hold and its water supply more systems than
// there are, which the program says; beyond that, every work item books, each trade's lines, frames
// and summary add up to the yen, and the sanitary and electrical trades come to more than 2^31 yen.
class LargeApartmentAcceptance : public TradeWalk {
protected:
    void TypeOutline(int row, const QString& value) {
        StringGrid& outline = fm1().tmsCGrid0;
        ASSERT_TRUE(outline.SetCurrentCell(1, row));
        outline.UserEditCell(1, row, value);
        ASSERT_EQ(outline.Cells(1, row), value);
    }
};

TEST_F(LargeApartmentAcceptance, EveryTradeAddsUpBeyondTwoToThe31Yen) {
    ShowWindow();
    TypeOutline(7, QStringLiteral("9"));
    TypeOutline(6, QStringLiteral("99998"));
    Press("shBtn2");
    Press("shBtn3");
    ASSERT_EQ(fm1().Label_ko.Caption(), QStringLiteral("1,255"));
    for (const TradePage& page : kTradePages) {
        for (const auto& [module, outcome] : GenerateWithEveryItem(page))
            EXPECT_NE(NameOf(outcome), NameOf(Outcome::Unwritten)) << "work item " << module;
        const StringGrid& summary = SummaryGrid(page);
        if (page.trade != 4) {
            EXPECT_GT(Amount(summary.Cells(7, summary.RowCount() - 1)),
                      qint64(std::numeric_limits<int>::max()))
                << "trade " << page.trade;
        }
    }
    QStringList shown = services().messages.Texts();
    shown.removeDuplicates();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("エラー!!\r\n\r\n１フロアでの住戸数の許容を超えました｡"),
                                  QStringLiteral("申し分けございません｡\r\n系統数がオーバーしました｡")}));
}

} // namespace
