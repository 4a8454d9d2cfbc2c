// The status-bar hints of representative cells of the apartment and office samples, and the
// pointer handlers that show them.
#include "building/BuildingModel.h"
#include "platform/Colors.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

// Asks the main window for the hint of single grid cells and compares the status bar text with the
// expected wording. HintOf goes straight to ShowCellHint with a grid tag, a column and a row; the
// pointer test instead moves the mouse over the grids, so that the wiring from event to hint is
// covered too. The form is the shared state: the fixture has started the program before a test
// body runs, and StartOffice has to come before the office hints are asked for, because the same
// cell can answer differently for the two uses.
class CellHints : public StartedProgramFixture {
protected:
    // The marker text tells two outcomes apart: an empty result means that the call cleared the
    // bar, while a cell that left the bar alone would return "before".
    QString HintOf(int tag, int col, int row) {
        fm1().StatusBar1.SetSimpleText(QStringLiteral("before"));
        fm1().ShowCellHint(tag, col, row);
        return fm1().StatusBar1.SimpleText();
    }
    void StartOffice() {
        SetSampleBuken(fm1(), 1);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
    }
    static QString U(const char* text) { return QString::fromUtf8(text); }
};

TEST_F(CellHints, ApartmentCells) {
    const QString area = U(" 法延床面積：  50 ～ 15,000 [m2] ぐらいの数値として下さい｡ ( ※数値は､ "
                           "【整数】表示及び計算となります｡) ");
    // The tag picks the grid, and an empty hint is an expectation of its own: these cells must
    // clear what an earlier cell has shown.
    const struct {
        int tag, col, row;
        QString hint;
    } cases[] = {
        {10, 1, 6, area},
        {10, 0, 6, area}, // the row header shows the hint of its row
        {10, 2, 6, QString()},
        {10, 1, 0, QString()}, // the column headers clear the bar
        {20, 1, 3, U(" 床面m2/ 当該階毎の 計算用床面積として表示されます。(法延べ床面積ではありません) ")},
        {20, 30, 2,
         U(" 文字群を 右方向 (→) に移動させます。（ ※ "
           "カーソルを任意のセルにセットし､『Shift』＋『ｽﾍﾟｰｽ』キーでも可 ）")},
        {20, 31, 2,
         U(" 住戸の配置イメージ図を表します。 （ ※ 縦系統計算用として､使用します）又､（ ※ "
           "マウス右クリックで面積表の保存･読込等 可）")},
        {20, 28, 2, QString()},
        {31, 2, 1, U(" 住戸洋風便器1を選択します｡")},
        {31, 3, 1, QString()}, // odd columns carry counts
        {31, 24, 17, U(" 共用部 散水栓を選択します｡")},
        {50, 2, 3,
         U("　『Ctrl』＋『Shift』＋『マウス右クリック』で、 "
           "電気設備のグリッド内容（入力済データ）の保存と読込みができます。")},
        {50, 2, 2, QString()},
        {51, 2, 20,
         U(" スイッチ類の記入をします｡ ( 1Pは片切スイッチ､ 3wは3路スイッチ､ 1P♂は調光スイッチを表します)")},
        {51, 5, 20, U(" 数量は、部屋毎又は､ 住戸毎の単位数量です。(※住戸は数量を固定しています)")},
        {561, 1, 1,
         U(" ※注意）Ｒ型受信機選定の場合、Ｐ型設備からの代替にて算出しています。　算出金額に乖離が懸念されま"
           "すのでご注意下さい。")},
        {561, 1, 3, QString()}, // the windowless-floor note is for the other uses
        {953, 0, 1, U(" 右側のテキストを上記器具･機器セルに転写します。『 Alt』」＋で 1世代アンドゥ ")},
        {953, 1, 1, U(" このテキストの器具･機器を上記セルに転写します。")},
        {953, 0, 2, QString()},
        {920, 30, 1,
         U(" 上記の住戸分布イメージの左右反転をします。開閉器盤～住戸ＰＳの水平亘長の調整用です。　また、『Sh"
           "ift + Click』で上下反転（一時的）をします。")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HintOf(c.tag, c.col, c.row), c.hint) << c.tag << " " << c.col << "," << c.row;
}

TEST_F(CellHints, TransferRowNamesTheSlotOfItsCountColumn) {
    TFm1& f = fm1();
    // The column comes from the form's own layout. Without a positive column the checks below
    // would be asking about the row header instead.
    const int count = f.ggSu[1];
    ASSERT_GT(count, 0);
    EXPECT_EQ(HintOf(920, f.ggYt[1], 1), U(" 転写用テキスト文字列です。"));
    EXPECT_TRUE(HintOf(920, count, 1)
                    .startsWith(U(" 左(用途セル)と右(面積セル)を 上記 用途-1と面積計セルに転写します。")))
        << HintOf(920, count, 1).toStdString();
    EXPECT_TRUE(HintOf(920, f.ggMe[1], 1).contains(U("5LDK=95m2/戸")));
}

TEST_F(CellHints, WaterDemandFollowsTheRegion) {
    // Nothing is refreshed between setting gKanrei and asking, so the hint has to follow the value
    // at the time of the call: 5LDK counts 5.0 persons for 1 and 4.5 for 2.
    fm1().gKanrei = 1;
    EXPECT_EQ(HintOf(34, 1, 1),
              U("建物使用水量を、このリストで決定しています。（人員：5LDK:5.0, 4LDK:4.5, 3LDK:4.0, "
                "2LDK:3.5, 1LDK:3.0, 1R1K:2.5人：250 L/人・日(10H) で計算)"));
    fm1().gKanrei = 2;
    EXPECT_TRUE(HintOf(34, 1, 1).contains(U("5LDK:4.5, 4LDK:4.0")));
}

TEST_F(CellHints, TrunkLinesByTheirText) {
    StringGrid& g = fm1().MOGrid55;
    // The grid is enlarged but never shrunk; the cells used below reach column 12 and row 2, hence
    // at least 13 columns and 3 rows.
    g.SetColCount(std::max(g.ColCount(), 13));
    g.SetRowCount(std::max(g.RowCount(), 3));
    g.SetCells(2, 1, QStringLiteral("L1-1"));
    g.SetCells(2, 2, QStringLiteral("P1"));
    g.SetCells(12, 2, QStringLiteral("P1"));
    EXPECT_TRUE(HintOf(55, 2, 1).startsWith(U(" 1次 幹線とは､")));
    // P1 gives one hint in column 2 and another in column 12, so the text and the column decide
    // together.
    EXPECT_TRUE(HintOf(55, 2, 2).startsWith(U(" ※電圧降下は､")));
    EXPECT_TRUE(HintOf(55, 12, 2).startsWith(U(" 同系列間の負荷のみ､")));
}

TEST_F(CellHints, OfficeCells) {
    StartOffice();
    TFm1& f = fm1();
    EXPECT_EQ(HintOf(20, f.ggMso, 2), U(" 無窓階判定を表します。チェックマークで無窓階とします。"));
    EXPECT_EQ(HintOf(20, f.ggTn[1], 2),
              U(" 部屋の大まかな形状を推定する為、平均的な部屋短辺長を記載願います。"));
    EXPECT_EQ(HintOf(20, 0, 2), QString());
    EXPECT_EQ(HintOf(34, 1, 1), U("建物使用水量を、このリストで決定しています。( 1日使用時間:９H)"));
    // The same cell is empty in the apartment table above.
    EXPECT_TRUE(HintOf(561, 1, 3).contains(U("無窓階判定")));
    EXPECT_TRUE(HintOf(561, 1, 5).contains(U("直接記入は不可")));
    EXPECT_EQ(HintOf(31, 2, 1), QString()); // the dwelling fixtures are the apartments'
}

TEST_F(CellHints, ThePointerOverAGridShowsItsCellsHint) {
    TFm1& f = fm1();
    StringGrid& outline = f.tmsCGrid0;
    const QRect cell = outline.CellRect(1, 6);
    // An empty rectangle would mean that the cell is not on view, and its centre would be no
    // usable pointer position.
    ASSERT_FALSE(cell.isEmpty());
    outline.UserMouseMove(0, cell.center().x(), cell.center().y());
    EXPECT_TRUE(f.StatusBar1.SimpleText().startsWith(U(" 法延床面積")));
    // Within 30 pixels of the left edge the outline grid leaves the bar alone.
    f.StatusBar1.SetSimpleText(QStringLiteral("kept"));
    outline.UserMouseMove(0, 10, cell.center().y());
    EXPECT_EQ(f.StatusBar1.SimpleText(), QStringLiteral("kept"));
    // Over the floor table's header the bar is emptied.
    f.MOGrid1.UserMouseMove(0, 40, 5);
    EXPECT_EQ(f.StatusBar1.SimpleText(), QString());
}

TEST_F(CellHints, TheProgramDrawsTheStatusBarInItsOwnColour) {
    // The handler has to be attached before it can be called directly in the next line.
    ASSERT_TRUE(static_cast<bool>(fm1().StatusBar1.OnDrawPanel));
    fm1().StatusBar1.OnDrawPanel();
    EXPECT_EQ(fm1().StatusBar1.FontColor(), QColor(0x43, 0x59, 0x7A));
}

} // namespace
