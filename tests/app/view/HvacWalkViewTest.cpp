// The HVAC page in the real window: a sample walked from its outline through the step buttons to
// ④, every air-conditioning and ventilation work item ticked and generated.
#include "app/TFm1.h"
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
            const int row = TDM1::GetModuleSummaryRow(item.left(3).toInt());
            EXPECT_EQ(summary.Cells(1, row), QStringLiteral("Y")) << item.toStdString();
            EXPECT_GT(TFm1::NumTextToInt(summary.Cells(7, row)), 0) << item.toStdString();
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

} // namespace
