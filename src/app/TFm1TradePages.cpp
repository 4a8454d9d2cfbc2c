// The three trade pages of the main window: their tabs, the buttons of their summary tabs, and the
// events of their grids and page controls.
#include "app/TFm1.h"
#include "app/TrunkLineTab.h"

#include "app/TFm1DenkiHandlers.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"

namespace {

// The sheet is held as a pointer to member, which lets the tables be constants that exist without
// a form; SetUpTradePages joins them to its own object.
struct TabFacts {
    TabSheet TFm1::*sheet;
    const char* caption;
    bool shown; // tabs that no work item ever shows start hidden
};

// The first entry must stay the work-item tab, because SetUpTradePages gives it no leave handlers
// and opens page 0 at the end. The order of the rest must agree with the page numbers in
// kSanitaryRowTabs.
const TabFacts kSanitaryTabs[] = {
    {&TFm1::TabPip_Main, "（工事項目の選択）", true},
    {&TFm1::TabPip_Juuko, "／住戸器具", true},
    {&TFm1::TabPip_Public, "／衛生器具(専有)", true},
    {&TFm1::TabPip_Kigu, "／衛生器具(共用)", true},
    {&TFm1::TabPip_kyusui, "／給水", true},
    {&TFm1::TabPip_haisui, "／排水", true},
    {&TFm1::TabPip_yu_gas, "／給湯・ガス配管", true},
    {&TFm1::TabPip_oKu_Ren, "／消火設備", true},
    {&TFm1::TabPip_Despo, "／", false},
    {&TFm1::TabPip_09, "／", false},
    {&TFm1::TabPip_10, "／", false},
};

const TabFacts kHvacTabs[] = {
    {&TFm1::TabAC_Main, "（工事項目の選択）", true}, {&TFm1::TabAC_Juuko, "／空調･換気･床暖 ", true},
    {&TFm1::TabAC_kanki, "／換気(専有部) ", true},   {&TFm1::TabAC_kankiPB, "／換気(共用･他) ", true},
    {&TFm1::TabAC_AC, "／空調(専有部)", true},       {&TFm1::TabAC_ACPB, "／空調(共用･他)", true},
    {&TFm1::TabAC_Keiso, "／自動制御", true},        {&TFm1::TabAC_yuSet, "／融雪設備", true},
    {&TFm1::TabAC_Netsu, "／熱源機器", false},       {&TFm1::TabAC_Haien, "／排煙設備", false},
    {&TFm1::TabSheet4, "TabSheet4", false},
};

// A hidden tab still takes its place in the count: kElectricalRowTabs sends rows 3 and 4 to page
// 6, which is TabE_jHenden only while TabE_dentou holds place 5.
const TabFacts kElectricalTabs[] = {
    {&TFm1::TabE_main, "（工事項目の選択）", true},
    {&TFm1::TabE_Juuko, "／居室概要", true},
    {&TFm1::TabE_Light, "／専有部照明", true},
    {&TFm1::TabE_LightPub, "／共用照明", true},
    {&TFm1::TabE_Power, "／動力", true},
    {&TFm1::TabE_dentou, "／電灯", false},
    {&TFm1::TabE_jHenden, "／引込･変電", true},
    {&TFm1::TabE_GE, "／GE･太陽光", true},
    {&TFm1::TabE_kansen, "／幹線", true},
    {&TFm1::TabE_Tel_TV, "／TEL･TV･LAN", true},
    {&TFm1::TabE_iHone, "／IP･ITV･駐車･ﾘﾓｰﾄ", true},
    {&TFm1::TabE_speak, "／放送･AV", true},
    {&TFm1::TabE_BouSai, "／防災", true},
    {&TFm1::TabE_heRai, "／避雷･救助･航空", true},
    {&TFm1::TabE_NyuTai, "／入退室", true},
    {&TFm1::TabE_15, "／02", false},
    {&TFm1::TabE_16, "／03", false},
    {&TFm1::TabE_17, "／04", false},
};

const QString kGenerateHint =
    QStringLiteral(" 現在設定されている条件で､ 内訳を生成します｡ ( ※ "
                   "現在の内訳に上書きしますので､二回目以降のﾎﾞﾀﾝ押下に ご注意下さい )");

QString PageDataHint(const char* page) {
    return QStringLiteral("　『Ctrl』＋『Shift』キーでのマウス右クリックにより、 ") +
           QString::fromUtf8(page) +
           QStringLiteral("ページの全グリッド内容（入力済データ）の保存と読込みができます。");
}

} // namespace

// Returns the tabs in page order. The pointers are borrowed from the control, and the list does
// not follow later changes to its pages.
std::vector<TabSheet*> TFm1::TradeTabs(const PageControl& control) {
    std::vector<TabSheet*> tabs;
    for (int i = 0; i < control.PageCount(); ++i)
        tabs.push_back(control.Pages(i));
    return tabs;
}

// Wires the three trade pages: first the tabs, then the buttons and summary grids, and last the
// handlers of the input grids. Each event holds one handler and is set by assignment, so a later
// step that sets the same event replaces the earlier one.
void TFm1::SetUpTradePages() {
    struct Page {
        PageControl* control;
        int tag;
        const TabFacts* tabs;
        size_t count;
    };
    // The tags 30, 40 and 50 are the same numbers by which the summary grids are told apart.
    const Page pages[] = {{&PageControl3, 30, kSanitaryTabs, std::size(kSanitaryTabs)},
                          {&PageControl4, 40, kHvacTabs, std::size(kHvacTabs)},
                          {&PageControl5, 50, kElectricalTabs, std::size(kElectricalTabs)}};
    for (const Page& page : pages) {
        PageControl& control = *page.control;
        control.SetTag(page.tag);
        // The capture refers to the form's own page control, not to the local name, so it stays
        // valid after the loop has ended.
        control.OnChange = [this, &control] { PageControl5Change(control); };
        control.OnEnter = [this, &control] { PageControl5Enter(control); };
        for (size_t i = 0; i < page.count; ++i) {
            TabSheet& sheet = this->*(page.tabs[i].sheet);
            sheet.SetCaption(QString::fromUtf8(page.tabs[i].caption));
            sheet.SetControl(&control);
            sheet.SetTabVisible(page.tabs[i].shown);
            m_registry.Register(sheet);
            // Tab 0 holds the summary grid, so it has neither pickers nor a breakdown to put away.
            if (i == 0) continue;
            // Leaving an input tab releases the pickers and hides its breakdown; the water-supply
            // tab only when it is hidden.
            sheet.OnHide = [this, &sheet] { TabE_JuukoHide(sheet); };
            // The water-supply tab gets its OnExit from BindSanitaryGridHandlers further down;
            // that handler registers the pump and then calls TabE_JuukoHide itself.
            if (&sheet != &TabPip_kyusui) sheet.OnExit = [this, &sheet] { TabE_JuukoHide(sheet); };
        }
        // Waits until the page's tabs are attached and their visibility is set.
        control.SetActivePageIndex(0);
    }
    TabAC_Main.OnShow = [this] { TabAC_MainShow(); };
    TabAC_Juuko.OnShow = [this] { TabAC_JuukoShow(); };
    // One handler serves the four tabs and finds the grid to focus from the tab's tag.
    for (TabSheet* sheet : {&TabAC_kanki, &TabAC_kankiPB, &TabAC_AC, &TabAC_ACPB})
        sheet->OnShow = [this, sheet] { TabAC_ACShow(*sheet); };
    TabE_Juuko.OnShow = [this] { TabE_JuukoShow(); };

    // ShBtn500Click compares the tag with exactly 300, 400 and 500, so these buttons must carry
    // those values. The pointer is captured by value because the loop variable is gone by the time
    // of a click.
    for (Button* b : {&ShBtn300, &ShBtn400, &ShBtn500}) {
        b->SetCaption(QStringLiteral("明細 生成"));
        b->SetHint(kGenerateHint);
        b->OnClick = [this, b] { ShBtn500Click(*b); };
    }
    // For the export and print buttons it is enough that the tag lies within the trade's hundred,
    // as SummaryGridOfTag reads it.
    for (Button* b : {&ShBtn301, &ShBtn401, &ShBtn501}) {
        b->SetCaption(QStringLiteral("xls出力"));
        b->OnClick = [this, b] { ShBtn501Click(*b); };
    }
    for (Button* b : {&ShBtn302, &ShBtn402, &ShBtn502}) {
        b->SetCaption(QStringLiteral("印刷"));
        b->OnClick = [this, b] { ShBtn502Click(*b); };
    }
    // Kept hidden; the list in the header cell of each summary grid does their work.
    for (ComboBox* c : {&Combo300, &Combo400, &Combo500}) {
        c->SetVisible(false);
        c->SetItems({QStringLiteral("m2単価"), QStringLiteral("坪単価"), QStringLiteral("戸単価")});
        c->OnChange = [this] { Combo300Change(); };
    }

    Label147.SetCaption(QStringLiteral("給湯設備･ ガス配管設備"));
    MOGrid30.SetHint(PageDataHint("衛生設備"));
    MOGrid40.SetHint(PageDataHint("空調設備"));
    MOGrid50.SetHint(PageDataHint("電気設備"));
    // The three summary grids share one set of handlers, whatever number the method names carry.
    // Each closure passes its own grid, so the methods can tell which one was used.
    for (StringGrid* grid : {&MOGrid30, &MOGrid40, &MOGrid50}) {
        StringGrid& g = *grid;
        // The shift state is dropped here, since MOGrid30MouseDown asks the keyboard service
        // instead.
        g.OnMouseDown = [this, &g](StringGrid::MouseButton button, StringGrid::ShiftState, int x, int y) {
            MOGrid30MouseDown(g, button, x, y);
        };
        g.OnDblClickCell = [this, &g](int col, int row) { MOGrid30DblClickCell(g, col, row); };
        g.OnCellValidate = [this, &g](int col, int row, QString& value, bool& valid) {
            MOGrid30CellValidate(g, col, row, value, valid);
        };
        g.OnGetEditorType = [this, &g](int col, int row, TEditorType& kind) {
            MOGrid30GetEditorType(g, col, row, kind);
        };
        g.OnComboChange = [this, &g](int col, int row, int index, const QString& text) {
            MOGrid30ComboChange(g, col, row, index, text);
        };
        g.OnGetCellColor = [this, &g](int col, int row, QColor& brush, QColor& fontColor,
                                      StringGrid::FontStyles&) {
            MOGrid50GetCellColor(g, col, row, brush, fontColor);
        };
        g.OnGetCellBorder = [this](int, int row, StringGrid::CellBorders& borders) {
            MOGrid50GetCellBorder(row, borders);
        };
        g.OnCheckBoxClick = [this, &g](int col, int row, bool checked) {
            MOGrid50CheckBoxClick(g, col, row, checked);
        };
    }
    Grid2.SetCaption(QStringLiteral("各入力Gridﾃﾞｰﾀの保存"));
    Grid3.SetCaption(QStringLiteral("各入力Gridﾃﾞｰﾀを読込"));
    Grid2.OnClick = [this] { Grid2Click(); };
    Grid3.OnClick = [this] { Grid3Click(); };
    // The element type is spelled out because pointers to different component classes have no
    // common type the compiler could deduce.
    for (Component* c : std::initializer_list<Component*>{
             &Grid2, &Grid3, &ShBtn300, &ShBtn301, &ShBtn302, &ShBtn400, &ShBtn401, &ShBtn402, &ShBtn500,
             &ShBtn501, &ShBtn502, &Combo300, &Combo400, &Combo500, &Panel_LCalc, &Label147, &Label_rain})
        m_registry.Register(*c);
    BindSharedInputGridHandlers();
    BindSanitaryGridHandlers();
    BindHvacGridHandlers();
    BindDenkiGridHandlers(*this);
    SetUpLightingTab();
    SetUpTrunkLineTab(*this);
    // Runs last and sets OnMouseDown on the fixture grids, so a press handler given to those grids
    // by an earlier step would be replaced.
    SetUpSanitaryPickers();
}
