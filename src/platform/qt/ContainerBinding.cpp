/*
 * Listening and repainting come from the base class; Paint adds nothing beyond the common control
 * state.
 */
#include "platform/qt/ContainerBinding.h"

#include "platform/Component.h"

#include <QWidget>

ContainerBinding::ContainerBinding(Component& component, QWidget& view)
    : ComponentBinding(component, view), m_component(component), m_view(view) {
    Start();
}

void ContainerBinding::Paint() {
    PaintControl(m_view, m_component);
}
