// File ▸ 新規作成 after a whole project: each sample property generated with every work item on and
// the unit cost per tsubo, then a new project started from the File menu. The three trade summaries
// show what they show at a start, cell for cell, and again after the outline and areas are
// committed and the trades generated. The areas committed again in the same project (the
// recalculation check box) bring the summaries back to the defaults just as cleanly.
#include "AcceptanceWalk.h"

#include <QCheckBox>

#include <array>

namespace {

// Everything a summary grid shows: its size and column widths, each row's height, and each cell as
// painted (text, colours, style, read-only), with its check box and tick.
QStringList Shown(const StringGrid& g) {
    QStringList lines{QStringLiteral("%1 rows %2 cols").arg(g.RowCount()).arg(g.ColCount())};
    for (int c = 0; c < g.ColCount(); ++c)
        lines << QStringLiteral("column %1 width %2").arg(c).arg(g.ColWidth(c));
    for (int r = 0; r < g.RowCount(); ++r) {
        lines << QStringLiteral("row %1 height %2").arg(r).arg(g.RowHeight(r));
        for (int c = 0; c < g.ColCount(); ++c) {
            const StringGrid::CellLook look = g.Look(c, r);
            lines << QStringLiteral("cell %1,%2 \"%3\" brush %4 font %5 style %6 read-only %7 box %8 %9")
                         .arg(c)
                         .arg(r)
                         .arg(look.text, look.brush.name(), look.fontColor.name())
                         .arg(look.fontStyle)
                         .arg(look.readOnly)
                         .arg(g.HasCheckBox(c, r))
                         .arg(g.HasCheckBox(c, r) && g.IsChecked(c, r));
        }
    }
    for (int c = 0; c < g.ColCount(); ++c)
        if (g.FooterHasSum(c)) lines << QStringLiteral("footer %1 %2").arg(c).arg(double(g.FooterSum(c)));
    return lines;
}

// The lines of each summary where two states part; empty when they are the same.
std::string Differences(const std::array<QStringList, 3>& expected,
                        const std::array<QStringList, 3>& actual) {
    std::string out;
    for (size_t t = 0; t < 3; ++t)
        for (qsizetype i = 0; i < std::max(expected[t].size(), actual[t].size()); ++i) {
            const QString e = expected[t].value(i), a = actual[t].value(i);
            if (e != a)
                out += "MOGrid" + std::to_string(30 + 10 * t) + ": " + e.toStdString() + "  ->  " +
                       a.toStdString() + "\n";
        }
    return out;
}

class NewProject : public AcceptanceWalk, public ::testing::WithParamInterface<int> {
protected:
    std::array<QStringList, 3> Summaries() {
        return {Shown(fm1().MOGrid30), Shown(fm1().MOGrid40), Shown(fm1().MOGrid50)};
    }
    // The summaries as the estimator sees them on the trade pages, each page opened in turn.
    std::array<QStringList, 3> SummariesOnTheirPages() {
        for (const TradePage& page : kTradePages)
            Press(page.step);
        return Summaries();
    }
    void CommitOutlineAndAreas() {
        for (const char* step : {"shBtn2", "shBtn3"})
            Press(step);
    }
};

TEST_P(NewProject, EverySummaryShowsWhatItShowsAtAStart) {
    const int kind = GetParam();
    if (kind != 0) WriteIniUse(kind);
    ShowWindow();
    ASSERT_EQ(fm1().gYotoIdx, kind);
    const auto atStart = Summaries();
    const QString basisAtStart = fm1().gCmbTxt;
    CommitOutlineAndAreas();
    const auto committed = SummariesOnTheirPages();
    GenerateEveryTrade();
    const auto generated = SummariesOnTheirPages();

    // Every work item on and generated, then the areas committed again with the recalculation
    // check box: the work items are back at their defaults, with nothing of the amounts before.
    const auto everyItemGenerated = [this] {
        for (const TradePage& page : kTradePages) {
            SwitchEveryItemOn(page);
            Press(page.generate);
        }
    };
    everyItemGenerated();
    Press("shBtn2");
    auto* recalculate = window->findChild<QCheckBox*>(QStringLiteral("ChkCalc"));
    ASSERT_NE(recalculate, nullptr);
    recalculate->click();
    ASSERT_TRUE(fm1().ChkCalc.Checked());
    Press("shBtn3");
    EXPECT_EQ(Differences(committed, SummariesOnTheirPages()), "");

    // The project left behind: every work item on and generated, its unit costs per tsubo.
    everyItemGenerated();
    StringGrid& electrical = fm1().MOGrid50;
    electrical.UserClickCell(6, 0);
    ASSERT_TRUE(electrical.RequestEditor(6, 0).editable);
    ASSERT_TRUE(electrical.UserSelectCombo(6, 0, 1));
    ASSERT_EQ(fm1().MOGrid30.Cells(6, 0), QStringLiteral("坪単価"));

    services().messages.QueueAnswer(ModalResult::Yes); // the new project's question
    Trigger("FileNew1");
    EXPECT_EQ(Differences(atStart, Summaries()), "");
    EXPECT_EQ(fm1().gCmbTxt, basisAtStart);
    CommitOutlineAndAreas();
    EXPECT_EQ(Differences(committed, SummariesOnTheirPages()), "");
    GenerateEveryTrade();
    EXPECT_EQ(Differences(generated, SummariesOnTheirPages()), "");
}

INSTANTIATE_TEST_SUITE_P(EverySample, NewProject, ::testing::Values(0, 1, 2));

} // namespace
