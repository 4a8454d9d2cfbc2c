#pragma once

#include "platform/qt/ComponentBinding.h"

class PageControl;
class QTabWidget;

// Shows a page control in a QTabWidget, page by page in the same order: each sheet's caption and
// tab visibility, the highlighted tab in the highlight colour, the tab strip shown or hidden, and
// the active page as the current one. A page the widget lacks is added as an empty page named
// after its sheet; pages beyond the sheets keep no tab. The user's tab change reaches the page
// control, which may refuse it; without an active page the widget keeps the page it shows.
class PageControlBinding : public ComponentBinding {
public:
    PageControlBinding(PageControl& pageControl, QTabWidget& view);

protected:
    void Paint() override;

private:
    PageControl& m_pageControl;
    QTabWidget& m_view;
};
