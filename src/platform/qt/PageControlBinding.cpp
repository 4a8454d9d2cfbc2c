/*
 * Mirrors a page control's sheets, by index, in the tabs of a tab widget. Paint first adds the
 * missing pages, then updates each tab, and sets the current page last; a tab change in the widget
 * goes to the page control as a gesture.
 */
#include "platform/qt/PageControlBinding.h"

#include "platform/PageControl.h"
#include "platform/TabSheet.h"

#include <QPalette>
#include <QTabBar>
#include <QTabWidget>

PageControlBinding::PageControlBinding(PageControl& pageControl, QTabWidget& view)
    : ComponentBinding(pageControl, view), m_pageControl(pageControl), m_view(view) {
    connect(&view, &QTabWidget::currentChanged, this,
            [this](int index) { Gesture([this, index] { m_pageControl.UserSelectTab(index); }); });
    Start();
}

void PageControlBinding::Paint() {
    PaintControl(m_view, m_pageControl);
    const int pages = m_pageControl.PageCount();
    for (int i = m_view.count(); i < pages; ++i) {
        auto* page = new QWidget;
        page->setObjectName(m_pageControl.Pages(i)->Name());
        m_view.addTab(page, QString());
    }
    QTabBar* const tabs = m_view.tabBar();
    for (int i = 0; i < m_view.count(); ++i) {
        const TabSheet* const sheet = m_pageControl.Pages(i);
        // The widget may hold more pages than there are sheets; the surplus ones are hidden, not
        // removed.
        if (!sheet) {
            m_view.setTabVisible(i, false);
            continue;
        }
        m_view.setTabText(i, sheet->Caption());
        m_view.setTabVisible(i, sheet->TabVisible());
        // An invalid QColor gives the tab back its default text colour.
        tabs->setTabTextColor(i,
                              sheet->Highlighted() ? m_view.palette().color(QPalette::Highlight) : QColor());
    }
    tabs->setVisible(m_pageControl.TabsVisible());
    const int active = m_pageControl.ActivePageIndex();
    // This comes after the visibility changes because hiding the current tab makes Qt select
    // another one.
    if (active >= 0 && m_view.currentIndex() != active) m_view.setCurrentIndex(active);
}
