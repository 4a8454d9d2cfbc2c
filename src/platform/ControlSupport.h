#pragma once

#include "platform/Component.h"

#include <utility>

// Small helpers shared by the controls.

// Runs an event handler of a component. The handler is called through a copy, so that it may bind
// another handler to its own event, or clear it, while it runs; an empty handler does nothing.
template <class Handler, class... Args> void RunEvent(const Handler& handler, Args&&... args) {
    if (!handler) return;
    Handler running = handler;
    running(std::forward<Args>(args)...);
}

// Stores a new property value; false when the value was already there (nothing to repaint).
template <class T> bool StoreIfChanged(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

// A user can click or type only into a control that is enabled and shown.
inline bool UserCanReach(const Component& control) {
    return control.Enabled() && control.Visible();
}
