/*
 * Scans pointers it does not own, so registered components must outlive their use here.
 */
#include "platform/ComponentRegistry.h"

void ComponentRegistry::Register(Component& component) {
    m_components.push_back(&component);
}

Component* ComponentRegistry::Find(const QString& name) const {
    for (Component* c : m_components)
        if (c->Name() == name) return c;
    return nullptr;
}
