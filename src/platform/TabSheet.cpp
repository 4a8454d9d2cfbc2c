/*
 * Keeps one sheet's caption, tab state and link to its page control, and tells the control when
 * something it draws or tracks changes. The sheet holds the link while the control keeps the order
 * of sheets and the active page, so position and activity are asked of it.
 */
#include "platform/TabSheet.h"

#include "platform/ControlSupport.h"
#include "platform/PageControl.h"

TabSheet::~TabSheet() {
    if (m_control) m_control->Detach(this, true);
}

QString TabSheet::ClassName() const {
    return QStringLiteral("TTabSheet");
}

// The tab strip is drawn by the page control: it repaints too.
void TabSheet::Repaint() {
    Changed();
    if (m_control) m_control->SheetChanged();
}

void TabSheet::SetCaption(const QString& caption) {
    if (StoreIfChanged(m_caption, caption)) Repaint();
}

void TabSheet::SetTabVisible(bool visible) {
    if (m_tabVisible == visible) return;
    // The position is taken before the flag changes, while the tab still counts as it did.
    const int tabPosition = m_control ? m_control->TabPosition(this) : -1;
    m_tabVisible = visible;
    Repaint();
    if (m_control) m_control->TabVisibilityChanged(this, tabPosition);
}

void TabSheet::SetHighlighted(bool highlighted) {
    if (StoreIfChanged(m_highlighted, highlighted)) Repaint();
}

void TabSheet::SetControl(PageControl* control) {
    // A sheet already in this control keeps its place instead of moving to the end.
    if (m_control == control) return;
    if (m_control) m_control->Detach(this, false);
    m_control = control;
    if (m_control) m_control->Attach(this);
    Changed();
}

int TabSheet::PageIndex() const {
    return m_control ? m_control->IndexOf(this) : -1;
}

bool TabSheet::IsActive() const {
    return m_control && m_control->ActivePage() == this;
}

void TabSheet::FocusEnter() {
    RunEvent(OnEnter);
}

void TabSheet::FocusExit() {
    RunEvent(OnExit);
}
