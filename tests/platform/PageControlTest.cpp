/*
 * Drives a page control and its sheets through changes made by the program, by a user, by hiding
 * tabs and by destroying objects. A fixture joins four sheets to one control and gathers the
 * events of all of them in a single log, so the order between sheet and control events can be
 * compared. The table test runs each action on a fresh fixture and then checks the log and the
 * active index. The later tests cover a control with no tab left and the lifetimes of sheets and
 * control.
 */
#include "platform/PageControl.h"
#include "platform/TabSheet.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A trade page with four tabs; every event writes into the log, the sheets' events together with
// the page index the control reports while they run.
struct TradePage {
    // Declared first and so destroyed last: the handlers of the sheets and the control write into
    // it and must not outlive it.
    QStringList log;
    PageControl control{"PageControl3", 30};
    TabSheet main{"TabPip_Main", 300}, juuko{"TabPip_Juuko", 301}, kigu{"TabPip_Kigu", 303},
        haisui{"TabPip_haisui", 305};

    TradePage() {
        for (TabSheet* s : {&main, &juuko, &kigu, &haisui}) {
            // The order of joining gives the page indexes 0 to 3. The first sheet becomes active
            // as it joins, before its OnShow is set, so a new page starts with main active and an
            // empty log.
            s->SetControl(&control);
            s->OnShow = [this, s] {
                log.append(QStringLiteral("%1.show@%2").arg(s->Tag()).arg(control.ActivePageIndex()));
            };
            s->OnHide = [this, s] { log.append(QStringLiteral("%1.hide").arg(s->Tag())); };
        }
        // The flag is left untouched, which lets the change go on; a handler refuses by setting it
        // to false.
        control.OnChanging = [this](bool&) { log.append("changing"); };
        control.OnChange = [this] { log.append("change"); };
    }
};

// One action and what it must leave behind: the whole log, in order, and the active index, where
// -1 means no page.
struct PageCase {
    const char* what;
    std::function<void(TradePage&)> act;
    QStringList events;
    int activeAfter;
};

} // namespace

TEST(PageControl, ActivePageChangesRunTheirEventsInOrder) {
    // A change by program runs the sheets' events only; a user's change, or SelectNextPage, has
    // "changing" before them and "change" after. The control already reports the new index while
    // the new sheet is shown, hence "303.show@2" before "300.hide".
    const PageCase cases[] = {
        {"program sets the active page: sheets only, the new one shown first",
         [](TradePage& p) { p.control.SetActivePage(&p.kigu); },
         {"303.show@2", "300.hide"},
         2},
        {"program sets the page already active",
         [](TradePage& p) { p.control.SetActivePageIndex(0); },
         {},
         0},
        {"program sets an index outside the pages: no page",
         [](TradePage& p) { p.control.SetActivePageIndex(9); },
         {"300.hide"},
         -1},
        {"user's tab change",
         [](TradePage& p) { p.control.UserSelectTab(1); },
         {"changing", "301.show@1", "300.hide", "change"},
         1},
        {"user's tab change refused",
         [](TradePage& p) {
             // Replaces the fixture's handler, so it has to write "changing" itself. The refusal
             // comes before the sheets hear of the change.
             p.control.OnChanging = [&p](bool& allow) {
                 p.log.append("changing");
                 allow = false;
             };
             p.control.UserSelectTab(1);
         },
         {"changing"},
         0},
        {"user clicks the active tab", [](TradePage& p) { p.control.UserSelectTab(0); }, {}, 0},
        {"user cannot reach a hidden tab",
         [](TradePage& p) {
             p.juuko.SetTabVisible(false);
             p.control.UserSelectTab(1);
         },
         {},
         0},
        {"user cannot change pages without a tab strip",
         [](TradePage& p) {
             p.control.SetTabsVisible(false);
             p.control.UserSelectTab(2);
         },
         {},
         0},
        {"program may activate a sheet whose tab is hidden",
         [](TradePage& p) {
             p.kigu.SetTabVisible(false);
             p.control.SetActivePage(&p.kigu);
         },
         {"303.show@2", "300.hide"},
         2},
        {"next page skips hidden tabs as a user's change",
         [](TradePage& p) {
             // A hidden tab keeps its page index, so the step from 0 lands on 2, not on a
             // renumbered 1.
             p.juuko.SetTabVisible(false);
             p.control.SelectNextPage(true);
         },
         {"changing", "303.show@2", "300.hide", "change"},
         2},
        {"next page wraps round to the first tab",
         [](TradePage& p) {
             p.control.SetActivePage(&p.haisui);
             // Drops the events of the setup, so that only the step under test is compared.
             p.log.clear();
             p.control.SelectNextPage(true);
         },
         {"changing", "300.show@0", "305.hide", "change"},
         0},
        {"previous page wraps round to the last tab",
         [](TradePage& p) { p.control.SelectNextPage(false); },
         {"changing", "305.show@3", "300.hide", "change"},
         3},
        {"hiding the active tab activates the tab in its place",
         [](TradePage& p) {
             p.control.SetActivePage(&p.juuko);
             p.log.clear();
             // Page 2 follows the hidden page 1 and takes over. The events are those of a change
             // by program, without "changing" or "change".
             p.juuko.SetTabVisible(false);
         },
         {"303.show@2", "301.hide"},
         2},
        {"hiding the last tab while active activates the one before",
         [](TradePage& p) {
             p.control.SetActivePage(&p.haisui);
             p.log.clear();
             // Nothing comes after page 3, so the choice falls back to page 2.
             p.haisui.SetTabVisible(false);
         },
         {"303.show@2", "305.hide"},
         2},
        {"hiding another tab leaves the active page",
         [](TradePage& p) { p.kigu.SetTabVisible(false); },
         {},
         0},
    };
    for (const PageCase& test : cases) {
        SCOPED_TRACE(test.what);
        // Built anew for each case, since actions hide tabs and replace handlers.
        TradePage page;
        test.act(page);
        EXPECT_EQ(page.log, test.events);
        EXPECT_EQ(page.control.ActivePageIndex(), test.activeAfter);
    }
}

TEST(PageControl, NoTabLeftMeansNoPageUntilATabReturns) {
    TradePage p;
    // Hiding the active tab moves the activity on to another sheet until the last one goes and no
    // page is left.
    for (TabSheet* s : {&p.main, &p.juuko, &p.kigu, &p.haisui})
        s->SetTabVisible(false);
    EXPECT_EQ(p.control.ActivePage(), nullptr);
    EXPECT_FALSE(p.control.SelectNextPage(true));
    // The tab that returns becomes active by itself, with no call to SetActivePage.
    p.kigu.SetTabVisible(true);
    EXPECT_EQ(p.control.ActivePage(), &p.kigu);
}

// Sheets and their control are members of the main window, destroyed in either order; a destroyed
// active sheet runs no event into the window being torn down.
TEST(PageControl, SheetsAndControlMayBeDestroyedInEitherOrder) {
    auto control = std::make_unique<PageControl>("WizTb1");
    auto outline = std::make_unique<TabSheet>("WizTb0Ken");
    TabSheet areas("WizTb1Men");
    outline->SetControl(control.get());
    areas.SetControl(control.get());
    ASSERT_EQ(control->ActivePage(), outline.get());
    int events = 0;
    areas.OnShow = [&] { ++events; };
    outline->OnHide = [&] { ++events; };
    // Unlike hiding, destroying the active sheet activates no other one: areas stays in the
    // control and moves from index 1 to 0, but the active page is null.
    outline.reset();
    EXPECT_EQ(control->ActivePage(), nullptr);
    EXPECT_EQ(control->PageCount(), 1);
    EXPECT_EQ(areas.PageIndex(), 0);
    // The control detaches the sheets it still has, so areas is left with no pointer to a
    // destroyed object.
    control.reset();
    EXPECT_EQ(areas.Control(), nullptr);
    EXPECT_EQ(areas.PageIndex(), -1);
    EXPECT_EQ(events, 0);
}
