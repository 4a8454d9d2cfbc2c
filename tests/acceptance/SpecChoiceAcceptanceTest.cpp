// One specification choice per trade, made in the real window as the estimator makes it (the
// grid's tab, a click on the cell, a pick in its list), and the trade's breakdown after "明細 生成"
// follows it: each choice here adds material, so the work item and the trade cost more.
#include "AcceptanceWalk.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"

namespace {

struct SpecChoice {
    int sample;
    int page; // index into kTradePages
    int module;
    const char* grid;
    int tab; // the trade page's tab that holds the grid
    int col, row;
    const char* choice;
    const char* code; // the material the choice adds to the work item's lines
};

// Apartment house: the freeze-protection heaters of the dwellings' water meters (two a dwelling,
// water supply 322); a duct silencer behind the range hood of the sample's 3LDK dwellings
// (ventilation 472).
// Office: a cubicle of fire-service approved make (substation 522, one fee a panel).
constexpr SpecChoice kChoices[] = {
    {0, 0, 322, "tmsC345", 4, 1, 15, "有り", "14475"},
    {0, 1, 472, "MOGrid41", 1, 6, 8, "ﾀﾞｸﾄｻｲﾚﾝｻｰ設置", "25082"},
    {1, 2, 522, "tmsC511", 6, 1, 14, "認定品", "37074"},
};

void PrintTo(const SpecChoice& c, std::ostream* os) {
    *os << "sample " << c.sample << ", " << c.grid << " row " << c.row;
}

class SpecChoiceWalk : public AcceptanceWalk, public ::testing::WithParamInterface<SpecChoice> {
protected:
    StringGrid& Summary(const TradePage& page) {
        TFm1& f = fm1();
        return page.trade == 3 ? f.MOGrid30 : page.trade == 4 ? f.MOGrid40 : f.MOGrid50;
    }
    PageControl& Tabs(const TradePage& page) {
        TFm1& f = fm1();
        return page.trade == 3 ? f.PageControl3 : page.trade == 4 ? f.PageControl4 : f.PageControl5;
    }
    // The work item's lines in its breakdown frame, picked as the summary picks them: their amount,
    // and how many of them book the material.
    std::pair<qint64, int> LinesOf(int module, const QString& code) {
        StringGrid* frame = dm1().BreakdownGridOfModule(module);
        EXPECT_NE(frame, nullptr) << module;
        if (!frame) return {};
        frame->SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, false));
        frame->SetFilterActive(true);
        std::pair<qint64, int> lines{0, 0};
        for (int r = 1; r < frame->RowCount() - 1; ++r) {
            lines.first += QString(frame->Cells(7, r)).remove(u',').toLongLong();
            if (frame->Cells(1, r).trimmed() == code) ++lines.second;
        }
        return lines;
    }
    // The work item's amount and the trade's total after "明細 生成" on the summary tab.
    std::pair<qint64, qint64> Generate(const TradePage& page, int module) {
        if (Tabs(page).ActivePageIndex() != 0) {
            EXPECT_TRUE(Tabs(page).UserSelectTab(0));
        }
        QApplication::processEvents();
        Press(page.generate);
        const StringGrid& summary = Summary(page);
        return {TFm1::NumTextToInt(summary.Cells(7, TDM1::GetModuleSummaryRow(module))),
                TFm1::NumTextToInt(summary.Cells(7, summary.RowCount() - 1))};
    }
};

TEST_P(SpecChoiceWalk, TheChoiceChangesTheTradesBreakdown) {
    const SpecChoice& c = GetParam();
    const TradePage& page = kTradePages[c.page];
    WalkSample(c.sample);
    Press(page.step);
    StringGrid& summary = Summary(page);
    const int row = TDM1::GetModuleSummaryRow(c.module);
    if (summary.Cells(1, row) != QLatin1String("Y")) summary.UserClickCheckBox(1, row);
    ASSERT_EQ(summary.Cells(1, row), QStringLiteral("Y")) << c.module;
    const auto [before, totalBefore] = Generate(page, c.module);
    ASSERT_GT(before, 0) << c.module;
    const QString code = QString::fromLatin1(c.code);
    ASSERT_EQ(LinesOf(c.module, code).second, 0) << c.code;

    ASSERT_TRUE(Tabs(page).UserSelectTab(c.tab)) << c.grid;
    QApplication::processEvents();
    StringGrid* grid = fm1().Registry().FindAs<StringGrid>(QString::fromLatin1(c.grid));
    ASSERT_NE(grid, nullptr) << c.grid;
    grid->UserClickCell(c.col, c.row);
    const StringGrid::EditorRequest editor = grid->RequestEditor(c.col, c.row);
    int index = -1;
    for (int i = 0; i < editor.items.size() && index < 0; ++i)
        if (editor.items[i].trimmed() == QString::fromUtf8(c.choice)) index = i;
    ASSERT_GE(index, 0) << c.grid << " " << editor.items.join(u'|').toStdString();
    ASSERT_NE(grid->Cells(c.col, c.row).trimmed(), QString::fromUtf8(c.choice)) << c.grid;
    ASSERT_TRUE(grid->UserSelectCombo(c.col, c.row, index)) << c.grid;
    QApplication::processEvents();

    const auto [after, totalAfter] = Generate(page, c.module);
    EXPECT_GT(after, before) << c.grid;
    const auto [amount, booked] = LinesOf(c.module, code);
    EXPECT_EQ(booked, 1) << c.code;
    EXPECT_EQ(amount, after) << c.module;
    // Other work items may follow the same choice; none books less for it.
    EXPECT_GE(totalAfter - totalBefore, after - before) << c.grid;
    EXPECT_TRUE(grid->Cells(c.col, c.row).contains(QString::fromUtf8(c.choice)));
}

INSTANTIATE_TEST_SUITE_P(
    OnePerTrade, SpecChoiceWalk, ::testing::ValuesIn(kChoices),
    [](const ::testing::TestParamInfo<SpecChoice>& info) {
        return QStringLiteral("Sample%1_%2").arg(info.param.sample).arg(info.param.grid).toStdString();
    });

} // namespace
