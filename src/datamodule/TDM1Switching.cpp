// Switching a work item on or off in its trade summary grid.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/StringGrid.h"
#include "platform/TabSheet.h"
#include "trades/sanitary/CalcDrainRiserCounts.h"
#include "trades/sanitary/ChangeShokaSpec.h"

#include <array>

namespace {

// The building uses a table entry applies to.
enum class Use {
    Any,
    Apartment,    // kind 0
    Others,       // every kind but 0
    // Narrower than Others: a kind of 3 or more matches Others but not this one, so an item listed
    // only under Apartment and OfficeOrCare has no entry for it.
    OfficeOrCare, // kinds 1 and 2
};

bool UseMatches(Use use, int kind) {
    switch (use) {
    case Use::Any:
        return true;
    case Use::Apartment:
        return kind == 0;
    case Use::Others:
        return kind != 0;
    case Use::OfficeOrCare:
        return kind == 1 || kind == 2;
    }
    return false;
}

// The work items whose inputs share a work item's tab; a list of the item alone where it has the
// tab to itself. Unused places hold 0.
struct TabSharers {
    int module;
    Use use;
    // These are work item numbers, not summary codes; SharedTabState converts each before looking
    // it up and skips the zeros.
    std::array<int, 5> modules;
};

// SharedTabState takes the first entry whose module and use both match, so the entries of one item
// must split the kinds between them. For kind 0, item 462 is weighed against 463, 471, 472 and
// 481; for other kinds it stands alone. An item that lists itself, such as 327, is judged by its
// own grid row, which gives AllOn when on and NoneOn when off.
constexpr TabSharers kTabSharers[] = {
    {321, Use::Any, {322}},
    {322, Use::Any, {321}},
    {325, Use::Any, {335}},
    {327, Use::Any, {327}},
    {331, Use::Any, {332, 354}},
    {332, Use::Any, {331, 354}},
    {335, Use::Any, {325}},
    {341, Use::Any, {349, 342, 343, 346}},
    {342, Use::Any, {341, 349, 343, 346}},
    {343, Use::Any, {341, 342, 349, 346}},
    {346, Use::Any, {341, 342, 343, 349}},
    {349, Use::Any, {341, 342, 343, 346}},
    {354, Use::Any, {331, 332}},
    {462, Use::Apartment, {463, 471, 472, 481}},
    {462, Use::Others, {462}},
    {463, Use::Any, {462, 471, 472, 481}},
    {471, Use::Apartment, {462, 463, 472, 481}},
    {471, Use::Others, {471}},
    {472, Use::Any, {462, 471, 481}},
    {475, Use::Any, {475}},
    {477, Use::Any, {477}},
    {481, Use::Apartment, {462, 471, 472}},
    {481, Use::Others, {483}},
    {483, Use::Apartment, {483}},
    {483, Use::Others, {481}},
    {521, Use::Any, {522}},
    {522, Use::Any, {521}},
    {523, Use::Any, {595}},
    {531, Use::Any, {531}},
    {532, Use::Any, {532}},
    {541, Use::Any, {541}},
    {547, Use::Any, {547}},
    {571, Use::Any, {571}},
    {591, Use::Any, {591}},
    {551, Use::Any, {555, 568}},
    {555, Use::Any, {551, 568}},
    {558, Use::Any, {562, 596}},
    {561, Use::Any, {565, 583, 585}},
    {562, Use::Any, {558, 596}},
    {565, Use::Any, {561, 583, 585}},
    {568, Use::Any, {551, 555}},
    {581, Use::Any, {593, 594}},
    {583, Use::Any, {561, 565, 585}},
    {585, Use::Any, {561, 565, 583}},
    {593, Use::Any, {581, 594}},
    {594, Use::Any, {581, 593}},
    {595, Use::Any, {523}},
    {596, Use::Any, {558, 562}},
};

// The member pointer lets the table be constant and exist without a form; TabOfModule applies it
// to the form it holds.
struct ModuleTab {
    int module;
    Use use;
    TabSheet TFm1::*tab;
};

// The tab can depend on the building kind: 471 sits on TabAC_Juuko for kind 0 and on TabAC_kanki
// otherwise. The mark and visibility of a tab are worked out from kTabSharers, not from this
// table, so moving an item to another tab means changing both.
constexpr ModuleTab kModuleTabs[] = {
    {321, Use::Any, &TFm1::TabPip_kyusui},
    {322, Use::Any, &TFm1::TabPip_kyusui},
    {325, Use::Any, &TFm1::TabPip_yu_gas},
    {335, Use::Any, &TFm1::TabPip_yu_gas},
    {327, Use::Apartment, &TFm1::TabPip_Juuko},
    {327, Use::OfficeOrCare, &TFm1::TabPip_Kigu},
    {331, Use::Any, &TFm1::TabPip_haisui},
    {332, Use::Any, &TFm1::TabPip_haisui},
    {354, Use::Any, &TFm1::TabPip_haisui},
    {341, Use::Any, &TFm1::TabPip_oKu_Ren},
    {342, Use::Any, &TFm1::TabPip_oKu_Ren},
    {343, Use::Any, &TFm1::TabPip_oKu_Ren},
    {346, Use::Any, &TFm1::TabPip_oKu_Ren},
    {349, Use::Any, &TFm1::TabPip_oKu_Ren},
    {462, Use::Apartment, &TFm1::TabAC_Juuko},
    {462, Use::Others, &TFm1::TabAC_AC},
    {463, Use::Apartment, &TFm1::TabAC_Juuko},
    {463, Use::Others, &TFm1::TabAC_AC},
    {471, Use::Apartment, &TFm1::TabAC_Juuko},
    {471, Use::Others, &TFm1::TabAC_kanki},
    {472, Use::Apartment, &TFm1::TabAC_Juuko},
    {472, Use::Others, &TFm1::TabAC_kanki},
    {475, Use::Any, &TFm1::TabAC_Haien},
    {477, Use::Any, &TFm1::TabAC_Keiso},
    {481, Use::Apartment, &TFm1::TabAC_Juuko},
    {481, Use::Others, &TFm1::TabAC_yuSet},
    {483, Use::Any, &TFm1::TabAC_yuSet},
    {521, Use::Any, &TFm1::TabE_jHenden},
    {522, Use::Any, &TFm1::TabE_jHenden},
    {523, Use::Any, &TFm1::TabE_GE},
    {595, Use::Any, &TFm1::TabE_GE},
    {531, Use::Any, &TFm1::TabE_kansen},
    {532, Use::Any, &TFm1::TabE_Power},
    {541, Use::Any, &TFm1::TabE_Light},
    {547, Use::Any, &TFm1::TabE_Light},
    {542, Use::Any, &TFm1::TabE_LightPub},
    {549, Use::Any, &TFm1::TabE_LightPub},
    {543, Use::Any, &TFm1::TabE_Juuko},
    {551, Use::Any, &TFm1::TabE_Tel_TV},
    {555, Use::Any, &TFm1::TabE_Tel_TV},
    {568, Use::Any, &TFm1::TabE_Tel_TV},
    {558, Use::Any, &TFm1::TabE_speak},
    {562, Use::Any, &TFm1::TabE_speak},
    {596, Use::Any, &TFm1::TabE_speak},
    {561, Use::Any, &TFm1::TabE_iHone},
    {565, Use::Any, &TFm1::TabE_iHone},
    {583, Use::Any, &TFm1::TabE_iHone},
    {585, Use::Any, &TFm1::TabE_iHone},
    {571, Use::Any, &TFm1::TabE_BouSai},
    {575, Use::Any, &TFm1::TabE_BouSai},
    {581, Use::Any, &TFm1::TabE_heRai},
    {593, Use::Any, &TFm1::TabE_heRai},
    {594, Use::Any, &TFm1::TabE_heRai},
    {591, Use::Any, &TFm1::TabE_NyuTai},
};

// SomeOn shows the tab with a * before its caption, AllOn shows it without one, and NoneOn hides
// it.
enum class TabState { AllOn, SomeOn, NoneOn };

// Item 335 gives 3357, the text searched for in column 0. PostFrameTotal builds its code by the
// same formula, so the two must change together.
int SummaryCode(int module) {
    return module * 10 + 7;
}

// The summary grid already holds the clicked row's new state.
bool IsCodeOn(const StringGrid& grid, int code) {
    const QString text = QString::number(code);
    // Rows 0 to 2 and the last row are not searched. A matching row without Y does not end the
    // loop, so if a code is repeated, one Y is enough.
    for (int row = 3; row <= grid.RowCount() - 2; ++row)
        if (grid.Cells(0, row) == text && grid.Cells(1, row) == QLatin1String("Y")) return true;
    return false;
}

// Combines the item's new state with the states of its tab sharers in the grid. Switching 331 off
// while 332 is on and 354 is off leaves all false and any true, hence SomeOn; with 332 off too,
// the result is NoneOn. Switching 331 on gives AllOn just when 332 and 354 are both on.
TabState SharedTabState(int module, bool on, int kind, const StringGrid& grid) {
    const TabSharers* sharers = nullptr;
    for (const TabSharers& s : kTabSharers)
        if (s.module == module && UseMatches(s.use, kind)) {
            sharers = &s;
            break;
        }
    if (!sharers) return TabState::NoneOn;
    bool all = true, any = false;
    for (int other : sharers->modules) {
        if (other <= 0) continue;
        const bool otherOn = IsCodeOn(grid, SummaryCode(other));
        all = all && otherOn;
        any = any || otherOn;
    }
    if (on && all) return TabState::AllOn;
    return on || any ? TabState::SomeOn : TabState::NoneOn;
}

void ApplyTabState(TabSheet& tab, TabState state) {
    const QChar mark = QLatin1Char('*');
    QString caption = tab.Caption();
    if (state == TabState::SomeOn) {
        // Testing for the mark first keeps repeated switches from stacking several of them.
        if (!caption.contains(mark)) tab.SetCaption(mark + caption);
    } else if (caption.contains(mark)) {
        // Dropping the first character relies on the mark standing in front, so a caption must not
        // hold a * of its own elsewhere. NoneOn passes here too, so a hidden tab does not keep an
        // old mark.
        caption.remove(0, 1);
        tab.SetCaption(caption);
    }
    tab.SetTabVisible(state != TabState::NoneOn);
}

} // namespace

// The summary grid must hold the new state before this is called, because SharedTabState reads it.
// The tab state is worked out first, then the inputs that depend on the item are switched, and the
// tab itself is updated last.
void TDM1::ApplyWorkItemSwitch(int module, bool on, TabSheet* tab, StringGrid& grid) {
    const int kind = GetYotoKind();
    const TabState state = SharedTabState(module, on, kind, grid);
    const int v = on ? 1 : 0;

    // A specification grid that is not there takes no default.
    auto spec = [this](int number) {
        // The number names a specification grid, not a work item: 362 is looked up as tmsC362.
        return m_fm1.Registry().FindAs<StringGrid>(QStringLiteral("tmsC%1").arg(number));
    };
    auto code = [&](int number, int row, int value) {
        if (StringGrid* g = spec(number)) SetCellCode(*g, row, value, 2);
    };
    // Unlike code, this hands the grid number on as a tag and does not look up the grid itself.
    auto rows = [&](int tag, int first, int last) { SetChoiceRowState(tag, first, on, last, 1); };

    switch (module) {
    case 335:
        code(362, 1, v);
        rows(362, 2, 10);
        break;
    case 343: {
        code(372, 1, v);
        rows(372, 2, 7);
        // The sprinkler pump's line of the power-load list: one unit while sprinklers are on.
        QString units = QStringLiteral("0");
        if (on) {
            StringGrid* sprinkler = spec(372);
            // Sprinklers switched on here get their pump sized and registered at once, as the
            // fire-protection tab does when it is shown: the breakdown must not wait for the
            // estimator to look at that tab.
            if (sprinkler) ChangeShokaSpec(m_fm1, *sprinkler, 1, 1);
            // Row 7 is read after the ChangeShokaSpec call, so the count comes from what that call
            // left in the grid. While the item is off, the line gets 0 units.
            int size = 0, count = 0;
            ParseLoadText(sprinkler ? GetCellText(*sprinkler, 7, 1) : QString(), size, 0, count);
            units = QString::number(count);
        }
        SetCellText(m_fm1.MOGrid54, 11, units, 2);
        break;
    }
    case 354:
        if (StringGrid* drainage = spec(351)) {
            SetCellCode(*drainage, 8, v, 2);
            int sewage = 0, misc = 0;
            // v is passed in as well as written to row 8. The results are stored as codes one
            // lower: a count of 3 becomes code 2, and 0 becomes -1.
            const int combined = CalcDrainRiserCounts(m_fm1, sewage, misc, 0, v);
            SetCellCode(*drainage, 2, combined - 1, 2);
            SetCellCode(*drainage, 3, sewage - 1, 2);
            SetCellCode(*drainage, 4, misc - 1, 2);
        }
        break;
    case 522:
        code(511, 9, v);
        break;
    case 551:
        // The row numbers given here do not choose what is shaded; ShadeModuleInputs has its own
        // rows for each item and only tests that the first number is positive.
        ShadeModuleInputs(551, on, 1, 7);
        break;
    case 555:
        ShadeModuleInputs(555, on, 10, 15);
        break;
    case 558:
        // This 555 is grid tmsC555, not the work item 555 handled in the case above.
        code(555, 1, v);
        rows(555, 2, 10);
        break;
    case 561:
        ShadeModuleInputs(561, on, 2, 10);
        break;
    case 565:
        // Three items write to grid 552: 565 uses rows 1 to 8, 583 starts at row 10 and 585 sets
        // row 14. Item 565 switches its first row between codes 0 and 2, where the others use 0
        // and 1.
        code(552, 1, on ? 2 : 0);
        rows(552, 2, 8);
        break;
    case 568:
        ShadeModuleInputs(568, on, 1, 4);
        break;
    case 583:
        code(552, 10, v);
        rows(552, 11, 0);
        break;
    case 585:
        code(552, 14, v);
        code(345, 10, v);
        break;
    case 593:
        // Items 593 and 594 share grid 566, with rows 1 to 4 for the first and 6 to 9 for the
        // second. Keep the ranges apart, or switching one item would change the other's inputs.
        code(566, 1, v);
        rows(566, 2, 4);
        break;
    case 594:
        code(566, 6, v);
        rows(566, 7, 9);
        break;
    case 595:
        if (StringGrid* solar = spec(522)) {
            SetCellInt(*solar, 1, on ? 10 : 0, 1);
            SetCellInt(*solar, 6, on ? 10 : 0, 1);
        }
        rows(522, 2, 6);
        break;
    case 596:
        code(556, 1, v);
        rows(556, 2, 8);
        break;
    default:
        break;
    }

    // With a null tab, the inputs above have still been switched; only the caption and visibility
    // are left alone.
    if (tab) ApplyTabState(*tab, state);
}

// The result points into the form, which keeps ownership. It is null when no entry fits both item
// and kind, as for 327 with kind 3, so callers have to test it.
TabSheet* TDM1::TabOfModule(int module) const {
    const int kind = GetYotoKind();
    for (const ModuleTab& m : kModuleTabs)
        if (m.module == module && UseMatches(m.use, kind)) return &(m_fm1.*(m.tab));
    return nullptr;
}

bool TDM1::ShadeModuleInputs(int module, bool on, int firstRow, int lastRow) {
    Q_UNUSED(lastRow); // the rows of each work item are fixed
    StringGrid* grid = ChoiceGridOfModule(module);
    // Without a grid, or with a first row of 0 or less, nothing is changed. Beyond this test the
    // value of firstRow plays no part.
    if (!grid || firstRow <= 0) return false;
    const int tag = grid->Tag();
    const int v = on ? 1 : 0;
    auto rows = [&](int first, int last) { SetChoiceRowState(tag, first, on, last, 1); };
    // The first row stays open for typing while it does not apply.
    auto firstRowOpen = [&] { SetChoiceRowState(tag, on ? 1 : -1, on, 0, 1); };

    switch (module) {
    case 335:
        SetCellCode(*grid, 1, v, 2);
        rows(2, 10);
        break;
    case 523:
        firstRowOpen();
        rows(2, 3);
        break;
    case 551:
        firstRowOpen();
        rows(2, 7);
        break;
    case 555:
        SetCellCode(*grid, 10, v, 2);
        rows(11, 15);
        break;
    case 561:
        SetCellCode(*grid, 1, v, 2);
        rows(2, 10);
        break;
    case 568:
        SetCellCode(*grid, 1, v, 2);
        // Kind 0 has one dependent row more: rows 2 to 4, against rows 2 and 3 for other kinds,
        // whatever last row the caller passed.
        rows(2, GetYotoKind() == 0 ? 4 : 3);
        break;
    case 595:
        firstRowOpen();
        rows(2, 6);
        break;
    default:
        break;
    }
    return false;
}
