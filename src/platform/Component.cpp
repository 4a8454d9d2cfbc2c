/*
 * Holds the shared properties and tells listeners about changes. A setter skips an equal value and
 * otherwise calls Changed, which notifies at once or, inside a batch, only marks a pending change.
 * The outermost EndUpdate then delivers that mark as one notification.
 */
#include "platform/Component.h"

#include <vector>

Component::Component(QString name, int tag) : m_name(std::move(name)), m_tag(tag) {}

Component::~Component() = default;

void Component::SetTag(int tag) {
    if (m_tag == tag) return;
    m_tag = tag;
    Changed();
}

void Component::SetVisible(bool visible) {
    if (m_visible == visible) return;
    m_visible = visible;
    Changed();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Must precede Changed, so that listeners see the state that follows Enabled.
    EnabledChanged();
    Changed();
}

void Component::SetHint(const QString& hint) {
    if (m_hint == hint) return;
    m_hint = hint;
    Changed();
}

int Component::AddListener(Listener listener) {
    const int id = m_nextListenerId++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

void Component::RemoveListener(int id) {
    m_listeners.erase(id);
}

void Component::BeginUpdate() {
    ++m_updateDepth;
}

void Component::EndUpdate() {
    // An unmatched EndUpdate is ignored; the depth cannot become negative.
    if (m_updateDepth == 0) return;
    if (--m_updateDepth == 0 && m_pendingChange) Changed();
}

void Component::Changed() {
    if (m_updateDepth > 0) {
        m_pendingChange = true;
        return;
    }
    m_pendingChange = false;
    if (m_listeners.empty()) return;
    // A listener may remove itself or others while being told.
    std::vector<Listener> current;
    current.reserve(m_listeners.size());
    for (const auto& [id, l] : m_listeners)
        current.push_back(l);
    // Runs on the copies, so a listener removed during this round may still be called once.
    for (const auto& l : current)
        if (l) l();
}
