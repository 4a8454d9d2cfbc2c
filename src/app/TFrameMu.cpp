/*
 * Builds the breakdown frame of a trade tab: a grid for the breakdown lines, its command buttons
 * and a radio group for choosing the work item. The frame's tag decides the radio group's
 * captions, columns and first choice through a fixed table, while the grid layout is the same for
 * every tag. LayoutBreakdownGrid touches nothing but the grid it is given. Only captions, hints
 * and layout are set here; no click handlers are attached.
 */
#include "app/TFrameMu.h"

#include "platform/Colors.h"

namespace {

// One radio group setup per frame tag. The position of a caption in items is its item index, so
// reordering captions changes what each index selects.
struct RadioDesign {
    int tag;
    int columns;
    const char* items; // captions separated by "|"
};

// The work items each frame offers; blank captions stand for choices without a work item.
constexpr RadioDesign kRadioDesigns[] = {
    {301, 3, "衛生器具|　|　"},
    {302, 3, "衛生器具|　|　"},
    {303, 3, "衛生器具|　|　"},
    {304, 3, "屋内給水|屋外給水|　"},
    {305, 3, "屋内排水|屋外排水|ﾃﾞｨｽﾎﾟｰｻﾞ"},
    {306, 3, "給湯|ガス|　"},
    {307, 6, "内|連|SP|泡|　|ABC"},
    {308, 3, "ﾃﾞｨｽﾎﾟｰｻﾞ"},
    {401, 5, "空調|配管|換気|ﾀﾞｸﾄ|床暖"},
    {402, 3, "換気機器|換気ﾀﾞｸﾄ"},
    {403, 3, "換気機器|換気ﾀﾞｸﾄ"},
    {404, 3, "空調機器|配管･ﾀﾞｸﾄ"},
    {405, 3, "空調機器|配管･ﾀﾞｸﾄ"},
    {406, 1, "自動制御"},
    {407, 1, "融雪"},
    {501, 3, "電灯ｺﾝｾﾝﾄ|照明器具|　"},
    {502, 3, "電灯ｺﾝｾﾝﾄ|照明器具|　"},
    {503, 3, "電灯ｺﾝｾﾝﾄ|照明器具|　"},
    {504, 3, "動力|　|　"},
    {505, 3, "　|　|　"},
    {506, 3, "電力引込|受変電|　"},
    {507, 3, "発電機|光発電|　"},
    {508, 3, "幹線|　|　"},
    {509, 3, "電話配管　　|TV共聴|LAN配線"},
    {510, 4, "IP|ITV|駐車|ﾘﾓｰﾄ"},
    {511, 3, "放送|映像音響 |ｽﾀｯﾌｺｰﾙ"},
    {512, 3, "自火報等|　|　"},
    {513, 3, "雷保護|緊急救助　　|航空障害　　"},
    {514, 3, "入退出|　|　"},
    {515, 3, "　|　|　"},
    {516, 3, "　|　|　"},
    {517, 3, "　|　|　"},
};

// Linear search by tag; returns null for a tag not in the table. The pointer refers to the
// constant table and stays valid for the whole run.
const RadioDesign* DesignOf(int tag) {
    for (const RadioDesign& d : kRadioDesigns)
        if (d.tag == tag) return &d;
    return nullptr;
}

} // namespace

// The controls built in this list carry the frame's tag, so each can be traced back to its frame.
TFrameMu::TFrameMu(int tag)
    : Component(QStringLiteral("FrameMu%1").arg(tag), tag), tmsCGridMu(QStringLiteral("tmsCGridMu"), tag),
      RadioGroupMu(QStringLiteral("RadioGroupMu"), tag), ShBtnMu(QStringLiteral("ShBtnMu"), tag),
      PanelKei(QStringLiteral("PanelKei"), tag), Panel48(QStringLiteral("Panel48"), tag),
      ShBtnMu2(QStringLiteral("ShBtnMu2"), tag), ShBtnMu3(QStringLiteral("ShBtnMu3"), tag),
      ShBtnMu4(QStringLiteral("ShBtnMu4"), tag), ShBtnMu5(QStringLiteral("ShBtnMu5"), tag),
      Btn01F(QStringLiteral("Btn01F"), tag), Btn02P(QStringLiteral("Btn02P"), tag),
      Btn03N(QStringLiteral("Btn03N"), tag), Btn04L(QStringLiteral("Btn04L"), tag),
      Btn05S(QStringLiteral("Btn05S"), tag), Btn06D(QStringLiteral("Btn06D"), tag),
      Btn07C(QStringLiteral("Btn07C"), tag), Btn08V(QStringLiteral("Btn08V"), tag) {
    LayoutBreakdownGrid(tmsCGridMu);
    // The grid and PanelKei both start hidden.
    tmsCGridMu.SetVisible(false);
    tmsCGridMu.SetHint(
        QStringLiteral(" 最新のものに再計算･表示するには、 『明細生成』ボタンを押して下さい。"));
    ShBtnMu.SetCaption(QStringLiteral("明細表示"));
    ShBtnMu.SetHint(QStringLiteral(" 明細グリッドの表示と 非表示ボタンです｡"));
    PanelKei.SetVisible(false);
    const struct {
        Button* button;
        const char* caption;
        const char* hint;
    } commands[] = {
        {&ShBtnMu2, "明細 生成", " 内訳の生成をします｡"},
        {&ShBtnMu3, "再計算",
         "表示中の数値データにて再計算をします｡ (※再計算値が明細生成値と違う場合が有ります)"},
        {&ShBtnMu4, "xls出力",
         " xls 形式での出力をします。 ※関数埋込みを優先したため､合計値が合わなくなる事が有ります｡ "
         "ご了承ください｡"},
        {&ShBtnMu5, "印刷", " プレビュー・ 印刷をします。"},
        {&Btn01F, "|◀", "最初のレコード"},
        {&Btn02P, "◀", "前のレコード"},
        {&Btn03N, "▶", "次のレコード"},
        {&Btn04L, "▶|", "最後のレコード"},
        {&Btn05S, "＋", "行追加"},
        {&Btn06D, "－", "行削除"},
        {&Btn07C, "写", "現在行をコピー"},
        {&Btn08V, "貼", "現在行に挿入ペースト"},
    };
    for (const auto& c : commands) {
        c.button->SetCaption(QString::fromUtf8(c.caption));
        c.button->SetHint(QString::fromUtf8(c.hint));
    }
    RadioGroupMu.SetHint(QStringLiteral(" 内訳明細の項目を切り替えます｡"));
    // A tag without an entry keeps the radio group's own columns and items. For tag 305 the split
    // gives three captions, at indexes 0 to 2; a blank caption still takes up an index.
    if (const RadioDesign* design = DesignOf(tag)) {
        RadioGroupMu.SetColumns(design->columns);
        RadioGroupMu.SetItems(QString::fromUtf8(design->items).split(QLatin1Char('|')));
    }
    // The lighting frames of the other building uses open on their fixtures.
    RadioGroupMu.SetItemIndex(tag == 502 || tag == 503 ? 1 : 0);
}

QString TFrameMu::ClassName() const {
    return QStringLiteral("TFrameMu");
}

void TFrameMu::LayoutBreakdownGrid(StringGrid& grid) {
    grid.SetColCount(ColumnCount);
    // Six rows are the header, the footer and four lines between them.
    grid.SetRowCount(6);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetFixedFooters(1);
    grid.SetDefaultRowHeight(18);
    grid.SetFloatingFooterVisible(true);
    grid.SetFloatingFooterBorderColor(ColorFromBgr(10904144));
    static const char* const headers[ColumnCount] = {"",       "code", "名  称", "仕  様", "単位",
                                                     "数量",   "単価", "金額",   "歩掛",   "人工",
                                                     "備  考", "No",   "kno"};
    // Widths that show a master's names and specifications (30 bytes each) whole; the frame's
    // view widens the text columns further to the longest line written, and the user may drag
    // them.
    static const int widths[ColumnCount] = {12, 44, 190, 190, 36, 50, 70, 86, 50, 50, 150, 0, 0};
    // Headers and widths are matched to columns by position, so both arrays must follow the order
    // of the column constants. A new column needs an entry in each: a missing one would give an
    // empty header and a width of 0.
    for (int c = 0; c < ColumnCount; ++c) {
        grid.SetHeader(c, QString::fromUtf8(headers[c]));
        grid.SetColWidth(c, widths[c]);
    }
    // The grid's number format is for the figures; the codes stand as written.
    for (int c : {int(ColSu), int(ColTan), int(ColKin)})
        grid.SetColumnFloatFormat(c, QStringLiteral("%.0n"));
    grid.SetColumnEditor(ColCode, edPositiveNumeric);
    grid.SetColumnEditor(ColSu, edSpinEdit);
    grid.SetColumnEditor(ColTan, edPositiveNumeric);
    // The amount, like the labour figure in ColNin below, is shown but cannot be typed over.
    grid.SetColumnReadOnly(ColKin, true);
    grid.SetColumnEditor(ColBu, edFloat);
    // Labour factors can be small fractions that a format without decimals would show as 0: with
    // four places 0.025 appears as 0.0250.
    grid.SetColumnFloatFormat(ColBu, QStringLiteral("%.4f"));
    grid.SetColumnReadOnly(ColNin, true);
    grid.SetColumnFloatFormat(ColNin, QStringLiteral("%.3f"));
    grid.SetColumnAlignment(ColTai, Qt::AlignHCenter);
    // These two columns have width 0 above, so they hold values in the row without showing them;
    // fixed and read-only, they are also kept from being edited.
    for (int c : {int(ColNo), int(ColKno)}) {
        grid.SetColumnFixed(c, true);
        grid.SetColumnReadOnly(c, true);
    }
}
