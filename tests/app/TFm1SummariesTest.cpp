#include "support/ProgramFixture.h"

#include "platform/Errors.h"
#include "platform/Errors.h"

#include <map>

namespace {

// A trade summary grid with four work-item rows (321, 322, 325, 327) and test generate routines
// that write their amounts and texts as the trade modules do.
class Summaries : public ProgramFixture {
protected:
    Summaries() {
        fm1().gEt_HoMen = 1000;
        fm1().Label_ko.SetCaption("20");
        StringGrid& g = fm1().MOGrid30;
        g.SetRowCount(8);
        const char* codes[] = {"3217", "3227", "3257", "3277"};
        for (int i = 0; i < 4; ++i) {
            g.SetCells(0, 3 + i, codes[i]);
            g.SetCells(1, 3 + i, "Y");
        }
        amounts = {{321, 1234567}, {322, 500000}, {325, 0}, {327, 2000}};
        for (const auto& [module, amount] : amounts)
            dm1().SetModuleRoutine(module, [this, m = module, a = amount] {
                const int row = TDM1::GetModuleSummaryRow(m);
                fm1().MOGrid30.SetCells(7, row, QString::number(a));
                fm1().MOGrid30.SetCells(8, row, QStringLiteral("text %1").arg(m));
                ran.push_back(m);
            });
    }

    StringGrid& grid() { return fm1().MOGrid30; }
    QString cell(int col, int row) { return grid().Cells(col, row); }

    std::map<int, int> amounts;
    std::vector<int> ran;
};

TEST_F(Summaries, GeneratingATradeFillsAmountsUnitCostsAndTheTotal) {
    grid().SetCells(1, 5, "N");
    grid().SetCells(6, 5, "stale");
    grid().SetCells(9, 5, "stale");
    fm1().ShBtn500Click(fm1().ShBtn300);
    EXPECT_EQ(ran, (std::vector<int>{321, 322, 327}));
    // 1,234,567 / 1000 m² → 1,230; 500,000 → 500; 2,000 → 2 is raised to the step 10.
    EXPECT_EQ(cell(7, 3), "1234567");
    EXPECT_EQ(cell(6, 3), "1,230");
    EXPECT_EQ(cell(8, 3), "text 321");
    EXPECT_EQ(cell(6, 4), "500");
    EXPECT_EQ(cell(6, 6), "10");
    for (int col : {6, 7, 8, 9})
        EXPECT_EQ(cell(col, 5), "") << col; // switched off
    // The total row: 1,736,567 and per m² to hundreds.
    EXPECT_EQ(cell(7, 7), "1,736,567");
    EXPECT_EQ(cell(6, 7), "1,740");
    EXPECT_EQ(fm1().gCmbTxt, cell(6, 0));
    // The refresh put the switches as check boxes; the gauge was shown for the pass only.
    EXPECT_TRUE(grid().HasCheckBox(1, 3));
    EXPECT_FALSE(fm1().StatusBar1.GetGauge().visible);
    EXPECT_EQ(fm1().GenerateProgress, 100);
}

TEST_F(Summaries, AFailingWorkItemIsNamedAndTheOthersStillAddUp) {
    dm1().SetModuleRoutine(322, [] { throw RangeError("桁あふれ"); });
    dm1().SetModuleRoutine(325, [] {
        throw NotBuiltError(QStringLiteral("工事項目 325 の明細生成は､まだ組み込まれていません｡"));
    });
    fm1().ShBtn500Click(fm1().ShBtn300);
    EXPECT_EQ(ran, (std::vector<int>{321, 327}));
    EXPECT_EQ(cell(7, 7), "1,236,567");
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    const QString text = services().messages.Texts().first();
    EXPECT_TRUE(text.startsWith(
        QString::fromUtf8("申し訳ございません。\r\n  次の工事項目の明細を生成できませんでした｡")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("# 屋内給水設備工事 : 桁あふれ")));
    EXPECT_TRUE(text.contains(
        QString::fromUtf8("# 給湯設備工事 : 工事項目 325 の明細生成は､まだ組み込まれていません｡")));
    EXPECT_FALSE(fm1().StatusBar1.GetGauge().visible);
}

TEST_F(Summaries, AGridWithoutWorkItemRowsStillGetsItsTotals) {
    grid().SetRowCount(4);
    grid().SetCells(0, 2, "3217");
    grid().SetCells(1, 2, "Y");
    fm1().ShBtn500Click(fm1().ShBtn300);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(grid().HasCheckBox(1, 2));
    EXPECT_EQ(cell(7, 3), ""); // the total of nothing is written as empty
}

TEST_F(Summaries, TheUnitCostBasisIsChosenInTheHeaderForAllThreeTrades) {
    fm1().ShBtn500Click(fm1().ShBtn300);
    fm1().MOGrid40.SetCells(7, 3, "661160"); // an HVAC amount
    fm1().MOGrid40.SetCells(7, fm1().MOGrid40.RowCount() - 1, "661,160");
    StringGrid::EditorRequest editor = fm1().MOGrid40.RequestEditor(6, 0);
    ASSERT_TRUE(editor.editable);
    EXPECT_EQ(editor.items, (QStringList{"m2単価", "坪単価", "戸単価"}));
    ASSERT_TRUE(fm1().MOGrid40.UserSelectCombo(6, 0, 1));
    for (StringGrid* g : {&fm1().MOGrid30, &fm1().MOGrid40, &fm1().MOGrid50})
        EXPECT_EQ(g->Cells(6, 0), QString::fromUtf8("坪単価"));
    EXPECT_EQ(fm1().gCmbTxt, QString::fromUtf8("坪単価"));
    // Round(661,160 / 1000 × 3.3058) = 2,186 → 2,200; the total row takes the step 1000.
    EXPECT_EQ(fm1().MOGrid40.Cells(6, 3), "2200");
    EXPECT_EQ(fm1().MOGrid40.Cells(6, fm1().MOGrid40.RowCount() - 1), "2000");
    EXPECT_EQ(cell(6, 3), "4100"); // Round(1,234,567 × 3.3058 / 1000) = 4,081
    // Per dwelling with no dwellings: "0" wherever there is an amount.
    fm1().Label_ko.SetCaption("0");
    ASSERT_TRUE(grid().UserSelectCombo(6, 0, 2));
    EXPECT_EQ(cell(6, 3), "0");
    EXPECT_EQ(cell(6, 5), ""); // no amount: left as it was
    // Other building uses have no per-dwelling basis.
    fm1().Panel_yoto.SetCaption(QString::fromUtf8("【事務所･営業所】"));
    editor = grid().RequestEditor(6, 0);
    EXPECT_EQ(editor.items, (QStringList{"m2単価", "坪単価"}));
    EXPECT_FALSE(grid().RequestEditor(6, 1).items.contains(QString::fromUtf8("坪単価")));
}

TEST_F(Summaries, EditingARowKeepsItsUnitCostOnItsAmount) {
    fm1().ShBtn500Click(fm1().ShBtn300);
    // A remark that starts with a number says nothing of the row's cost.
    ASSERT_TRUE(grid().UserEditCell(8, 3, "3LDK×5"));
    EXPECT_EQ(cell(6, 3), "1,230");
    ASSERT_TRUE(grid().UserEditCell(7, 4, "600000"));
    EXPECT_EQ(cell(6, 4), "600");
    EXPECT_EQ(cell(7, 7), "1,836,567");
    EXPECT_EQ(cell(6, 7), "1,800"); // the total's unit cost to hundreds
}

TEST_F(Summaries, DoubleClickingAWorkItemOpensItsInputTab) {
    struct Case {
        StringGrid* grid;
        int row;
        const char* caption; // the building use
        TabSheet* tab;
    } cases[] = {
        {&fm1().MOGrid30, 4, "【集合住宅】", &fm1().TabPip_kyusui},
        {&fm1().MOGrid30, 6, "【集合住宅】", &fm1().TabPip_Juuko},
        {&fm1().MOGrid30, 6, "【事務所･営業所】", &fm1().TabPip_Kigu},
        {&fm1().MOGrid30, 18, "【集合住宅】", &fm1().TabPip_haisui},
        {&fm1().MOGrid30, 15, "【集合住宅】", &fm1().TabPip_Juuko},
        {&fm1().MOGrid40, 3, "【事務所･営業所】", &fm1().TabAC_AC},
        {&fm1().MOGrid40, 3, "【集合住宅】", &fm1().TabAC_Juuko},
        {&fm1().MOGrid40, 9, "【集合住宅】", &fm1().TabAC_yuSet},
        {&fm1().MOGrid50, 8, "【事務所･営業所】", &fm1().TabE_Light},
        {&fm1().MOGrid50, 24, "【集合住宅】", &fm1().TabE_GE},
        {&fm1().MOGrid50, 25, "【集合住宅】", &fm1().TabE_NyuTai},
    };
    for (const Case& c : cases) {
        fm1().Panel_yoto.SetCaption(QString::fromUtf8(c.caption));
        c.grid->SetRowCount(27);
        c.grid->SetCells(1, c.row, "Y");
        c.tab->Control()->SetActivePageIndex(0);
        c.grid->UserDblClickCell(2, c.row);
        EXPECT_EQ(c.tab->Control()->ActivePage(), c.tab) << c.grid->Name().toStdString() << " row " << c.row;
        EXPECT_TRUE(c.tab->Highlighted());
    }
    // A switched-off item, or another column, changes nothing.
    fm1().PageControl3.SetActivePageIndex(0);
    grid().SetCells(1, 4, "N");
    grid().UserDblClickCell(2, 4);
    grid().SetCells(1, 4, "Y");
    grid().UserDblClickCell(7, 4);
    EXPECT_EQ(fm1().PageControl3.ActivePageIndex(), 0);
}

TEST_F(Summaries, ARightPressWithShiftOpensThePageDataMenu) {
    grid().SetVisible(true);
    for (int c = 0; c < grid().ColCount(); ++c)
        grid().SetColWidth(c, 80);
    int opened = 0;
    fm1().OnPopupMenu3 = [&](int, int) { ++opened; };
    grid().UserMouseDown(StringGrid::MouseButton::Right, 0, 100, 40);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(fm1().gGrdTag, 30);
    services().keyboard.SetDown(KeyModifier::Shift, true);
    fm1().MOGrid50.UserMouseDown(StringGrid::MouseButton::Right, StringGrid::ssShift, 20, 40); // too far left
    EXPECT_EQ(fm1().gGrdTag, 30);
    fm1().MOGrid50.UserMouseDown(StringGrid::MouseButton::Right, StringGrid::ssShift, 100, 40);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fm1().gGrdTag, 50);
}

TEST_F(Summaries, ExportAndPrintChoicesReachTheirCommands) {
    // Cancel does nothing.
    services().messages.QueueAnswer(ModalResult::Cancel);
    fm1().ShBtn501Click(fm1().ShBtn401);
    EXPECT_EQ(dm1().ExcelFileName, "");
    // "行内関数ﾉﾐ" of the HVAC page: the file name and the in-row formulas flag.
    services().messages.QueueAnswer(ModalResult::No);
    fm1().ShBtn501Click(fm1().ShBtn401);
    EXPECT_EQ(dm1().ExcelFileName, "Pac2_");
    EXPECT_EQ(dm1().SecondPumpFlag, 1);
    const auto& shown = services().messages.Shown();
    // Two questions and the save dialog with the trade's name; cancelled, it says nothing more.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].captions.mid(0, 3), (QStringList{"中項目のみ", "行内関数ﾉﾐ", "(関数埋込*)"}));
    ASSERT_EQ(services().files.Requests().size(), 1u);
    EXPECT_TRUE(services().files.Requests()[0].request.fileName.startsWith(QStringLiteral("Pac2_")));
    // The electrical print offers a blank second choice.
    services().messages.QueueAnswer(ModalResult::Yes);
    fm1().ShBtn502Click(fm1().ShBtn502);
    EXPECT_EQ(services().messages.Shown()[2].captions.mid(0, 3),
              (QStringList{"中項目のみ", " ", "電気明細印刷"}));
}

} // namespace
