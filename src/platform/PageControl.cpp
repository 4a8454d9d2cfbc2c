/*
 * Keeps an ordered list of sheets, which it does not own, and a pointer to the active one. Changes
 * by the program, by the user and after a lost tab meet in ChangeActivePage, which runs the
 * sheets' events; ChangeByUser wraps it in OnChanging and OnChange. A quiet Detach alone bypasses
 * it. Page indexes count hidden tabs, tab positions do not, so the two must not be mixed.
 */
#include "platform/PageControl.h"

#include "platform/ControlSupport.h"
#include "platform/TabSheet.h"

#include <algorithm>

// Sheets may outlive the control, so their back pointers are cleared here.
PageControl::~PageControl() {
    for (TabSheet* sheet : m_pages)
        sheet->m_control = nullptr;
}

QString PageControl::ClassName() const {
    return QStringLiteral("TPageControl");
}

TabSheet* PageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

int PageControl::IndexOf(const TabSheet* sheet) const {
    const auto it = std::find(m_pages.begin(), m_pages.end(), sheet);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

std::vector<TabSheet*> PageControl::VisibleTabs() const {
    std::vector<TabSheet*> tabs;
    for (TabSheet* sheet : m_pages)
        if (sheet->TabVisible()) tabs.push_back(sheet);
    return tabs;
}

int PageControl::TabPosition(const TabSheet* sheet) const {
    const std::vector<TabSheet*> tabs = VisibleTabs();
    const auto it = std::find(tabs.begin(), tabs.end(), sheet);
    return it == tabs.end() ? -1 : static_cast<int>(it - tabs.begin());
}

int PageControl::ActivePageIndex() const {
    return m_active ? IndexOf(m_active) : -1;
}

void PageControl::SetActivePage(TabSheet* sheet) {
    if (sheet && sheet->m_control != this) return;
    ChangeActivePage(sheet);
}

void PageControl::SetActivePageIndex(int index) {
    ChangeActivePage(Pages(index));
}

void PageControl::ChangeActivePage(TabSheet* sheet) {
    // A handler that activates the already active sheet again ends here, so it starts no second
    // round of events.
    if (m_active == sheet) return;
    TabSheet* const old = m_active;
    m_active = sheet;
    Changed();
    if (sheet) RunEvent(sheet->OnShow);
    if (old) RunEvent(old->OnHide);
}

void PageControl::SetTabsVisible(bool visible) {
    if (StoreIfChanged(m_tabsVisible, visible)) Changed();
}

// Callers must rule out the active sheet first: ChangeActivePage would do nothing for it, yet
// OnChange would run and true be returned.
bool PageControl::ChangeByUser(TabSheet* sheet) {
    bool allowChange = true;
    RunEvent(OnChanging, allowChange);
    if (!allowChange) return false;
    ChangeActivePage(sheet);
    RunEvent(OnChange);
    return true;
}

bool PageControl::UserSelectTab(int pageIndex) {
    TabSheet* const sheet = Pages(pageIndex);
    if (!sheet || sheet == m_active || !sheet->TabVisible() || !m_tabsVisible || !UserCanReach(*this))
        return false;
    return ChangeByUser(sheet);
}

bool PageControl::SelectNextPage(bool forward) {
    const int count = PageCount();
    if (count == 0) return false;
    // Without an active page the search starts as if the last (forward) or first page were active.
    const int start = m_active ? IndexOf(m_active) : (forward ? count - 1 : 0);
    for (int step = 1; step <= count; ++step) {
        // The added count keeps the index from going negative: of 3 pages, back from 0 gives -1 %
        // 3 = -1, then (-1 + 3) % 3 = 2.
        const int index = ((forward ? start + step : start - step) % count + count) % count;
        TabSheet* const sheet = m_pages[static_cast<size_t>(index)];
        if (!sheet->TabVisible()) continue;
        // The first visible tab ends the search. When the last step comes back round to the active
        // sheet, no other tab is visible and no event runs.
        return sheet != m_active && ChangeByUser(sheet);
    }
    return false;
}

void PageControl::FocusEnter() {
    RunEvent(OnEnter);
}

void PageControl::FocusExit() {
    RunEvent(OnExit);
}

void PageControl::Attach(TabSheet* sheet) {
    m_pages.push_back(sheet);
    Changed();
    // A page control without an active page takes the first sheet whose tab it gets.
    if (!m_active && sheet->TabVisible()) ChangeActivePage(sheet);
}

void PageControl::Detach(TabSheet* sheet, bool quiet) {
    // Taken before the sheet leaves the list; afterwards its position would be -1 and the
    // replacement always the first tab.
    const int tabPosition = TabPosition(sheet);
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), sheet), m_pages.end());
    Changed();
    if (m_active != sheet) return;
    if (quiet)
        m_active = nullptr;
    else
        ReplaceActive(tabPosition);
}

// The caller passes the position the tab had before hiding, as it can no longer be found among the
// visible tabs.
void PageControl::TabVisibilityChanged(TabSheet* sheet, int formerTabPosition) {
    if (sheet->TabVisible()) {
        if (!m_active) ChangeActivePage(sheet);
    } else if (sheet == m_active) {
        ReplaceActive(formerTabPosition);
    }
}

// The active sheet lost its tab: the sheet whose tab now stands in its place becomes active, or the
// last one, or none when no tab is left.
void PageControl::ReplaceActive(int formerTabPosition) {
    const std::vector<TabSheet*> tabs = VisibleTabs();
    if (tabs.empty()) {
        ChangeActivePage(nullptr);
        return;
    }
    // With the last of three tabs gone, position 2 is held to 1, the new last tab; -1, from a
    // sheet whose tab was already hidden, becomes 0.
    const int position = std::clamp(formerTabPosition, 0, static_cast<int>(tabs.size()) - 1);
    ChangeActivePage(tabs[static_cast<size_t>(position)]);
}
