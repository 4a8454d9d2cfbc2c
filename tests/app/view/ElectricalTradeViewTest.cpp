// The whole electrical trade in the real window: a sample walked from its outline through the step
// buttons to ⑤, every electrical work item ticked and "明細 生成" pressed; each work item's lines
// add up to its summary row, the rows to the trade total, and none says it is not built.
#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"

#include "SampleWalkFixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

namespace {

class ElectricalTradeWalk : public SampleWalk {
protected:
    // The amount of a work item's lines in its frame, picked as the summary picks them.
    qint64 LinesOf(int module) {
        StringGrid* frame = dm1().BreakdownGridOfModule(module);
        EXPECT_NE(frame, nullptr) << module;
        if (!frame) return 0;
        frame->SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, false));
        frame->SetFilterActive(true);
        qint64 sum = 0;
        for (int r = 1; r < frame->RowCount() - 1; ++r)
            sum += QString(frame->Cells(7, r)).remove(u',').toLongLong();
        return sum;
    }
    // Ticks every work item of the summary, generates, and returns the work items that booked an
    // amount.
    QList<int> GenerateEveryItem() {
        Press("shBtn5");
        TFm1& f = fm1();
        StringGrid& summary = f.MOGrid50;
        for (int row = 1; row < summary.RowCount() - 1; ++row)
            if (summary.Cells(0, row).left(3).toInt() > 500 && summary.Cells(1, row) != QLatin1String("Y"))
                summary.UserClickCheckBox(1, row);
        services().messages.Clear();
        Press("ShBtn500");
        QList<int> booked;
        qint64 rows = 0;
        for (int row = 1; row < summary.RowCount() - 1; ++row) {
            // The trade's heading rows (5000, 5001) are no work item.
            const int module = summary.Cells(0, row).left(3).toInt();
            if (module <= 500) continue;
            const qint64 amount = TFm1::NumTextToInt(summary.Cells(7, row));
            rows += amount;
            EXPECT_EQ(amount, LinesOf(module)) << module;
            if (amount > 0) booked << module;
        }
        // The rows add up to the trade's total.
        EXPECT_GT(rows, 0);
        EXPECT_EQ(TFm1::NumTextToInt(summary.Cells(7, summary.RowCount() - 1)), rows);
        for (const QString& text : services().messages.Texts())
            EXPECT_FALSE(text.contains(QStringLiteral("組み込まれていません"))) << text.toStdString();
        return booked;
    }
};

TEST_F(ElectricalTradeWalk, ApartmentSampleBooksTheElectricalTrade) {
    WalkSample(0);
    const QList<int> booked = GenerateEveryItem();
    for (int module : {521, 531, 541, 547, 551, 555, 561, 568, 571})
        EXPECT_TRUE(booked.contains(module)) << module;
}

TEST_F(ElectricalTradeWalk, OfficeSampleBooksTheElectricalTrade) {
    WalkSample(1);
    const QList<int> booked = GenerateEveryItem();
    for (int module : {521, 522, 531, 532, 541, 547, 551, 555, 558, 568, 571})
        EXPECT_TRUE(booked.contains(module)) << module;
}

// The elderly-care home's broadcast tab: its breakdown frame's third choice, the staff call, takes
// the user's click as the other two do. The work item books no line (it has no quantity rules; its
// summary row says so), so the frame then shows none of the AV equipment's lines either.
TEST_F(ElectricalTradeWalk, ElderlyCareFrameTakesTheStaffCallChoice) {
    WalkSample(2);
    GenerateEveryItem();
    TFm1& f = fm1();
    int row = 0;
    QString heading;
    dm1().GetModuleHeading(562, row, heading);
    ASSERT_GT(row, 0);
    EXPECT_EQ(f.MOGrid50.Cells(8, row), QStringLiteral("(未積算)"));

    ASSERT_TRUE(f.PageControl5.UserSelectTab(11));
    QApplication::processEvents();
    auto* frame = window->findChild<QWidget*>(QStringLiteral("FrameMu511"));
    ASSERT_NE(frame, nullptr);
    if (!f.FrameMu511.tmsCGridMu.Visible()) {
        auto* show = frame->findChild<QPushButton*>(QStringLiteral("ShBtnMu"));
        ASSERT_NE(show, nullptr);
        QTest::mouseClick(show, Qt::LeftButton);
        QApplication::processEvents();
    }
    auto* group = frame->findChild<QGroupBox*>(QStringLiteral("RadioGroupMu"));
    ASSERT_NE(group, nullptr);
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    const StringGrid& lines = f.FrameMu511.tmsCGridMu;
    auto click = [&](int i) {
        QRadioButton* b = buttons.at(i);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << i;
        ASSERT_FALSE(b->visibleRegion().isEmpty()) << i;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(f.FrameMu511.RadioGroupMu.ItemIndex(), i);
        EXPECT_TRUE(b->isChecked()) << i;
    };
    // The AV equipment (596) is booked for this use and shows its lines.
    click(1);
    EXPECT_GT(lines.RowCount(), 2);
    EXPECT_EQ(buttons.at(2)->text(), QStringLiteral("ｽﾀｯﾌｺｰﾙ"));
    click(2);
    for (int r = 1; r < lines.RowCount() - 1; ++r)
        EXPECT_EQ(lines.Cells(TFrameMu::ColKno, r).trimmed().left(3), QStringLiteral("562")) << r;
}

} // namespace
