#pragma once

#include "platform/Component.h"

#include <QString>

#include <vector>

// Name -> component lookup of one window's components, in registration order. Project files store
// and restore controls and grids by name; lookups compare names exactly and take the first match.
class ComponentRegistry {
public:
    void Register(Component& component);
    Component* Find(const QString& name) const;
    template <class T> T* FindAs(const QString& name) const { return dynamic_cast<T*>(Find(name)); }
    const std::vector<Component*>& All() const { return m_components; }

private:
    std::vector<Component*> m_components;
};
