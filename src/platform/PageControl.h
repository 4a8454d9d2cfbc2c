#pragma once

#include "platform/Component.h"

#include <functional>
#include <vector>

class TabSheet;

// Pages with tabs, one page active at a time; also the wizard's pager, whose tab strip is hidden so
// that only the program changes its page.
//
// Changing the active page runs the new sheet's OnShow and then the old sheet's OnHide, whoever
// changes it; the page control's own OnChanging and OnChange run only around a user's tab change
// (UserSelectTab, SelectNextPage). While the sheets' events run, ActivePage is already the new one.
class PageControl : public Component {
public:
    using Component::Component;
    ~PageControl() override;
    QString ClassName() const override;

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // The sheet at a page index, or none outside the pages.
    TabSheet* Pages(int index) const;

    TabSheet* ActivePage() const { return m_active; }
    // Activates a sheet of this control, also one whose tab is hidden (its page shows without a
    // tab chosen); nullptr leaves no page active. A sheet of another control is ignored.
    void SetActivePage(TabSheet* sheet);
    int ActivePageIndex() const;
    // An index outside the pages leaves no page active.
    void SetActivePageIndex(int index);

    // The tab strip; hidden, the user cannot change the page.
    bool TabsVisible() const { return m_tabsVisible; }
    void SetTabsVisible(bool visible);

    // Before a user's tab change: a handler may refuse it by clearing allowChange.
    std::function<void(bool& allowChange)> OnChanging;
    // After a user's tab change, once the sheets have shown and hidden.
    std::function<void()> OnChange;
    // The keyboard focus moved into or out of the page control.
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    // The user clicks the tab of the sheet at pageIndex: OnChanging, then (when allowed) the sheets'
    // show and hide, then OnChange. Nothing happens for the active sheet, a hidden tab, a hidden tab
    // strip, an index outside the pages, or a disabled or hidden control. True when the page changed.
    bool UserSelectTab(int pageIndex);
    // Moves to the next (or previous) sheet with a visible tab, wrapping round, as a user's tab
    // change does (with OnChanging and OnChange). True when the page changed.
    bool SelectNextPage(bool forward);

    void FocusEnter();
    void FocusExit();

private:
    friend class TabSheet;
    void Attach(TabSheet* sheet);
    // quiet: the sheet is being destroyed; no event may run into its half-destroyed owner.
    void Detach(TabSheet* sheet, bool quiet);
    int IndexOf(const TabSheet* sheet) const;
    // The position of the sheet's tab among the visible tabs, -1 when its tab is hidden.
    int TabPosition(const TabSheet* sheet) const;
    void TabVisibilityChanged(TabSheet* sheet, int formerTabPosition);
    void ReplaceActive(int formerTabPosition);
    void SheetChanged() { Changed(); }
    void ChangeActivePage(TabSheet* sheet);
    bool ChangeByUser(TabSheet* sheet);
    std::vector<TabSheet*> VisibleTabs() const;

    std::vector<TabSheet*> m_pages;
    TabSheet* m_active = nullptr;
    bool m_tabsVisible = true;
};
