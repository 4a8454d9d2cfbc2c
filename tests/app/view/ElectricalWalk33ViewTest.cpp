// The electrical page in the real window: the apartment sample walked from its outline through the
// step buttons to ⑤, the lighting, telephone and fire-alarm work items ticked and generated, each
// with its lines in its frame and its amount in the summary.
#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"

#include "SampleWalkFixture.h"

namespace {

class ElectricalWalk33 : public SampleWalk {
protected:
    // On the electrical page, ticks the work items (by their summary codes) and only those, presses "明細
    // 生成" and checks each: its heading in its frames, its amount, which its lines there add up to, and no
    // word of a work item not built.
    void Generate(const std::vector<std::pair<const char*, std::vector<int>>>& items) {
        TFm1& f = fm1();
        StringGrid& summary = f.MOGrid50;
        QStringList codes;
        for (const auto& item : items)
            codes << QString::fromLatin1(item.first);
        for (int row = 3; row < summary.RowCount() - 1; ++row) {
            const bool wanted = codes.contains(summary.Cells(0, row));
            if (!summary.Cells(0, row).isEmpty() && (summary.Cells(1, row) == QLatin1String("Y")) != wanted)
                summary.UserClickCheckBox(1, row);
        }
        services().messages.Clear();
        Press("ShBtn500");
        for (const auto& [code, frames] : items) {
            const int module = QString::fromLatin1(code).left(3).toInt();
            const int row = TDM1::GetModuleSummaryRow(module);
            EXPECT_EQ(summary.Cells(1, row), QStringLiteral("Y")) << code;
            const qint64 amount = TFm1::NumTextToInt(summary.Cells(7, row));
            EXPECT_GT(amount, 0) << code;
            for (int tag : frames) {
                StringGrid& grid = f.FrameByTag(tag)->tmsCGridMu;
                grid.SetFilterActive(false);
                grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(module, false));
                grid.SetFilterActive(true);
                ASSERT_GT(grid.RowCount(), 2) << code << " in " << tag;
                EXPECT_EQ(grid.Cells(TFrameMu::ColKno, 1).trimmed(), QString::number(module * 10)) << tag;
                qint64 sum = 0;
                for (int r = 1; r < grid.RowCount() - 1; ++r)
                    sum += QString(grid.Cells(7, r)).remove(u',').toLongLong();
                EXPECT_EQ(sum, amount) << code << " in " << tag;
            }
        }
        for (const QString& text : services().messages.Texts())
            EXPECT_FALSE(text.contains(QStringLiteral("組み込まれていません"))) << text.toStdString();
    }
};

TEST_F(ElectricalWalk33, ApartmentSampleBooksLightingTelephoneAndFireAlarm) {
    WalkSample(0);
    Press("shBtn5");
    // The fire alarm's "10Fﾏﾃﾞ" system, index and text as the page writes a choice (the cell's own
    // validation, which writes the index of a picked text, comes with the electrical page's edits).
    dm1().SetCellCode(fm1().tmsC561, 1, 2, 2);
    Generate({{"5417", {501, 503}}, {"5477", {501, 503}}, {"5717", {512}}, {"5517", {509}}});
    // The texts of both lighting rows.
    EXPECT_EQ(fm1().MOGrid50.Cells(8, 8), QStringLiteral("住盤:18L-43"));
    EXPECT_EQ(fm1().MOGrid50.Cells(8, 9), QStringLiteral("ﾎｰﾙ等:×32/廊下:×44/階段他:×8/外灯:×2/庭園:×4ｹ"));
}

} // namespace
