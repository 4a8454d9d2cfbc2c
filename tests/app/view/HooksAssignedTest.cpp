// Once the program has started and its window is set up, every hook that a routine or the window
// calls is assigned: the data module's hooks, the window's hooks, the handlers of the buttons,
// menus, tabs and grids, and the generate routine of every work item the summary grids list. An
// unassigned one would make its command or step do nothing, silently.
#include "app/TSaNumEdit.h"
#include "app/view/SampleWalkFixture.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/MenuItem.h"
#include "platform/PageControl.h"
#include "platform/RadioButton.h"
#include "platform/RadioGroup.h"
#include "platform/SpinEdit.h"
#include "platform/StringGrid.h"
#include "platform/TabSheet.h"

#include <functional>

namespace {

// The components that take a user's gesture but whose handler the program leaves unassigned, each
// with the reason: nothing is lost when their gesture does nothing more than change the control.
const QSet<QString> kNoHandler = {
    // read by the ventilation and duct work items when they are generated
    QStringLiteral("RBtn_zai"),
    QStringLiteral("SpinEdit_Fu"),
    // the lumen calculator's fields take their Enter through the key press, not a change
    QStringLiteral("SaNum1_Dai"),
    QStringLiteral("SaNum2_Lx"),
    QStringLiteral("SaNum3_men"),
    QStringLiteral("SaNum4_Lm"),
    QStringLiteral("SaNum5_U"),
    QStringLiteral("SaNum6_M"),
    // the materials page's record field and picture, written through the dataset
    QStringLiteral("DBEdit1"),
    QStringLiteral("DBImage2"),
    // the debug mode's two number fields, read by its buttons
    QStringLiteral("SaNumEdit1"),
    QStringLiteral("SaNumEdit2"),
    // pagers whose tab strips are hidden: only the program turns their pages
    QStringLiteral("WizTb1"),
    QStringLiteral("WizTbZu"),
    QStringLiteral("WizTbZai"),
    QStringLiteral("WizTb_E506"),
};

// The handler a component of its kind must have; empty for a kind that takes no gesture.
QString MissingHandler(Component& c) {
    const auto none = [](bool assigned, const char* event) {
        return assigned ? QString() : QString::fromLatin1(event);
    };
    if (auto* b = dynamic_cast<Button*>(&c)) return none(bool(b->OnClick), "OnClick");
    if (auto* m = dynamic_cast<MenuItem*>(&c))
        return m->Count() > 0 ? QString() : none(bool(m->OnClick), "OnClick");
    if (auto* x = dynamic_cast<CheckBox*>(&c)) return none(bool(x->OnClick), "OnClick");
    if (auto* r = dynamic_cast<RadioButton*>(&c)) return none(bool(r->OnClick), "OnClick");
    if (auto* g = dynamic_cast<RadioGroup*>(&c)) return none(bool(g->OnClick), "OnClick");
    if (auto* o = dynamic_cast<ComboBox*>(&c)) return none(o->OnChange || o->OnSelect, "OnChange");
    if (auto* e = dynamic_cast<Edit*>(&c)) return none(e->OnChange || e->OnKeyPress, "OnChange");
    if (auto* s = dynamic_cast<SpinEdit*>(&c)) return none(bool(s->OnChange), "OnChange");
    if (auto* i = dynamic_cast<Image*>(&c))
        return none(i->OnClick || i->OnDblClick || i->OnMouseDown, "OnClick");
    if (auto* p = dynamic_cast<PageControl*>(&c)) return none(bool(p->OnChange), "OnChange");
    return {};
}

// The grid events the window binds, each with the grids it binds it to.
struct GridEvents {
    const char* event;
    std::function<bool(const StringGrid&)> assigned;
    const char* grids;
};

const GridEvents kGridEvents[] = {
    {"OnKeyPress", [](const StringGrid& g) { return bool(g.OnKeyPress); },
     "MOGrid1_b MOGrid31 MOGrid32 MOGrid33 MOGrid34 MOGrid36 MOGridBou tmsC345 tmsC346 tmsC351 tmsC352 "
     "tmsC361 tmsC362 tmsC371 tmsC372 tmsC381 MOGrid41 MOGrid42 MOGrid43 MOGrid44 MOGrid45 MOGrid41b tmsC461 "
     "tmsC471 MOGrid51 MOGrid52 MOGrid53 MOGrid54 MOGridGE MOGridKaho tmsC511 tmsC512 tmsC521 tmsC522 "
     "tmsC541 tmsC542 tmsC551 tmsC552 tmsC555 tmsC556 tmsC561 tmsC562 tmsC565 tmsC566 tmsC571 tmsC573 "
     "tmsC575 tmsC578 tmsC581"},
    {"OnGetEditorType", [](const StringGrid& g) { return bool(g.OnGetEditorType); },
     "MOGrid30 MOGrid40 MOGrid50 MOGrid31 MOGrid41 MOGrid41b MOGrid51 tmsC345 tmsC346 tmsC351 tmsC352 "
     "tmsC361 tmsC362 tmsC371 tmsC372 tmsC381 tmsC461 tmsC471 MOGrid44 MOGrid44_b MOGrid45 MOGrid52 "
     "MOGrid53 MOGrid54 MOGridGE MOGridKaho tmsC511 tmsC512 tmsC521 tmsC522 tmsC541 tmsC542 tmsC551 "
     "tmsC552 tmsC555 tmsC556 tmsC561 tmsC562 tmsC565 tmsC566 tmsC571 tmsC573 tmsC575 tmsC581"},
    {"OnCellValidate", [](const StringGrid& g) { return bool(g.OnCellValidate); },
     "tmsCGrid0 MOGrid1 MOGrid30 MOGrid40 MOGrid50 MOGrid31 MOGrid34 MOGrid36 MOGridBou tmsC346 tmsC361 "
     "tmsC362 tmsC371 tmsC372 MOGrid41 MOGrid41b MOGrid42 MOGrid43 MOGrid44 MOGrid45 MOGrid51 MOGrid52 "
     "MOGrid54 MOGridGE MOGridKaho MOGrid55 tmsC511 tmsC512 tmsC522 tmsC541 tmsC542 tmsC551 tmsC552 "
     "tmsC555 tmsC556 tmsC561 tmsC562 tmsC571 tmsC573 tmsC575 tmsC578 tmsC581"},
    {"OnComboChange", [](const StringGrid& g) { return bool(g.OnComboChange); },
     "MOGrid30 MOGrid40 MOGrid50 tmsC345 tmsC346 tmsC351 tmsC352 tmsC381 tmsC361 tmsC362 tmsC471 tmsC371 "
     "tmsC372 MOGrid44 MOGrid45 MOGrid44_b tmsC461 MOGrid51 MOGrid52 MOGrid52_b MOGridKaho tmsC511 tmsC512 "
     "tmsC521 tmsC522 tmsC541 tmsC542 tmsC551 tmsC552 tmsC555 tmsC556 tmsC561 tmsC562 tmsC565 tmsC566 "
     "tmsC571 tmsC573 tmsC575 tmsC578 tmsC581"},
    {"OnButtonClick", [](const StringGrid& g) { return bool(g.OnButtonClick); },
     "MOGrid33_b MOGrid36_b MOGrid42_b MOGrid43_b MOGrid44_b MOGrid45_b MOGrid52_b MOGrid53_b"},
    {"OnMouseDown", [](const StringGrid& g) { return bool(g.OnMouseDown); },
     "tmsCGrid0 MOGrid1 MOGrid30 MOGrid40 MOGrid50 MOGrid31 MOGrid32 MOGrid33 MOGrid33_b MOGrid34 MOGrid36 "
     "MOGrid36_b MOGridBou tmsC345 tmsC346 tmsC351 tmsC352 tmsC361 tmsC362 tmsC371 tmsC372 tmsC381 MOGrid41 "
     "MOGrid41b MOGrid42 MOGrid42_b MOGrid43 MOGrid43_b MOGrid44 MOGrid44_b MOGrid45 MOGrid45_b tmsC461 "
     "tmsC471 MOGrid51 MOGrid52 MOGrid52_b MOGrid53 MOGrid53_b MOGrid54 MOGrid55 MOGridGE MOGridKaho "
     "tmsC511 tmsC512 tmsC521 tmsC522 tmsC541 tmsC542 tmsC551 tmsC552 tmsC555 tmsC556 tmsC561 tmsC562 "
     "tmsC565 tmsC566 tmsC571 tmsC573 tmsC575 tmsC578 tmsC581 MOGrid81 MOGrid82 tmsCGridXX"},
    {"OnGetCellBorder", [](const StringGrid& g) { return bool(g.OnGetCellBorder); },
     "MOGrid30 MOGrid40 MOGrid50 MOGrid31 MOGrid41 MOGrid41b MOGrid51 MOGrid52 MOGrid53 MOGrid55"},
    {"OnGetCellColor", [](const StringGrid& g) { return bool(g.OnGetCellColor); },
     "MOGrid30 MOGrid40 MOGrid50 MOGrid55"},
    {"OnKeyUp", [](const StringGrid& g) { return bool(g.OnKeyUp); },
     "MOGrid31 MOGrid41 MOGrid41b MOGrid51 MOGrid53"},
    {"OnResize", [](const StringGrid& g) { return bool(g.OnResize); },
     "MOGrid31 MOGrid41 MOGrid41b MOGrid51"},
    {"OnCheckBoxClick", [](const StringGrid& g) { return bool(g.OnCheckBoxClick); },
     "MOGrid30 MOGrid40 MOGrid50 MOGrid52"},
    {"OnSelectCell", [](const StringGrid& g) { return bool(g.OnSelectCell); }, "tmsCGrid0 MOGrid52 MOGrid55"},
    {"OnCanClickCell", [](const StringGrid& g) { return bool(g.OnCanClickCell); }, "tmsCGrid0"},
    {"OnDblClickCell", [](const StringGrid& g) { return bool(g.OnDblClickCell); },
     "MOGrid30 MOGrid40 MOGrid50 MOGrid1_b"},
    {"OnUpdateColumnSize", [](const StringGrid& g) { return bool(g.OnUpdateColumnSize); },
     "MOGrid1 MOGrid53"},
    {"OnMouseMove", [](const StringGrid& g) { return bool(g.OnMouseMove); },
     "tmsCGrid0 MOGrid1_b MOGrid30 MOGrid33_b MOGrid36_b MOGrid40 MOGrid42_b MOGrid43_b MOGrid44_b "
     "MOGrid45_b "
     "MOGrid50 MOGrid51 MOGrid52_b MOGrid53_b tmsC561 MOGrid31 MOGrid34 MOGrid41 MOGrid41b tmsC345 tmsC346 "
     "tmsC351 tmsC352 tmsC361 tmsC362 tmsC371 tmsC372 tmsC381 tmsC461 tmsC471 MOGrid1 MOGrid55"},
    {"OnIsFixedCell", [](const StringGrid& g) { return bool(g.OnIsFixedCell); }, "MOGrid55"},
};

// The breakdown frames of the three trades, by their numbers.
std::vector<int> FrameTags() {
    std::vector<int> tags;
    for (const auto& [first, last] : {std::pair{301, 308}, {401, 407}, {501, 517}})
        for (int tag = first; tag <= last; ++tag)
            tags.push_back(tag);
    return tags;
}

} // namespace

class HooksAssigned : public SampleWalk {};

TEST_F(HooksAssigned, DataModuleAndWindowHooksAreAssigned) {
    ShowWindow();
    const struct {
        const char* hook;
        bool assigned;
    } hooks[] = {
        {"TDM1::OnStatusText", bool(dm1().OnStatusText)},
        {"TDM1::OnFireProtectionDefaults", bool(dm1().OnFireProtectionDefaults)},
        {"TDM1::OnKahoHiraFlags", bool(dm1().OnKahoHiraFlags)},
        {"TDM1::CalcTrunkLineLengths", bool(dm1().CalcTrunkLineLengths)},
        {"TFm1::OnWindowChanged", bool(fm1().OnWindowChanged)},
        {"TFm1::OnShowAbout", bool(fm1().OnShowAbout)},
        {"TFm1::OnCloseWindow", bool(fm1().OnCloseWindow)},
        {"TFm1::OnInlineEditor", bool(fm1().OnInlineEditor)},
        {"TFm1::OnPopupMenu1", bool(fm1().OnPopupMenu1)},
        {"TFm1::OnPopupMenu2", bool(fm1().OnPopupMenu2)},
        {"TFm1::OnPopupMenu3", bool(fm1().OnPopupMenu3)},
    };
    for (const auto& h : hooks)
        EXPECT_TRUE(h.assigned) << h.hook;
}

TEST_F(HooksAssigned, EveryControlTakingAGestureHasItsHandler) {
    ShowWindow();
    for (Component* c : fm1().Registry().All()) {
        const QString missing = MissingHandler(*c);
        if (!missing.isEmpty() && !kNoHandler.contains(c->Name()))
            ADD_FAILURE() << qPrintable(c->Name()) << " has no " << qPrintable(missing);
    }
    // The numeric edits measure, beep and move the focus through the window's view of them.
    int numericEdits = 0;
    for (Component* c : fm1().Registry().All())
        if (auto* edit = dynamic_cast<TSaNumEdit*>(c)) {
            ++numericEdits;
            EXPECT_TRUE(edit->MeasureText && edit->OnBeep && edit->OnFocusMove) << qPrintable(edit->Name());
        }
    EXPECT_GT(numericEdits, 0);
    for (const QString& name : kNoHandler)
        EXPECT_NE(fm1().Registry().Find(name), nullptr) << qPrintable(name) << " is no longer a control";
    for (int tag : FrameTags()) {
        TFrameMu* frame = fm1().FrameByTag(tag);
        ASSERT_NE(frame, nullptr) << tag;
        for (Button* b : {static_cast<Button*>(&frame->ShBtnMu), static_cast<Button*>(&frame->ShBtnMu2),
                          static_cast<Button*>(&frame->ShBtnMu3), static_cast<Button*>(&frame->ShBtnMu4),
                          static_cast<Button*>(&frame->ShBtnMu5), static_cast<Button*>(&frame->Btn01F),
                          static_cast<Button*>(&frame->Btn02P), static_cast<Button*>(&frame->Btn03N),
                          static_cast<Button*>(&frame->Btn04L), static_cast<Button*>(&frame->Btn05S),
                          static_cast<Button*>(&frame->Btn06D), static_cast<Button*>(&frame->Btn07C),
                          static_cast<Button*>(&frame->Btn08V)})
            EXPECT_TRUE(b->OnClick) << tag << ' ' << qPrintable(b->Name());
        EXPECT_TRUE(frame->RadioGroupMu.OnClick) << tag;
        EXPECT_TRUE(frame->tmsCGridMu.OnCellValidate) << tag;
    }
    for (TFrameMg* picker : {&fm1().FrameMg1, &fm1().FrameMg2, &fm1().FrameMg3, &fm1().FrameMg6,
                             &fm1().FrameMg401, &fm1().FrameMg402, &fm1().FrameMg403, &fm1().FrameMg404,
                             &fm1().FrameMg405, &fm1().FrameMg501, &fm1().FrameMg502, &fm1().FrameMg503}) {
        EXPECT_TRUE(picker->ShineBtnMg1.OnClick) << qPrintable(picker->Name());
        EXPECT_TRUE(picker->tmsDBGridMg.OnDblClickCell) << qPrintable(picker->Name());
    }
}

TEST_F(HooksAssigned, TradeTabsAndGridsHaveTheirHandlers) {
    ShowWindow();
    // Leaving or hiding any input tab of a trade page releases its pickers and hides its breakdown.
    for (PageControl* page : {&fm1().PageControl3, &fm1().PageControl4, &fm1().PageControl5}) {
        EXPECT_TRUE(page->OnChange) << qPrintable(page->Name());
        EXPECT_TRUE(page->OnEnter) << qPrintable(page->Name());
        for (int i = 1; i < page->PageCount(); ++i) {
            TabSheet* tab = page->Pages(i);
            EXPECT_TRUE(tab->OnHide) << qPrintable(tab->Name());
            if (tab != &fm1().TabPip_kyusui) {
                EXPECT_TRUE(tab->OnExit) << qPrintable(tab->Name());
            }
        }
    }
    for (TabSheet* tab : {&fm1().TabAC_Main, &fm1().TabAC_Juuko, &fm1().TabAC_kanki, &fm1().TabAC_kankiPB,
                          &fm1().TabAC_AC, &fm1().TabAC_ACPB, &fm1().TabE_Juuko, &fm1().TabPip_kyusui})
        EXPECT_TRUE(tab->OnShow) << qPrintable(tab->Name());
    for (const GridEvents& events : kGridEvents)
        for (const QString& name : QString::fromLatin1(events.grids).split(u' ')) {
            // The summary grids are reached by name, not through the registry.
            const StringGrid* grid = name == QLatin1String("MOGrid30")   ? &fm1().MOGrid30
                                     : name == QLatin1String("MOGrid40") ? &fm1().MOGrid40
                                     : name == QLatin1String("MOGrid50")
                                         ? &fm1().MOGrid50
                                         : fm1().Registry().FindAs<StringGrid>(name);
            ASSERT_NE(grid, nullptr) << qPrintable(name);
            EXPECT_TRUE(events.assigned(*grid)) << qPrintable(name) << ' ' << events.event;
        }
}

// Every work item a summary grid lists for the sample's building use reaches its generate routine:
// a row whose work item the dispatcher does not know would pass a whole-trade generation without a
// line and without a word.
class HooksAssignedPerUse : public SampleWalk, public ::testing::WithParamInterface<int> {};

TEST_P(HooksAssignedPerUse, EveryListedWorkItemHasItsGenerateRoutine) {
    WalkSample(GetParam());
    int items = 0;
    for (const auto& [grid, base] :
         {std::pair{&fm1().MOGrid30, 300}, {&fm1().MOGrid40, 400}, {&fm1().MOGrid50, 500}})
        for (int row = 1; row <= grid->RowCount() - 2; ++row) {
            const int code = grid->Cells(0, row).toInt();
            if (code % 10 != 7) continue;
            ++items;
            EXPECT_EQ(TDM1::ModuleOfSummaryRow(row, base), code / 10) << qPrintable(grid->Cells(2, row));
        }
    EXPECT_GE(items, 38);
}

INSTANTIATE_TEST_SUITE_P(Samples, HooksAssignedPerUse, ::testing::Values(0, 1, 2));

// Enter in the floor table's strip of an apartment house moves on along the dwellings, as Enter in
// the trades' input grids moves on, instead of staying in the cell.
TEST_F(HooksAssigned, EnterInTheFloorTablesStripMovesAlongTheDwellings) {
    WalkSample(0);
    ASSERT_EQ(dm1().GetYotoKind(), 0);
    StringGrid& strip = fm1().MOGrid1_b;
    ASSERT_TRUE(strip.SetCurrentCell(32, 1));
    EXPECT_EQ(strip.UserKeyPress(QLatin1Char('\r')), QChar());
    EXPECT_EQ(strip.Col(), 33);
    EXPECT_EQ(strip.Row(), 1);
}
