#pragma once

#include "platform/qt/ComponentBinding.h"

class QWidget;

// Shows a component that only holds other controls (a panel, a frame) as a plain QWidget: shown or
// hidden, enabled, and its hint.
class ContainerBinding : public ComponentBinding {
public:
    ContainerBinding(Component& component, QWidget& view);

protected:
    void Paint() override;

private:
    Component& m_component;
    QWidget& m_view;
};
