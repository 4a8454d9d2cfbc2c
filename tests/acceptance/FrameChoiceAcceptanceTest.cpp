// Each sample property walked in the real window with every work item of the three trades ticked
// and generated. In every breakdown frame the estimator shows the lines and, where the frame has
// more than one choice, picks the last one that can be picked: the frame shows the lines of that
// work item and their total. A save, the saved file opened again, a print and a workbook export of every
// trade each leave every frame showing those same lines and total.
#include "AcceptanceWalk.h"

#include <map>

namespace {

// What a frame shows: its lines (code, name, quantity, amount and line key) and its total (the
// total row of a frame without lines is blank or "0", as the show button or a choice leaves it).
struct Shown {
    QStringList lines;
    qint64 total = 0;
    bool operator==(const Shown&) const = default;
};

Shown ShownIn(const TFrameMu& frame) {
    const StringGrid& grid = frame.tmsCGridMu;
    Shown shown;
    for (int row = 1; row <= grid.RowCount() - 2; ++row) {
        QStringList cells;
        for (int col :
             {TFrameMu::ColCode, TFrameMu::ColMei, TFrameMu::ColSu, TFrameMu::ColKin, TFrameMu::ColKno})
            cells << grid.Cells(col, row);
        shown.lines << cells.join(QLatin1Char('|'));
    }
    shown.total = Round(TDM1::TextToValue(grid.Cells(TFrameMu::ColKin, grid.RowCount() - 1)));
    return shown;
}

std::string Describe(const Shown& s) {
    return "total " + std::to_string(s.total) + "\n    " +
           s.lines.join(QStringLiteral("\n    ")).toStdString();
}

class FrameChoiceAcceptance : public AcceptanceWalk, public ::testing::WithParamInterface<int> {
protected:
    // Every frame on a shown tab whose choices name work items, reached as the estimator reaches it:
    // its trade page and tab opened, its grid shown with "明細表示" and, where it has more than one
    // choice, its last choice that takes a click clicked. What each then shows, by frame.
    std::map<int, Shown> ChooseLastChoices() {
        std::map<int, Shown> chosen;
        for (const TradePage& page : kTradePages) {
            Press(page.step);
            PageControl& tabs = page.trade == 3   ? fm1().PageControl3
                                : page.trade == 4 ? fm1().PageControl4
                                                  : fm1().PageControl5;
            for (int tab = 1; tab < tabs.PageCount(); ++tab) {
                TFrameMu* frame = fm1().FrameByTag(page.trade * 100 + tab);
                if (!frame || !tabs.Pages(tab)->TabVisible()) continue;
                RadioGroup& group = frame->RadioGroupMu;
                int last = -1;
                for (int i = 0; i < int(group.Items().size()); ++i)
                    if (group.ButtonEnabled(i) && TDM1::ModuleOfFrame(frame->Tag(), i) > 0) last = i;
                if (last < 0) continue;
                EXPECT_TRUE(tabs.UserSelectTab(tab)) << frame->Tag();
                if (!frame->tmsCGridMu.Visible()) frame->ShBtnMu.Click();
                if (group.ItemIndex() != last) group.UserClick(last);
                QApplication::processEvents();
                EXPECT_EQ(group.ItemIndex(), last) << frame->Tag();
                const Shown shown = ShownIn(*frame);
                CheckLinesOfItsChoice(*frame, shown);
                chosen[frame->Tag()] = shown;
            }
        }
        return chosen;
    }

    // The lines shown are the chosen work item's and nothing else, with their sum as the total.
    void CheckLinesOfItsChoice(const TFrameMu& frame, const Shown& shown) {
        const int module = TDM1::ModuleOfFrame(frame.Tag(), frame.RadioGroupMu.ItemIndex());
        ASSERT_GT(module, 0) << frame.Tag();
        qint64 sum = 0;
        const StringGrid& grid = frame.tmsCGridMu;
        for (int row = 1; row <= grid.RowCount() - 2; ++row) {
            EXPECT_EQ(grid.Cells(TFrameMu::ColKno, row).trimmed().left(3), QString::number(module))
                << "frame " << frame.Tag() << " row " << row;
            sum += Amount(grid.Cells(TFrameMu::ColKin, row));
        }
        EXPECT_EQ(shown.total, sum) << "frame " << frame.Tag();
    }

    void ExpectUnchanged(const std::map<int, Shown>& chosen, const char* after) {
        for (const auto& [tag, before] : chosen) {
            const Shown now = ShownIn(*fm1().FrameByTag(tag));
            EXPECT_TRUE(now == before) << "frame " << tag << " after " << after
                                       << "\n  chosen: " << Describe(before) << "\n  now: " << Describe(now);
        }
    }
};

TEST_P(FrameChoiceAcceptance, EveryCommandLeavesEachFrameOnTheLinesOfItsChoice) {
    WalkSample(GetParam());
    for (const TradePage& page : kTradePages)
        SwitchEveryItemOn(page);
    GenerateEveryTrade();
    const std::map<int, Shown> chosen = ChooseLastChoices();
    ASSERT_GE(chosen.size(), 8u);
    int withLines = 0;
    for (const auto& [tag, shown] : chosen)
        withLines += shown.lines.isEmpty() ? 0 : 1;
    EXPECT_GE(withLines, 6);

    // Saved from the outline page, where an opened project stands.
    Press("shBtn1");
    const QString path = folder().filePath(QStringLiteral("frames.vam"));
    services().files.QueuePath(path);
    Trigger("FileSave1");
    ASSERT_EQ(services().messages.Texts().back(), QStringLiteral("作業データを保存しました。"));
    ExpectUnchanged(chosen, "保存");

    services().files.QueuePath(path);
    Trigger("FileOpen1");
    ASSERT_EQ(services().messages.Texts().back(), QStringLiteral("ファイルを、オープンしました。"));
    ExpectUnchanged(chosen, "開く");
    // Nor does the opened project hold a line twice where no frame shows it: it saves as it was saved.
    const QString again = folder().filePath(QStringLiteral("again.vam"));
    services().files.QueuePath(again);
    Trigger("FileSave1");
    EXPECT_TRUE(TestFolder::readFile(again) == TestFolder::readFile(path));

    for (const TradePage& page : kTradePages) {
        Press(page.step);
        services().messages.QueueAnswer(ModalResult::OK); // "…明細印刷"
        Press(page.print);
        services().messages.QueueAnswer(ModalResult::No); // "行内関数ﾉﾐ"
        services().files.QueuePath(folder().filePath(QStringLiteral("trade%1.xlsx").arg(page.trade)));
        Press(page.workbook);
        ASSERT_EQ(services().messages.Texts().back(), QStringLiteral("書き込みました｡")) << page.workbook;
    }
    ExpectUnchanged(chosen, "印刷 and xls出力");

    // Generating again, a whole trade or the chosen work item of one frame, writes the same lines;
    // the routines' summaries read other work items' lines in the frames on the way.
    GenerateEveryTrade();
    ExpectUnchanged(chosen, "明細 生成");
    for (const auto& [tag, shown] : chosen) {
        if (shown.lines.isEmpty()) continue;               // a work item left off would get its heading
        services().messages.QueueAnswer(ModalResult::Yes); // "内訳の生成をします。…"
        fm1().FrameByTag(tag)->ShBtnMu2.Click();
    }
    ExpectUnchanged(chosen, "each frame's 生成");
}

INSTANTIATE_TEST_SUITE_P(EverySample, FrameChoiceAcceptance, ::testing::Values(0, 1, 2));

} // namespace
