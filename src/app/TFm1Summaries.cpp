// The handlers of the trade summary grids and their buttons: generating a whole trade, the Excel
// and print choices, the unit-cost basis, switching and opening work items, and the trade tabs.
#include "app/TFm1.h"

#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/ExceptionSink.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/DenkiPage.h"
#include "trades/hvac/HvacPage.h"
#include "trades/sanitary/SanitaryPage.h"

namespace {

// Square metres in one tsubo. An area is divided by it to get tsubo, and a cost per m2 is
// multiplied by it to get a cost per tsubo; 330.58 m2 is 100 tsubo.
constexpr long double kM2PerTsubo = 3.3058L;
constexpr quint32 kGaugeColor = 12872522;

// The number formed by the leading digits of a text (a yen amount or a count); 0 when it starts
// with none, the largest 64-bit number when it has more digits than that holds.
qint64 LeadingAmount(const QString& text) {
    // Reading stops at the first character that is not a plain digit, so "24戸" gives 24, but
    // "12,000" gives 12 and "-5" gives 0. Text with grouping commas or a sign has to go through
    // CellAmount instead.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        const int digit = c.unicode() - '0';
        // Tested before the multiplication, because signed overflow is undefined in C++ and could
        // not be detected afterwards.
        if (value > (kMax - digit) / 10) return kMax;
        value = value * 10 + digit;
    }
    return value;
}

// The whole number of a cell text by TextToValue, halves to the even neighbour.
qint64 CellAmount(const StringGrid& grid, int col, int row) {
    return Round(TDM1::TextToValue(grid.Cells(col, row)));
}

// The gauge of the status bar lives for one generation pass, also one that fails.
class GaugeInStatusBar {
public:
    explicit GaugeInStatusBar(StatusBar& bar) : m_bar(bar) {
        m_bar.ShowGauge(5, 5, 130, 8, ColorFromBgr(kGaugeColor));
    }
    ~GaugeInStatusBar() { m_bar.HideGauge(); }
    // A copy would hide the gauge when it is destroyed, while the original pass is still running.
    GaugeInStatusBar(const GaugeInStatusBar&) = delete;
    GaugeInStatusBar& operator=(const GaugeInStatusBar&) = delete;

private:
    StatusBar& m_bar;
};

// Index of the tab of a trade page that holds a summary row's inputs; the second value is the
// apartment house's where it differs.
struct RowTab {
    // Both ends of the row range are included, and rows are the summary grid's own row numbers.
    int firstRow, lastRow;
    int tab, tabKind0;
};

// Row 6 opens page 3, but page 1 when the building is an apartment house. The numbers go straight
// to SetActivePageIndex, so adding or moving a tab on the page means renumbering these tables too.
constexpr RowTab kSanitaryRowTabs[] = {{3, 4, 4, 4}, {5, 5, 6, 6},   {9, 9, 6, 6},  {6, 6, 3, 1},
                                       {7, 8, 5, 5}, {18, 18, 5, 5}, {10, 14, 7, 7}};
constexpr RowTab kHvacRowTabs[] = {{3, 3, 4, 1}, {4, 4, 5, 1}, {5, 5, 2, 1}, {6, 6, 3, 1},
                                   {7, 7, 6, 6}, {8, 8, 7, 1}, {9, 9, 7, 7}};
constexpr RowTab kElectricalRowTabs[] = {
    {3, 4, 6, 6},     {5, 5, 7, 7},     {24, 24, 7, 7},   {6, 6, 8, 8},     {7, 7, 4, 4},
    {8, 8, 2, 1},     {9, 9, 3, 3},     {10, 12, 9, 9},   {13, 16, 10, 10}, {17, 17, 11, 11},
    {19, 19, 11, 11}, {20, 20, 12, 12}, {21, 23, 13, 13}, {25, 25, 14, 14}};

template <size_t N> int TabOfRow(const RowTab (&table)[N], int row, int yotoKind) {
    // The ranges within a table do not overlap, so the order of the entries has no effect on the
    // result.
    for (const RowTab& t : table)
        if (row >= t.firstRow && row <= t.lastRow) return yotoKind == 0 ? t.tabKind0 : t.tab;
    // A row that no range covers opens page 1; electrical row 18 is one.
    return 1;
}

} // namespace

// Generates one trade, chosen by the button's tag. Each row's result cells are emptied, the
// switched-on rows run their module, and then the trade's summary is refreshed and its unit costs
// are calculated from column 7. Another tag leaves grid null: no module runs and the gauge simply
// goes to 100.
void TFm1::ShBtn500Click(const Component& sender) {
    const int base = sender.Tag();
    StringGrid* grid = base == 300 ? &MOGrid30 : base == 400 ? &MOGrid40 : base == 500 ? &MOGrid50 : nullptr;
    GenerateProgress = 0;
    GaugeInStatusBar gauge(StatusBar1);
    StatusBar1.SetSimpleText(QString());
    gCmbTxt = grid ? grid->Cells(6, 0) : QString();
    StatusBar1.SetGaugePosition(0);

    // A work item that fails is named afterwards; the others are still generated and the totals
    // are written, so that no trade total silently leaves out the rows after a failure.
    QStringList failures;
    // Work items start at row 3 and end one row above the last, which is the total row. A grid
    // with fewer than five rows has no work item to run.
    if (grid && DM1 && grid->RowCount() - 2 >= 3) {
        for (int row = 3; row <= grid->RowCount() - 2; ++row) {
            // Emptied for switched-off rows as well, so that a row turned off since the previous
            // pass does not keep its old amounts.
            for (int col : {6, 7, 8, 9})
                grid->SetCells(col, row, QString());
            if (grid->Cells(1, row) == QLatin1String("Y")) {
                try {
                    // The module is expected to leave the row's amount in column 7, which is read
                    // back just below.
                    DM1->RunModuleByRow(row, base);
                } catch (...) {
                    QString message, className;
                    exceptionsink::Describe(std::current_exception(), message, className);
                    int headingRow = 0;
                    QString heading;
                    DM1->GetModuleHeading(TDM1::ModuleOfSummaryRow(row, base), headingRow, heading);
                    failures << heading.trimmed() + QStringLiteral(" : ") + message;
                }
                QString unitCost;
                // After a failure that came before the amount was written, column 7 is still empty
                // and reads as 0. Dividing the base by 100 gives the trade number: 3, 4 or 5.
                DM1->FormatUnitCost(LeadingAmount(grid->Cells(7, row)), base / 100, unitCost);
                grid->SetCells(6, row, unitCost);
            }
            if (grid->RowCount() - 2 > 0) {
                // The cast keeps the division from being done in integers, which would give 0
                // until the last row. With 23 rows the divisor is 21, so row 3 shows 14 and row 21
                // shows 100.
                GenerateProgress = int(Round(static_cast<long double>(row) / (grid->RowCount() - 2) * 100));
                StatusBar1.SetGaugePosition(GenerateProgress);
            }
        }
    }
    // The routines and their summaries leave frames on the lines they read last; each frame goes
    // back to the work item of its choice.
    if (DM1) DM1->FilterFramesToChoices();
    // The refresh comes after the row loop because it works on the finished trade, and before the
    // unit costs, which are taken from the amounts in the grid.
    switch (base) {
    case 300:
        RefreshEiseiSummary(*this);
        break;
    case 400:
        RefreshKuchoSummary(*this);
        break;
    case 500:
        RefreshDenkiSummary(*this);
        break;
    default:
        break;
    }
    if (grid && DM1) DM1->CalcSummaryUnitCosts(*grid, 7);
    GenerateProgress = 100;
    StatusBar1.SetGaugePosition(100);
    if (!failures.isEmpty())
        ShowMessage(
            QStringLiteral("申し訳ございません。\r\n  次の工事項目の明細を生成できませんでした｡\r\n\r\n") +
                failures.join(QStringLiteral("\r\n")),
            MsgIcon::Warning, {MsgButton::OK});
}

namespace {

// Runs an export or print command; a failure says so, and a command that cannot run says why.
void RunOutput(TFm1& fm1, const std::function<void()>& output) {
    // Both output buttons run their commands through here, so an exception from printing or
    // exporting ends in a message and does not leave the click handler.
    try {
        output();
    } catch (const NotBuiltError& e) {
        fm1.ShowMessage(e.Message(), MsgIcon::Information, {MsgButton::OK});
    } catch (...) {
        // The exception's own text is dropped here; the user sees the same write error whatever
        // the cause.
        fm1.ShowMessage(QStringLiteral("書き込みエラーです｡"), MsgIcon::Confirmation, {MsgButton::OK});
    }
}

// Any tag within a trade's hundred selects its grid, so the export button and the print button of
// a page share this lookup. Null means that the tag belongs to no trade, and the callers then
// stop.
StringGrid* SummaryGridOfTag(TFm1& fm1, int tag) {
    if (tag >= 300 && tag <= 399) return &fm1.MOGrid30;
    if (tag >= 400 && tag <= 499) return &fm1.MOGrid40;
    if (tag >= 500 && tag <= 599) return &fm1.MOGrid50;
    return nullptr;
}

} // namespace

// Exports the trade in one of three forms. AskChoice answers with the usual Windows button values:
// 6 for the first caption, 7 for the second and 1 for the third. SecondPumpFlag is cleared first
// because answer 7 sets it to 1 and would otherwise carry over into a later export of another
// form.
void TFm1::ShBtn501Click(const Component& sender) {
    if (DM1) DM1->SecondPumpFlag = 0;
    const int answer = AskChoice(
        QStringLiteral("この内訳明細のXLS形式出力をします。\r\n\r\n  よろしいですか ？ \r\n  "
                       "※（関数埋込時､出力値の乖離をご了承下さい）"),
        QStringLiteral("中項目のみ"), QStringLiteral("行内関数ﾉﾐ"), QStringLiteral("(関数埋込*)"), 0, 0);
    const int tag = sender.Tag();
    StringGrid* grid = SummaryGridOfTag(*this, tag);
    if ((answer != 6 && answer != 7 && answer != 1) || !grid || !DM1) return;
    // The guard above has already ruled out tags outside 300 to 599, so the last case can only be
    // the electrical trade. Tag 401 with answer 7 gives the file name start "Pac2_".
    const QString prefix = tag < 400   ? QStringLiteral("Pip")
                           : tag < 500 ? QStringLiteral("Pac")
                                       : QStringLiteral("Den");
    gCmbTxt = grid->Cells(6, 0);
    RunOutput(*this, [&] {
        if (answer == 6) {
            DM1->ExcelFileName = prefix + QStringLiteral("1_");
            DM1->PrintSummary(*grid, 8);
        } else if (answer == 7) {
            DM1->ExcelFileName = prefix + QStringLiteral("2_");
            DM1->SecondPumpFlag = 1;
            // The export passes the button's tag, 300 or more, as the second argument, whereas the
            // print button passes 4.
            DM1->PrintBreakdown(*grid, tag);
        } else {
            DM1->ExcelFileName = prefix + QStringLiteral("3_");
            DM1->PrintBreakdown(*grid, tag);
        }
    });
}

// Prints the trade with the same three answers as the export: 6 the summary in mode 0, 7 the
// summary in the trade's own mode, 1 the breakdown. Any other answer prints nothing.
void TFm1::ShBtn502Click(const Component& sender) {
    const int tag = sender.Tag();
    struct Choice {
        const char* no;
        const char* ok;
        int mode;
    };
    // The second caption on the sanitary page offers the summary with air conditioning included,
    // and the air-conditioning page offers the reverse. The electrical page has no partner, so its
    // caption is blank.
    const Choice choice = tag < 400   ? Choice{"空調(中)含む", "衛生明細印刷", 11}
                          : tag < 500 ? Choice{"衛生(中)含む", "空調明細印刷", 12}
                                      : Choice{" ", "電気明細印刷", 13};
    const int answer = AskChoice(
        QStringLiteral("印刷対象を選択してください｡\r\n(『Shift +No2↓ﾎﾞﾀﾝ』ｸﾘｯｸでCSVも出力)"),
        QStringLiteral("中項目のみ"), QString::fromUtf8(choice.no), QString::fromUtf8(choice.ok), 0, 0);
    StringGrid* grid = SummaryGridOfTag(*this, tag);
    if ((answer != 6 && answer != 7 && answer != 1) || !grid || !DM1) return;
    gCmbTxt = grid->Cells(6, 0);
    // Shift is read after the question has been answered, so it must still be down when the second
    // button is clicked. Sanitary mode 11 then becomes 21.
    int mode = choice.mode;
    // With Shift held the summary print also offers its CSV file.
    if (answer == 7 && Svc().keyboard && Svc().keyboard->IsDown(KeyModifier::Shift)) mode += 10;
    RunOutput(*this, [&] {
        if (answer == 6)
            DM1->PrintSummary(*grid, 0);
        else if (answer == 7)
            DM1->PrintSummary(*grid, mode);
        else
            DM1->PrintBreakdown(*grid, 4);
    });
}

// Does nothing, since SetUpTradePages hides these combo boxes. The basis is chosen in the header
// cell and handled by MOGrid30ComboChange.
void TFm1::Combo300Change() {}

// Gives header cell (6, 0) its list of unit-cost bases. MOGrid30ComboChange works by position, so
// the order here must stay m2, tsubo, dwelling. The last is offered for apartment houses only,
// where it makes sense as index 2.
void TFm1::MOGrid30GetEditorType(StringGrid& grid, int col, int row, TEditorType& kind) {
    if (row != 0 || col != 6) return;
    kind = edComboList;
    // Without this the items would pile up each time the editor is opened.
    grid.ClearEditorItems();
    grid.AddEditorItem(QStringLiteral("m2単価"));
    grid.AddEditorItem(QStringLiteral("坪単価"));
    if (DM1 && DM1->GetYotoKind() == 0) grid.AddEditorItem(QStringLiteral("戸単価"));
}

// A basis chosen on one page applies to the three trades: its text is copied into the other two
// headers, and column 6 of all three grids is recalculated from the amounts in column 7.
void TFm1::MOGrid30ComboChange(StringGrid& grid, int col, int row, int index, const QString& text) {
    if (row != 0 || col != 6) return;
    gCmbTxt = text;
    const long double area = gEt_HoMen;
    const qint64 dwellings = Round(TDM1::TextToValue(Label_ko.Caption()));
    for (StringGrid* other : {&MOGrid30, &MOGrid40, &MOGrid50})
        if (other != &grid) other->SetCells(6, 0, text);
    for (StringGrid* g : {&MOGrid30, &MOGrid40, &MOGrid50}) {
        // Runs through to the last row, so the total's unit cost is converted together with the
        // items.
        for (int r = 3; r <= g->RowCount() - 1; ++r) {
            const qint64 amount = CellAmount(*g, 7, r);
            // Such a row keeps the text it has, and the divisions by area below never meet zero.
            if (amount <= 0 || area <= 0) continue;
            // The total row takes the larger step.
            const int step = r == g->RowCount() - 1 ? 100 : 10;
            qint64 cost = 0;
            // The rounding step grows with the basis: 10 per m2, 100 per tsubo and 1000 per
            // dwelling, each ten times larger on the total row. An amount of 1,000,000 on 300 m2
            // gives 3334 per m2 after Ceil, or 11019 per tsubo after Round, before the step is
            // applied.
            if (index == 0)
                cost = TDM1::RoundUnitCost(step, Ceil(amount / area));
            else if (index == 1)
                cost = TDM1::RoundUnitCost(step * 10, Round(amount / area * kM2PerTsubo));
            else if (index == 2)
                cost =
                    dwellings > 0
                        ? TDM1::RoundUnitCost(step * 100, Round(static_cast<long double>(amount) / dwellings))
                        : 0;
            g->SetCells(6, r, QString::number(cost));
        }
    }
}

// Accepts any input and then brings the unit costs of the edited row and of the total row up to
// date.
void TFm1::MOGrid30CellValidate(StringGrid& grid, int col, int row, QString& value, bool& valid) {
    Q_UNUSED(col);
    Q_UNUSED(value);
    valid = true;
    // The basis chosen in the header is taken by the combo change; only work-item rows follow here.
    if (!DM1 || row < 1 || row >= grid.RowCount()) return;
    const long double area = gEt_HoMen;
    const long double tsubo = area / kM2PerTsubo;
    const qint64 dwellings = LeadingAmount(Label_ko.Caption());
    // Has to run before the amounts are read, so that the row and the total below are taken from
    // the recalculated grid.
    DM1->CalcSummaryUnitCosts(grid, 7);
    const int last = grid.RowCount() - 1;
    const qint64 total = CellAmount(grid, 7, last);
    // The row's unit cost follows its amount, whichever of its cells was edited.
    const qint64 amount = CellAmount(grid, 7, row);
    // The basis is recognised by a character in the header text, not by an index; a header with
    // neither character counts as m2.
    const QString basis = grid.Cells(6, 0);
    qint64 rowCost = 0, totalCost = 0;
    if (basis.contains(QStringLiteral("坪"))) {
        // Without a divisor the method stops here, leaving column 6 as CalcSummaryUnitCosts left
        // it. With 330.58 m2 there are 100 tsubo, so an amount of 1,500,000 comes to 15,000.
        if (tsubo <= 0) return;
        rowCost = TDM1::RoundUnitCost(100, amount / tsubo);
        totalCost = TDM1::RoundUnitCost(100, total / tsubo);
    } else if (basis.contains(QStringLiteral("戸"))) {
        if (dwellings <= 0) return;
        // Both numbers are integers, so without the cast the fraction would be lost before
        // rounding.
        rowCost = TDM1::RoundUnitCost(1000, static_cast<long double>(amount) / dwellings);
        totalCost = TDM1::RoundUnitCost(1000, static_cast<long double>(total) / dwellings);
    } else {
        if (area <= 0) return;
        rowCost = TDM1::RoundUnitCost(10, amount / area);
        totalCost = TDM1::RoundUnitCost(100, total / area);
    }
    grid.SetCells(6, row, FormatFloat(QStringLiteral("#,###"), rowCost));
    grid.SetCells(6, last, FormatFloat(QStringLiteral("#,###"), totalCost));
}

// Serves the check boxes of all three summary grids. The module number is the number in column 0
// without its last digit, so 312 belongs to module 31; text that is no number gives module 0.
void TFm1::MOGrid50CheckBoxClick(StringGrid& grid, int col, int row, bool checked) {
    if (col != 1 || !DM1) return;
    DM1->CalcSummaryUnitCosts(grid, 7);
    const int module = StrToIntDef(grid.Cells(0, row), 0) / 10;
    DM1->ApplyWorkItemSwitch(module, checked, DM1->TabOfModule(module), grid);
}

// A double click on the name of a switched-on work item opens the tab with its inputs. The grid's
// tag picks the page control and the row table, and without a data module the apartment house's
// tabs are used.
void TFm1::MOGrid30DblClickCell(StringGrid& grid, int col, int row) {
    if (col != 2 || grid.Cells(1, row) != QLatin1String("Y")) return;
    const int kind = DM1 ? DM1->GetYotoKind() : 0;
    PageControl* control = nullptr;
    int index = 1;
    switch (grid.Tag()) {
    case 30:
        control = &PageControl3;
        index = TabOfRow(kSanitaryRowTabs, row, kind);
        break;
    case 40:
        control = &PageControl4;
        index = TabOfRow(kHvacRowTabs, row, kind);
        break;
    case 50:
        control = &PageControl5;
        index = TabOfRow(kElectricalRowTabs, row, kind);
        break;
    default:
        return;
    }
    // The program's own change: the tabs show and hide, the page set-up does not run.
    control->SetActivePageIndex(index);
    // Called directly because PageControl5Change, which normally does the highlighting, is not
    // part of this path.
    HighlightActiveTab(*control);
}

// The grid's tag is recorded for any press right of the first 30 pixels, even one that hits no
// cell, while the menu needs a right press with Shift on a cell.
void TFm1::MOGrid30MouseDown(StringGrid& grid, StringGrid::MouseButton button, int x, int y) {
    if (x < 30) return;
    gGrdTag = grid.Tag();
    int col = -1, row = -1;
    if (!grid.MouseToCell(x, y, col, row) || col < 0 || row < 0 || col > grid.ColCount() ||
        row > grid.RowCount())
        return;
    const bool shift = Svc().keyboard && Svc().keyboard->IsDown(KeyModifier::Shift);
    if (button == StringGrid::MouseButton::Right && shift &&
        (gGrdTag == 30 || gGrdTag == 40 || gGrdTag == 50) && OnPopupMenu3)
        OnPopupMenu3(x, y);
}

// The column is ignored, so a switched-off work item is greyed across its whole row. Rows without
// a check box keep their colours.
void TFm1::MOGrid50GetCellColor(const StringGrid& grid, int col, int row, QColor& brush, QColor& fontColor) {
    Q_UNUSED(col);
    Q_UNUSED(brush);
    if (!grid.HasCheckBox(1, row)) return;
    fontColor = ColorFromBgr(grid.IsChecked(1, row) ? clWindowText : clSilver);
}

void TFm1::MOGrid50GetCellBorder(int row, StringGrid::CellBorders& borders) {
    if (row % 3 != 0) return;
    borders.bottom.shown = true;
    borders.bottom.color = ColorFromBgr(clSilver);
}

// Shared by the three page controls, which are told apart by component name. A control under
// another name would be highlighted but get no page set-up.
void TFm1::PageControl5Change(PageControl& sender) {
    HighlightActiveTab(sender);
    if (sender.Name() == QLatin1String("PageControl3"))
        ShowEiseiPage(*this, sender);
    else if (sender.Name() == QLatin1String("PageControl4"))
        ShowKuchoPage(*this, sender);
    else if (sender.Name() == QLatin1String("PageControl5"))
        ShowDenkiPage(*this, sender);
}

// Entering a page control counts as a change, so the tab already on view is set up again too.
void TFm1::PageControl5Enter(PageControl& sender) {
    PageControl5Change(sender);
}

// A tab can arrive here twice when it is left, through OnExit and through OnHide, so whatever is
// done here must bear repeating.
void TFm1::TabE_JuukoHide(TabSheet& sender) {
    if (!DM1) return;
    // The pickers of the three trades are released together, whichever page the tab belongs to.
    for (int tag : {31, 32, 33, 36, 41, 42, 43, 44, 51, 52, 53})
        DM1->UnbindFrameMg(tag);
    DM1->HideFrameDetailsByIndex(sender.Tag(), sender.PageIndex());
    if (DM1->GetYotoKind() == 1) Panel_LCalc.SetVisible(false);
}

void TFm1::TabAC_MainShow() {
    if (DM1 && MOGrid40.CanFocus()) DM1->CalcSummaryUnitCosts(MOGrid40, 7);
}

// The tab's tag leads to its grid: 402 less 360 is 42, so that tab puts the focus on MOGrid42, and
// 405 on MOGrid45.
void TFm1::TabAC_ACShow(TabSheet& sender) {
    if (sender.Tag() < 402 || sender.Tag() > 405) return;
    StringGrid* grid = m_registry.FindAs<StringGrid>(QStringLiteral("MOGrid%1").arg(sender.Tag() - 360));
    if (grid && grid->CanFocus()) grid->SetFocus();
}

void TFm1::TabAC_JuukoShow() {
    // The model cells are filled by the picker, not typed; rows 8 and 3 keep their choice editors.
    const struct {
        StringGrid* grid;
        int choiceRow;
    } grids[] = {{&MOGrid41, 8}, {&MOGrid41b, 3}};
    // The model cells are in the even columns, hence the step of two.
    for (const auto& g : grids)
        for (int col = 2; col <= g.grid->ColCount() - 1; col += 2)
            for (int row = 1; row <= g.grid->RowCount() - 1; ++row)
                if (row != g.choiceRow) g.grid->SetCellReadOnly(col, row, true);
}

void TFm1::TabE_JuukoShow() {}

void TFm1::FrameMg401RadioGrpClick(RadioGroup& sender) {
    if (!DM1) return;
    // The category filter goes first, so that the row is located in the list as filtered.
    DM1->FilterZaiCategory(sender.Tag(), sender.ItemIndex());
    DM1->LocateFrameMgRow(TDM1::TradeOfTag(sender.Tag()), 0);
}

void TFm1::FrameMg402RadioGrpClick(RadioGroup& sender) {
    FrameMg401RadioGrpClick(sender);
}
