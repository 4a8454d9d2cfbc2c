// The hints of the grids in the status bar: the table of hint texts, the choice of a cell's hint by
// the grid's Tag, column and row, and the pointer handlers of the grids that show them.
#include "app/TFm1.h"
#include "app/TrunkDrag.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "trades/sanitary/ShowTmsC346Hint.h"

#include <algorithm>
#include <initializer_list>

namespace {

// One text for all keys from "from" to "to", both included; 31013 to 31015 share a single text
// this way.
struct HintText {
    int from;
    int to;
    const char* text;
};

// ShowCellHint computes many of these keys from a row, column or Tag, so renumbering an entry
// means changing that arithmetic too. The ranges do not overlap. Keys 21002 and 21004 are absent
// because GetHintText answers them itself.
constexpr HintText kHints[] = {
    {20001, 20001,
     " 文字群を 左方向 (←) に移動させます。（ ※ カーソルを任意のセルにセットし､『Ctrl』＋『ｽﾍﾟｰｽ』キーでも可 "
     "）"},
    {20002, 20002,
     " 文字群を 右方向 (→) に移動させます。（ ※ "
     "カーソルを任意のセルにセットし､『Shift』＋『ｽﾍﾟｰｽ』キーでも可 ）"},
    {20003, 20003,
     " 住戸の配置イメージ図を表します。 （ ※ 縦系統計算用として､使用します）又､（ ※ "
     "マウス右クリックで面積表の保存･読込等 可）"},
    {20011, 20011, " 床面m2/ 当該階毎の 計算用床面積として表示されます。(法延べ床面積ではありません) "},
    {20012, 20012, " 内階段m2/ 当該階内部階段室の 合計面積を記載します。 "},
    {20013, 20013, " ゴミ他m2/ ゴミ置き場等の合計面積を記載します。"},
    {20014, 20014,
     " 屋内駐輪場面積を記載します。※屋内駐車場も加算します｡(機械式等の場合は､全体の投影面積を記載します)"},
    {20015, 20015, " 屋内廊下等面積m2､ 屋外廊下等面積m2"},
    {20016, 20016,
     " ENT･ELVホールm2/ 当該階エントランスホール面積、ラウンジ、そして "
     "エレベータホール面積の合計を記載します。"},
    {20017, 20017, " 住戸 又は、部屋の 『種別』を選択します。(住戸:3LDK､2LDK..他  /部屋:倉庫､事務所..他 )"},
    {20018, 20018, " 住戸 又は、部屋の 『数量』を記載します。"},
    {20019, 20019, " 住戸 又は、部屋の 『合計面積m2』を記載します。"},
    {21001, 21001, " 転写用テキスト文字列です。"},
    {21003, 21003, " このセルに数値を記入し､「Shift」＋ ダブルクリックで 上部グリッドに転写します。"},
    {21005, 21005,
     " 上記の住戸分布イメージの左右反転をします。開閉器盤～住戸ＰＳの水平亘長の調整用です。　また、『Shift + "
     "Click』で上下反転（一時的）をします。"},
    {21006, 21006,
     " 数値は、電気設備の住宅用幹線の水平亘長ｍを表します。（ 引込開閉器盤～ＥＰＳ間のおおよその水平亘長ｍ "
     "）"},
    {31001, 31001, " 住戸洋風便器1を選択します｡"},
    {31002, 31002, " 住戸洋風便器2を選択します｡"},
    {31003, 31003, " 住戸紙巻器を選択します｡"},
    {31004, 31004, " 住戸タオル掛けを選定します｡"},
    {31005, 31005, " 住戸手洗器(トイレ内設置等)を選択します｡"},
    {31006, 31006, " 洗濯機用防水パンを選択します｡"},
    {31007, 31007, " 洗濯機用水栓を選択します｡"},
    {31008, 31008, " 洗面化粧台を選択します｡"},
    {31009, 31009, " 洗面器水栓を選択します｡"},
    {31010, 31010, " ユニットバス水栓を選択します｡"},
    {31011, 31011, " 台所水栓を選択します｡"},
    {31012, 31012, " スロップシンクを選択します｡"},
    {31013, 31015, " その他器具(任意設定)を選択します｡"},
    {31016, 31017, " 共用部 散水栓を選択します｡"},
    {31018, 31020, " 共用部 その他器具(任意設定)を選択します｡"},
    {51001, 51001, " 各住戸の電気容量を記入します｡ ( 20～60Aは､ 2～6kvAと読み替えて下さい)"},
    {51002, 51002, " 各住戸配線方法を記入します｡  通常は壁内保護管方式が多いです｡"},
    {51003, 51003,
     " 深夜電力使用の有無を記入します｡  昼間電力のみでエコキュート等を使用する場合は『なし』として下さい｡"},
    {51004, 51004, " 任意の器具セルをクリックする事により、　画像データを呼び出します。"},
    {51005, 51005,
     " スイッチ類の記入をします｡ ( 1Pは片切スイッチ､ 3wは3路スイッチ､ 1P♂は調光スイッチを表します)"},
    {51006, 51006,
     " 2P_3← 2P15A 2口を3組､ AC← 2P20A200v接地付､ JC← ｺﾝｾﾝﾄ2P15A接地2口 "
     "+[TV2口+TEL+LAN用ｽﾍﾟｰｽ(各項目で見込む為)] を表します｡"},
    {51010, 51010, " 数量は、部屋毎又は､ 住戸毎の単位数量です。(※住戸は数量を固定しています)"},
    {55001, 55001,
     " 同系列間の負荷のみ､ドラッグ＆ドロップで移動可。※「Shift」+ｸﾘｯｸで増数、「Shift+Ctrl」+ｸﾘｯｸで減数 "
     "／「Alt」+ｸﾘｯｸで増数、「Alt+Ctrl」+ｸﾘｯｸで減数"},
    {55002, 55002,
     " ※電圧降下は､幹線の端末で計算 (60m未満：3%, ～120m：5%, ～200m：6%, 200m超過：7% "
     "【専用TR供給】で初期計算) ※重畳率 70%で計算"},
    {55003, 55003,
     " 1次 幹線とは､ 電力会社のトランス 又は 電力供給点から､ 引込み開閉器盤までの幹線を表します。"},
    {55005, 55005, " 幹線名 「L1-1」は当該階電灯幹線、「空調1」は当該階空調幹線、他動力幹線を表します。 "},
    {55006, 55006,
     " ※電圧降下は､幹線の端末で計算 (60m未満：3%, ～120m：5%, ～200m：6%, 200m超過：7% "
     "【専用TR供給】で初期計算)"},
    {56101, 56101,
     " ※注意）Ｒ型受信機選定の場合、Ｐ型設備からの代替にて算出しています。　算出金額に乖離が懸念されますので"
     "ご注意下さい。"},
    {56103, 56103,
     " ※注意）無窓階判定(面積グリッドの左から７列目)が \"Y\" の場合は煙式感知器が優先されます｡ "
     "ご注意下さい。"},
    {56104, 56104, " ※注意）直接記入は不可です｡  右側グリッドにて数値を修正してください。"},
    {60003, 60003,
     "　『Ctrl』＋『Shift』＋『マウス右クリック』で、 "
     "衛生設備のグリッド内容（入力済データ）の保存と読込みができます。"},
    {60004, 60004,
     "　『Ctrl』＋『Shift』＋『マウス右クリック』で、 "
     "空調設備のグリッド内容（入力済データ）の保存と読込みができます。"},
    {60005, 60005,
     "　『Ctrl』＋『Shift』＋『マウス右クリック』で、 "
     "電気設備のグリッド内容（入力済データ）の保存と読込みができます。"},
    {95201, 95201, " 右側のテキストを上記器具･機器セルに転写します。『 Alt』」＋で 1世代アンドゥ "},
    {95202, 95202, " このテキストの器具･機器を上記セルに転写します。"},
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

bool Among(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// The column is one of the floor table's slot columns of a kind (index 1..6); a slot the layout
// did not place (column 0) matches nothing.
bool SlotColumn(int col, const std::array<int, 7>& columns) {
    // The search starts at index 1, so whatever stands at index 0 is ignored.
    return col > 0 && std::find(columns.begin() + 1, columns.end(), col) != columns.end();
}

// The outline grid's rows 1 to 19.
constexpr const char* kOutlineHints[] = {
    " 建物用途： リストから選択して下さい｡   ※現時点では､『集合住宅』、『事務所・営業所』のみとなっています｡",
    " 物件ｺｰﾄﾞ： 無記入でも特に問題はありません｡ ",
    " 物件名称： 無記入でも特に問題はありません｡ ",
    " 建築場所： 外気温度設定用として、地域をリストから選択して下さい｡",
    " 建物構造： リストから選択して下さい｡",
    " 法延床面積：  50 ～ 15,000 [m2] ぐらいの数値として下さい｡ ( ※数値は､ 【整数】表示及び計算となります｡) ",
    " 地上階： 1 ～ 29 階 の数値として下さい｡",
    " 地下階： 0 ～ 1 階 の数値として下さい｡",
    " 敷地面積：  100 ～ 30,000 [m2] ぐらいの数値として下さい｡   【 整数値のみ 】",
    " 建物 長辺方向の長さ： 3 ～ 200 [m] ぐらいの数値として下さい｡   【 整数値のみ 】",
    " 建物 短辺方向の長さ      【 整数値のみ 】",
    " 建物軒高： 軒高[m]の数値として下さい｡   【 整数値のみ 】",
    " エレベータ種： エレベータの種類を選択します｡  主に電気容量等の算出で使用します｡ ",
    " エレベータ台数：一般及び非常用を含めたエレベータ台数とします｡  主に電気容量等の算出で使用します｡ ",
    " 代表機械駐： 機械駐車の有無と､種類､設置場所の確認です｡   主に消火設備判定や "
    "電気設備容量の算出に使用します｡",
    " 駐車台数  ： 駐車台数の合計を記入します｡   主に消火設備判定や 電気設備容量の算出に使用します｡",
    " 管理人室位置： 建物での管理人室設置場所を確認します｡  主に管理室設置の警報盤への亘長算定に使用します｡",
    " 借室or盤室： 建物での電力借室又は､配電盤設置場所を確認します｡  "
    "主に幹線ケーブル等の亘長算定に使用します｡",
    " 免震有無 ： 建物免震装置の有無を確認します｡  衛生設備配管等の免震装置算定に使用します｡",
};

// The template strips (row 1): the columns whose hint is the transfer of the text on the right, and
// those whose hint is the transfer of their own text.
struct TemplateColumns {
    // A Tag may appear twice, as 953 does, when its columns differ between apartments and other
    // uses.
    int tag;
    int kind; // -1: any building use; 0: apartments; 1: any other use
    std::initializer_list<int> fromRight;
    std::initializer_list<int> own;
};

// In strip 942, column 6 is a transfer button and column 7 holds the text it copies down, so they
// show 95201 and 95202. The columns must follow the layout of the strips.
const TemplateColumns kTemplateColumns[] = {
    {933, -1, {0, 3, 5, 8, 10, 12}, {1, 4, 6, 9, 11, 13}},
    {936, -1, {1}, {2}},
    {942, -1, {6, 14, 22, 30, 38, 46}, {7, 9, 15, 17, 23, 25, 31, 33, 39, 41, 47, 49}},
    {944, -1, {4, 11, 19, 27, 35, 43, 51}, {5, 6, 7, 12, 14, 20, 22, 28, 30, 36, 38, 44, 46, 52, 54}},
    {952, -1, {6, 15, 24, 33, 42, 51}, {7, 16, 25, 34, 43, 52, 56}},
    {953, 0, {0, 2, 4, 6, 8, 10}, {1, 3, 5, 7, 9, 11}},
    {953, 1, {1, 4, 7, 10, 13, 16, 18, 20, 22}, {2, 5, 8, 11, 14, 17, 19, 21, 23}},
};

// The status-bar colour of the program's own drawing of the bar (blue-green-red 8018243).
constexpr quint32 kStatusTextColor = 8018243;

} // namespace

// Turns a key into its text. The argument text matters only for 21002, which builds it into the
// sentence, and 21004, which returns it as it is. An unknown key gives an empty string, which
// clears the bar.
QString TFm1::GetHintText(int key, const QString& text) {
    if (key == 21002)
        return Utf8(" 左(用途セル)と右(面積セル)を 上記 用途-") + text.toUpper() +
               Utf8("と面積計セルに転写します。(戸数･室数は暫定の判定値)  ※※【『Shift+右ﾎﾞﾀﾝ』で増､"
                    "『Ctrl+右ﾎﾞﾀﾝ』で減､『Alt+左ﾎﾞﾀﾝ』で UnDO 】");
    if (key == 21004) return text;
    for (const HintText& h : kHints)
        if (key >= h.from && key <= h.to) return Utf8(h.text);
    return {};
}

// Chooses the hint of one cell. A branch either sets key, to be looked up at the end, or composes
// hint directly. The bar is written on every path, so a cell without a hint wipes the text of the
// cell before it.
void TFm1::ShowCellHint(int tag, int col, int row) {
    if (col < 0 || row < 1) {
        StatusBar1.SetSimpleText(QString());
        return;
    }
    // Without a data module the building counts as an apartment.
    const int kind = DM1 ? DM1->GetYotoKind() : 0;
    int key = 0;
    QString hint;
    switch (tag) {
    case 10:
        // The table has 19 lines and row is at least 1 here, so the index stays within 0 to 18;
        // raising the limit needs a new line in kOutlineHints.
        if (col <= 1 && row <= 19) hint = Utf8(kOutlineHints[row - 1]);
        break;
    case 20:
        // For other uses the columns come from members that hold their current places, not from
        // fixed numbers.
        if (kind != 0) {
            const struct {
                int column;
                const char* text;
            } named[] = {
                {ggMso, " 無窓階判定を表します。チェックマークで無窓階とします。"},
                {ggJtn, " 屋内駐輪･駐車場の面積を記載します。(機械駐車の場合は投影面積を記載します)"},
                {ggEtc, " 多目的スペースを記載します。(打合せコーナー等)"},
                {ggWCn, " 男性･女性、各々のトイレ群箇所数を記載します。"},
                {ggWCk, " 多目的トイレ類の箇所数を記載します。"},
                {ggPot, " 給湯室類の箇所数を記載します。"}};
            // A member at 0 stands for a column that is not placed and is passed over. These
            // single columns are tried before the slot columns, and a hit ends the search.
            for (const auto& n : named)
                if (n.column > 0 && n.column == col) {
                    hint = Utf8(n.text);
                    break;
                }
            if (!hint.isEmpty()) break;
            if (SlotColumn(col, ggYt))
                hint = Utf8(" 部屋の用途種を選択します。");
            else if (SlotColumn(col, ggSu))
                hint = Utf8(" 左記の部屋数を記載します。");
            else if (SlotColumn(col, ggMe))
                hint = Utf8(" 左記の部屋面積の合計値を記載します。");
            else if (SlotColumn(col, ggTn))
                hint = Utf8(" 部屋の大まかな形状を推定する為、平均的な部屋短辺長を記載願います。");
            break;
        }
        // The apartment's table has fixed columns. Columns 5 to 9 map onto consecutive keys, so
        // column 7 gives 20014; columns 2 to 4, 27 and 28 have no hint.
        if (col == 1)
            key = 20011;
        else if (col >= 5 && col <= 9)
            key = 20012 + col - 5;
        else if (Among(col, {10, 13, 16, 19, 22, 25}))
            key = 20017;
        else if (Among(col, {11, 14, 17, 20, 23, 26}))
            key = 20018;
        else if (Among(col, {12, 15, 18, 21, 24}))
            key = 20019;
        else if (col == 29)
            key = 20001;
        else if (col == 30)
            key = 20002;
        else if (col >= 31)
            key = 20003;
        break;
    case 30:
    case 40:
    case 50:
        // The Tag yields the trade's key: 30, 40 and 50 give 60003, 60004 and 60005. The header
        // and the trade's heading row, above row 3, show nothing.
        if (col >= 2 && col <= 9 && row >= 3) key = 60000 + tag / 10;
        break;
    case 31:
        if (kind != 0 || col % 2 != 0) break;
        // The row number completes the key: row 8 gives 31008. Rows 1 to 15 count in the dwelling
        // columns up to 22, rows 16 to 20 only in column 24, where the shared parts are chosen.
        if ((row <= 15 && col >= 2 && col <= 22) || (row >= 16 && row <= 20 && col == 24)) key = 31000 + row;
        break;
    case 34:
        // The hint depends on the building use and not on the cell. For apartments gKanrei picks
        // between two tables of persons per dwelling, the first half a person higher: 4.0 instead
        // of 3.5 for a 3LDK.
        if (kind == 1)
            hint = Utf8("建物使用水量を、このリストで決定しています。( 1日使用時間:９H)");
        else if (kind == 2)
            hint = Utf8("建物使用水量を、このリストで決定しています。( 1日使用時間:１０H)");
        else if (kind == 0)
            hint =
                Utf8("建物使用水量を、このリストで決定しています。") +
                Utf8(gKanrei == 1 ? "（人員：5LDK:5.0, 4LDK:4.5, 3LDK:4.0, 2LDK:3.5, 1LDK:3.0, 1R1K:2.5人："
                                    "250 L/人・日(10H) で計算)"
                                  : "（人員：5LDK:4.5, 4LDK:4.0, 3LDK:3.5, 2LDK:3.0, 1LDK:2.5, 1R1K:2.0人："
                                    "250 L/人・日(10H) で計算)");
        break;
    case 51:
        if (kind == 0) {
            if (col >= 2 && col % 2 == 0) {
                // Rows 1 to 3 each have their own key, while the longer blocks below share one;
                // row 2 gives 51002 and row 20 gives 51005. Rows past 46 show nothing.
                if (row >= 1 && row <= 3)
                    key = 51000 + row;
                else if (row >= 4 && row <= 17)
                    key = 51004;
                else if (row >= 18 && row <= 31)
                    key = 51005;
                else if (row >= 32 && row <= 46)
                    key = 51006;
            } else if (col >= 3 && col <= 21) {
                // The odd columns hold the quantities that belong to the choices in the even ones.
                key = 51010;
            }
        } else if (kind == 2) {
            if (col >= 2 && col % 2 == 0)
                key = row >= 4 && row <= 17 ? 51001 : row >= 47 ? 51003 : 51002;
            else if (col >= 3)
                key = 51003;
        }
        break;
    case 55: {
        // The cell's text is read next, so the position is checked against the grid's present
        // size.
        if (col >= MOGrid55.ColCount() || row >= MOGrid55.RowCount()) break;
        const QString t = MOGrid55.Cells(col, row);
        // The column where loads start to differ from the trunk lines on their left: right of it
        // the hint explains dragging, left of it the voltage drop. The column itself gets neither.
        const int split = kind == 0 ? 10 : 7;
        // The text of the cell is tried before its column, so a trunk line is recognised wherever
        // it stands. "L1-1" gives 55003 in an apartment and 55005 for kinds 1 and 2.
        if (kind == 0 && (t.contains(Utf8("1次")) || t.contains(QLatin1Char('L'))))
            key = 55003;
        else if ((kind == 1 || kind == 2) && t.contains(QLatin1Char('L')))
            key = 55005;
        else if (kind <= 2 && col > split)
            key = 55001;
        else if (kind <= 2 && col < split)
            key = kind == 1 ? 55006 : 55002;
        break;
    }
    case 561:
        // The row 1 notice appears for every building use; those of rows 3, 5 and 6 only outside
        // apartments.
        if (row == 1)
            key = 56101;
        else if (kind > 0 && row == 3)
            key = 56103;
        else if (kind > 0 && (row == 5 || row == 6))
            key = 56104;
        break;
    case 920:
        // This strip shares the slot columns of the floor table. They are tested first, so a slot
        // column inside the plain ranges below keeps its own hint.
        if (SlotColumn(col, ggYt)) {
            key = 21001;
        } else if (SlotColumn(col, ggSu)) {
            // The slot number stands at the 7th byte of the header of the type column on the left.
            const QString header = MOGrid1.Cells(col - 1, 0);
            // Needs the type column to stand directly left of the count column. The position
            // counts bytes, not characters, so rewording that header can move the digit away from
            // it.
            const int n = int(TDM1::TextToValue(bytetext::Mid(header, 7, 1)));
            hint = GetHintText(21002, QString::number(n));
        } else if (SlotColumn(col, ggMe)) {
            // Key 21004 hands the text straight back. The apartment's version lists the areas by
            // which the number of dwellings is judged.
            hint = GetHintText(
                21004, kind == 0 ? Utf8(" 面積の記入をどうぞ!!     ※メモ《 5LDK=95m2/戸, 4LDK=85, "
                                        "3LDK=75, 2LDK=65, 1LDK=50 で戸数を自動判定にしています》")
                                 : Utf8(" 面積の記入をどうぞ!!     ※メモ《  この用途の合計面積です｡ 》"));
        } else if (kind != 0) {
            if (col >= 2 && col <= 14) key = 21003;
        } else if (col >= 2 && col <= 9) {
            key = 21003;
        } else if (col == 30) {
            key = 21005;
        } else if (col >= 31 && col <= 49) {
            key = 21006;
        }
        break;
    default:
        // The template strips have hints on row 1 alone. A Tag that no case and no table entry
        // knows also ends up here and leaves the bar empty.
        if (row != 1) break;
        for (const TemplateColumns& t : kTemplateColumns) {
            // The kind filter leaves at most one entry per Tag, which is why the loop can run on
            // without a break after a match.
            if (t.tag != tag || (t.kind == 0 && kind != 0) || (t.kind == 1 && kind == 0)) continue;
            if (Among(col, t.fromRight))
                key = 95201;
            else if (Among(col, t.own))
                key = 95202;
        }
        break;
    }
    // Key 0 means that no table text was chosen; a hint composed above then stands.
    if (key != 0) hint = GetHintText(key, QString());
    StatusBar1.SetSimpleText(hint);
}

namespace {
// The cell under a grid point; (-1, -1) outside the cells.
void CellUnder(const StringGrid& grid, int x, int y, int& col, int& row) {
    // Both are reset because ShowCellHint takes a negative column or row as a sign to clear the
    // bar.
    if (!grid.MouseToCell(x, y, col, row)) col = row = -1;
}
} // namespace

// Over the first 30 pixels, and for Tags not in the list, the bar keeps its last text; a point
// outside the cells of a listed grid clears it.
void TFm1::tmsC561MouseMove(StringGrid& grid, int x, int y) {
    if (x < 30) return;
    int col = -1, row = -1;
    CellUnder(grid, x, y, col, row);
    if (Among(grid.Tag(), {10, 30, 40, 50, 51, 561, 920, 933, 936, 942, 944, 952, 953}))
        ShowCellHint(grid.Tag(), col, row);
}

// As tmsC561MouseMove, but without the margin and the list of Tags, so each move sets or clears
// the bar.
void TFm1::tmsC511MouseMove(StringGrid& grid, int x, int y) {
    int col = -1, row = -1;
    CellUnder(grid, x, y, col, row);
    ShowCellHint(grid.Tag(), col, row);
}

void TFm1::tmsC346MouseMove(StringGrid& grid, int x, int y) {
    ShowTmsC346Hint(*this, grid, x, y);
}

void TFm1::MouseMove(StringGrid& grid, int x, int y) {
    int col = -1, row = -1;
    CellUnder(grid, x, y, col, row);
    // Unlike the other handlers, this one keeps the last hint while the pointer is over column 0,
    // the header row or no cell. The floor table's own rule follows afterwards because its total
    // row would otherwise show the hint of its column.
    if (col > 0 && row > 0) ShowCellHint(grid.Tag(), col, row);
    // Over the floor table's header and its total row the bar stays empty.
    if (&grid == &MOGrid1 && (y <= 30 || (row >= 0 && row == grid.RowCount() - 1)))
        StatusBar1.SetSimpleText(QString());
    // Reached on every move, also outside the cells, so the drag handler gets positions that have
    // no hint.
    GridDragMouseMove(*this, grid, x, y);
}

void TFm1::StatusBarDrawPanel() {
    // The number is split by bytes into blue 122, green 89 and red 67, so it must go through
    // ColorFromBgr and not be read as red-green-blue.
    StatusBar1.SetFontColor(ColorFromBgr(kStatusTextColor));
}
