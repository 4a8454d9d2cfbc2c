#pragma once

#include <QString>

#include <functional>
#include <map>

// The common part of every stand-in component of the main window: its name and Tag (by which the
// program and the project files find it), visibility and enabled state, and change notification
// so that a view can repaint. Batches of changes between BeginUpdate and EndUpdate notify once.
class Component {
public:
    explicit Component(QString name = {}, int tag = 0);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The class name the program knows the component by ("TLabel", "TAdvStringGrid", ...);
    // project files store a control's value by its exact class.
    virtual QString ClassName() const = 0;

    const QString& Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    int Tag() const { return m_tag; }
    void SetTag(int tag);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);

    // Views register a listener that is told when anything of the component changed.
    using Listener = std::function<void()>;
    int AddListener(Listener listener);
    void RemoveListener(int id);

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return m_updateDepth > 0; }

protected:
    // Called by every setter that changes what a view shows.
    void Changed();
    // Runs after Enabled took a new value (before the views are told), for a control whose own
    // state follows it.
    virtual void EnabledChanged() {}

private:
    QString m_name;
    int m_tag = 0;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_hint;
    int m_updateDepth = 0;
    bool m_pendingChange = false;
    int m_nextListenerId = 1;
    std::map<int, Listener> m_listeners;
};
