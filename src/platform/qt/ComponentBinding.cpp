#include "platform/qt/ComponentBinding.h"

#include "platform/ExceptionSink.h"

#include "platform/Component.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QWidget>

#include <memory>

// Lives inside the listener that the binding gives its component: the component destroys it with
// its listeners, and so tells a binding that is still there that the component is gone.
struct ComponentBinding::LifeToken {
    ComponentBinding* binding = nullptr;
    ~LifeToken() {
        if (binding) binding->ComponentGone();
    }
};

ComponentBinding::ComponentBinding(Component& component, QObject& view)
    : QObject(&view), m_component(&component), m_view(&view) {}

ComponentBinding::~ComponentBinding() {
    if (!m_component) return;
    m_token->binding = nullptr;
    m_component->RemoveListener(m_listenerId);
}

void ComponentBinding::Start() {
    auto token = std::make_shared<LifeToken>();
    token->binding = this;
    m_token = token.get();
    m_listenerId = m_component->AddListener([token] {
        if (token->binding) token->binding->Refresh();
    });
    Refresh();
}

void ComponentBinding::ComponentGone() {
    m_component = nullptr;
    m_token = nullptr;
}

void ComponentBinding::Refresh() {
    if (!m_component) return;
    const QSignalBlocker blocker(m_view);
    Paint();
}

void ComponentBinding::Gesture(const std::function<void()>& gesture) {
    if (!m_component) return;
    // The component's events may delete the view, and this binding with it.
    const QPointer<ComponentBinding> self(this);
    // A failure in the program's handlers goes to the application-wide handler, never through Qt.
    exceptionsink::Guarded(gesture);
    if (self) Refresh();
}

void ComponentBinding::PaintControl(QWidget& widget, const Component& component) {
    if (!widget.isWindow()) widget.setHidden(!component.Visible());
    widget.setEnabled(component.Enabled());
    widget.setToolTip(component.Hint());
}
