// The wizard: the step buttons and the previous/next pair choose the page; leaving the outline page
// commits the outline, leaving it or the area page commits the areas.
#include "app/TFm1.h"

#include "app/CatalogueViewer.h"
#include "building/BuildingModel.h"
#include "building/TradeGridLayouts.h"
#include "building/WorkItemDefaults.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "trades/electrical/common/DenkiPage.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/hvac/HvacPage.h"
#include "trades/sanitary/FireBoxCounts.h"
#include "trades/sanitary/FireProtectionCalcs.h"
#include "trades/sanitary/SanitaryPage.h"

namespace {

// The colours are written blue-green-red, high byte first, and go through ColorFromBgr before use;
// kNavy, 0x800000, is therefore half-strength blue and no red.
constexpr quint32 kLitColor = 0xAEAE00;
constexpr quint32 kUnlitColor = 0xC5E3ED;
constexpr quint32 kCream = 0xF0FBFF;
constexpr quint32 kNavy = 0x800000;
const QString kNextHint = QStringLiteral("  入力を確定して､ 次のページに進みます｡");

// Steps 1 to 7 map to the page one below them, while from 8 on the offset is two, so 7 and 8 share
// a page: 5 gives 4, 8 gives 6 and 9 gives 7. Pages count from 0.
int PageOfStep(int stepTag) {
    return stepTag < 8 ? stepTag - 1 : stepTag - 2;
}

} // namespace

// Every tab is cleared before the active one is marked, so at most one stays highlighted; with no
// active page, none does.
void TFm1::HighlightActiveTab(PageControl& control) {
    for (int i = 0; i < control.PageCount(); ++i)
        control.Pages(i)->SetHighlighted(false);
    if (TabSheet* active = control.ActivePage()) active->SetHighlighted(true);
}

// Gives the step buttons one common handler that goes by the sender's tag, wires the pages' show
// and enter events, and sets the first state of the previous/next pair.
void TFm1::SetUpWizard() {
    const struct {
        TShineBtn* button;
        const char* caption;
    } steps[] = {{&shBtn1, "① 概 要"}, {&shBtn2, "② 面 積"},    {&shBtn3, "③ 給排水"}, {&shBtn4, "④ 空 調"},
                 {&shBtn5, "⑤ 電 気"}, {&shBtn8, "《 材料 》"}, {&ShineBtn8, "DL[]"}};
    for (const auto& s : steps) {
        TShineBtn& b = *s.button;
        b.SetCaption(QString::fromUtf8(s.caption));
        // b is a reference to a member button, so capturing it by reference stays valid after the
        // loop and after the local table is gone.
        b.OnClick = [this, &b] { shBtn1Click(b); };
        m_registry.Register(b);
    }
    // The trade steps wait for the areas; the catalogue step belongs to the debug mode.
    for (TShineBtn* b : {&shBtn3, &shBtn4, &shBtn5})
        b->SetEnabled(false);
    ShineBtn8.SetVisible(false);
    spBtnPrev.SetCaption(QStringLiteral("◀"));
    spBtnPrev.SetHint(QStringLiteral(" 一つ､前のページに戻ります｡"));
    spBtnNext.SetCaption(QStringLiteral("▶"));
    spBtnNext.SetHint(kNextHint);
    spBtnPrev.OnClick = [this] { spBtnPrevClick(); };
    spBtnNext.OnClick = [this] { spBtnNextClick(); };
    ChkCalc.SetCaption(QStringLiteral("再計算ﾁｪｯｸ"));
    ChkCalc.OnClick = [this] { ChkCalcClick(); };
    WizTb0Ken.OnShow = [this] { WizTb0KenShow(); };
    WizTb1Men.OnShow = [this] { WizTb1MenShow(); };
    for (TabSheet* page : {&WizTb2Pip, &WizTb3Ac, &WizTb4Den})
        page->OnEnter = [this] { WizTb2PipEnter(); };
    WizTb7tmp.OnEnter = [this] { WizTb7tmpEnter(); };
    for (Component* c : std::initializer_list<Component*>{&spBtnPrev, &spBtnNext, &ChkCalc})
        m_registry.Register(*c);
    UpdatePrevNext();
}

// Works from the page actually showing, so it has to run after the page index has been changed.
void TFm1::UpdatePrevNext() {
    const int page = WizTb1.ActivePageIndex();
    spBtnPrev.SetEnabled(page != 0);
    spBtnNext.SetEnabled(page != 5 && page != 6);
}

void TFm1::GoNextStep() {
    // On a trade page Next walks its tabs; after the last one the next page follows.
    const auto nextTab = [this](PageControl& control, int nextStep) {
        // Arriving at tab 0 after a forward move is taken as having wrapped past the last tab. On
        // page 2, for example, stepping on from the last tab of PageControl3 calls GoToStep(4),
        // which opens page 3.
        control.SelectNextPage(true);
        if (control.ActivePageIndex() == 0) GoToStep(nextStep);
    };
    switch (WizTb1.ActivePageIndex()) {
    case 0:
        GoToStep(2);
        break;
    case 1:
        GoToStep(3);
        break;
    case 2:
        nextTab(PageControl3, 4);
        break;
    case 3:
        nextTab(PageControl4, 5);
        break;
    case 4:
        nextTab(PageControl5, 6);
        break;
    case 5:
        GoToStep(8);
        break;
    default:
        break;
    }
}

void TFm1::GoPrevStep() {
    const int page = WizTb1.ActivePageIndex();
    // The page index itself serves as the step number: step n shows page n-1, so from page 3
    // GoToStep(3) opens page 2. Page 0 has nothing before it.
    if (page >= 1 && page <= 5) GoToStep(page);
}

void TFm1::spBtnNextClick() {
    GoNextStep();
}

void TFm1::spBtnPrevClick() {
    GoPrevStep();
}

// A look at the materials page changes nothing of the outline: it marks nothing as modified, so
// that leaving the outline afterwards keeps the floor table, the trade grids and the estimate.
// Prices and names of the masters are read when a breakdown is generated.
void TFm1::shBtn1Click(const Component& sender) {
    GoToStep(sender.Tag());
}

// Changes the page in a fixed order: the checks that may keep the user on the outline, the page
// switch, the commit of the page left (through OnPageChanged), the button colours, and last the
// content of the page entered. Trade pages are thus filled only after the outline and areas have
// been committed.
void TFm1::GoToStep(int stepTag) {
    const int page = PageOfStep(stepTag);
    // An out-of-range outline value holds the user in its cell: the outline page is not left, so
    // neither the outline nor the areas are committed with it.
    if (WizTb1.ActivePageIndex() == 0 && page != 0 && !gExitFlg) {
        tmsCGrid0.SetFocus();
        return;
    }
    // The question is asked only where the outline page is left: staying on it commits nothing.
    if (WizTb1.ActivePageIndex() == 0 && page != 0 && (!kFlgSt || !kFlgMd) && kFlgLt && m_services.messages) {
        // Centred by the window system, not at the program's own dialog place.
        MessageRequest request;
        request.text = QStringLiteral("変更がありました。\r\n\r\n 再計算をしても宜しいですか。？");
        request.icon = MsgIcon::Confirmation;
        request.buttons = {MsgButton::Yes, MsgButton::No};
        const bool recalculate = m_services.messages->Show(request) == ModalResult::Yes;
        // A new or modified outline is laid out again whatever the answer: answered No, the page
        // is not left and nothing is recalculated.
        if (!recalculate && (kFlgSt || kFlgMd)) {
            tmsCGrid0.SetFocus();
            return;
        }
        // A No gets this far only with kFlgSt and kFlgMd both clear. Clearing kFlgLt as well makes
        // Tab1_BukenExit return at once, so the page is left without rebuilding the grids.
        kFlgLt = recalculate;
    }
    WizTb1.SetActivePageIndex(page);
    // gWizActNo still holds the page being left. Choosing the step of the page already showing
    // finds the two equal and commits nothing.
    if (WizTb1.ActivePageIndex() != gWizActNo) OnPageChanged(WizTb1.ActivePageIndex());
    // Must follow OnPageChanged, which may have just enabled the trade buttons: only enabled
    // buttons are recoloured when the step is lit.
    SetStep(stepTag);
    // Fills the trade page, then returns it to its first tab, so that Next walks the tabs from the
    // beginning on every arrival.
    const auto showTrade = [this](PageControl& control, void (*show)(TFm1&, PageControl&)) {
        show(*this, control);
        control.SetActivePageIndex(0);
        HighlightActiveTab(control);
    };
    switch (stepTag) {
    case 2:
        // OnPageChanged does the same on arrival, but it is skipped when the area page is already
        // showing; here the total row is rewritten in that case too.
        MOGrid1.SetFloatingFooterVisible(true);
        if (DM1) DM1->WriteTotalRow(MOGrid1, 0);
        break;
    case 3:
        showTrade(PageControl3, &ShowEiseiPage);
        break;
    case 4:
        showTrade(PageControl4, &ShowKuchoPage);
        break;
    case 5:
        showTrade(PageControl5, &ShowDenkiPage);
        break;
    case 9:
        WizTb7tmpEnter();
        break;
    default:
        break;
    }
}

// Adjusts the buttons and the visibility of WizTbZai without changing the page. WizTbZai is hidden
// for steps 3 to 6. A step without a case, such as 6, leaves the lit button as it was, so shBtn5
// stays lit when Next moves on from the last electrical tab.
void TFm1::SetStep(int stepTag) {
    WizTbZai.SetVisible(stepTag < 3 || stepTag > 6);
    switch (stepTag) {
    case 1:
        LightStepButton(shBtn1);
        break;
    case 2:
        LightStepButton(shBtn2);
        break;
    case 3:
        LightStepButton(shBtn3);
        break;
    case 4:
        LightStepButton(shBtn4);
        break;
    case 5:
        LightStepButton(shBtn5);
        break;
    case 8:
        LightStepButton(shBtn8);
        break;
    // Not a page: this value lights the first step and opens all the others at once, without
    // waiting for a visit to the area page.
    case -1:
        LightStepButton(shBtn1);
        for (TShineBtn* b : {&shBtn2, &shBtn3, &shBtn4, &shBtn5, &shBtn8})
            b->SetEnabled(true);
        break;
    default:
        break;
    }
    UpdatePrevNext();
}

// The order matters. The button is enabled first, then all enabled step buttons are unlit, this
// one included, and only then does it get the lit colours; unlighting later would wipe them out.
void TFm1::LightStepButton(TShineBtn& button) {
    button.SetEnabled(true);
    UnlightStepButtons();
    button.SetColorsColor(ColorFromBgr(kLitColor));
    button.SetPressedColorsColor(ColorFromBgr(kLitColor));
    button.SetFontColor(ColorFromBgr(kCream));
    button.SetActiveFontColor(ColorFromBgr(kCream));
    button.SetActiveColorsEnabled(false);
    button.SetVisualState(TShineBtn::vsDown);
}

// Disabled buttons are passed over and keep their look until they are enabled and another step is
// lit.
void TFm1::UnlightStepButtons() {
    for (TShineBtn* b : {&shBtn1, &shBtn2, &shBtn3, &shBtn4, &shBtn5, &shBtn8})
        if (b->Enabled()) UnlightStepButton(*b);
}

void TFm1::UnlightStepButton(TShineBtn& button) {
    button.SetFontBold(false);
    // The materials button rests in the system's button face colour, the numbered steps in
    // kUnlitColor.
    const QColor face = ColorFromBgr(&button == &shBtn8 ? clBtnFace : kUnlitColor);
    button.SetColorsColor(face);
    button.SetPressedColorsColor(face);
    button.SetFontColor(ColorFromBgr(clWindowText));
    button.SetActiveFontColor(ColorFromBgr(kNavy));
    button.SetActiveColorsEnabled(true);
    button.SetVisualState(TShineBtn::vsUp);
}

// Commits the page being left, which gWizActNo names, and then prepares newPage.
void TFm1::OnPageChanged(int newPage) {
    if (gWizActNo == 0) {
        // The outline is committed before the areas because Tab1_BukenExit sets kFlgMe after a
        // rebuild, and that flag makes Tab2_MensekiExit run its full calculation on the new floor
        // table.
        tmsCGrid0Exit();
        Tab1_BukenExit();
        Tab2_MensekiExit();
        ShowProgress(0);
        Panel_P1.SetVisible(false);
        stFlgPg = -1;
    } else if (gWizActNo == 1) {
        Tab2_MensekiExit();
    }
    // Updated only after the commits, which were chosen by the old value.
    gWizActNo = newPage;
    // Defaults for pages other than the first; case 0 below replaces both hints.
    spBtnPrev.SetHint(QStringLiteral("  前のページ に､ 戻ります｡"));
    spBtnNext.SetHint(QString());
    switch (newPage) {
    case 0:
        Tab1_BukenShow();
        spBtnPrev.SetHint(QString());
        spBtnNext.SetHint(kNextHint);
        break;
    case 1:
        // Visiting the area page is what opens the trade steps that SetUpWizard disabled.
        for (TShineBtn* b : {&shBtn3, &shBtn4, &shBtn5})
            b->SetEnabled(true);
        Panel_P1.SetVisible(false);
        MOGrid1.SetFloatingFooterVisible(true);
        if (DM1) DM1->WriteTotalRow(MOGrid1, 0);
        if (MOGrid1.CanFocus()) {
            MOGrid1.SetFocus();
            MOGrid1.SetCol(2);
            // Row 0 is the header, so the cursor moves to row 1 only if the grid has one.
            if (MOGrid1.RowCount() > 1) MOGrid1.SetRow(1);
        }
        break;
    case 6:
        ShineBtn1Click();
        break;
    default:
        break;
    }
}

// Rebuilds everything laid out from the outline, provided one of the three change flags is set.
// The old equipment grids are emptied first, then the floor grid and the trade grids are laid out,
// and the floor table is filled last. OnCommitStep, if assigned, is told the name of each step
// before it runs.
void TFm1::Tab1_BukenExit() {
    if (!kFlgSt && !kFlgMd && !kFlgLt) return;
    const auto step = [this](const char* name) {
        if (OnCommitStep) OnCommitStep(QString::fromLatin1(name));
    };
    step("ClearEquipmentGrids");
    if (DM1) DM1->ClearEquipmentGrids();
    ShowProgress(40);
    step("BuildFloorGrid");
    BuildFloorGrid(*this);
    ShowProgress(50);
    step("LayoutEiseiGrids");
    LayoutEiseiGrids(*this);
    ShowProgress(60);
    step("LayoutKuchoGrids");
    LayoutKuchoGrids(*this);
    ShowProgress(70);
    step("LayoutDenkiGrids");
    LayoutDenkiGrids(*this);
    ShowProgress(80);
    step("BuildFloorTableFromOutline");
    BuildFloorTableFromOutline(*this);
    ShowProgress(90);
    ShowProgress(100);
    // Marks the areas as changed, so the Tab2_MensekiExit that follows does not take its early
    // return.
    kFlgMe = true;
    StatusBar1.SetSimpleText(QString());
    // Cleared only once every step has run; an exception on the way leaves them set, and the next
    // exit rebuilds again.
    kFlgSt = kFlgMd = kFlgLt = kFlgCL = false;
    if (DM1) {
        DM1->ZaiRecNoE = DM1->ZaiRecNoM = 1;
        DM1->ZaiTrackE = DM1->ZaiTrackM = false;
    }
}

// Takes one of three ways: with changed areas or ChkCalc ticked it runs the whole calculation
// chain; otherwise, with kFlgCL set, it only blanks the trade totals; otherwise it stops after
// restoring the row order. Without a data module it does nothing.
void TFm1::Tab2_MensekiExit() {
    if (!DM1) return;
    TDM1& dm1 = *DM1;
    const auto step = [this](const char* name) {
        if (OnCommitStep) OnCommitStep(QString::fromLatin1(name));
    };
    dm1.UnflipKaiRows(false);
    if (!kFlgMe && !ChkCalc.Checked()) {
        if (!kFlgCL) return;
        // The trade totals no longer stand for the project: every listed work item shows 0.
        step("ClearSummaryAmounts");
        for (StringGrid* grid : {&MOGrid30, &MOGrid40, &MOGrid50})
            for (int row = 3; row <= grid->RowCount() - 2; ++row) {
                // Rows 3 to RowCount-2 are cleared, leaving the top three and the last alone: with
                // 10 rows, 3 to 8. Column 7 then gets "0" only where column 2 has text, so empty
                // lines stay blank.
                for (int col = 6; col < grid->ColCount(); ++col)
                    grid->SetCells(col, row, QString());
                if (!grid->Cells(2, row).isEmpty()) grid->SetCells(7, row, QStringLiteral("0"));
            }
        return;
    }
    const int kind = dm1.GetYotoKind();
    if (!dm1.HasJuukoCounts() && kind == 0) {
        step("RefreshJuukoColumns");
        dm1.RefreshJuukoColumns();
    }
    // Both grids get as many rows as the floor table before the chain runs.
    MOGridBou.SetRowCount(MOGrid1.RowCount());
    MOGridKaho.SetRowCount(MOGrid1.RowCount());
    // The steps run strictly in table order. CalcKahoQuantities appears twice on purpose of the
    // order: once before the power loads are listed and again after the trunk lines are
    // recalculated.
    const struct {
        const char* name;
        std::function<void()> run;
    } chain[] = {
        {"SetDefaultWorkItems", [this] { SetDefaultWorkItems(*this); }},
        {"RecalcAfterMenseki", [this] { RecalcAfterMenseki(*this); }},
        {"CalcFireBoxCounts", [this] { CalcFireBoxCounts(*this); }},
        {"CalcHydrantPump", [this] { CalcHydrantPump(*this); }},
        {"CalcStandpipeBoosterPump", [this] { CalcStandpipeBoosterPump(*this, 0); }},
        {"CalcSprinklerPump", [this] { CalcSprinklerPump(*this, 1); }},
        {"SetEiseiTabs", [this] { SetEiseiTabs(*this); }},
        {"RefreshJuukoKiguGrid", [this] { RefreshJuukoKiguGrid(*this); }},
        {"SetKuchoTabs", [this] { SetKuchoTabs(*this); }},
        {"BuildKuchoGrids", [this] { BuildKuchoGrids(*this); }},
        {"SetDenkiTabs", [this] { SetDenkiTabs(*this); }},
        {"BuildLightingGrids", [this] { BuildLightingGrids(*this); }},
        {"CalcKahoQuantities", [this] { CalcKahoQuantities(*this, 0); }},
        {"FillPowerLoadList", [this] { FillPowerLoadList(*this); }},
        {"CalcJusinLoad", [this] { CalcJusinLoad(*this); }},
        {"ChooseHikiType", [this] { ChooseHikiType(*this); }},
        {"RecalcTrunkLines", [this] { RecalcTrunkLines(*this, 0); }},
        {"CalcKahoQuantities", [this] { CalcKahoQuantities(*this, 0); }},
        {"FillHosoSpeakers", [this] { FillHosoSpeakers(*this, 0); }},
        {"BuildKaiLightTable", [&dm1] { dm1.BuildKaiLightTable(0); }},
    };
    try {
        // A RangeError ends the chain at the failing step. What earlier steps wrote is not undone,
        // and kFlgMe and the ChkCalc tick keep their values.
        for (const auto& c : chain) {
            step(c.name);
            c.run();
        }
    } catch (const RangeError&) {
        // An area too large for the lighting and load figures (area × lux beyond the integers the
        // program keeps): the floor table stays as typed and the areas are committed again on the
        // next exit, once corrected.
        ShowMessage(QStringLiteral("エラー!!\r\n\r\n面積が大き過ぎて､照明等の計算ができません｡\r\n"
                                   "面積の入力を見直して下さい｡"),
                    MsgIcon::Confirmation, {MsgButton::OK});
        return;
    }
    if (kind != 0) {
        step("Con2Click");
        Con2Click();
    }
    // Reached only after a complete run. Unticking ChkCalc makes a requested recalculation count
    // once.
    kFlgMe = false;
    ChkCalc.SetChecked(false);
}

void TFm1::Tab1_BukenShow() {
    if (!tmsCGrid0.CanFocus()) return;
    tmsCGrid0.SetFocus();
    tmsCGrid0.SetCol(1);
}

void TFm1::WizTb0KenShow() {
    ResetTradeTabs();
}

void TFm1::WizTb1MenShow() {
    const int kind = BuildingUse::KindOfCaption(Panel_yoto.Caption());
    if (kind == 0 || kind == 1) {
        // Project files keep the line breaks of the headers as ";".
        for (int col = 0; col < MOGrid1.ColCount(); ++col) {
            // replace() changes the string it is called on, so it works on a copy of the header. A
            // header "A;B" becomes two lines; one already converted has no ";" left and is
            // unchanged on later visits.
            MOGrid1.SetHeader(col, QString(MOGrid1.Header(col)).replace(QLatin1Char(';'), QLatin1Char('\n')));
            MOGrid1.SetColumnHeaderFontColor(col, ColorFromBgr(clWindowText));
        }
    }
    ResetTradeTabs();
}

void TFm1::WizTb2PipEnter() {}

// Ticking the box starts nothing by itself; the tick is read the next time Tab2_MensekiExit runs.
void TFm1::ChkCalcClick() {}

// Runs both when the page is entered and when GoToStep is called with step 9.
void TFm1::WizTb7tmpEnter() {
    ShowDListPage(*this);
}
