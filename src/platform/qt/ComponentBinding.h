#pragma once

#include <QObject>

#include <functional>

class Component;
class QWidget;

// Keeps a Qt view in step with one headless component and turns the user's actions on the view into
// the component's gesture methods. Each kind of component has its own binding derived from this one.
//
// A binding is a child of its view: deleting the view unbinds, and deleting the binding leaves the
// view as it is. The component may be destroyed first: the binding then stops listening and the
// view's gestures reach nothing.
class ComponentBinding : public QObject {
public:
    ~ComponentBinding() override;
    ComponentBinding(const ComponentBinding&) = delete;
    ComponentBinding& operator=(const ComponentBinding&) = delete;

    // The bound component; null once it has been destroyed.
    Component* BoundComponent() const { return m_component; }
    // Paints the view from the component now (the binding also does so whenever the component changes).
    void Refresh();

protected:
    ComponentBinding(Component& component, QObject& view);

    // Listens to the component and paints once. Each binding calls it last in its constructor, when
    // its own members are ready.
    void Start();
    // Paints the view from the component; the view's signals are blocked meanwhile, so that the
    // painting is not taken for the user's action.
    virtual void Paint() = 0;
    // Runs a user's gesture on the component, when it is still there, and paints afterwards: a
    // gesture the component refused (disabled, read-only, a refused tab change) or cut (a text over
    // its length) leaves the view showing what the component holds, not what the user did.
    void Gesture(const std::function<void()>& gesture);

    // What every control shows of its component: shown or hidden, enabled, and the hint as tool
    // tip. A window is never shown or hidden by its binding.
    static void PaintControl(QWidget& widget, const Component& component);

private:
    struct LifeToken;
    void ComponentGone();

    Component* m_component;
    QObject* m_view;
    int m_listenerId = 0;
    LifeToken* m_token = nullptr;
};
