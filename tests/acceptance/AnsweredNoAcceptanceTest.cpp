// A question answered No, or a dialog cancelled, changes nothing of the project: the office sample
// with every work item of the three trades ticked and generated, walked in the real window.
#include "AcceptanceWalk.h"

#include "support/TestFolder.h"

namespace {

class AnsweredNo : public AcceptanceWalk {
protected:
    void SetUp() override {
        WalkSample(1);
        for (const TradePage& page : kTradePages)
            SwitchEveryItemOn(page);
        GenerateEveryTrade();
    }
    // The project saved from the outline page, after the areas page and every trade page were
    // visited, with the summaries as those pages showed them.
    QByteArray VisitAndSave(const QString& name, std::array<QStringList, 3>& summaries) {
        Press("shBtn2");
        summaries = SummariesOnTheirPages();
        Press("shBtn1");
        return SaveProject(name);
    }
    // The outline grid's row as the estimator fills it: a choice from its drop-down, or typed.
    void ChooseOutline(int row, int index) {
        StringGrid& g = fm1().tmsCGrid0;
        g.UserClickCell(1, row);
        ASSERT_TRUE(g.RequestEditor(1, row).editable);
        g.UserSelectCombo(1, row, index);
        QApplication::processEvents();
    }
    void TypeOutline(int row, const QString& text) {
        StringGrid& g = fm1().tmsCGrid0;
        g.UserClickCell(1, row);
        ASSERT_TRUE(g.UserEditCell(1, row, text));
        QApplication::processEvents();
    }
    bool StepEnabled(const char* name) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        return button && button->isEnabled();
    }
};

TEST_F(AnsweredNo, AnotherBuildingUseDeclinedKeepsEveryTickAmountAndBreakdown) {
    std::array<QStringList, 3> summaries;
    const QByteArray saved = VisitAndSave(QStringLiteral("before.vam"), summaries);
    const QString use = fm1().tmsCGrid0.Cells(1, 1);
    ASSERT_EQ(use, QStringLiteral("事務所･営業所"));

    services().messages.QueueAnswer(ModalResult::No);
    ChooseOutline(1, 0); // 集合住宅
    ASSERT_TRUE(services().messages.Texts().back().startsWith(QStringLiteral(" 『 集合住宅 』")));
    EXPECT_EQ(fm1().tmsCGrid0.Cells(1, 1), use);
    EXPECT_EQ(fm1().gYotoIdx, 1);
    for (const char* step : {"shBtn3", "shBtn4", "shBtn5"})
        EXPECT_TRUE(StepEnabled(step)) << step;

    // Through the areas page and every trade page: every tick, amount and breakdown as before, and
    // the save writes what it wrote before the question.
    std::array<QStringList, 3> after;
    const QByteArray again = VisitAndSave(QStringLiteral("after.vam"), after);
    EXPECT_EQ(Differences(summaries, after), "");
    EXPECT_TRUE(again == saved);

    // Choosing the use the project already has asks nothing and changes nothing either.
    const int asked = int(services().messages.Texts().size());
    ChooseOutline(1, 1);
    EXPECT_EQ(int(services().messages.Texts().size()), asked);
    EXPECT_TRUE(VisitAndSave(QStringLiteral("same.vam"), after) == saved);
}

TEST_F(AnsweredNo, ARecalculationDeclinedLeavesTheOutlinePageAsItWas) {
    std::array<QStringList, 3> summaries;
    VisitAndSave(QStringLiteral("before.vam"), summaries);
    const QStringList floors = ShownGrid(fm1().MOGrid1);

    // The storeys typed and the eaves height with them: leaving the page lays the outline out
    // again, so answered No the outline page is not left and nothing is recalculated.
    TypeOutline(7, QStringLiteral("8"));
    TypeOutline(12, QStringLiteral("40"));
    services().messages.QueueAnswer(ModalResult::No);
    Press("shBtn2");
    EXPECT_EQ(services().messages.Texts().back(),
              QStringLiteral("変更がありました。\r\n\r\n 再計算をしても宜しいですか。？"));
    EXPECT_EQ(fm1().WizTb1.ActivePageIndex(), 0);
    EXPECT_TRUE(ShownGrid(fm1().MOGrid1) == floors);
    EXPECT_EQ(Differences(summaries, Summaries()), "");
    // Answered Yes, it is.
    services().messages.QueueAnswer(ModalResult::Yes);
    Press("shBtn2");
    EXPECT_EQ(fm1().WizTb1.ActivePageIndex(), 1);
    EXPECT_FALSE(ShownGrid(fm1().MOGrid1) == floors);
}

TEST_F(AnsweredNo, AnOpenCancelledOrRefusedLeavesThePageAndThePendingRecalculation) {
    std::array<QStringList, 3> summaries;
    VisitAndSave(QStringLiteral("before.vam"), summaries);

    // Cancelled on the air-conditioning page: the page stays, nothing is committed.
    Press("shBtn4");
    services().files.QueuePath(QString());
    Trigger("FileOpen1");
    EXPECT_EQ(fm1().WizTb1.ActivePageIndex(), 3);

    // A layout change pending on the outline page, then a file that cannot be opened: the message
    // says so, and leaving the page still asks for the recalculation the change needs.
    Press("shBtn1");
    TypeOutline(12, QStringLiteral("40"));
    const QString damaged = folder().writeFile(QStringLiteral("damaged.vam"), QByteArray("not a project"));
    services().files.QueuePath(damaged);
    Trigger("FileOpen1");
    EXPECT_EQ(services().messages.Texts().back(),
              QStringLiteral("目的のファイルを、オープンできませんでした。"));
    EXPECT_TRUE(fm1().kFlgLt);
    services().messages.QueueAnswer(ModalResult::No);
    Press("shBtn2");
    EXPECT_EQ(services().messages.Texts().back(),
              QStringLiteral("変更がありました。\r\n\r\n 再計算をしても宜しいですか。？"));
    EXPECT_EQ(fm1().WizTb1.ActivePageIndex(), 1);
    EXPECT_EQ(Differences(summaries, Summaries()), "");
}

} // namespace
