// The HVAC page in the real window: a sample walked from its outline through the step buttons to
// ④, every air-conditioning and ventilation work item ticked and generated.
#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"

#include "SampleWalkFixture.h"

namespace {

class HvacWalk : public SampleWalk {
protected:
    // Ticks every HVAC work item of the summary that is not on yet, presses "明細 生成" and checks
    // that each has an amount, which its breakdown lines add up to, and that nothing is refused.
    void GenerateEveryItem(const QStringList& items) {
        Press("shBtn4");
        TFm1& f = fm1();
        StringGrid& summary = f.MOGrid40;
        for (int row = 1; row < summary.RowCount() - 1; ++row)
            if (items.contains(summary.Cells(0, row)) && summary.Cells(1, row) != QLatin1String("Y"))
                summary.UserClickCheckBox(1, row);
        services().messages.Clear();
        Press("ShBtn400");
        for (const QString& item : items) {
            const int module = item.left(3).toInt();
            const int row = TDM1::GetModuleSummaryRow(module);
            EXPECT_EQ(summary.Cells(1, row), QStringLiteral("Y")) << item.toStdString();
            EXPECT_GT(TFm1::NumTextToInt(summary.Cells(7, row)), 0) << item.toStdString();
            // The work item's lines, picked in its frame, add up to its summary row.
            StringGrid* frame = dm1().BreakdownGridOfModule(module);
            ASSERT_NE(frame, nullptr) << module;
            frame->SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, false));
            frame->SetFilterActive(true);
            qint64 sum = 0;
            for (int r = 1; r < frame->RowCount() - 1; ++r)
                sum += QString(frame->Cells(7, r)).remove(u',').toLongLong();
            EXPECT_EQ(TFm1::NumTextToInt(summary.Cells(7, row)), sum) << module;
        }
        for (const QString& text : services().messages.Texts())
            EXPECT_FALSE(text.contains(QStringLiteral("組み込まれていません"))) << text.toStdString();
    }
};

TEST_F(HvacWalk, OfficeSampleBooksEveryHvacWorkItem) {
    WalkSample(1);
    GenerateEveryItem({"4627", "4637", "4717", "4727", "4777", "4837"});
}

TEST_F(HvacWalk, ApartmentSampleBooksEveryHvacWorkItem) {
    WalkSample(0);
    GenerateEveryItem({"4627", "4637", "4717", "4727", "4817", "4837"});
}

// The capacity basis and the cold-region choice of the air-conditioning tab choose the office's
// floor models afresh: "H:" turns the load headers to heating and the loads with them; "寒冷地"
// chooses them again and keeps the headers' basis.
TEST_F(HvacWalk, TheCapacityBasisAndTheColdRegionChooseTheFloorsAgain) {
    WalkSample(1);
    Press("shBtn4");
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid44;
    ASSERT_GT(g.RowCount(), 1);
    ASSERT_TRUE(g.Cells(11, 0).contains(QStringLiteral("C:")));
    const QString coolingLoad = g.Cells(11, 1);
    f.RBtn_CH.UserClick(1);
    EXPECT_TRUE(g.Cells(11, 0).contains(QStringLiteral("H:"))) << g.Cells(11, 0).toStdString();
    EXPECT_NE(g.Cells(11, 1), coolingLoad);
    // The floor's first indoor unit, cleared by hand, is chosen again.
    const QString model = g.Cells(12, 1);
    ASSERT_FALSE(model.isEmpty());
    g.SetCells(12, 1, QString());
    f.RBtn_cold.UserClick(1);
    EXPECT_TRUE(g.Cells(11, 0).contains(QStringLiteral("H:")));
    EXPECT_EQ(g.Cells(12, 1), model);
}

// A floor's outdoor units set to none through the list of MOGrid44's column 4 take its
// building-multi units away, and the next "明細 生成" books the equipment without them.
TEST_F(HvacWalk, AChoiceInTheFloorGridChangesTheBookedEquipment) {
    WalkSample(1);
    Press("shBtn4");
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid44;
    const int row = TDM1::GetModuleSummaryRow(462);
    Press("ShBtn400");
    const int before = TFm1::NumTextToInt(f.MOGrid40.Cells(7, row));
    ASSERT_GT(before, 0);
    const int code = TDM1::GetCodeOfText(g.Cells(12, 1));
    ASSERT_TRUE(code >= 22781 && code <= 23339) << code;
    ASSERT_TRUE(g.UserSelectCombo(4, 1, 0));
    EXPECT_TRUE(g.Cells(12, 1).isEmpty());
    Press("ShBtn400");
    EXPECT_LT(TFm1::NumTextToInt(f.MOGrid40.Cells(7, row)), before);
}

} // namespace
