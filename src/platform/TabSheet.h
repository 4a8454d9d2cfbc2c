#pragma once

#include "platform/Component.h"

#include <QString>

#include <functional>

class PageControl;

// One page of a PageControl with its tab. The page control does not own its sheets: a sheet joins
// with SetControl and leaves when it is destroyed, and a destroyed page control lets its sheets go.
class TabSheet : public Component {
public:
    using Component::Component;
    ~TabSheet() override;
    QString ClassName() const override;

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // Whether the sheet has a tab in the tab strip. Hiding the tab of the active sheet makes the
    // sheet whose tab takes its place active (the one after it, or the last); see PageControl.
    bool TabVisible() const { return m_tabVisible; }
    void SetTabVisible(bool visible);
    // The tab drawn in the highlight colour (the page the user is on).
    bool Highlighted() const { return m_highlighted; }
    void SetHighlighted(bool highlighted);

    PageControl* Control() const { return m_control; }
    // Puts the sheet last into a page control (nullptr: into none).
    void SetControl(PageControl* control);
    // The position among all sheets of the control, tabs hidden or not; -1 without a control.
    int PageIndex() const;
    bool IsActive() const;

    // Shown or hidden as the active page changes; see PageControl.
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    // The keyboard focus moved into or out of the sheet.
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    void FocusEnter();
    void FocusExit();

private:
    friend class PageControl;
    void Repaint();

    QString m_caption;
    bool m_tabVisible = true;
    bool m_highlighted = false;
    PageControl* m_control = nullptr;
};
