#pragma once

#include "platform/Component.h"

#include <QString>

#include <functional>
#include <vector>

// An item of the main menu or of a popup menu; an item with sub-items opens a sub-menu, and a root
// item without a caption stands for a whole menu. Items do not own their sub-items: a sub-item
// joins with Add and leaves when it is destroyed, and a destroyed item lets its sub-items go.
class MenuItem : public Component {
public:
    using Component::Component;
    ~MenuItem() override;
    QString ClassName() const override;

    // "-" draws a separator line.
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    // The shortcut as shown beside the caption, such as "Ctrl+N"; empty: none.
    const QString& ShortCut() const { return m_shortCut; }
    void SetShortCut(const QString& shortCut);

    // Appends a sub-item (taking it out of the item it was in). An item cannot hold itself or one of
    // the items above it; such an Add is ignored.
    void Add(MenuItem& item);
    void Remove(MenuItem& item);
    int Count() const { return static_cast<int>(m_items.size()); }
    // The sub-item at index, or none outside the sub-items.
    MenuItem* Items(int index) const;
    MenuItem* Parent() const { return m_parent; }

    std::function<void()> OnClick;

    // Choosing the item, by the user or by program: runs OnClick when the item is enabled.
    void Click();

private:
    QString m_caption;
    bool m_checked = false;
    QString m_shortCut;
    MenuItem* m_parent = nullptr;
    std::vector<MenuItem*> m_items;
};
